/*
 * Prepares an SQLite file over a temporary connection of its own: a file that already has the
 * aiitems table is left as it is, any other gets the tables and their first rows.
 */
#include "preferencesdbhandlerlocal.h"

#include "dbhandler.h"
#include "logcategories.h"
#include "xadbhelper.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

PreferencesDBHandlerLocal::PreferencesDBHandlerLocal(QObject *parent)
    : QObject(parent)
{
}

bool PreferencesDBHandlerLocal::createDatabaseWithPath(const QString &path)
{
    qCInfo(lcStorage) << "creating database file" << path;
    const QString name = QStringLiteral("SETUP");
    bool ok = false;
    {
        // The inner block ends the lifetime of db and probe before removeDatabase(), which
        // requires that nothing still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            qCWarning(lcStorage) << "could not open" << path << db.lastError().text();
        } else {
            QSqlQuery probe(db);
            if (XADBHelper::execQuery(probe, QStringLiteral("SELECT name FROM sqlite_master WHERE name='aiitems'"))) {
                if (probe.next()) {
                    ok = true;
                } else {
                    // Ends the read on sqlite_master before the tables are created on the same
                    // connection.
                    probe.finish();
                    DBHandler handler;
                    ok = handler.createSQLiteTablesOnConnection(db) && handler.preloadTablesOnConnection(db);
                }
            }
            db.close();
        }
    }
    // Nothing uses the setup connection afterwards.
    QSqlDatabase::removeDatabase(name);
    return ok;
}
