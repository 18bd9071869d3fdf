/*
 * Lends prepared statements out per connection name and takes them back when the borrowing object
 * ends. The constructor looks for an idle statement of the same text or prepares a new one, exec()
 * binds and runs it, and the destructor resets it and puts it into the pool. The pools are one map
 * shared by the process, and a pool is emptied once its name is found to stand for another driver
 * or native handle.
 */
#include "statementcache.h"

#include "dbtransaction.h"
#include "logcategories.h"
#include "serverconnectionwatch.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <QStringList>
#include <QVector>

namespace {
// Idle statements kept per connection; past this the least recently used text goes.
constexpr int kIdleLimit = 64;

// The texts in recent are the keys of idle, each once, and count is the sum of the statements in
// all the vectors; code that changes one of the three has to change the others.
struct Pool
{
    QPointer<QSqlDriver> driver;
    const void *handle = nullptr;
    QHash<QString, QVector<QSqlQuery>> idle;
    QStringList recent;  // texts, least recently given back first
    int count = 0;
};

QHash<QString, Pool> &pools()
{
    static QHash<QString, Pool> map;
    return map;
}

// Statements must go before the drivers they belong to.
void dropAllPools()
{
    pools().clear();
}

// The variant holds a native pointer of a driver-specific type; constData() gives the address of
// that pointer, so one dereference yields the pointer itself.
const void *pointerIn(const QVariant &handle)
{
    return handle.isValid() && handle.constData() ? *static_cast<void *const *>(handle.constData()) : nullptr;
}

const void *handleOf(const QSqlDatabase &db)
{
    return db.driver() ? pointerIn(db.driver()->handle()) : nullptr;
}

// The pool of an open connection; emptied when another connection (or a reopened one) now goes by
// the name.
Pool *poolFor(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return nullptr;
    static bool cleanupRegistered = false;
    if (!cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(dropAllPools);
        cleanupRegistered = true;
    }
    Pool &pool = pools()[db.connectionName()];
    const void *handle = handleOf(db);
    // A driver that was closed and opened again keeps its object but can get a new native handle,
    // so both are compared.
    if (pool.driver != db.driver() || pool.handle != handle) {
        pool.idle.clear();
        pool.recent.clear();
        pool.count = 0;
        pool.driver = db.driver();
        pool.handle = handle;
    }
    return &pool;
}

// SQLite finalizes the statements of a connection that closes; such a statement cannot run again.
bool isFinalized(const QSqlQuery &query, const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QSQLITE") && (!query.result() || !pointerIn(query.result()->handle()));
}
}

CachedStatement::CachedStatement(QSqlDatabase db, const QString &sql)
    : m_db(db)
    , m_sql(sql)
{
    if (Pool *pool = poolFor(db)) {
        m_handle = pool->handle;
        m_driver = db.driver();
        auto it = pool->idle.find(sql);
        if (it != pool->idle.end()) {
            while (!m_prepared && !it->isEmpty()) {
                const QSqlQuery query = it->takeLast();
                --pool->count;
                if (!isFinalized(query, db)) {
                    m_query = query;
                    m_prepared = true;
                }
            }
            if (it->isEmpty()) {
                pool->idle.erase(it);
                pool->recent.removeOne(sql);
            }
        }
    }
    if (!m_prepared) {
        m_query = QSqlQuery(db);
        m_query.setForwardOnly(true);
        m_prepared = m_query.prepare(sql);
        if (!m_prepared)
            qCWarning(lcSql).noquote() << "failed:" << sql << "-" << m_query.lastError().text();
    }
}

CachedStatement::~CachedStatement()
{
    if (!m_prepared)
        return;
    Pool *pool = poolFor(m_db);
    // A statement of a connection that closed or was replaced meanwhile is not kept.
    if (!pool || pool->handle != m_handle || pool->driver != m_driver || !m_handle)
        return;
    // finish() ends the result set, so an idle statement holds no read open on the database and
    // the next borrower can bind anew.
    m_query.finish();
    pool->idle[m_sql].append(m_query);
    pool->recent.removeOne(m_sql);
    pool->recent.append(m_sql);
    // The whole oldest text goes with its copies: at 65 statements, an oldest text with three of
    // them leaves 62.
    if (++pool->count > kIdleLimit) {
        const QString oldest = pool->recent.takeFirst();
        pool->count -= pool->idle.take(oldest).size();
    }
}

bool CachedStatement::exec(const QVariantList &binds)
{
    qCDebug(lcSql).noquote() << "SQL: " + m_sql;
    // The watch hears of a failed prepare here and not in the constructor, so a borrower that does
    // not run the statement reports nothing to it.
    if (!m_prepared) {
        ServerConnectionWatch::noteFailure(m_db.driver());
        return false;
    }
    if (DBTransaction::endedByDatabase(m_db.driver())) {
        qCWarning(lcSql).noquote() << "refused, the transaction it belongs to was ended by the database:" << m_sql;
        return false;
    }
    for (int i = 0; i < binds.size(); ++i)
        m_query.bindValue(i, binds.at(i));
    if (m_query.exec())
        return true;
    qCWarning(lcSql).noquote() << "failed:" << m_sql << "-" << m_query.lastError().text();
    ServerConnectionWatch::noteFailure(m_db.driver());
    return false;
}

void CachedStatement::releaseConnection(const QString &connectionName)
{
    pools().remove(connectionName);
}

int CachedStatement::idleCount(const QString &connectionName)
{
    return pools().value(connectionName).count;
}
