#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlDriver;

// One transaction on a connection, nestable: the outermost scope begins and commits, inner scopes
// use savepoints. Destroyed without commit() it rolls back, so a failed statement undoes the whole
// change together with its change-log rows.
class DBTransaction
{
public:
    // Inside an open transaction: a savepoint of its own, or (JoinOpen) none, for work whose failure
    // the caller answers by rolling back its whole transaction anyway.
    enum Nesting { Savepoint, JoinOpen };
    explicit DBTransaction(QSqlDatabase db, Nesting nesting = Savepoint);
    ~DBTransaction();
    DBTransaction(const DBTransaction &) = delete;
    DBTransaction &operator=(const DBTransaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();

    // Nesting depth of the connection (0 outside any transaction).
    static int depth(const QSqlDatabase &db);
    // Whether SQLite itself ended the open transaction of this connection (a full disk, an I/O
    // error): every statement until its owner ends it would run and be kept on its own.
    static bool endedByDatabase(const QSqlDriver *driver);

private:
    bool exec(const QString &sql);
    void leave();

    QSqlDatabase m_db;
    QString m_savepoint;
    bool m_active = false;
    bool m_joined = false;
};
