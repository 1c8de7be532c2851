// Plays one address with the program's player for a given time, polling status() and url()
// every 10 ms as the main window does. With --trace it prints each new status text.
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
    QString shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QString status = player.status();
        const QString url = player.url();
        Q_UNUSED(url);
        if (trace && status != shown) {
            shown = status;
            QTextStream(stdout) << clock.elapsed() << " ms  " << status << Qt::endl;
        }
    });
    poll.start(10);
    player.setUrl(arguments.first());
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
