#pragma once

#include "logcategories.h"
#include "sharedtexts.h"
#include "statementcache.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <memory>

// A statement on an SQLite connection read through SQLite's own interface: the driver would first
// copy every value of a row into a variant holding a UTF-16 copy. Values come as the driver gives
// them (integers, reals, text, bytes; NULL as a null text).
class SQLiteRows
{
public:
    // Prepared and bound, or not usable (another database, or a value only the driver binds).
    SQLiteRows(const QSqlDatabase &db, const QString &sql, const QVariantList &binds)
    {
        const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            return;
        for (const QVariant &value : binds) {
            const int type = value.userType();
            if (!value.isNull() && type != QMetaType::QString && type != QMetaType::Int && type != QMetaType::LongLong
                && type != QMetaType::Bool && type != QMetaType::Double)
                return;
        }
        m_connection = *static_cast<sqlite3 *const *>(handle.constData());
        if (!m_connection)
            return;
        m_usable = true;
        qCDebug(lcSql).noquote() << "SQL: " + sql;
        // A view loads again with the same texts: on the main thread the statement is kept with the
        // connection's other prepared statements (the cache is not shared with reading threads).
        const QCoreApplication *application = QCoreApplication::instance();
        if (application && QThread::currentThread() == application->thread()) {
            m_cached = std::make_unique<CachedStatement>(db, sql);
            const QSqlResult *result = m_cached->query().result();
            const QVariant statement = result ? result->handle() : QVariant();
            if (statement.isValid() && qstrcmp(statement.typeName(), "sqlite3_stmt*") == 0)
                m_statement = *static_cast<sqlite3_stmt *const *>(statement.constData());
            m_ok = m_statement != nullptr;
        } else {
            m_ok = sqlite3_prepare_v2(m_connection, sql.toUtf8().constData(), -1, &m_statement, nullptr) == SQLITE_OK;
        }
        for (int i = 0; m_ok && i < binds.size(); ++i)
            m_ok = bind(i + 1, binds.at(i));
        if (!m_ok)
            qCWarning(lcSql).noquote() << "failed:" << sql << "-" << sqlite3_errmsg(m_connection);
    }
    ~SQLiteRows()
    {
        if (!m_cached) {
            sqlite3_finalize(m_statement);
        } else if (m_statement) {
            // Back to the cache ready to run, holding no values of this run.
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
    }
    SQLiteRows(const SQLiteRows &) = delete;
    SQLiteRows &operator=(const SQLiteRows &) = delete;

    bool usable() const { return m_usable; }
    // Not prepared, or a step that ended in an error rather than after the last row.
    bool failed() const { return !m_usable || m_failed || (!m_ok && !m_done); }

    bool next()
    {
        if (!m_ok)
            return false;
        const int step = sqlite3_step(m_statement);
        if (step == SQLITE_ROW)
            return true;
        m_done = step == SQLITE_DONE;
        if (step != SQLITE_DONE) {
            qCWarning(lcSql).noquote() << "failed reading rows -" << sqlite3_errmsg(m_connection);
            m_failed = true;
        }
        m_ok = false;
        return false;
    }

    // A column whose texts repeat across rows, as one shared text per value.
    QString sharedText(int column, SharedTexts &texts) const
    {
        const int type = sqlite3_column_type(m_statement, column);
        if (type != SQLITE_TEXT)
            return text(column, type);
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return texts.text(data, sqlite3_column_bytes(m_statement, column));
    }

    QString text(int column) const { return text(column, sqlite3_column_type(m_statement, column)); }

    bool isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }
    qlonglong integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    // The stored UTF-8 bytes of a text, valid until the next row.
    const char *utf8(int column, int *size) const
    {
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        *size = sqlite3_column_bytes(m_statement, column);
        return data;
    }

    QString text(int column, int type) const
    {
        switch (type) {
        case SQLITE_NULL:
            return QStringLiteral("");
        case SQLITE_INTEGER:
            return numberText(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_statement, column)).toString();
        default: {
            const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
            const int size = sqlite3_column_bytes(m_statement, column);
            // An empty text converted would still allocate a buffer of its own.
            return size > 0 ? QString::fromUtf8(data, size) : QStringLiteral("");
        }
        }
    }

    QVariant value(int column) const
    {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_NULL:
            return QVariant(QVariant::String);
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, column);
        case SQLITE_BLOB: {
            const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
            return QByteArray(data, sqlite3_column_bytes(m_statement, column));
        }
        default:
            return text(column);
        }
    }

private:
    bool bind(int position, const QVariant &value)
    {
        if (value.isNull())
            return sqlite3_bind_null(m_statement, position) == SQLITE_OK;
        switch (value.userType()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            return sqlite3_bind_int64(m_statement, position, value.toLongLong()) == SQLITE_OK;
        case QMetaType::Double:
            return sqlite3_bind_double(m_statement, position, value.toDouble()) == SQLITE_OK;
        default: {
            const QByteArray text = value.toString().toUtf8();
            return sqlite3_bind_text(m_statement, position, text.constData(), text.size(), SQLITE_TRANSIENT) == SQLITE_OK;
        }
        }
    }

    std::unique_ptr<CachedStatement> m_cached;
    sqlite3 *m_connection = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    bool m_usable = false;
    bool m_ok = false;
    bool m_done = false;
    bool m_failed = false;
};

