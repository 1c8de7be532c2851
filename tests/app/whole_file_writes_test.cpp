// Every file the program writes is replaced whole or left as it was, and a write that fails says
// so with the message of that file, on a full disk and past the file-size limit alike. Each is
// synced to disk before it takes the old one's place, but the now-playing log: a status file
// rewritten every second need not outlive a power cut.
#include "platform/autostart.h"
#include "platform/local_file.h"
#include "platform/settings_store.h"
#include "radio/now_playing_log.h"
#include "stations/station_file.h"
#include "tests/support/error_of.h"
#include "tests/support/mounted_folder.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tests/update/http_test_server.h"
#include "update/download_file.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sstream>
#include <sys/resource.h>
#include <tuple>

// The test links with --wrap for both: each sync the program asks for is counted on its way.
namespace {
std::atomic<int> syncCount{0};
} // namespace

extern "C" {
int __real_fsync(int fd);
int __real_fdatasync(int fd);

int __wrap_fsync(int fd)
{
    ++syncCount;
    return __real_fsync(fd);
}

int __wrap_fdatasync(int fd)
{
    ++syncCount;
    return __real_fdatasync(fd);
}
}

namespace wavelark {
namespace {

using test::errorOf;
using test::HttpTestServer;
using test::MountedFolder;
using test::TempFolder;

// More than a page of the file system and more than the size limit below: the write needs room
// that is not there.
const QString LongText(9000, u'x');
constexpr rlim_t SizeLimit = 4096;

// The limit that `ulimit -f` sets, for the time of one write, with the signal ignored as the
// program ignores it.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        ignoreFileSizeLimitSignal();
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = SizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
};

// ---- The files the program writes --------------------------------------------------------------

struct Writer
{
    const char* name;
    QString fileName;
    QByteArray oldBytes;
    // Writes the file at the path; the error it raises is the message expected for the path.
    std::function<void(const QString& path)> write;
    std::function<QString(const QString& path)> message;
    bool synced = true;
};

void PrintTo(const Writer& value, std::ostream* out)
{
    *out << value.name;
}

// Serves the version file for the update check's row; started before any limit applies.
class VersionFileServer
{
public:
    VersionFileServer()
    {
        m_served.write("updates.update", "[Wavelark]\r\nVersionText=" + LongText.toUtf8() + "\r\n");
        m_server = std::make_unique<HttpTestServer>(m_served.path());
    }

    QString address() const { return m_server->address("/updates.update"); }

private:
    TempFolder m_served;
    std::unique_ptr<HttpTestServer> m_server;
};

std::unique_ptr<VersionFileServer> versionFileServer;

const Writer Writers[] = {
    {"SettingsFile", "Wavelark.conf", "[General]\nVolume=50\n",
     [](const QString& path) {
         SettingsAccess access({path});
         ASSERT_TRUE(access.openKey());
         access.writeString("Startup Channel", LongText);
     },
     [](const QString&) { return QString("Failed to set data for 'Startup Channel'"); }},
    {"AutostartEntry", "quillmoor-wavelark.desktop",
     "[Desktop Entry]\nType=Application\nName=Quillmoor Wavelark\nExec=/usr/bin/wavelark\n",
     [](const QString& path) {
         AutostartEntry entry({path});
         ASSERT_TRUE(entry.open());
         entry.write("/opt/" + LongText + "/wavelark");
     },
     [](const QString&) { return QString("Failed to set data for 'Quillmoor Wavelark'"); }},
    {"StationFile", "Jazz.station", "[Wavelark]\r\nName=Jazz\r\nHighURL=http://127.0.0.1/\r\n",
     [](const QString& path) { writeStationKey(QFile::encodeName(path), "Name", LongText); },
     [](const QString& path) { return "Unable to write to " + path; }},
    {"NowPlayingLog", "CurrentPlaying.log",
     "[Status]\r\nRadiostationTimeOnline=00:00\r\nRadiostationName=\r\nRadiostationURL=\r\n",
     [](const QString& path) { NowPlayingLog(path).write(LongText, "http://127.0.0.1/", "00:01"); },
     [](const QString& path) { return "Unable to write to " + path; }, false},
    {"VersionFile", "updates.update", "[Wavelark]\r\nVersionNumber=9\r\n",
     [](const QString& path) { DownloadFile(versionFileServer->address(), path); },
     [](const QString&) { return QString("Disk full"); }},
};

// ---- What stands in the way --------------------------------------------------------------------

enum class Obstacle { FullDisk, FullDiskAndFolderRefusesNewFiles, FileSizeLimit };

void PrintTo(Obstacle value, std::ostream* out)
{
    switch (value) {
    case Obstacle::FullDisk:
        *out << "FullDisk";
        break;
    case Obstacle::FullDiskAndFolderRefusesNewFiles:
        *out << "FullDiskAndFolderRefusesNewFiles";
        break;
    case Obstacle::FileSizeLimit:
        *out << "FileSizeLimit";
        break;
    }
}

class WholeFileWrites : public testing::TestWithParam<std::tuple<Writer, Obstacle>>
{
protected:
    static void SetUpTestSuite() { versionFileServer = std::make_unique<VersionFileServer>(); }
    static void TearDownTestSuite() { versionFileServer.reset(); }
};

TEST_P(WholeFileWrites, FailedWriteKeepsTheOldBytesAndSaysSo)
{
    const auto& [writer, obstacle] = GetParam();
    const TempFolder mountPoint;
    const MountedFolder disk(mountPoint.path());
    if (!disk.isMounted())
        GTEST_SKIP() << "cannot mount a tmpfs: " << disk.failure();
    // In a folder of their own, apart from the filler.
    const QString files = disk.path() + "/files";
    QDir().mkpath(files);
    const QString path = files + '/' + writer.fileName;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(writer.oldBytes), writer.oldBytes.size());
    }

    QString error;
    if (obstacle == Obstacle::FileSizeLimit) {
        const FileSizeLimit limit;
        error = errorOf([&] { writer.write(path); });
    } else {
        if (obstacle == Obstacle::FullDiskAndFolderRefusesNewFiles)
            disk.refuseNewFiles("files");
        disk.fill();
        error = errorOf([&] { writer.write(path); });
    }

    EXPECT_EQ(error, writer.message(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), writer.oldBytes);
    EXPECT_EQ(QDir(files).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{writer.fileName})
        << "a temporary was left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, WholeFileWrites,
    testing::Combine(testing::ValuesIn(Writers),
                     testing::Values(Obstacle::FullDisk, Obstacle::FullDiskAndFolderRefusesNewFiles,
                                     Obstacle::FileSizeLimit)),
    [](const auto& info) {
        std::ostringstream name;
        name << std::get<0>(info.param).name << '_';
        PrintTo(std::get<1>(info.param), &name);
        return name.str();
    });

class FileSyncs : public testing::TestWithParam<Writer>
{
protected:
    static void SetUpTestSuite() { versionFileServer = std::make_unique<VersionFileServer>(); }
    static void TearDownTestSuite() { versionFileServer.reset(); }
};

TEST_P(FileSyncs, ReplacementIsSyncedUnlessAStatusFile)
{
    const Writer& writer = GetParam();
    const TempFolder folder;
    folder.write(writer.fileName, writer.oldBytes);
    const QString path = folder.filePath(writer.fileName);
    syncCount = 0;
    EXPECT_EQ(errorOf([&] { writer.write(path); }), QString());
    EXPECT_NE(folder.read(writer.fileName), writer.oldBytes) << "nothing was written";
    EXPECT_EQ(syncCount > 0, writer.synced) << syncCount << " syncs";
}

INSTANTIATE_TEST_SUITE_P(Table, FileSyncs, testing::ValuesIn(Writers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wavelark
