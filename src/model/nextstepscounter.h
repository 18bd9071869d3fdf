#pragma once

#include "changelogcursor.h"

#include <QDateTime>
#include <QHash>
#include <QString>

class ActionModel;
class QSqlDatabase;

// The number of rows of a "next steps" window (the badge's today or overdue), kept per task: after
// a change only the tasks the change log names since the last count are read again.
class NextStepsCounter
{
public:
    // Beyond this many written tasks a count reads everything again.
    static constexpr int changeLimit = 500;

    // The rows of from..till with the reader's review scope and protection level.
    int count(ActionModel *reader, const QDateTime &from, const QDateTime &till);

    // A whole count read elsewhere (on a connection of its own, in a thread of its own), which a
    // count of the same window, scope, level and connection then follows instead of reading again.
    struct Reading
    {
        QString key;
        QDateTime from;
        QDateTime till;
        int reviewScope = 0;
        int authenticationLevel = 0;
        // Placed on the counted connection before the read: what is written from then on is followed.
        ChangeLogCursor cursor;
        QHash<QString, int> perTask;
        int total = 0;
        bool ok = false;
    };
    // What a count with reader of from..till would read, to be read with read() (on any thread)
    // and taken over with adopt(); the cursor is placed now.
    static Reading prepare(ActionModel *reader, const QDateTime &from, const QDateTime &till);
    // Reads the whole window through db, a connection on the same database as the reader's.
    static void read(Reading &reading, const QSqlDatabase &db);
    // The next count of the same window, scope, level and connection follows the changes since the
    // reading's cursor; a reading not read, or of another count, is dropped.
    void adopt(const Reading &reading);
    void invalidate() { m_cursor.invalidate(); }
    // Whether the latest count read every task of the window (not just the written ones).
    bool lastCountReadAll() const { return m_readAll; }
    // How many counts read the whole window themselves.
    int wholeReads() const { return m_wholeReads; }

private:
    static QString keyOf(ActionModel *reader, const QDateTime &from, const QDateTime &till);
    ChangeLogCursor m_cursor;
    QString m_key;
    QHash<QString, int> m_perTask;
    int m_total = 0;
    bool m_readAll = false;
    int m_wholeReads = 0;
};
