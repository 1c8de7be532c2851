#pragma once

#include "playback/player_parts.h"
#include "radio/media_player.h"

#include <QUrl>
#include <deque>

namespace wavelark {

// The media player's decisions: resolves playlists, plays the first entry that plays,
// reconnects a stream that drops with a growing pause and tells why an address cannot be
// played. It is in one state at a time; the work of a state (a transfer, a stream, a probe, a
// timer) belongs to it and ends when the state is left, so a late report of work that has ended
// is never taken for one of the current state. The parts it drives report to the functions
// below. Lives on the thread that made it.
class PlayerMachine : public MediaPlayer
{
public:
    PlayerMachine(StreamEngine& engine, PlaylistSource& playlists, FailureProbe& probe,
                  StageTimer& timer);

    void setUrl(const QString& url) override;
    QString url() const override { return m_url; }
    PlayerState state() const override { return m_state; }
    QString status() const override;
    QString streamTitle() const override { return m_title; }
    void play() override;
    void stop() override;
    void setVolume(int volume) override;

    // What the parts report.
    void onEngineEvent(const EngineEvent& event);
    void onFetched(const FetchResult& result);
    void onProbed(StreamFailure::Kind kind);
    void onTimer();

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

    // What the signals last told.
    struct Told
    {
        QString url;
        QString title;
        PlayerState state = PlayerState::Idle;
        QString status;
    };

    void enter(PlayerState state);
    void start();
    void beginAttempt();
    void tryNextCandidate();
    void fetchPlaylist();
    void playDirectly();
    void takePlaylist(const FetchResult& result);
    void takeEngineEvent(const EngineEvent& event);
    void onFailure(const StreamFailure& failure);
    void giveUp();
    void scheduleReconnect(const QString& reason);
    void countDown();
    void tell();

    StreamEngine& m_engine;
    PlaylistSource& m_playlists;
    FailureProbe& m_probe;
    StageTimer& m_timer;

    QString m_url;
    PlayerState m_state = PlayerState::Idle;
    std::deque<Candidate> m_candidates;
    Candidate m_current;
    // The last failure of this attempt; once Failed, the reason.
    StreamFailure m_failure;
    QString m_title;
    int m_percent = 0;
    int m_secondsToReconnect = 0;
    int m_reconnects = 0;
    // Never given up, this address has played since the last play or tune.
    bool m_hasPlayed = false;
    Told m_told;
};

} // namespace wavelark
