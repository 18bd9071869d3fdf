#pragma once

#include "changelogcursor.h"

#include <QDateTime>
#include <QHash>
#include <QString>

class ActionModel;

// The number of rows of a "next steps" window (the badge's today or overdue), kept per task: after
// a change only the tasks the change log names since the last count are read again.
class NextStepsCounter
{
public:
    // Beyond this many written tasks a count reads everything again.
    static constexpr int changeLimit = 500;

    // The rows of from..till with the reader's review scope and protection level.
    int count(ActionModel *reader, const QDateTime &from, const QDateTime &till);
    void invalidate() { m_cursor.invalidate(); }
    // Whether the latest count read every task of the window (not just the written ones).
    bool lastCountReadAll() const { return m_readAll; }

private:
    ChangeLogCursor m_cursor;
    QString m_key;
    QHash<QString, int> m_perTask;
    int m_total = 0;
    bool m_readAll = false;
};
