/*
 * Stands in for a real player by adding a line of text to one list for each command, so that a
 * test can check their order as well as their arguments; the status is whatever the test has set.
 */
#pragma once

#include "platform/error.h"
#include "playback/media_player.h"

#include <QString>
#include <QStringList>

namespace wavelark::test {

// Records what the main window asks of the player, in order.
class RecordingPlayer final : public MediaPlayer
{
public:
    void setUrl(const QString& url) override
    {
        calls << "url " + url;
        m_url = url;
    }
    QString url() const override { return m_url; }
    QString status() const override { return statusText; }
    void play() override { calls << "play"; }
    void stop() override { calls << "stop"; }
    void setVolume(int volume) override
    {
        // Throws before recording, so a refused volume leaves no line in the list.
        if (refuseVolume)
            throw Error("The player refused the volume");
        calls << "volume " + QString::number(volume);
    }

    QStringList calls;
    QString statusText;
    bool refuseVolume = false;

private:
    QString m_url;
};

} // namespace wavelark::test
