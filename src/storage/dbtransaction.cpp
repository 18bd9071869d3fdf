#include "dbtransaction.h"

#include "logcategories.h"
#include "statementcache.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {
QHash<QString, int> &depths()
{
    static QHash<QString, int> map;
    return map;
}

// Transactions open per driver, for the statements that know only their query's driver. Every
// statement of every thread reads it: each thread counts its own, as a connection is used only
// by the thread that opened it.
QHash<const QSqlDriver *, int> &openByDriver()
{
    static thread_local QHash<const QSqlDriver *, int> map;
    return map;
}

sqlite3 *sqliteHandle(const QSqlDriver *driver)
{
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}
}

bool DBTransaction::endedByDatabase(const QSqlDriver *driver)
{
    if (openByDriver().value(driver, 0) == 0)
        return false;
    sqlite3 *handle = sqliteHandle(driver);
    return handle && sqlite3_get_autocommit(handle) != 0;
}

DBTransaction::DBTransaction(QSqlDatabase db, Nesting nesting)
    : m_db(db)
{
    if (!m_db.isOpen())
        return;
    int &level = depths()[m_db.connectionName()];
    // What would go in now would be kept on its own while the change it belongs to is lost.
    if (level > 0 && endedByDatabase(m_db.driver())) {
        qCWarning(lcStorage) << "the open transaction was ended by the database; nothing more is written in it";
        return;
    }
    if (level > 0 && nesting == JoinOpen) {
        m_active = true;
        m_joined = true;
        return;
    }
    if (level == 0) {
        m_active = m_db.transaction();
        if (!m_active)
            qCWarning(lcStorage) << "could not begin a transaction:" << m_db.lastError().text();
    } else {
        m_savepoint = QStringLiteral("plumdeck_sp%1").arg(level);
        m_active = exec(QStringLiteral("SAVEPOINT ") + m_savepoint);
    }
    if (m_active) {
        ++level;
        ++openByDriver()[m_db.driver()];
    }
}

DBTransaction::~DBTransaction()
{
    if (m_active)
        rollback();
}

int DBTransaction::depth(const QSqlDatabase &db)
{
    return depths().value(db.connectionName(), 0);
}

bool DBTransaction::exec(const QString &sql)
{
    // SQLite prepares savepoints like any statement: once per connection. PostgreSQL prepares none.
    if (m_db.driverName() == QLatin1String("QSQLITE"))
        return CachedStatement(m_db, sql).exec();
    QSqlQuery query(m_db);
    if (!query.exec(sql)) {
        qCWarning(lcStorage) << sql << "failed:" << query.lastError().text();
        return false;
    }
    return true;
}

bool DBTransaction::commit()
{
    if (!m_active)
        return false;
    m_active = false;
    if (m_joined)
        return true;
    leave();
    bool ok;
    if (m_savepoint.isEmpty()) {
        ok = m_db.commit();
        if (!ok) {
            qCWarning(lcStorage) << "commit failed:" << m_db.lastError().text();
            m_db.rollback();
        }
    } else {
        ok = exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    }
    return ok;
}

void DBTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    // The open transaction that was joined is its owner's to roll back.
    if (m_joined)
        return;
    // Nothing is left to take back of a transaction the database ended.
    const bool ended = endedByDatabase(m_db.driver());
    leave();
    if (ended)
        return;
    if (m_savepoint.isEmpty()) {
        if (!m_db.rollback())
            qCWarning(lcStorage) << "rollback failed:" << m_db.lastError().text();
    } else {
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
        exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    }
}

void DBTransaction::leave()
{
    --depths()[m_db.connectionName()];
    if (--openByDriver()[m_db.driver()] <= 0)
        openByDriver().remove(m_db.driver());
}
