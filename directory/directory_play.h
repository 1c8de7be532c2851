#pragma once

#include "directory/station_from_directory.h"
#include "radio/media_player.h"

#include <QObject>
#include <functional>

namespace wavelark {

class RadioCore;

// A station of the directory played through the radio core: its resolved address first and,
// where that fails before it plays, the address the directory lists for it. The click the
// directory counts is told once the station plays, as the directory asks: not when Play is
// pressed, and not for a station that fails. Another tune, a stop or the next play ends the
// attempt, so a later report about another station counts nothing.
class DirectoryPlay : public QObject
{
    Q_OBJECT

public:
    using CountClick = std::function<void(const QString& uuid)>;

    DirectoryPlay(RadioCore& radio, CountClick countClick, QObject* parent = nullptr);

    // Throws Error where the radio refuses the tune.
    void play(const DirectoryStation& entry, const QList<DirectoryStation>& listed);

private:
    // Which address is being tried.
    enum class Stage { Idle, Resolved, Listed };

    void tune(Stage stage, const Station& station);
    void follow(PlayerState state);
    void tryListed();
    void urlChanged(const QString& url);

    RadioCore& m_radio;
    CountClick m_countClick;
    Stage m_stage = Stage::Idle;
    QString m_uuid;
    DirectoryTune m_tune;
    // The address the stage gave the radio; another one is another tune.
    QString m_tunedUrl;
};

} // namespace wavelark
