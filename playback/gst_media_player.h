#pragma once

#include "playback/connect_probe.h"
#include "playback/playbin_engine.h"
#include "playback/playlist_fetcher.h"
#include "radio/media_player.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <utility>

namespace wavelark {

// The media player on GStreamer: resolves playlists, plays the first entry that plays,
// reconnects a stream that drops with a growing pause, and tells of each change of its status
// text. Lives on the thread that made it (the UI thread); needs a running event loop.
class GstMediaPlayer : public MediaPlayer
{
public:
    GstMediaPlayer();
    ~GstMediaPlayer() override;

    void setUrl(const QString& url) override;
    QString url() const override { return m_url; }
    QString status() const override { return m_status; }
    QString streamTitle() const override { return m_title; }
    bool isActive() const override { return m_active; }
    void play() override;
    void stop() override;
    void setVolume(int volume) override;

private:
    // An address still to try, and how many playlists led to it.
    struct Candidate
    {
        QUrl url;
        int depth = 0;
        bool listedRemotely = false; // an entry of a playlist that came over the network
        bool fetched = false;
        bool played = false;
    };

    void halt();
    void start();
    void beginAttempt();
    void tryNextCandidate();
    void fetchPlaylist();
    void playDirectly();
    void onFetched(const FetchResult& result);
    void onEngineEvent(const EngineEvent& event);
    void onFailure(const StreamFailure& failure);
    void giveUp();
    void reportCannotConnect();
    void onEntryOutOfTime();
    void scheduleReconnect();
    void onReconnectTick();
    void setTitle(const QString& title)
    {
        if (title != std::exchange(m_title, title))
            emit streamTitleChanged(m_title);
    }
    void setStatus(const QString& status)
    {
        if (status != std::exchange(m_status, status))
            emit statusChanged(m_status);
    }
    void setActive(bool active)
    {
        if (active != std::exchange(m_active, active))
            emit activeChanged(active);
    }

    QString m_url;
    QString m_status;
    QString m_title;
    PlaybinEngine m_engine;
    PlaylistFetcher m_fetcher;
    ConnectProbe m_probe;
    QTimer m_reconnectTimer;
    QTimer m_entryBudget;

    std::deque<Candidate> m_candidates;
    Candidate m_current;
    StreamFailure m_lastFailure;
    bool m_playing = false;
    // An attempt runs or a reconnect is pending; it stays set while halt() clears the way for
    // the next attempt.
    bool m_active = false;
    bool m_hasPlayed = false;
    int m_reconnects = 0;
    int m_secondsToReconnect = 0;
};

} // namespace wavelark
