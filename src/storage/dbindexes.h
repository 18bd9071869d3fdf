#pragma once

#include <QSqlDatabase>

// Indexes the task views read by (parent task, dates, repeat rules and instances, manual positions,
// context assignments) and the library's own order of its lists. Idempotent: run after every
// opening, once the layout is upgraded.
class DBIndexes
{
public:
    // True when every index exists afterwards; works on SQLite and PostgreSQL (which gets all but
    // the SQLite-only one).
    static bool ensure(QSqlDatabase db);
};
