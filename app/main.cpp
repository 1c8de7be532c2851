// The program entry: composes the player and the windows, then runs the message loop.
#include "app/program.h"
#include "platform/ui/error_box.h"
#include "platform/ui/plain_text.h"
#include "playback/gst_media_player.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    wavelark::showLabelsAsPlainText(application);
    wavelark::showErrorsInBoxes();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wavelark/wavelark.png")));
    wavelark::GstMediaPlayer player;
    const wavelark::ProgramContext context{QCoreApplication::applicationFilePath(),
                                           wavelark::SettingsLocation::standard()};
    wavelark::Program program(context, player);
    program.show();
    return QApplication::exec();
}
