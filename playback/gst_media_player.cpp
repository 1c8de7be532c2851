#include "playback/gst_media_player.h"

#include "platform/error.h"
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

bool isSupportedScheme(const QUrl& url)
{
    const QByteArray scheme = url.scheme().toLatin1();
    return !scheme.isEmpty() && gst_uri_protocol_is_supported(GST_URI_SRC, scheme.constData());
}

} // namespace

GstMediaPlayer::GstMediaPlayer()
    : m_engine([this](const EngineEvent& event) { onEngineEvent(event); }),
      m_fetcher([this](const FetchResult& result) { onFetched(result); }),
      m_probe([this](StreamFailure::Kind kind) {
          setStatus(statustext::cannotPlay(failureReason({kind})));
      })
{
    m_engine.setLoudness(loudnessFromVolume(InitialVolume));
    m_reconnectTimer.setInterval(1000);
    QObject::connect(&m_reconnectTimer, &QTimer::timeout, [this] { onReconnectTick(); });
    m_entryBudget.setSingleShot(true);
    m_entryBudget.setInterval(EntryBudgetMs);
    QObject::connect(&m_entryBudget, &QTimer::timeout, [this] { onEntryOutOfTime(); });
}

GstMediaPlayer::~GstMediaPlayer()
{
    halt();
}

void GstMediaPlayer::setUrl(const QString& url)
{
    halt();
    if (url != std::exchange(m_url, url))
        emit urlChanged(m_url);
    start();
}

// A play while the stream is already coming (the program plays right after setting the
// address) goes on with it rather than connecting a second time.
void GstMediaPlayer::play()
{
    if (!m_active)
        start();
}

void GstMediaPlayer::stop()
{
    halt();
    setActive(false);
    if (!m_status.isEmpty())
        setStatus(statustext::stopped());
}

void GstMediaPlayer::setVolume(int volume)
{
    if (volume < 0 || volume > 100)
        throw Error(QStringLiteral("Volume %1 is outside 0 to 100").arg(volume));
    m_engine.setLoudness(loudnessFromVolume(volume));
}

// Ends whatever runs: the stream, a playlist transfer, a probe, a pending reconnect.
void GstMediaPlayer::halt()
{
    m_engine.stop();
    m_fetcher.cancel();
    m_probe.cancel();
    m_reconnectTimer.stop();
    m_entryBudget.stop();
    m_candidates.clear();
    m_playing = false;
}

void GstMediaPlayer::start()
{
    m_hasPlayed = false;
    m_reconnects = 0;
    beginAttempt();
}

// Every attempt starts again from the address as given, so a playlist that now points
// elsewhere is followed.
void GstMediaPlayer::beginAttempt()
{
    setActive(true);
    setTitle({});
    m_lastFailure = {};
    if (m_url.trimmed().isEmpty()) {
        onFailure({StreamFailure::Kind::NoAddress});
        return;
    }
    m_candidates = {Candidate{QUrl::fromUserInput(m_url)}};
    setStatus(statustext::connecting());
    tryNextCandidate();
}

void GstMediaPlayer::tryNextCandidate()
{
    if (m_candidates.empty()) {
        giveUp();
        return;
    }
    m_current = m_candidates.front();
    m_candidates.pop_front();
    // A playlist from a server must not make the player open what the server chooses on this
    // machine; such an entry counts as a dead one. What the user typed may be anything.
    if (!isSupportedScheme(m_current.url) ||
        (m_current.listedRemotely && !isNetworkStream(m_current.url)))
        onFailure({StreamFailure::Kind::UnsupportedAddress});
    else if (hasPlaylistExtension(m_current.url) && m_current.depth < MaxPlaylistDepth)
        fetchPlaylist();
    else
        playDirectly();
}

void GstMediaPlayer::fetchPlaylist()
{
    m_current.fetched = true;
    m_fetcher.start(m_current.url);
}

// A single address keeps GStreamer's own time-out; only an entry with others behind it is
// hurried.
void GstMediaPlayer::playDirectly()
{
    m_current.played = true;
    m_engine.start(m_current.url);
    if (!m_candidates.empty())
        m_entryBudget.start();
}

void GstMediaPlayer::onEntryOutOfTime()
{
    m_engine.stop();
    onFailure({StreamFailure::Kind::NoAnswer});
}

// The entries go first in line, in order; content that is no playlist is played as it is.
void GstMediaPlayer::onFetched(const FetchResult& result)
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
        m_lastFailure = {StreamFailure::Kind::EmptyPlaylist};
    const bool remote = !m_current.url.isLocalFile() || !result.url.isLocalFile();
    for (auto it = entries->rbegin(); it != entries->rend(); ++it)
        m_candidates.push_front({*it, m_current.depth + 1, remote});
    tryNextCandidate();
}

void GstMediaPlayer::onEngineEvent(const EngineEvent& event)
{
    using Kind = EngineEvent::Kind;
    switch (event.kind) {
    case Kind::Buffering:
        m_entryBudget.stop();
        m_playing = false; // a title that comes meanwhile waits for Playing
        setStatus(statustext::buffering(event.percent));
        break;
    case Kind::Playing:
        m_entryBudget.stop();
        m_playing = m_hasPlayed = true;
        m_reconnects = 0;
        setStatus(statustext::playing(m_title));
        break;
    case Kind::Title:
        if (event.text == m_title)
            break;
        setTitle(event.text);
        if (m_playing)
            setStatus(statustext::playing(m_title));
        break;
    case Kind::Ended:
        if (m_hasPlayed)
            scheduleReconnect();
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
void GstMediaPlayer::onFailure(const StreamFailure& failure)
{
    m_playing = false;
    m_entryBudget.stop();
    if (failure.kind == StreamFailure::Kind::NoAudioOutput) {
        halt();
        setActive(false);
        setStatus(statustext::cannotPlay(failureReason(failure)));
    } else if (m_hasPlayed) {
        scheduleReconnect();
    } else if (failure.kind == StreamFailure::Kind::UnsupportedFormat && !m_current.fetched &&
               m_current.depth < MaxPlaylistDepth) {
        fetchPlaylist();
    } else {
        m_lastFailure = failure;
        tryNextCandidate();
    }
}

// An address that has played is never given up: it is tried again and again.
void GstMediaPlayer::giveUp()
{
    if (m_hasPlayed) {
        scheduleReconnect();
        return;
    }
    setActive(false);
    if (m_lastFailure.kind == StreamFailure::Kind::CannotConnect)
        reportCannotConnect();
    else
        setStatus(statustext::cannotPlay(failureReason(m_lastFailure)));
}

// GStreamer's HTTP source says only that no server answered; the probe tells the user whether
// the name, the server or its certificate is at fault.
void GstMediaPlayer::reportCannotConnect()
{
    m_probe.start(m_current.url);
}

void GstMediaPlayer::scheduleReconnect()
{
    halt();
    ++m_reconnects;
    m_secondsToReconnect = retryDelaySeconds(m_reconnects);
    setStatus(statustext::reconnecting(m_secondsToReconnect));
    m_reconnectTimer.start();
}

void GstMediaPlayer::onReconnectTick()
{
    if (--m_secondsToReconnect > 0) {
        setStatus(statustext::reconnecting(m_secondsToReconnect));
        return;
    }
    m_reconnectTimer.stop();
    beginAttempt();
}

} // namespace wavelark
