/*
 * Carries SIGTERM, SIGINT and SIGHUP from the signal handler into the Qt event loop. The handler
 * writes the signal number as one byte into a socket pair, a notifier on the other end wakes
 * readPending(), and that emits closeRequested(). The pair is static because a handler gets no
 * object pointer, which is why one object at a time can hold the signals.
 */
#include "xaclosesignals.h"

#include "logcategories.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const int kSignals[] = { SIGTERM, SIGINT, SIGHUP };
constexpr int kSignalCount = int(sizeof(kSignals) / sizeof(kSignals[0]));

// [0] is written by the handler, [1] read on the GUI thread.
int s_pipe[2] = { -1, -1 };
// Same index as kSignals.
struct sigaction s_previous[kSignalCount];

// Only what is safe inside a signal handler: one write to a non-blocking socket.
void onSignal(int number)
{
    const unsigned char byte = static_cast<unsigned char>(number);
    // write() may change errno under the code the signal interrupted.
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[0], &byte, 1);
    errno = savedErrno;
}
}

XACloseSignals::XACloseSignals(QObject *parent)
    : QObject(parent)
{
    if (s_pipe[0] >= 0) {
        qCWarning(lcPlatform) << "close signals are already taken by another object";
        // Without a notifier the destructor leaves the other object's handlers and sockets alone.
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, s_pipe) != 0) {
        qCWarning(lcPlatform) << "no close signals:" << strerror(errno);
        s_pipe[0] = s_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(s_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &XACloseSignals::readPending);

    // The handlers go in last, when the sockets they write to exist.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &action, &s_previous[i]);
}

XACloseSignals::~XACloseSignals()
{
    if (!m_notifier)
        return;
    // Handlers go back before the sockets close; a late signal would otherwise write to a closed
    // or reused descriptor.
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &s_previous[i], nullptr);
    delete m_notifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void XACloseSignals::readPending()
{
    unsigned char byte = 0;
    // Empties the socket, as several signals may share one wake-up.
    while (::read(s_pipe[1], &byte, 1) == 1) {
        qCInfo(lcPlatform) << "close requested by signal" << int(byte);
        emit closeRequested(int(byte));
    }
}
