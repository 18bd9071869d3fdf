#include "dbtransaction.h"

#include "logcategories.h"
#include "statementcache.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QHash<QString, int> &depths()
{
    static QHash<QString, int> map;
    return map;
}
}

DBTransaction::DBTransaction(QSqlDatabase db, Nesting nesting)
    : m_db(db)
{
    if (!m_db.isOpen())
        return;
    int &level = depths()[m_db.connectionName()];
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
    if (m_active)
        ++level;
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
    --depths()[m_db.connectionName()];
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
    --depths()[m_db.connectionName()];
    if (m_savepoint.isEmpty()) {
        if (!m_db.rollback())
            qCWarning(lcStorage) << "rollback failed:" << m_db.lastError().text();
    } else {
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
        exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    }
}
