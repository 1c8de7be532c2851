/*
 * Runs DownloadFile against a real HTTP server on this machine and checks both its result and the
 * local file it leaves. Served folder and server are shared within a suite, while a test has its
 * own local folder with an earlier copy that differs from the served file, so a replaced copy can
 * be told from an untouched one. Three outcomes are kept apart: true with the answer stored, false
 * with the earlier copy kept, and an Error when the local file cannot be created.
 */
#include "platform/error.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tests/update/http_test_server.h"
#include "update/download_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sys/stat.h>

namespace wavelark {
namespace {

using test::HttpTestServer;
using test::TempFolder;

const QByteArray kVersionFile = "[Wavelark]\r\nVersionNumber=11\r\nVersionText=1.1\r\n";
const QByteArray kEarlierCopy = "[Wavelark]\r\nVersionNumber=9\r\n";

class DownloadFileTest : public testing::Test
{
protected:
    // GoogleTest runs this once per suite, for the derived fixtures too. Suites run one after the
    // other, so they can share the static pointers: the previous suite has cleared them by then.
    static void SetUpTestSuite()
    {
        s_served = std::make_unique<TempFolder>();
        s_served->write("updates.update", kVersionFile);
        // The file exists with zero bytes, so the request for it is answered with an empty body
        // and not with the 404 page.
        s_served->write("empty.update", {});
        s_server = std::make_unique<HttpTestServer>(s_served->path());
    }

    static void TearDownTestSuite()
    {
        // The server stops before the folder it serves is removed.
        s_server.reset();
        s_served.reset();
    }

    void SetUp() override { m_local.write("updates.update", kEarlierCopy); }

    bool download(const QString& address) { return DownloadFile(address, localFile()); }
    QString localFile() const { return m_local.filePath("updates.update"); }
    QByteArray localCopy() const { return m_local.read("updates.update"); }

    static inline std::unique_ptr<TempFolder> s_served;
    static inline std::unique_ptr<HttpTestServer> s_server;
    TempFolder m_local;
};

struct TransferCase
{
    const char* name;
    const char* path;
    QByteArray stored;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the struct's bytes.
void PrintTo(const TransferCase& value, std::ostream* out)
{
    *out << value.name;
}

class DownloadFileTransfer : public DownloadFileTest,
                             public testing::WithParamInterface<TransferCase>
{
};

// Whatever the server answers replaces the local copy: the body of any status, the part that
// came before the server stopped, or the first 64 KiB of a body too large for a version file.
TEST_P(DownloadFileTransfer, StoresTheAnswer)
{
    // The result is true for the 404 page and the broken-off body as well: it tells that something
    // was stored, not that it is a version file.
    EXPECT_TRUE(download(s_server->address(QString::fromUtf8(GetParam().path))));
    EXPECT_EQ(localCopy(), GetParam().stored);
}

// The stalled case expects the first two lines of kVersionFile, without VersionText. The huge case
// expects 16 bytes times 4096, which is 65536 bytes, so one byte more or less fails.
INSTANTIATE_TEST_SUITE_P(
    Answers, DownloadFileTransfer,
    testing::Values(
        TransferCase{"Body", "/updates.update", kVersionFile},
        TransferCase{"EmptyBody", "/empty.update", {}},
        TransferCase{"ErrorPage", "/missing.update",
                     "<html><body><h1>404 Not Found</h1></body></html>\r\n"},
        TransferCase{"RedirectFollowed", "/redirect/updates.update", kVersionFile},
        TransferCase{"ServerStallsInTheBody", "/stall-body", "[Wavelark]\r\nVersionNumber=11\r\n"},
        TransferCase{"HugeBodyCapped", "/huge", QByteArray("0123456789abcdef").repeated(4096)}),
    [](const testing::TestParamInfo<TransferCase>& info) { return info.param.name; });

struct NoAnswerCase
{
    const char* name;
    // A function, not a text: the case values are made when the tests are registered, before the
    // suite has started its server and the port is known.
    QString (*address)(const HttpTestServer& server);
};

void PrintTo(const NoAnswerCase& value, std::ostream* out)
{
    *out << value.name;
}

class DownloadFileNoAnswer : public DownloadFileTest,
                             public testing::WithParamInterface<NoAnswerCase>
{
};

// Without an answer from the server the earlier copy stays as it was.
TEST_P(DownloadFileNoAnswer, LeavesTheEarlierCopy)
{
    EXPECT_FALSE(download(GetParam().address(*s_server)));
    // A false result alone would not do, as a download could fail after it had emptied or cut the
    // file.
    EXPECT_EQ(localCopy(), kEarlierCopy);
}

// EndlessRedirects puts 1 + 5 = 6 "/redirect" parts before a file that does exist, while the
// single one in RedirectFollowed is followed to its end. NotHttp names a local file, so an address
// with another scheme must give false and must not be copied.
INSTANTIATE_TEST_SUITE_P(
    NoAnswer, DownloadFileNoAnswer,
    testing::Values(
        NoAnswerCase{
            "NoServer",
            [](const HttpTestServer&) {
                return QStringLiteral("http://127.0.0.1:%1/updates.update").arg(test::closedPort());
            }},
        NoAnswerCase{"ServerNeverAnswers",
                     [](const HttpTestServer& server) { return server.address("/stall-answer"); }},
        NoAnswerCase{"RedirectToNoServer",
                     [](const HttpTestServer& server) {
                         return server.address(
                             QStringLiteral("/redirect-to-port/%1").arg(test::closedPort()));
                     }},
        NoAnswerCase{"EndlessRedirects",
                     [](const HttpTestServer& server) {
                         return server.address("/redirect" + QString("/redirect").repeated(5) +
                                               "/updates.update");
                     }},
        NoAnswerCase{"NotHttp",
                     [](const HttpTestServer&) { return QStringLiteral("file:///etc/hostname"); }}),
    [](const testing::TestParamInfo<NoAnswerCase>& info) { return info.param.name; });

TEST_F(DownloadFileTest, IntroducesItselfByTheExecutableName)
{
    ASSERT_TRUE(download(s_server->address("/agent")));
    // The expected name is taken from the running test binary, so the test holds whatever the
    // binary is called.
    EXPECT_EQ(localCopy(), QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8());
}

// The proxy setting of the environment applies; the server stands in for the proxy.
TEST_F(DownloadFileTest, GoesThroughTheSystemProxy)
{
    qputenv("http_proxy", s_server->address().toUtf8());
    // Names under .invalid never resolve, so the download can succeed just by way of the proxy.
    // The result is kept until the variable is unset, so that the checks come after the
    // environment is restored.
    const bool made = download(QStringLiteral("http://update-server.invalid/updates.update"));
    qunsetenv("http_proxy");
    EXPECT_TRUE(made);
    EXPECT_EQ(localCopy(), kVersionFile);
}

struct LocalFailureCase
{
    const char* name;
    // May also prepare the folder, as the FIFO case does, so it has to run before the download.
    QString (*fileName)(const TempFolder& folder);
    QString (*message)(const TempFolder& folder);
};

void PrintTo(const LocalFailureCase& value, std::ostream* out)
{
    *out << value.name;
}

class DownloadFileLocalFailure : public DownloadFileTest,
                                 public testing::WithParamInterface<LocalFailureCase>
{
};

TEST_P(DownloadFileLocalFailure, ThrowsTheFileError)
{
    const QString fileName = GetParam().fileName(m_local);
    try {
        DownloadFile(s_server->address("/updates.update"), fileName);
        // FAIL() records the failure and returns from the test, which covers a download that ends
        // without throwing, whatever it returned.
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), GetParam().message(m_local));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DownloadFileLocalFailure,
    testing::Values(
        // A regular file where the folder should be: refused even to root.
        LocalFailureCase{"FolderIsAFile",
                         [](const TempFolder& folder) {
                             // SetUp() has written "updates.update" as a regular file, so it
                             // cannot serve as a folder in this path.
                             return folder.filePath("updates.update/updates.update");
                         },
                         [](const TempFolder& folder) {
                             return "Cannot create file " +
                                    folder.filePath("updates.update/updates.update");
                         }},
        // Opening a FIFO for writing would wait for a reader that never comes.
        LocalFailureCase{"Fifo",
                         [](const TempFolder& folder) {
                             const QString path = folder.filePath("updates.update");
                             // mkfifo() fails when the name is taken, so the copy from SetUp() has
                             // to go first.
                             QFile::remove(path);
                             mkfifo(QFile::encodeName(path).constData(), 0644);
                             return path;
                         },
                         [](const TempFolder& folder) {
                             return "Cannot create file " + folder.filePath("updates.update");
                         }},
        // Only a regular file is written; a full disk is among the whole-file writes of the app
        // tests.
        LocalFailureCase{
            "Device", [](const TempFolder&) { return QStringLiteral("/dev/full"); },
            [](const TempFolder&) { return QStringLiteral("Cannot create file /dev/full"); }}),
    [](const testing::TestParamInfo<LocalFailureCase>& info) { return info.param.name; });

} // namespace
} // namespace wavelark
