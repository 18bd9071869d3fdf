#pragma once

#include <QPointer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A prepared statement of a connection, taken from the connection's cache of statements (keyed by
// the statement text) and given back, reset, when the object ends: a statement that runs for every
// row is prepared once per connection. A text that is still in use (a nested run of the same
// statement) gets a statement of its own. The cache of a connection is dropped when the connection
// closes or is replaced.
class CachedStatement
{
public:
    CachedStatement(QSqlDatabase db, const QString &sql);
    ~CachedStatement();
    CachedStatement(const CachedStatement &) = delete;
    CachedStatement &operator=(const CachedStatement &) = delete;

    // Binds the values in order and runs; logs "SQL: " + the statement (never the values).
    bool exec(const QVariantList &binds = QVariantList());
    // The statement's rows, forward only.
    QSqlQuery &query() { return m_query; }

    // Drops the idle statements of a connection; call before closing or removing it.
    static void releaseConnection(const QString &connectionName);
    // Idle statements kept for a connection (for tests).
    static int idleCount(const QString &connectionName);

private:
    QSqlDatabase m_db;
    QString m_sql;
    QSqlQuery m_query;
    // The connection the statement was taken for: it goes back only to the same one.
    QPointer<QSqlDriver> m_driver;
    const void *m_handle = nullptr;
    bool m_prepared = false;
};
