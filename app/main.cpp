// The program entry: composes the player, the windows and the messenger notifier, then runs the
// message loop.
#include "app/program.h"
#include "messenger/umsninfo.h"
#include "platform/local_file.h"
#include "platform/ui/error_box.h"
#include "platform/ui/plain_text.h"
#include "playback/player_factory.h"
#include "wavelark/version.h"

#include <QApplication>
#include <QIcon>

namespace {

// The program from its first window to the end of its message loop. Leaving here stops the
// sound and gives up the program's names on the session bus.
int runProgram(wavelark::MessengerNotifier& messenger)
{
    const std::unique_ptr<wavelark::MediaPlayer> player = wavelark::makeMediaPlayer();
    const wavelark::ProgramContext context{QCoreApplication::applicationFilePath(),
                                           wavelark::SettingsLocation::standard()};
    wavelark::Program program(context, *player, &messenger);
    program.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    wavelark::ignoreFileSizeLimitSignal();
    QApplication application(argc, argv);
    // The name that the tray item shows, and the launcher entry that desktops match the windows
    // with.
    QApplication::setApplicationName(QStringLiteral("Wavelark"));
    QApplication::setDesktopFileName(wavelark::DesktopId);
    // Announces the program before any window exists.
    wavelark::MessengerNotifier messenger;
    wavelark::showLabelsAsPlainText(application);
    wavelark::showErrorsInBoxes();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wavelark/wavelark.png")));
    const int status = runProgram(messenger);
    // Receivers slow to answer delay only this, after the program has gone for the user.
    messenger.finish();
    return status;
}
