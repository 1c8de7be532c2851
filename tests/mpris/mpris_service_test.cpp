/*
 * Runs the MPRIS service on a real session bus against a RadioCore with a fake player. Commands
 * come from outside, through playerctl, gdbus and dbus-send, or from a second connection in this
 * process; the tests then compare the player's calls, the radio's state and the PropertiesChanged
 * signals heard. Service and tests share one thread, so each wait has to keep the event loop
 * running, and signals are compared only after a round trip that brings them in. The last two
 * tests build the service by hand, for a name already taken and for a bus that can't be reached.
 */
#include "mpris/mpris_service.h"
#include "platform/settings_store.h"
#include "radio/radio_core.h"
#include "settings/settings_values.h"
#include "tests/support/fake_player.h"
#include "tests/support/printers.h"
#include "tests/support/program_folder.h"
#include "tests/support/recorded_errors.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace wavelark;
using namespace wavelark::test;

namespace {

const QString Player = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString Root = QStringLiteral("org.mpris.MediaPlayer2");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString ServicePrefix = QStringLiteral("org.mpris.MediaPlayer2.");

// What a desktop panel hears: the names of the properties in each PropertiesChanged signal.
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList heard;

public slots:
    void changed(const QString& interface, const QVariantMap& properties, const QStringList&)
    {
        // The map's keys come sorted, so the expected texts list the names alphabetically,
        // whatever order they changed in: "Player: Metadata PlaybackStatus". Values and the list
        // of invalidated names are not recorded.
        heard << interface.section('.', -1) + ": " + QStringList(properties.keys()).join(' ');
    }
};

// The ProgramFolder base is built before the members, so its executable path and settings exist
// when radio is initialised from them.
class MprisServiceTest : public testing::Test, protected ProgramFolder
{
protected:
    void SetUp() override
    {
        // A skip here still leads to TearDown, which therefore has to cope with a service that was
        // never made.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
            !QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus (run under dbus-run-session)";
        for (const char* name : {"Jazz", "Rock", "Talk"})
            addStation(QString(name) + ".station", name);
        radio.rescanStations();
        // Tests run side by side on one bus, and playerctl takes a player's plain name for all
        // its instances: with the plain name held, each service here has a name of its own.
        holder.registerService(ServicePrefix + "wavelark");
        service = std::make_unique<MprisService>(
            radio, MprisActions{[this] { ++raised; }, [this] { ++quitted; }});
        // Proves that the plain name was taken. Without the instance suffix, playerctl could reach
        // the services of tests running beside this one.
        ASSERT_TRUE(service->busName().startsWith(ServicePrefix + "wavelark.instance"));
        // playerctl wants the name without the prefix:
        // "org.mpris.MediaPlayer2.wavelark.instance12" becomes "wavelark.instance12".
        playerName = service->busName().mid(ServicePrefix.size());
        // Subscribed before the test body runs, so the first change it makes is heard too. The
        // slot's parameters have to match the signal's: a string, a map and a string list.
        client.connect(service->busName(), MprisService::ObjectPath, Properties,
                       "PropertiesChanged", &recorder,
                       SLOT(changed(QString, QVariantMap, QStringList)));
    }
    void TearDown() override
    {
        // The service goes while the radio it refers to is still there. Connection names are
        // shared by the whole process, so closing both lets the next test open fresh connections
        // under the same names.
        service.reset();
        QDBusConnection::disconnectFromBus(client.name());
        QDBusConnection::disconnectFromBus(holder.name());
    }

    struct ToolRun
    {
        int exitCode = -1;
        QString output; // standard output and error, trimmed
    };
    // Runs a D-Bus tool on the service while the service goes on answering.
    ToolRun run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        // The tools print D-Bus errors on standard error; merged, they can be looked for in the
        // output.
        process.setProcessChannelMode(QProcess::MergedChannels);
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // A tool that can't be started never emits finished, so without this the loop would run
        // until the guard ends it.
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        process.start(program, arguments);
        // Only a guard against a hang, far above what a call takes.
        QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
        // waitForFinished would block this thread, and the service, which lives in it, could not
        // answer the tool.
        loop.exec();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << arguments.join(' ').toStdString();
        // The tool's exit doesn't mean that its signals have reached the recorder. After this
        // round trip they have, so callers can compare them at once.
        settle();
        return {process.exitCode(), QString::fromUtf8(process.readAll()).trimmed()};
    }
    QString playerctl(const QStringList& arguments)
    {
        return run("playerctl", QStringList{"-p", playerName} + arguments).output;
    }
    QString metadata(const QString& key) { return playerctl({"metadata", key}); }

    // A round trip to the service: the signals it sent before have arrived by then.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            service->busName(), MprisService::ObjectPath, interface, method);
        message.setArguments(arguments);
        // BlockWithGui runs an event loop during the wait. A plain blocking call would hold up the
        // very thread that has to answer it, until the call timed out.
        QDBusMessage reply = client.call(message, QDBus::BlockWithGui);
        // Signals sent before the reply arrive before it, but may still be queued for the
        // recorder's slot; this delivers them.
        QCoreApplication::processEvents();
        return reply;
    }
    // The value read is of no interest, only the round trip.
    void settle() { call(Properties, "Get", {Player, "PlaybackStatus"}); }
    // Reading empties the list, so each check covers just what came since the one before.
    QStringList heardSinceLast() { return std::exchange(recorder.heard, {}); }

    QString storedVolume() const { return storedSetting(SettingsValues::Volume); }

    // The order matters: radio is initialised with player, and members are destroyed in reverse,
    // so the service goes before the recorder, the connections, the radio and the player.
    FakePlayer player;
    RadioCore radio{executablePath(), settings, player};
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "client");
    QDBusConnection holder = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "holder");
    SignalRecorder recorder;
    std::unique_ptr<MprisService> service;
    QString playerName;
    int raised = 0;
    int quitted = 0;
};

TEST_F(MprisServiceTest, TransportAndTuningDriveTheRadioAndAreHeardOnce)
{
    EXPECT_EQ(playerctl({"status"}), "Stopped");
    // playerctl prints an object path in quotes, a string without.
    EXPECT_EQ(metadata("mpris:trackid"), "'/org/mpris/MediaPlayer2/TrackList/NoTrack'");

    struct Step
    {
        QStringList command;
        QStringList calls;
        QString status;
        QString station;
        QStringList heard;
    };
    // The steps build on each other. With nothing tuned, "next" takes the first station; after
    // Talk it wraps round to Jazz, and "previous" wraps back to Talk. The first step changes both
    // station and status, the following ones the station alone. "pause" when already stopped still
    // calls the player's stop but announces nothing, and a stopped radio keeps its station in the
    // metadata.
    const Step steps[] = {
        {{"next"},
         {"setUrl http://high/Jazz", "play"},
         "Playing",
         "Jazz",
         {"Player: Metadata PlaybackStatus"}},
        {{"next"}, {"setUrl http://high/Rock", "play"}, "Playing", "Rock", {"Player: Metadata"}},
        {{"next"}, {"setUrl http://high/Talk", "play"}, "Playing", "Talk", {"Player: Metadata"}},
        {{"next"}, {"setUrl http://high/Jazz", "play"}, "Playing", "Jazz", {"Player: Metadata"}},
        {{"previous"},
         {"setUrl http://high/Talk", "play"},
         "Playing",
         "Talk",
         {"Player: Metadata"}},
        {{"stop"}, {"stop"}, "Stopped", "Talk", {"Player: PlaybackStatus"}},
        {{"pause"}, {"stop"}, "Stopped", "Talk", {}},
        {{"play"}, {"play"}, "Playing", "Talk", {"Player: PlaybackStatus"}},
        {{"play-pause"}, {"stop"}, "Stopped", "Talk", {"Player: PlaybackStatus"}},
        {{"play-pause"}, {"play"}, "Playing", "Talk", {"Player: PlaybackStatus"}},
        {{"pause"}, {"stop"}, "Stopped", "Talk", {"Player: PlaybackStatus"}},
    };
    for (const Step& step : steps) {
        const std::string command = step.command.join(' ').toStdString();
        player.clearCalls();
        playerctl(step.command);
        EXPECT_EQ(player.calls(), step.calls) << command;
        // Taken before the reads below. Signals caused by those reads would show up in the next
        // step, or after the loop for the last one.
        EXPECT_EQ(heardSinceLast(), step.heard) << command;
        EXPECT_EQ(playerctl({"status"}), step.status) << command;
        EXPECT_EQ(metadata("xesam:album"), step.station) << command;
        EXPECT_EQ(metadata("xesam:title"), step.station) << command;
        EXPECT_EQ(metadata("xesam:url"), "http://high/" + step.station) << command;
        EXPECT_EQ(metadata("mpris:trackid"), "'" + stationTrackId(step.station) + "'") << command;
    }
    EXPECT_EQ(heardSinceLast(), QStringList{}) << "reading changes nothing";
}

TEST_F(MprisServiceTest, StreamTitleAndStationListAreFollowed)
{
    // Row 1 is Rock. The tune and both titles happen before the event loop runs again, so a single
    // signal is expected for them all, and the repeated title adds nothing.
    radio.tuneRow(1);
    player.setStreamTitle("Miles Davis - So What");
    player.setStreamTitle("Miles Davis - So What");
    settle();
    EXPECT_EQ(heardSinceLast(), QStringList{"Player: Metadata PlaybackStatus"})
        << "the tune and the title it brought, as one change";
    // The stream title is split at " - " into artist and title, while the album stays the
    // station's name.
    EXPECT_EQ(metadata("xesam:artist"), "Miles Davis");
    EXPECT_EQ(metadata("xesam:title"), "So What");
    EXPECT_EQ(metadata("xesam:album"), "Rock");

    EXPECT_EQ(call(Properties, "Get", {Player, "CanGoNext"})
                  .arguments()
                  .value(0)
                  .value<QDBusVariant>()
                  .variant(),
              QVariant(true));
    for (const char* name : {"Jazz", "Rock", "Talk"})
        QFile::remove(programFolder.filePath(QString(name) + ".station"));
    // The second scan finds the same empty list and must not be announced again. Metadata and
    // PlaybackStatus are missing from the signal: losing its file doesn't stop the station that
    // plays.
    radio.rescanStations();
    radio.rescanStations();
    settle();
    EXPECT_EQ(heardSinceLast(), QStringList{"Player: CanGoNext CanGoPrevious"});
    player.clearCalls();
    playerctl({"next"});
    EXPECT_EQ(player.calls(), QStringList{}) << "an empty list has no next station";
    EXPECT_EQ(heardSinceLast(), QStringList{});
}

TEST_F(MprisServiceTest, VolumeFromOutsideMovesTheBarAndTheStoredVolume)
{
    struct Step
    {
        QString set;
        int position;
        QString stored;
        QStringList heard;
    };
    // The bar has whole positions from 0 to 10, and the volume times ten is rounded to the
    // nearest: 0.33 gives 3, 0.96 gives 10, 0.04 gives 0. 1.7 ends at the top. The player and the
    // settings get the position times ten. A value that lands on the current position, such as
    // 0.33 after 0.3, sends no signal.
    const Step steps[] = {
        {"0.3", 3, "30", {"Player: Volume"}},    {"0.33", 3, "30", {}},
        {"0.96", 10, "100", {"Player: Volume"}}, {"1.7", 10, "100", {}},
        {"0.04", 0, "0", {"Player: Volume"}},
    };
    for (const Step& step : steps) {
        playerctl({"volume", step.set});
        EXPECT_EQ(radio.volumePosition(), step.position) << step.set.toStdString();
        EXPECT_EQ(player.volume(), step.position * 10) << step.set.toStdString();
        EXPECT_EQ(storedVolume(), step.stored) << step.set.toStdString();
        EXPECT_EQ(heardSinceLast(), step.heard) << step.set.toStdString();
    }
    radio.setVolumePosition(7);
    settle();
    EXPECT_EQ(heardSinceLast(), QStringList{"Player: Volume"}) << "the bar moved in the window";
    EXPECT_EQ(playerctl({"volume"}).toDouble(), 0.7);
}

// Volume is a double; a value of any other type is refused as the interface's clients expect,
// and changes nothing.
TEST_F(MprisServiceTest, VolumeOfAnyOtherTypeIsRefused)
{
    // Position 4 differs from what the values below would give if they were converted: 0.5 would
    // move the bar to 5, true or 1 to 10.
    radio.setVolumePosition(4);
    settle();
    // Drops the signal of the preparation, so that the first case starts with an empty list.
    heardSinceLast();
    struct Case
    {
        const char* what;
        QString program;
        QStringList arguments;
    };
    const QString path = MprisService::ObjectPath;
    // gdbus reads GVariant text, where angle brackets make the variant that Set takes as its third
    // argument. "<0.5>" is thus a double, and "<<0.5>>" a variant inside it.
    const auto gdbus = [&](const QString& value) {
        return QStringList{
            "call",          "--session", "--dest",   service->busName(),
            "--object-path", path,        "--method", "org.freedesktop.DBus.Properties.Set",
            Player,          "Volume",    value,
        };
    };
    const auto dbusSend = [&](const QString& value) {
        return QStringList{"--session",
                           "--print-reply",
                           "--dest=" + service->busName(),
                           path,
                           "org.freedesktop.DBus.Properties.Set",
                           "string:" + Player,
                           "string:Volume",
                           value};
    };
    const Case cases[] = {
        {"a string", "gdbus", gdbus("<'0.5'>")},
        {"a string, by dbus-send", "dbus-send", dbusSend("variant:string:0.5")},
        {"a boolean", "gdbus", gdbus("<true>")},
        {"a byte", "gdbus", gdbus("<byte 3>")},
        {"an integer", "dbus-send", dbusSend("variant:int32:1")},
        {"an unsigned 64-bit integer", "gdbus", gdbus("<uint64 1>")},
        {"an array", "gdbus", gdbus("<[0.5]>")},
        {"a struct", "gdbus", gdbus("<(0.5, 1)>")},
        {"a dictionary", "gdbus", gdbus("<{'volume': <0.5>}>")},
        {"a variant", "gdbus", gdbus("<<0.5>>")},
    };
    for (const Case& c : cases) {
        const ToolRun result = run(c.program, c.arguments);
        EXPECT_NE(result.exitCode, 0) << c.what;
        EXPECT_TRUE(result.output.contains("org.freedesktop.DBus.Error.InvalidArgs"))
            << c.what << ": " << result.output.toStdString();
        EXPECT_EQ(radio.volumePosition(), 4) << c.what;
        EXPECT_EQ(player.volume(), 40) << c.what;
        EXPECT_EQ(storedVolume(), "40") << c.what;
        EXPECT_EQ(heardSinceLast(), QStringList{}) << c.what;
    }
    // The counterpart to the cases above: the same command line with a double goes through, so the
    // refusals come from the type and not from a malformed call.
    const ToolRun accepted = run("gdbus", gdbus("<0.5>"));
    EXPECT_EQ(accepted.exitCode, 0) << accepted.output.toStdString();
    EXPECT_EQ(radio.volumePosition(), 5) << "a double";
    EXPECT_EQ(heardSinceLast(), QStringList{"Player: Volume"});
}

// The status is the player's: a station it has given up on is Stopped, and PlayPause tries it
// again rather than stopping it.
TEST_F(MprisServiceTest, StatusFollowsThePlayerThatGivesUp)
{
    playerctl({"next"});
    EXPECT_EQ(playerctl({"status"}), "Playing");
    heardSinceLast();
    // The change comes from the player itself, with no command from the bus, and still has to be
    // announced.
    player.setState(PlayerState::Failed);
    settle();
    EXPECT_EQ(heardSinceLast(), QStringList{"Player: PlaybackStatus"});
    EXPECT_EQ(playerctl({"status"}), "Stopped");
    player.clearCalls();
    playerctl({"play-pause"});
    // A single "play" with no "setUrl" before it: the same station is tried again, and no "stop"
    // is sent.
    EXPECT_EQ(player.calls(), QStringList{"play"});
    EXPECT_EQ(playerctl({"status"}), "Playing");
}

TEST_F(MprisServiceTest, RootInterfaceRaisesQuitsAndDescribesThePlayer)
{
    const QDBusMessage all = call(Properties, "GetAll", {Root});
    ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage) << all.errorMessage().toStdString();
    // The map arrives still marshalled as a D-Bus argument; qdbus_cast unpacks it.
    const QVariantMap root = qdbus_cast<QVariantMap>(all.arguments().value(0));
    EXPECT_EQ(root.value("Identity"), QVariant("Wavelark"));
    EXPECT_EQ(root.value("DesktopEntry"), QVariant("com.quillmoor.Wavelark"));
    EXPECT_EQ(root.value("CanQuit"), QVariant(true));
    EXPECT_EQ(root.value("CanRaise"), QVariant(true));
    EXPECT_EQ(root.value("HasTrackList"), QVariant(false));

    const QString xml =
        call("org.freedesktop.DBus.Introspectable", "Introspect").arguments().value(0).toString();
    QXmlStreamReader reader(xml);
    // Reads to the end just to prove the XML well formed. atEnd is also true after an error, so a
    // broken document can't loop for ever.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // Compared as plain text, so the order of the attributes and the spacing count as well.
    for (const char* part :
         {R"(<interface name="org.mpris.MediaPlayer2">)",
          R"(<property name="Volume" type="d" access="readwrite"/>)",
          R"(<property name="Metadata" type="a{sv}" access="read"/>)",
          R"(<arg name="track" type="o" direction="in"/>)", R"(<signal name="Seeked">)"})
        EXPECT_TRUE(xml.contains(part)) << part;

    call(Root, "Raise");
    EXPECT_EQ(raised, 1);
    // The caller gets a proper reply even though it asks the program to quit. The extra turn of
    // the event loop gives a quit that is still queued the chance to run before it is counted.
    EXPECT_EQ(call(Root, "Quit").type(), QDBusMessage::ReplyMessage);
    QCoreApplication::processEvents();
    EXPECT_EQ(quitted, 1);

    const QDBusMessage open = call(Player, "OpenUri", {"http://example.org/x.mp3"});
    EXPECT_EQ(open.errorName(), "org.freedesktop.DBus.Error.NotSupported");
    // Covers the whole test: neither the refused address nor anything before it touched the
    // player.
    EXPECT_EQ(player.calls(), QStringList{});
}

TEST_F(MprisServiceTest, FailingOperationGoesToTheErrorReporterAndTheCallIsAnswered)
{
    RecordedErrors errors;
    // The failure happens inside the radio while a D-Bus call is being served. The user is told
    // through the reporter, and the caller still gets an ordinary reply instead of an error.
    player.failNext(FakePlayer::Operation::Play, "No sound device");
    EXPECT_EQ(call(Player, "Play").type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(errors.messages[0].startsWith("No sound device"));
}

TEST(MprisServiceOnSharedBus, SecondProgramTakesANameOfItsOwn)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    TempFolder folder;
    FakePlayer player;
    RadioCore radio{folder.filePath("wavelark"), SettingsLocation{folder.filePath("Wavelark.conf")},
                    player};
    // Held here, or by a test beside this one: taken either way.
    QDBusConnection first = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "first");
    // The result is ignored on purpose: if the registration fails, another connection holds the
    // name, which serves just as well.
    first.registerService("org.mpris.MediaPlayer2.wavelark");
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other");
    {
        // The inner block ends the service before its connection is closed below. The name carries
        // the process id, for example "wavelark.instance4711".
        MprisService second(radio, MprisActions{[] {}, [] {}}, other);
        EXPECT_EQ(second.busName(), QString("org.mpris.MediaPlayer2.wavelark.instance%1")
                                        .arg(QCoreApplication::applicationPid()));
    }
    QDBusConnection::disconnectFromBus("other");
    QDBusConnection::disconnectFromBus("first");
}

TEST(MprisServiceWithoutBus, RadioRunsAsBefore)
{
    TempFolder folder;
    FakePlayer player;
    RadioCore radio{folder.filePath("wavelark"), SettingsLocation{folder.filePath("Wavelark.conf")},
                    player};
    // Nothing listens at this path in the temporary folder, so the connection fails at once. The
    // test needs no session bus and therefore never skips.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QString("unix:path=%1").arg(folder.filePath("no-bus")), "none");
    MprisService service(radio, MprisActions{[] {}, [] {}}, none);
    EXPECT_EQ(service.busName(), "");
    // A change the service would normally announce: without a bus it must still reach the player,
    // as position 8 times ten, and the events that follow must do no harm.
    radio.setVolumePosition(8);
    QCoreApplication::processEvents();
    EXPECT_EQ(player.volume(), 80);
    QDBusConnection::disconnectFromBus("none");
}

} // namespace

#include "mpris_service_test.moc"
