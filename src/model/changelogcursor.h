#pragma once

#include <QSqlDatabase>
#include <QStringList>

// A place in the change log (aisynclog). What is kept about the tasks of a day (the badge's count,
// the reminder queue) reads again only the tasks written since, instead of the whole library.
class ChangeLogCursor
{
public:
    struct Changes
    {
        // The changes cannot be told task by task (no place yet, the log went back, too many, a
        // failed read): read everything again.
        bool readAll = true;
        // Written tasks, and the repeating tasks of written instances, each once.
        QStringList tasks;
        // A project was written (its name shows in reminders), and which, each once.
        bool projects = false;
        QStringList projectUIDs;
        // The tasks whose context assignments, progress notes or attachments were written, each
        // once (at most limit; beyond it they count as others).
        QStringList linkedTasks;
        // A row of any other table was written that names no task of its own: a context, a removed
        // row, too many linked rows.
        bool others = false;
    };

    ChangeLogCursor() = default;
    // A cursor at a place read before (the log's end then), -1 for none.
    explicit ChangeLogCursor(qlonglong id) : m_id(id) {}
    qlonglong position() const { return m_id; }

    // Places the cursor at the log's end: what is written from now on is a change.
    void reset(QSqlDatabase db);
    void invalidate() { m_id = -1; }
    bool isValid() const { return m_id >= 0; }
    // The changes since the cursor's place, at most limit tasks; the cursor moves to the log's end.
    // Without a place it reads nothing and tells to read everything.
    Changes take(QSqlDatabase db, int limit);

private:
    static qlonglong lastID(QSqlDatabase db, bool *ok);
    qlonglong m_id = -1;
};
