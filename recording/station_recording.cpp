/*
 * Switches the player's recorder on and off for the station that RadioCore plays. m_station
 * doubles as the recording flag: start() sets it, and end() and onFailure() clear it before they
 * emit recordingChanged. A new station or a stop of the radio leads to end().
 */
#include "recording/station_recording.h"

#include "radio/radio_core.h"
#include "radio/stream_recorder.h"
#include "recording/recording_names.h"

#include <QDir>

namespace wavelark {

StationRecording::StationRecording(RadioCore& radio, StreamRecorder* recorder,
                                   const QString& musicFolder, QObject* parent)
    : QObject(parent), m_radio(radio), m_recorder(recorder), m_musicFolder(musicFolder)
{
    connect(&m_radio, &RadioCore::stationChanged, this, [this] { end(); });
    connect(&m_radio, &RadioCore::stopped, this, [this] { end(); });
    if (m_recorder)
        connect(m_recorder, &StreamRecorder::failed, this, &StationRecording::onFailure);
}

void StationRecording::setRecording(bool on)
{
    if (on)
        start();
    else
        end();
}

void StationRecording::start()
{
    const QString station = m_radio.state().stationName;
    if (isRecording() || !m_recorder || station.isEmpty() || !m_radio.isPlaying()) {
        // Sent although nothing changed, so a control that was just switched on learns that the
        // recording is still off.
        emit recordingChanged(isRecording());
        return;
    }
    m_station = station;
    m_recorder->start({recordingFolder(m_musicFolder, station), station,
                       [station](const QString& title, const QDateTime& start) {
                           return songFileName(title, station, start);
                       }});
    emit recordingChanged(true);
}

void StationRecording::end()
{
    if (!isRecording())
        return;
    m_recorder->stop();
    m_station.clear();
    emit recordingChanged(false);
}

void StationRecording::onFailure(const QString& file, const QString& reason)
{
    // A failure that arrives after end() is dropped, so no message appears for a recording already
    // over.
    if (!isRecording())
        return;
    m_station.clear();
    emit recordingChanged(false);
    emit problem(tr("The recording has stopped: \"%1\" could not be written (%2). The files "
                    "recorded before it are kept.")
                     .arg(QDir::toNativeSeparators(file), reason));
}

} // namespace wavelark
