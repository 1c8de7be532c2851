#include "platform/handler_guard.h"
#include "platform/settings_store.h"
#include "platform/ui/error_box.h"
#include "tests/support/printers.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/temp_folder.h"
#include "tests/update/http_test_server.h"
#include "update/update_check.h"
#include "update/uupdate.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace wavelark {
namespace {

using test::HttpTestServer;
using test::RecordingBoxes;
using test::TempFolder;

// Both texts are compared letter for letter with what the form shows.
const QString kNoConnection =
    QStringLiteral("Error in update check! Connect to the internet and try again!");
const QString kLastVersion = QStringLiteral("Your have the last version of Wavelark!");

// Stands in for the desktop's browser.
class Browser : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Called by name through the meta-object, which is why the class needs Q_OBJECT and this has
    // to be a slot.
    void open(const QUrl& url) { opened << url; }
};

// What one check showed: the boxes, and the two version labels if the dialog came up.
struct Shown
{
    QStringList messages;
    QStringList errors;
    bool dialog = false;
    // Both texts stay empty when no dialog came up.
    QString your;
    QString last;
};

class UpdateFormTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_served = std::make_unique<TempFolder>();
        s_server = std::make_unique<HttpTestServer>(s_served->path());
    }

    static void TearDownTestSuite()
    {
        // The server goes first, while its folder still exists.
        s_server.reset();
        s_served.reset();
    }

    void SetUp() override { setServer(s_server->address()); }

    void setServer(const QString& address)
    {
        // The form is already built when this runs, so the tests count on it reading the address
        // when a check starts.
        SettingsAccess access(m_settings);
        ASSERT_TRUE(access.openKey());
        access.writeString(QStringLiteral("Update Server"), address);
    }

    static void serve(const QByteArray& versionFile)
    {
        s_served->write("updates.update", versionFile);
    }

    // Runs one check as the main window's button starts it; the dialog, when it comes up, is
    // answered with the given button.
    Shown check(const QString& appPath, const char* answer = "Button5")
    {
        Shown shown;
        QTimer answerer;
        answerer.setInterval(5);
        // The dialog is answered from a timer because the event loop may be running inside
        // startCheck() or in the wait below; the timer works in both.
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            if (!m_form.isVisible())
                return;
            shown.dialog = true;
            // The labels are read before the click, which closes the form.
            shown.your = label("Your")->text();
            shown.last = label("Last")->text();
            // `answer` has to name an existing button, as the pointer is used without a test.
            m_form.findChild<QPushButton*>(answer)->click();
        });
        answerer.start();
        // The running program counts as version 10, shown as "1.0"; the numbers in the version
        // files are measured against this 10.
        m_form.startCheck(appPath, 10, QStringLiteral("1.0"));
        // A minute is well above the check's own limit of 15 s, so this fails when the form
        // reports nothing at all, not when the server is slow.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return shown.dialog || !m_boxes.messages.isEmpty() || !m_boxes.errors.isEmpty();
            },
            60000));
        // However the check ended, the form must be hidden again and its "Check" timer at rest.
        EXPECT_FALSE(m_form.isVisible());
        EXPECT_FALSE(m_form.findChild<QTimer*>("Check")->isActive());
        // The boxes collect over the whole test, so a second check in the same test would find the
        // first one's texts and stop waiting at once. One check per test keeps the result clear.
        shown.messages = m_boxes.messages;
        shown.errors = m_boxes.errors;
        return shown;
    }

    // What the browser was asked to open while a check showed the dialog and the button answered.
    QList<QUrl> openedWhenAnsweredWith(const char* button)
    {
        Browser browser;
        // Qt hands http addresses to the browser object from here on, so no real browser starts.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        const Shown shown = check(m_program.slashed(), button);
        // The handler is removed before `browser` goes out of scope, as Qt would otherwise keep
        // using it for later http addresses.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        // Without this, an empty list could also mean that no dialog came up.
        EXPECT_TRUE(shown.dialog);
        return browser.opened;
    }

    QLabel* label(const char* name) const { return m_form.findChild<QLabel*>(name); }

    static inline std::unique_ptr<TempFolder> s_served;
    static inline std::unique_ptr<HttpTestServer> s_server;
    TempFolder m_config;
    TempFolder m_program;
    SettingsLocation m_settings{m_config.filePath("Wavelark.conf")};
    RecordingBoxes m_boxes;
    // Declared last, so it is built after the settings location it receives and destroyed first,
    // while the boxes and folders still exist.
    TUpdateForm m_form{m_settings};
};

struct VersionFileCase
{
    const char* name;
    QByteArray versionFile; // served as is; null: no such file on the server (404)
    bool newer;
    const char* last; // the "Last version:" text when newer
};

void PrintTo(const VersionFileCase& value, std::ostream* out)
{
    *out << value.name;
}

class UpdateFormVersions : public UpdateFormTest,
                           public testing::WithParamInterface<VersionFileCase>
{
};

TEST_P(UpdateFormVersions, ShowsTheDialogOnlyForANewerVersion)
{
    // Null and empty differ here: QByteArray() takes the file off the server, whereas
    // QByteArray("") serves a file of zero bytes.
    if (GetParam().versionFile.isNull())
        QFile::remove(s_served->filePath("updates.update"));
    else
        serve(GetParam().versionFile);

    const Shown shown = check(m_program.slashed());

    // The two outcomes exclude each other: a newer version brings the dialog without a message,
    // anything else brings one message without the dialog. Neither may raise an error box.
    EXPECT_EQ(shown.dialog, GetParam().newer);
    EXPECT_TRUE(shown.errors.isEmpty());
    if (GetParam().newer) {
        EXPECT_TRUE(shown.messages.isEmpty());
        EXPECT_EQ(shown.your, "1.0");
        EXPECT_EQ(shown.last, GetParam().last);
    } else {
        EXPECT_EQ(shown.messages, QStringList{kLastVersion});
    }
}

// Against the installed 10, the values 11, 0x0B and $B all mean 11 and are newer, while 10 is not.
// "eleven", -11, a missing number, another section and the 404 page all end as "no newer version"
// and not as an error. A newer number without VersionText still brings the dialog, with an empty
// label.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateFormVersions,
    testing::Values(
        VersionFileCase{"Newer", "[Wavelark]\r\nVersionNumber=11\r\nVersionText=1.1\r\n", true,
                        "1.1"},
        VersionFileCase{"Equal", "[Wavelark]\r\nVersionNumber=10\r\nVersionText=1.0\r\n", false,
                        ""},
        VersionFileCase{"HexWithPrefix0x",
                        "[Wavelark]\r\nVersionNumber=0x0B\r\nVersionText=1.1\r\n", true, "1.1"},
        VersionFileCase{"HexWithDollar", "[Wavelark]\r\nVersionNumber=$B\r\nVersionText=1.1\r\n",
                        true, "1.1"},
        VersionFileCase{"NotANumber", "[Wavelark]\r\nVersionNumber=eleven\r\n", false, ""},
        VersionFileCase{"Negative", "[Wavelark]\r\nVersionNumber=-11\r\n", false, ""},
        VersionFileCase{"NoNumber", "[Wavelark]\r\nVersionText=1.1\r\n", false, ""},
        VersionFileCase{"NewerWithoutText", "[Wavelark]\r\nVersionNumber=11\r\n", true, ""},
        VersionFileCase{"OtherSection", "[Other]\r\nVersionNumber=11\r\n", false, ""},
        VersionFileCase{"EmptyFile", QByteArray(""), false, ""},
        VersionFileCase{"NoFileOnTheServer", QByteArray(), false, ""}),
    [](const testing::TestParamInfo<VersionFileCase>& info) { return info.param.name; });

TEST_F(UpdateFormTest, KeepsWhatTheServerSentInTheProgramFolder)
{
    // The 404 page then takes the place of the version file, which shows that the answer is stored
    // unchanged even when it is no version file.
    QFile::remove(s_served->filePath("updates.update"));
    check(m_program.slashed());
    EXPECT_EQ(m_program.read("updates.update"),
              "<html><body><h1>404 Not Found</h1></body></html>\r\n");
}

TEST_F(UpdateFormTest, RemovesWhatAKilledCheckLeftBehind)
{
    // The name has the form QTemporaryFile gives: the target's name, a dot and six characters. The
    // listing after the check may hold just the target itself.
    m_program.write("updates.update.Ab12Cd", "[Wavelark]\r\nVers");
    check(m_program.slashed());
    EXPECT_EQ(QDir(m_program.path()).entryList(QDir::Files), QStringList{"updates.update"});
}

TEST_F(UpdateFormTest, NoConnectionKeepsTheEarlierCopy)
{
    // Replaces the address from SetUp() with a port where nothing listens.
    setServer(QStringLiteral("http://127.0.0.1:%1").arg(test::closedPort()));
    m_program.write("updates.update", "[Wavelark]\r\nVersionNumber=9\r\n");

    const Shown shown = check(m_program.slashed());

    EXPECT_EQ(shown.messages, QStringList{kNoConnection});
    EXPECT_FALSE(shown.dialog);
    // The number 9 is older than the installed 10, so the copy could not have brought up the
    // dialog either; what counts is that it is still there.
    EXPECT_EQ(m_program.read("updates.update"), "[Wavelark]\r\nVersionNumber=9\r\n");
}

// Root may write anywhere, but not below a regular file.
TEST_F(UpdateFormTest, UnwritableProgramFolderShowsTheFileErrorOnly)
{
    serve("[Wavelark]\r\nVersionNumber=11\r\n");
    m_program.write("blocker", "not a folder");

    // The slash is added because the form expects a folder path that ends in one, as slashed()
    // gives elsewhere.
    const Shown shown = check(m_program.filePath("blocker") + '/');

    // One error box and no message: a file that cannot be written must not be reported as a
    // missing connection as well.
    EXPECT_EQ(shown.errors,
              QStringList{withFullStop("Cannot create file " +
                                       m_program.filePath("blocker/updates.update"))});
    EXPECT_TRUE(shown.messages.isEmpty());
    EXPECT_FALSE(shown.dialog);
}

TEST_F(UpdateFormTest, DownloadOpensTheDownloadPageAndCloses)
{
    // The long version text puts the width comparison below to the test with more than a few
    // characters.
    serve("[Wavelark]\r\nVersionNumber=11\r\nVersionText=1.1 with a long name\r\n");

    EXPECT_EQ(openedWhenAnsweredWith("Button1"),
              QList<QUrl>{QUrl(s_server->address("/main/download.php"))});
    // The version labels fit their texts.
    EXPECT_EQ(label("Last")->width(), label("Last")->sizeHint().width());
    EXPECT_EQ(label("Your")->width(), label("Your")->sizeHint().width());
}

TEST_F(UpdateFormTest, CancelOpensNothing)
{
    serve("[Wavelark]\r\nVersionNumber=11\r\n");

    EXPECT_TRUE(openedWhenAnsweredWith("Button5").isEmpty());
}

// The server holds the version file back, trickling a byte a second, until the file "held" it
// makes is removed; the tests remove it from a timer, which only runs while the check waits if
// the program goes on answering meanwhile.
class UpdateFormHeldServer : public UpdateFormTest
{
protected:
    void SetUp() override
    {
        // A "held" file left by an earlier test would set off the probe before the server holds
        // this transfer. The base SetUp() is not called, since the address is set here with
        // another path.
        QFile::remove(held());
        setServer(s_server->address("/held"));
    }

    // Runs `action` on every turn of a timer once the server holds the transfer.
    std::unique_ptr<QTimer> whileHeld(std::function<void()> action)
    {
        // The caller has to keep the returned timer, as it stops when the pointer goes.
        auto probe = std::make_unique<QTimer>();
        probe->setInterval(10);
        // held() is static, so the lambda needs no `this` and carries nothing but the action.
        QObject::connect(probe.get(), &QTimer::timeout, [action = std::move(action)] {
            if (QFile::exists(held()))
                action();
        });
        probe->start();
        return probe;
    }

    static QString held() { return s_served->filePath("held"); }
};

TEST_F(UpdateFormHeldServer, ProgramGoesOnAnsweringDuringTheCheck)
{
    int answered = 0;
    const auto probe = whileHeld([&] {
        ++answered;
        // Lets the server finish, so the check can end well only if this timer got its turn during
        // the transfer.
        QFile::remove(held());
    });

    const Shown shown = check(m_program.slashed());

    EXPECT_GE(answered, 1);
    EXPECT_TRUE(shown.dialog) << "the whole version file came once the timer ran";
    // The text comes from the answer to /held; this test writes no version file itself.
    EXPECT_EQ(shown.last, "1.1");
    EXPECT_TRUE(shown.messages.isEmpty());
    EXPECT_TRUE(shown.errors.isEmpty());
}

// As when Exit in the tray menu, a remote control or SIGTERM ends the program: its event loop
// ends while the check waits for the server.
TEST_F(UpdateFormHeldServer, ProgramEndDuringTheCheckBreaksItOffAndShowsNothing)
{
    // Ends the event loop as soon as the server holds the transfer, thus in the middle of the
    // check.
    const auto probe = whileHeld([] { QCoreApplication::quit(); });
    QElapsedTimer clock;
    // The check is queued and not called directly, so that it starts inside exec(): quit() has no
    // effect on a loop that has not begun. The clock starts with the check and leaves out the time
    // before it.
    QTimer::singleShot(0, [&] {
        clock.start();
        m_form.startCheck(m_program.slashed(), 10, QStringLiteral("1.0"));
    });

    QApplication::exec();

    // libcurl looks at the stop request at least once a second; the check's own limit is 15 s.
    EXPECT_LT(clock.elapsed(), 5000);
    // Breaking off counts neither as a lost connection nor as an error, so no box may appear while
    // the program is ending.
    EXPECT_TRUE(m_boxes.messages.isEmpty());
    EXPECT_TRUE(m_boxes.errors.isEmpty());
    EXPECT_FALSE(m_form.isVisible());
    EXPECT_FALSE(m_form.findChild<QTimer*>("Check")->isActive());
}

struct ServerSettingCase
{
    const char* name;
    const char* stored; // null: no such value
    const char* server;
};

void PrintTo(const ServerSettingCase& value, std::ostream* out)
{
    *out << value.name;
}

class UpdateServerSetting : public testing::TestWithParam<ServerSettingCase>
{
};

TEST_P(UpdateServerSetting, GivesTheBaseAddress)
{
    TempFolder config;
    const SettingsLocation settings{config.filePath("Wavelark.conf")};
    // Null writes nothing and "" stores an empty value; both must lead to the default server.
    if (GetParam().stored) {
        SettingsAccess access(settings);
        ASSERT_TRUE(access.openKey());
        access.writeString(QStringLiteral("Update Server"), QString::fromUtf8(GetParam().stored));
    }
    EXPECT_EQ(updateServer(settings), GetParam().server);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateServerSetting,
    testing::Values(
        ServerSettingCase{"Unset", nullptr, "http://www.quillmoor.com"},
        ServerSettingCase{"Empty", "", "http://www.quillmoor.com"},
        ServerSettingCase{"Set", "http://updates.example:8080", "http://updates.example:8080"},
        ServerSettingCase{"TrailingSlash", "https://updates.example/", "https://updates.example"}),
    [](const testing::TestParamInfo<ServerSettingCase>& info) { return info.param.name; });

// The paths bring their own leading slash, so the base has to come without one, as updateServer()
// returns it. Nothing is contacted; the texts are just joined.
TEST(UpdateAddresses, AppendTheFixedPaths)
{
    EXPECT_EQ(versionFileAddress("http://h:1"), "http://h:1/updates.update");
    EXPECT_EQ(downloadPageAddress("http://h:1"), "http://h:1/main/download.php");
}

} // namespace
} // namespace wavelark

#include "update_form_test.moc"
