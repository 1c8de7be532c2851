#include "playback/player_machine.h"

#include "platform/error.h"
#include "playback/local_address.h"
#include "playback/playback_log.h"
#include "playback/retry_backoff.h"
#include "playback/status_text.h"
#include "playback/volume_curve.h"
#include "playlists/playlist_parser.h"
#include "playlists/stream_address.h"

#include <utility>

namespace wavelark {

namespace {

constexpr int InitialVolume = 50;
// A playlist may point at another one (an ASX at an ASX); deeper than this is a loop.
constexpr int MaxPlaylistDepth = 3;
// A playlist entry that has not started to come in by then gives way to the next one, rather
// than holding it back for GStreamer's 15 s. Servers that answer at all start within a second.
constexpr int EntryBudgetMs = 5'000;
constexpr int CountDownStepMs = 1'000;

const char* stateName(PlayerState state)
{
    switch (state) {
    case PlayerState::Idle:
        return "idle";
    case PlayerState::FetchingPlaylist:
        return "fetching a playlist";
    case PlayerState::Connecting:
        return "connecting";
    case PlayerState::Buffering:
        return "buffering";
    case PlayerState::Playing:
        return "playing";
    case PlayerState::WaitingToReconnect:
        return "waiting to reconnect";
    case PlayerState::Probing:
        return "probing";
    case PlayerState::Failed:
        return "failed";
    case PlayerState::Stopped:
        break;
    }
    return "stopped";
}

bool usesEngine(PlayerState state)
{
    return state == PlayerState::Connecting || state == PlayerState::Buffering ||
           state == PlayerState::Playing;
}

bool usesTimer(PlayerState state)
{
    return state == PlayerState::Connecting || state == PlayerState::WaitingToReconnect;
}

// The candidates are the attempt's; an attempt runs from the first candidate until it plays
// on or gives way.
bool keepsCandidates(PlayerState state)
{
    return state == PlayerState::FetchingPlaylist || usesEngine(state);
}

} // namespace

PlayerMachine::PlayerMachine(StreamEngine& engine, PlaylistSource& playlists, FailureProbe& probe,
                             StageTimer& timer)
    : m_engine(engine), m_playlists(playlists), m_probe(probe), m_timer(timer)
{
    m_engine.setLoudness(loudnessFromVolume(InitialVolume));
}

QString PlayerMachine::status() const
{
    switch (m_state) {
    case PlayerState::Idle:
        return {};
    case PlayerState::FetchingPlaylist:
    case PlayerState::Connecting:
    case PlayerState::Probing:
        return statustext::connecting();
    case PlayerState::Buffering:
        return statustext::buffering(m_percent);
    case PlayerState::Playing:
        return statustext::playing(m_title);
    case PlayerState::WaitingToReconnect:
        return statustext::reconnecting(m_secondsToReconnect);
    case PlayerState::Failed:
        return statustext::cannotPlay(failureReason(m_failure));
    case PlayerState::Stopped:
        return statustext::stopped();
    }
    return {};
}

void PlayerMachine::setUrl(const QString& url)
{
    m_url = url;
    start();
    tell();
}

// A play while the stream is already coming (the program plays right after setting the
// address) goes on with it rather than connecting a second time.
void PlayerMachine::play()
{
    if (!isActive())
        start();
    tell();
}

void PlayerMachine::stop()
{
    enter(m_state == PlayerState::Idle ? PlayerState::Idle : PlayerState::Stopped);
    tell();
}

void PlayerMachine::setVolume(int volume)
{
    if (volume < 0 || volume > 100)
        throw Error(QStringLiteral("Volume %1 is outside 0 to 100").arg(volume));
    m_engine.setLoudness(loudnessFromVolume(volume));
}

// Ends the work of the state left. The engine plays on from Buffering to Playing and back.
void PlayerMachine::enter(PlayerState state)
{
    if (m_state == PlayerState::FetchingPlaylist)
        m_playlists.cancel();
    else if (m_state == PlayerState::Probing)
        m_probe.cancel();
    if (usesTimer(m_state))
        m_timer.stop();
    if (usesEngine(m_state) && !usesEngine(state))
        m_engine.stop();
    if (!keepsCandidates(state))
        m_candidates.clear();
    if (state != m_state)
        qCDebug(lcPlayback).nospace().noquote()
            << "player: " << stateName(m_state) << " -> " << stateName(state) << " ("
            << m_current.url.toString() << ")";
    m_state = state;
}

void PlayerMachine::start()
{
    m_hasPlayed = false;
    m_reconnects = 0;
    beginAttempt();
}

// Every attempt starts again from the address as given, so a playlist that now points
// elsewhere is followed.
void PlayerMachine::beginAttempt()
{
    m_title.clear();
    m_failure = {};
    if (m_url.trimmed().isEmpty()) {
        m_failure = {StreamFailure::Kind::NoAddress};
        giveUp();
        return;
    }
    m_candidates = {Candidate{QUrl::fromUserInput(m_url)}};
    tryNextCandidate();
}

void PlayerMachine::tryNextCandidate()
{
    if (m_candidates.empty()) {
        giveUp();
        return;
    }
    m_current = m_candidates.front();
    m_candidates.pop_front();
    // A playlist from a server must not make the player open what the server chooses on this
    // machine; such an entry counts as a dead one. What the user typed may be anything, but
    // GStreamer waits in a FIFO's open for a writer that may never come and plays a device's
    // endless bytes: of local addresses, only a regular file gets that far.
    if (!m_engine.canOpen(m_current.url) ||
        (m_current.listedRemotely && !isNetworkStream(m_current.url)))
        onFailure({StreamFailure::Kind::UnsupportedAddress});
    else if (const auto failure = localFileFailure(m_current.url))
        onFailure(*failure);
    else if (hasPlaylistExtension(m_current.url) && m_current.depth < MaxPlaylistDepth)
        fetchPlaylist();
    else
        playDirectly();
}

void PlayerMachine::fetchPlaylist()
{
    m_current.fetched = true;
    enter(PlayerState::FetchingPlaylist);
    m_playlists.start(m_current.url);
}

// A single address keeps GStreamer's own time-out; only an entry with others behind it is
// hurried.
void PlayerMachine::playDirectly()
{
    m_current.played = true;
    enter(PlayerState::Connecting);
    m_engine.start(m_current.url);
    if (!m_candidates.empty())
        m_timer.start(EntryBudgetMs);
}

void PlayerMachine::onFetched(const FetchResult& result)
{
    if (m_state != PlayerState::FetchingPlaylist)
        return;
    takePlaylist(result);
    tell();
}

// The entries go first in line, in order; content that is no playlist is played as it is.
void PlayerMachine::takePlaylist(const FetchResult& result)
{
    if (!result.ok) {
        onFailure(result.failure);
        return;
    }
    // Relative entries are relative to where the playlist was found, after redirects.
    const auto entries = parsePlaylist(result.content, result.url);
    if (!entries && m_current.played) {
        onFailure({StreamFailure::Kind::UnsupportedFormat});
        return;
    }
    if (!entries) {
        playDirectly();
        return;
    }
    if (entries->isEmpty())
        m_failure = {StreamFailure::Kind::EmptyPlaylist};
    const bool remote = !m_current.url.isLocalFile() || !result.url.isLocalFile();
    for (auto it = entries->rbegin(); it != entries->rend(); ++it)
        m_candidates.push_front({*it, m_current.depth + 1, remote});
    tryNextCandidate();
}

void PlayerMachine::onEngineEvent(const EngineEvent& event)
{
    if (!usesEngine(m_state))
        return;
    takeEngineEvent(event);
    tell();
}

// A title that comes while buffering shows once the sound plays.
void PlayerMachine::takeEngineEvent(const EngineEvent& event)
{
    using Kind = EngineEvent::Kind;
    switch (event.kind) {
    case Kind::Buffering:
        m_percent = event.percent;
        enter(PlayerState::Buffering);
        break;
    case Kind::Playing:
        m_hasPlayed = true;
        m_reconnects = 0;
        enter(PlayerState::Playing);
        break;
    case Kind::Title:
        m_title = event.text;
        break;
    case Kind::Ended:
        if (m_hasPlayed)
            scheduleReconnect(QStringLiteral("the stream ended"));
        else
            onFailure({StreamFailure::Kind::UnsupportedFormat});
        break;
    case Kind::Failed:
        onFailure(event.failure);
        break;
    }
}

// Once the address has played, any loss is a drop to reconnect; before that, the next
// candidate is tried, and content that no decoder takes may still be a playlist.
void PlayerMachine::onFailure(const StreamFailure& failure)
{
    if (failure.kind == StreamFailure::Kind::NoAudioOutput) {
        m_failure = failure;
        enter(PlayerState::Failed);
    } else if (m_hasPlayed) {
        scheduleReconnect(failureReason(failure));
    } else if (failure.kind == StreamFailure::Kind::UnsupportedFormat && !m_current.fetched &&
               m_current.depth < MaxPlaylistDepth) {
        fetchPlaylist();
    } else {
        m_failure = failure;
        if (failure.kind == StreamFailure::Kind::UnsupportedFormat && m_current.url.isLocalFile())
            m_failure = {StreamFailure::Kind::NotSoundFile, 0, localFileName(m_current.url)};
        tryNextCandidate();
    }
}

// An address that has played is never given up: it is tried again and again. GStreamer's HTTP
// source says only that no server answered; the probe tells the user whether the name, the
// server or its certificate is at fault.
void PlayerMachine::giveUp()
{
    if (m_hasPlayed) {
        scheduleReconnect(failureReason(m_failure));
    } else if (m_failure.kind == StreamFailure::Kind::CannotConnect) {
        enter(PlayerState::Probing);
        m_probe.start(m_current.url);
    } else {
        enter(PlayerState::Failed);
    }
}

void PlayerMachine::onProbed(StreamFailure::Kind kind)
{
    if (m_state != PlayerState::Probing)
        return;
    m_failure = {kind};
    enter(PlayerState::Failed);
    tell();
}

void PlayerMachine::scheduleReconnect(const QString& reason)
{
    ++m_reconnects;
    m_secondsToReconnect = retryDelaySeconds(m_reconnects);
    qCDebug(lcPlayback).nospace().noquote()
        << "player: reconnect " << m_reconnects << " to " << m_current.url.toString() << " in "
        << m_secondsToReconnect << " s: " << reason;
    enter(PlayerState::WaitingToReconnect);
    m_timer.start(CountDownStepMs);
}

// While connecting, the timer runs only for an entry with others behind it.
void PlayerMachine::onTimer()
{
    if (m_state == PlayerState::Connecting && !m_candidates.empty())
        onFailure({StreamFailure::Kind::NoAnswer}); // the entry is out of time
    else if (m_state == PlayerState::WaitingToReconnect)
        countDown();
    else
        return;
    tell();
}

void PlayerMachine::countDown()
{
    if (--m_secondsToReconnect > 0)
        m_timer.start(CountDownStepMs);
    else
        beginAttempt();
}

// Once a change has run its course, so that a listener never sees a state half entered.
void PlayerMachine::tell()
{
    Told now{m_url, m_title, m_state, status()};
    const Told before = std::exchange(m_told, now);
    if (now.url != before.url)
        emit urlChanged(now.url);
    if (now.title != before.title)
        emit streamTitleChanged(now.title);
    if (now.state != before.state)
        emit stateChanged(now.state);
    if (now.status != before.status)
        emit statusChanged(now.status);
}

} // namespace wavelark
