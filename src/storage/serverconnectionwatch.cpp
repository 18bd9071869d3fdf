/*
 * Follows up a failed statement on the PostgreSQL master connection: noteFailure() filters the
 * report and queues check(), which probes the connection and, if the probe fails, reopens it,
 * tells the user the outcome and emits reopened() on success. m_pending and m_busy keep a burst of
 * failures to one check; they need no lock, as noteFailure() leaves at once on other threads.
 */
#include "serverconnectionwatch.h"

#include "dbhandler.h"
#include "dbtransaction.h"
#include "logcategories.h"
#include "userprompt.h"
#include "xadbhelper.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

namespace {
QSqlDatabase master()
{
    // Not opened here: a closed connection is what is being looked at.
    return QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), false);
}
}

ServerConnectionWatch::ServerConnectionWatch(QObject *parent)
    : QObject(parent)
{
}

ServerConnectionWatch *ServerConnectionWatch::instance()
{
    static ServerConnectionWatch *watch = new ServerConnectionWatch(QCoreApplication::instance());
    return watch;
}

void ServerConnectionWatch::noteFailure(const QSqlDriver *driver)
{
    if (s_quiet > 0 || !driver || driver->dbmsType() != QSqlDriver::PostgreSQL || !QCoreApplication::instance()
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    // Follows the tests above because a first call creates the watch on the current thread, with
    // the application as its parent.
    ServerConnectionWatch *watch = instance();
    if (watch->m_pending || watch->m_busy || master().driver() != driver)
        return;
    watch->m_pending = true;
    // The zero delay lets the failing caller return to the event loop before the connection is
    // probed or replaced.
    QTimer::singleShot(0, watch, &ServerConnectionWatch::check);
}

void ServerConnectionWatch::check()
{
    m_pending = false;
    QSqlDatabase db = master();
    if (!db.isValid() || db.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return;
    // A transaction still open ends first: its statements would fail with the probe.
    if (DBTransaction::depth(db) > 0) {
        // Set again so that failures during the wait do not queue a second check.
        m_pending = true;
        QTimer::singleShot(200, this, &ServerConnectionWatch::check);
        return;
    }
    m_busy = true;
    if (db.isOpen()) {
        QSqlQuery probe(db);
        if (probe.exec(QStringLiteral("select 1"))) {
            // The connection works: the statement failed on its own, and its caller says so.
            m_busy = false;
            return;
        }
    }
    // Drops this handle before the reopening, so that no copy here still holds the old connection.
    db = QSqlDatabase();
    qCWarning(lcStorage) << "the connection to the database server is lost; opening it again";
    const bool reopened = DBHandler().reopenMasterConnection();
    qCInfo(lcStorage) << "database server connection" << (reopened ? "opened again" : "still lost");
    const std::unique_ptr<UserPrompt> prompt = UserPrompt::create();
    if (reopened) {
        prompt->quickInfoDialog(
            tr("Connection to the Server Restored"),
            tr("The connection to the database server was interrupted and has been made again. A change made while "
               "it was interrupted was not saved: the lists now show what the server holds."),
            tr("OK"));
    } else {
        prompt->quickInfoDialog(
            tr("Database Server Not Reachable"),
            tr("The connection to the database server was lost and cannot be made again. Changes are not saved "
               "until the server can be reached; Plumdeck tries again at the next change."),
            tr("OK"));
    }
    // Cleared only after the dialog, so failures until then start no further check; receivers of
    // reopened() can trigger a new one.
    m_busy = false;
    if (reopened)
        emit this->reopened();
}
