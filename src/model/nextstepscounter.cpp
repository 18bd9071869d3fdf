#include "nextstepscounter.h"

#include "actionmodel.h"
#include "xahelper.h"

#include <QSqlDatabase>

QString NextStepsCounter::keyOf(ActionModel *reader, const QDateTime &from, const QDateTime &till)
{
    return XAHelper::toStoredDateTimeText(from) + QLatin1Char('|') + XAHelper::toStoredDateTimeText(till)
        + QLatin1Char('|') + QString::number(reader->reviewScope()) + QLatin1Char('|')
        + QString::number(reader->authenticationLevel()) + QLatin1Char('|') + reader->database().connectionName();
}

NextStepsCounter::Reading NextStepsCounter::prepare(ActionModel *reader, const QDateTime &from, const QDateTime &till)
{
    Reading reading;
    if (!reader)
        return reading;
    reading.key = keyOf(reader, from, till);
    reading.from = from;
    reading.till = till;
    reading.reviewScope = reader->reviewScope();
    reading.authenticationLevel = reader->authenticationLevel();
    reading.cursor.reset(reader->database());
    return reading;
}

void NextStepsCounter::read(Reading &reading, const QSqlDatabase &db)
{
    if (reading.key.isEmpty() || !reading.cursor.isValid())
        return;
    // The rows depend on the window, the review scope and the protection level alone (the key's
    // parts): a reader of its own on db reads what the counted connection's would.
    ActionModel reader(db, QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 3,
                       reading.authenticationLevel, 3, reading.reviewScope, -1, -1, 0, false, nullptr);
    const auto rows = reader.nextStepsRows(reading.from, reading.till);
    reading.perTask.clear();
    for (const auto &row : rows)
        ++reading.perTask[row.value(2).toString()];
    reading.total = rows.size();
    // A count cut short is not taken over: the window is read again where it is counted.
    reading.ok = reader.readFailures() == 0;
}

void NextStepsCounter::adopt(const Reading &reading)
{
    if (!reading.ok || reading.key.isEmpty() || !reading.cursor.isValid())
        return;
    m_key = reading.key;
    m_cursor = reading.cursor;
    m_perTask = reading.perTask;
    m_total = reading.total;
    m_readAll = false;
}

int NextStepsCounter::count(ActionModel *reader, const QDateTime &from, const QDateTime &till)
{
    if (!reader)
        return 0;
    const QString key = keyOf(reader, from, till);
    ChangeLogCursor::Changes changes;
    if (key == m_key && m_cursor.isValid())
        changes = m_cursor.take(reader->database(), changeLimit);
    else
        m_cursor.invalidate();
    m_readAll = changes.readAll;
    const int failures = reader->readFailures();
    // A read that failed keeps the last count and reads everything again next time.
    const auto failed = [&]() {
        if (reader->readFailures() == failures)
            return false;
        m_key.clear();
        m_cursor.invalidate();
        return true;
    };
    if (changes.readAll) {
        // The cursor is placed before the read: a write while it runs is read again next time.
        m_cursor.reset(reader->database());
        ++m_wholeReads;
        const auto rows = reader->nextStepsRows(from, till);
        if (failed())
            return m_total;
        m_key = key;
        m_perTask.clear();
        for (const auto &row : rows)
            ++m_perTask[row.value(2).toString()];
        m_total = rows.size();
        return m_total;
    }
    if (changes.tasks.isEmpty())
        return m_total;
    const auto rows = reader->nextStepsRows(from, till, changes.tasks);
    if (failed())
        return m_total;
    for (const QString &uid : qAsConst(changes.tasks))
        m_total -= m_perTask.take(uid);
    for (const auto &row : rows)
        ++m_perTask[row.value(2).toString()];
    m_total += rows.size();
    return m_total;
}
