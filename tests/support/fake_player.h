#pragma once

#include "platform/error.h"
#include "radio/media_player.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace wavelark::test {

// A player for unit tests of the radio and its window: it records what it is asked, in order,
// tells of the status a test sets, and refuses the next call of an operation when told to. It
// connects on a play (or a new address) and stops on a stop; a test moves it on from there.
class FakePlayer final : public MediaPlayer
{
public:
    enum class Operation { SetUrl, Play, Stop, SetVolume };

    // Calls as "setUrl <address>", "play", "stop", "setVolume <n>".
    const QStringList& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    int volume() const { return m_volume; }

    void setStatus(const QString& status)
    {
        if (status != std::exchange(m_status, status))
            emit statusChanged(status);
    }
    // The next call of `operation` throws Error(message), records nothing and changes nothing.
    void failNext(Operation operation, const QString& message)
    {
        m_failure = std::make_pair(operation, message);
    }

    void setState(PlayerState state)
    {
        if (state != std::exchange(m_state, state))
            emit stateChanged(state);
    }

    void setUrl(const QString& url) override
    {
        call(Operation::SetUrl, QStringLiteral("setUrl ") + url);
        if (url != std::exchange(m_url, url))
            emit urlChanged(url);
        setState(PlayerState::Connecting);
    }
    QString url() const override { return m_url; }
    QString status() const override { return m_status; }
    QString streamTitle() const override { return m_title; }
    PlayerState state() const override { return m_state; }
    void setStreamTitle(const QString& title)
    {
        if (title != std::exchange(m_title, title))
            emit streamTitleChanged(title);
    }
    void play() override
    {
        call(Operation::Play, QStringLiteral("play"));
        if (!isActive())
            setState(PlayerState::Connecting);
    }
    void stop() override
    {
        call(Operation::Stop, QStringLiteral("stop"));
        setState(PlayerState::Stopped);
    }
    void setVolume(int volume) override
    {
        call(Operation::SetVolume, QStringLiteral("setVolume %1").arg(volume));
        m_volume = volume;
    }

private:
    void call(Operation operation, const QString& record)
    {
        if (m_failure && m_failure->first == operation) {
            const QString message = std::exchange(m_failure, std::nullopt)->second;
            throw Error(message);
        }
        m_calls.append(record);
    }

    QStringList m_calls;
    QString m_url;
    QString m_status;
    QString m_title;
    PlayerState m_state = PlayerState::Idle;
    int m_volume = 50;
    std::optional<std::pair<Operation, QString>> m_failure;
};

} // namespace wavelark::test
