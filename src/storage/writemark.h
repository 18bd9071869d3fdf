#pragma once

#include <QSqlDatabase>

// Where a library file stands in its writes: two marks of a connection are equal only when nothing
// was written to the file in between, by this connection or another. A count kept beside its mark
// is read again only when the mark moved. A connection that cannot tell (not SQLite, not open) gives
// a mark that equals no other, so what is kept beside it is always read again.
class WriteMark
{
public:
    static WriteMark of(const QSqlDatabase &db);

    bool isValid() const { return m_handle != nullptr; }
    bool operator==(const WriteMark &other) const
    {
        return isValid() && m_connection == other.m_connection && m_handle == other.m_handle
            && m_ownChanges == other.m_ownChanges && m_fileVersion == other.m_fileVersion;
    }
    bool operator!=(const WriteMark &other) const { return !(*this == other); }
    // Whether the file took no other connection's writes between this mark and a later one.
    bool noOtherWritesUntil(const WriteMark &later) const
    {
        return isValid() && m_connection == later.m_connection && m_handle == later.m_handle
            && m_fileVersion == later.m_fileVersion;
    }

private:
    // A connection made later may sit where an earlier one was: each gets a number of its own.
    quint64 m_connection = 0;
    const void *m_handle = nullptr;
    long long m_ownChanges = 0;
    long long m_fileVersion = 0;
};
