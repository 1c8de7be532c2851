// The program entry: composes the player, the windows and the messenger notifier, then runs the
// message loop.
#include "app/program.h"
#include "messenger/umsninfo.h"
#include "platform/ui/error_box.h"
#include "platform/ui/plain_text.h"
#include "playback/gst_media_player.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The name that the tray item shows, and the launcher entry that desktops match the windows
    // with.
    QApplication::setApplicationName(QStringLiteral("Wavelark"));
    QApplication::setDesktopFileName(QStringLiteral("quillmoor-wavelark"));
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
