// Rewrites a now-playing log over and over as the play clock does, for the tests that read it
// or kill this process meanwhile.
// Usage: log_writer <log file> <writes, 0 for no end> [--as-nobody]
// --as-nobody drops root's rights first, so that a folder without write permission refuses
// new files even to a test run as root.
#include "platform/error.h"
#include "radio/now_playing_log.h"

#include <QString>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

// Names of different lengths, so that the file grows and shrinks.
const QString Names[] = {QStringLiteral("Jazz"), QStringLiteral("Jazz FM Classics")};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const bool asNobody = argc > 3 && std::strcmp(argv[3], "--as-nobody") == 0;
    if (asNobody && geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
        return 2;
    const wavelark::NowPlayingLog log(QString::fromLocal8Bit(argv[1]));
    const long writes = std::atol(argv[2]);
    try {
        for (long i = 0; writes == 0 || i < writes; ++i)
            log.write(Names[i % 2], QStringLiteral("http://127.0.0.1/stream"),
                      wavelark::formatTimeOnline(qint32(i % 3600) * 1000));
    } catch (const wavelark::Error&) {
        return 1;
    }
    return 0;
}
