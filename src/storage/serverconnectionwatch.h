#pragma once

#include <QObject>

class QSqlDriver;

// A server connection that broke (the server restarted or stopped, the network went away) stays
// broken: every later statement of the program would fail, and the changes with them. A failed
// statement on the server connection is looked at once the event loop is free: when the
// connection is lost it is opened again, and the user is told either way.
class ServerConnectionWatch : public QObject
{
    Q_OBJECT
public:
    static ServerConnectionWatch *instance();
    // For whatever ran a statement that failed: the driver of its connection.
    static void noteFailure(const QSqlDriver *driver);

    // While one lives, failures are not looked at: an opening tells its own.
    struct Quiet
    {
        Quiet() { ++s_quiet; }
        ~Quiet() { --s_quiet; }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;
    };

signals:
    // "MASTER" is open again: the lists are to be read anew, a change made while it was lost is not there.
    void reopened();

private:
    explicit ServerConnectionWatch(QObject *parent = nullptr);
    void check();

    static inline int s_quiet = 0;
    bool m_pending = false;
    // While the watch itself opens the connection or tells the user: their failures are its own.
    bool m_busy = false;
};
