/*
 * Follows one station from its tune to the first report that it plays, counts its click then, and
 * turns to a second address if the first fails. play() keeps the id and both addresses and tunes
 * the first; the radio's state reports then drive follow(), which counts, queues tryListed() or
 * gives up. They share m_stage: while it is Idle no attempt is under way and reports are ignored.
 */
#include "directory/directory_play.h"

#include "platform/logging.h"
#include "radio/radio_core.h"

namespace wavelark {

DirectoryPlay::DirectoryPlay(RadioCore& radio, CountClick countClick, QObject* parent)
    : QObject(parent), m_radio(radio), m_countClick(std::move(countClick))
{
    connect(&m_radio, &RadioCore::playerStateChanged, this, &DirectoryPlay::follow);
    connect(&m_radio, &RadioCore::urlChanged, this, &DirectoryPlay::urlChanged);
}

void DirectoryPlay::play(const DirectoryStation& entry, const QList<DirectoryStation>& listed)
{
    m_uuid = entry.uuid;
    m_tune = tuneFromDirectory(entry, listed);
    tune(Stage::Resolved, m_tune.resolved);
}

// The tune's own reports come while no stage is set; a state it reached at once is followed
// after.
void DirectoryPlay::tune(Stage stage, const Station& station)
{
    m_stage = Stage::Idle;
    // If this throws, the stage stays Idle, so later reports are not taken for this station's.
    m_radio.tuneStation(station.name, station.lowUrl, station.highUrl,
                        station.icon.value_or(QString()));
    m_tunedUrl = m_radio.url();
    m_stage = stage;
    follow(m_radio.playerState());
}

void DirectoryPlay::follow(PlayerState state)
{
    if (m_stage == Stage::Idle)
        return;
    switch (state) {
    case PlayerState::Playing:
        m_stage = Stage::Idle;
        m_countClick(m_uuid);
        return;
    case PlayerState::Failed: {
        const QString listed = m_radio.addressFor(m_tune.listed.lowUrl, m_tune.listed.highUrl);
        // Only the resolved stage falls back, and only to a different address, so a failing listed
        // address ends the attempt instead of being tuned again.
        if (m_stage == Stage::Resolved && listed != m_tunedUrl) {
            qCDebug(directoryLog) << "the resolved address failed; the listed one:" << listed;
            // Tuned from the event loop rather than inside the player's own report.
            QMetaObject::invokeMethod(this, &DirectoryPlay::tryListed, Qt::QueuedConnection);
            return;
        }
        m_stage = Stage::Idle;
        return;
    }
    case PlayerState::Stopped:
    case PlayerState::Idle:
        m_stage = Stage::Idle;
        return;
    default:
        return;
    }
}

// Unless another tune or a stop came first.
void DirectoryPlay::tryListed()
{
    if (m_stage == Stage::Resolved && m_radio.playerState() == PlayerState::Failed)
        tune(Stage::Listed, m_tune.listed);
}

void DirectoryPlay::urlChanged(const QString& url)
{
    // A report from inside tune() is still compared with the previous address; that does no harm,
    // because tune() sets the stage afterwards.
    if (url != m_tunedUrl)
        m_stage = Stage::Idle;
}

} // namespace wavelark
