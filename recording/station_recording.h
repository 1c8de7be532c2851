#pragma once

#include <QObject>
#include <QString>

namespace wavelark {

class RadioCore;
class StreamRecorder;

// "Record": keeps the station that plays as files in the music folder, one per song (see
// recording_names.h), through the player's recorder. Stop, tuning another station and a file
// that cannot be written end it; it never follows a tune on its own. The radio plays on
// whatever becomes of the recording.
class StationRecording : public QObject
{
    Q_OBJECT

public:
    // Without a recorder, the player cannot record and Record stays off.
    StationRecording(RadioCore& radio, StreamRecorder* recorder, const QString& musicFolder,
                     QObject* parent = nullptr);

    bool isRecording() const { return !m_station.isEmpty(); }
    // The station recorded; empty while nothing is.
    const QString& station() const { return m_station; }
    // Starts recording the station that plays, or ends the recording. Nothing to record while
    // no station plays: Record stays off.
    void setRecording(bool on);

signals:
    void recordingChanged(bool recording);
    // A message for the user: why the recording ended on its own.
    void problem(const QString& message);

private:
    void start();
    void end();
    void onFailure(const QString& file, const QString& reason);

    RadioCore& m_radio;
    StreamRecorder* m_recorder;
    QString m_musicFolder;
    QString m_station;
};

} // namespace wavelark
