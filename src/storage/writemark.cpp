#include "writemark.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>

WriteMark WriteMark::of(const QSqlDatabase &db)
{
    WriteMark mark;
    if (!db.isOpen() || !db.driver() || db.driverName() != QLatin1String("QSQLITE"))
        return mark;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || !handle.constData())
        return mark;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    if (!connection)
        return mark;
    // This connection's own writes count its changed rows; another connection's commits move the
    // file's data version.
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(connection, "pragma data_version", -1, &statement, nullptr) != SQLITE_OK)
        return mark;
    const bool read = sqlite3_step(statement) == SQLITE_ROW;
    const long long version = read ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (!read)
        return mark;
    // The number is kept on the driver with the handle it was given for: a driver opened again
    // is another connection.
    QSqlDriver *driver = db.driver();
    static std::atomic<quint64> connections { 0 };
    if (driver->property("writeMarkHandle").value<quintptr>() != quintptr(connection)
        || !driver->property("writeMarkConnection").isValid()) {
        driver->setProperty("writeMarkHandle", QVariant::fromValue(quintptr(connection)));
        driver->setProperty("writeMarkConnection", QVariant::fromValue(quint64(++connections)));
    }
    mark.m_connection = driver->property("writeMarkConnection").value<quint64>();
    mark.m_handle = connection;
    mark.m_ownChanges = sqlite3_total_changes64(connection);
    mark.m_fileVersion = version;
    return mark;
}
