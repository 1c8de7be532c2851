// Plays one address with the program's player for a given time, following its changes as the
// program does. With --trace it prints each new status text. With --commands it takes
// "volume <0..100>", "stop" and "play" lines on its standard input, so that run.sh can tell
// when the listener's actions are heard. With --record <folder> it records what it plays into
// that folder, a file per title, as Record does.
#include "playback/player_factory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <unistd.h>

namespace {

void runCommand(wavelark::MediaPlayer& player, const QByteArray& line)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.value(0) == "volume")
        player.setVolume(words.value(1).toInt());
    else if (words.value(0) == "stop")
        player.stop();
    else if (words.value(0) == "play")
        player.play();
}

// Runs each whole line that has come in; at the end of the input it stops listening.
void readCommands(wavelark::MediaPlayer& player, QSocketNotifier& input, QByteArray& pending)
{
    char buffer[256];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        input.setEnabled(false);
        return;
    }
    pending.append(buffer, count);
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        runCommand(player, pending.left(end));
        pending.remove(0, end + 1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool trace = arguments.removeAll(QStringLiteral("--trace")) > 0;
    const bool commands = arguments.removeAll(QStringLiteral("--commands")) > 0;
    QString recordFolder;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--record"));
        at >= 0 && at + 1 < arguments.size()) {
        recordFolder = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    if (arguments.isEmpty()) {
        QTextStream(stderr)
            << "usage: wavelark_play_bench [--trace] [--commands] [--record <folder>] <address> "
               "[seconds]\n";
        return 2;
    }
    const int seconds = arguments.value(1, QStringLiteral("60")).toInt();

    const std::unique_ptr<wavelark::MediaPlayer> player = wavelark::makeMediaPlayer();
    QElapsedTimer clock;
    clock.start();
    if (trace) {
        QObject::connect(
            player.get(), &wavelark::MediaPlayer::statusChanged, [&](const QString& status) {
                QTextStream(stdout) << clock.elapsed() << " ms  " << status << Qt::endl;
            });
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    input.setEnabled(commands);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated,
                     [&] { readCommands(*player, input, pending); });
    if (!recordFolder.isEmpty() && player->recorder())
        player->recorder()->start({recordFolder, QStringLiteral("Bench"),
                                   [](const QString& title, const QDateTime& start) {
                                       return start.toString(QStringLiteral("HH-mm-ss ")) + title;
                                   }});
    player->setUrl(arguments.first());
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
