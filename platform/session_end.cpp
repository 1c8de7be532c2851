#include "platform/session_end.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace wavelark {

namespace {

constexpr int CaughtSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the signal handler, which may do nothing but write(2) to it.
volatile std::sig_atomic_t g_writeEnd = -1;

void onSignal(int number)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : CaughtSignals)
        sigaction(number, &action, nullptr);
}

} // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent)
{
    Q_ASSERT(g_writeEnd == -1);
    if (::pipe2(m_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no pipe: the signals keep their default action and end the program at once
    g_writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::drain);
    setHandler(onSignal);
}

SessionEnd::~SessionEnd()
{
    if (m_pipe[0] == -1)
        return;
    setHandler(SIG_DFL);
    g_writeEnd = -1;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void SessionEnd::drain()
{
    char bytes[16];
    while (::read(m_pipe[0], bytes, sizeof bytes) > 0) {
    }
    emit requested();
}

} // namespace wavelark
