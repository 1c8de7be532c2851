// Starts the program's windows as the real entry does, on a given program folder and settings
// file, and prints CLOCK_MONOTONIC in nanoseconds when the main window first paints (by then the
// start-up sequence has filled the full station list). Usage: wavelark_startup_bench
// <executable path inside the program folder> <settings file>
#include "app/program.h"
#include "app/uwavelark.h"
#include "playback/player_factory.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n",
                        static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <executable path> <settings file>\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    const std::unique_ptr<wavelark::MediaPlayer> player = wavelark::makeMediaPlayer();
    const QString settingsFile = QString::fromLocal8Bit(argv[2]);
    // The title history beside the settings, out of the user's own.
    const wavelark::ProgramContext context{
        QString::fromLocal8Bit(argv[1]), wavelark::SettingsLocation{settingsFile},
        wavelark::AutostartLocation::standard(),
        QFileInfo(settingsFile).absolutePath() + QStringLiteral("/history.sqlite")};
    wavelark::Program program(context, *player);
    FirstPaint firstPaint;
    program.mainWindow().installEventFilter(&firstPaint);
    program.show();
    return QApplication::exec();
}
