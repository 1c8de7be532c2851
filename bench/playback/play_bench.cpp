// Plays one address with the program's player for a given time, following its changes as the
// program does. With --trace it prints each new status text.
#include "playback/gst_media_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool trace = arguments.removeAll(QStringLiteral("--trace")) > 0;
    if (arguments.isEmpty()) {
        QTextStream(stderr) << "usage: wavelark_play_bench [--trace] <address> [seconds]\n";
        return 2;
    }
    const int seconds = arguments.value(1, QStringLiteral("60")).toInt();

    wavelark::GstMediaPlayer player;
    QElapsedTimer clock;
    clock.start();
    if (trace) {
        QObject::connect(
            &player, &wavelark::MediaPlayer::statusChanged, [&](const QString& status) {
                QTextStream(stdout) << clock.elapsed() << " ms  " << status << Qt::endl;
            });
    }
    player.setUrl(arguments.first());
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
