// The program entry: composes the player, the windows and the messenger notifier, then runs the
// message loop.
#include "app/program.h"
#include "messenger/umsninfo.h"
#include "platform/local_file.h"
#include "platform/ui/error_box.h"
#include "platform/ui/plain_text.h"
#include "playback/gst_media_player.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    wavelark::ignoreFileSizeLimitSignal();
    QApplication application(argc, argv);
    // Announces the program before any window exists.
    wavelark::MessengerNotifier messenger;
    wavelark::showLabelsAsPlainText(application);
    wavelark::showErrorsInBoxes();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wavelark/wavelark.png")));
    wavelark::GstMediaPlayer player;
    const wavelark::ProgramContext context{QCoreApplication::applicationFilePath(),
                                           wavelark::SettingsLocation::standard()};
    wavelark::Program program(context, player);
    messenger.follow(program.radio());
    program.show();
    const int status = QApplication::exec();
    messenger.finish();
    return status;
}
