#pragma once

#include <QObject>
#include <array>

class QSocketNotifier;

namespace wavelark {

// The ways the desktop ends a program besides its own Exit: SIGTERM at logout and shutdown
// (what systemd and most session managers send), SIGINT from a terminal, SIGHUP when the
// terminal goes. They arrive here as one Qt signal on the thread that made the object, where the
// program can shut down as it does on Exit. One object at a time catches them.
class SessionEnd final : public QObject
{
    Q_OBJECT

public:
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;

signals:
    void requested();

private:
    void drain();

    std::array<int, 2> m_pipe{-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace wavelark
