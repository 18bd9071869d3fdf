#include "nextstepscounter.h"

#include "actionmodel.h"
#include "xahelper.h"

int NextStepsCounter::count(ActionModel *reader, const QDateTime &from, const QDateTime &till)
{
    if (!reader)
        return 0;
    const QString key = XAHelper::toStoredDateTimeText(from) + QLatin1Char('|') + XAHelper::toStoredDateTimeText(till)
        + QLatin1Char('|') + QString::number(reader->reviewScope()) + QLatin1Char('|')
        + QString::number(reader->authenticationLevel()) + QLatin1Char('|') + reader->database().connectionName();
    ChangeLogCursor::Changes changes;
    if (key == m_key && m_cursor.isValid())
        changes = m_cursor.take(reader->database(), changeLimit);
    else
        m_cursor.invalidate();
    m_readAll = changes.readAll;
    if (changes.readAll) {
        // The cursor is placed before the read: a write while it runs is read again next time.
        m_cursor.reset(reader->database());
        m_key = key;
        m_perTask.clear();
        const auto rows = reader->nextStepsRows(from, till);
        for (const auto &row : rows)
            ++m_perTask[row.value(2).toString()];
        m_total = rows.size();
        return m_total;
    }
    if (changes.tasks.isEmpty())
        return m_total;
    for (const QString &uid : qAsConst(changes.tasks))
        m_total -= m_perTask.take(uid);
    const auto rows = reader->nextStepsRows(from, till, changes.tasks);
    for (const auto &row : rows)
        ++m_perTask[row.value(2).toString()];
    m_total += rows.size();
    return m_total;
}
