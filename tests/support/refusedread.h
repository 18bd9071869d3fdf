#pragma once

#include "testdatabase.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

// While it lives, the test's SQLite connection refuses statements that read a column of a table,
// or only those that read another column of that table before it (JustAfter: as the read just
// before it), or (First) only those that read it before any other column of the table: a read
// that fails while the writes around it go through.
class RefusedRead
{
public:
    enum Order { Anywhere, JustAfter, First };
    RefusedRead(const char *table, const char *column, const char *after = nullptr, Order order = Anywhere)
        : m_table(table), m_column(column), m_after(after), m_order(order)
    {
        const QVariant handle = TestDatabase::master().driver()->handle();
        m_connection = *static_cast<sqlite3 *const *>(handle.constData());
        sqlite3_set_authorizer(m_connection, &RefusedRead::authorize, this);
    }
    ~RefusedRead() { sqlite3_set_authorizer(m_connection, nullptr, nullptr); }
    RefusedRead(const RefusedRead &) = delete;
    RefusedRead &operator=(const RefusedRead &) = delete;

private:
    static int authorize(void *data, int action, const char *table, const char *column, const char *, const char *)
    {
        auto *self = static_cast<RefusedRead *>(data);
        if (action == SQLITE_SELECT) {
            self->m_afterRead = false;
            self->m_reads = 0;
        }
        if (action != SQLITE_READ || qstrcmp(table, self->m_table) != 0)
            return SQLITE_OK;
        if (self->m_order == First)
            return ++self->m_reads == 1 && qstrcmp(column, self->m_column) == 0 ? SQLITE_DENY : SQLITE_OK;
        const bool afterRead = self->m_afterRead;
        const bool isAfter = self->m_after && qstrcmp(column, self->m_after) == 0;
        // The column read just before this one, or any read so far in the statement.
        self->m_afterRead = self->m_order == JustAfter ? isAfter : afterRead || isAfter;
        const bool before = self->m_order == JustAfter ? afterRead : self->m_afterRead;
        const bool refused = qstrcmp(column, self->m_column) == 0 && (!self->m_after || before);
        return refused ? SQLITE_DENY : SQLITE_OK;
    }

    const char *m_table;
    const char *m_column;
    const char *m_after;
    Order m_order;
    bool m_afterRead = false;
    int m_reads = 0;
    sqlite3 *m_connection = nullptr;
};
