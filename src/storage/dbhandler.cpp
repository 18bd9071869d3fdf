#include "dbhandler.h"

#include "dbtransaction.h"
#include "logcategories.h"
#include "schemadefinition.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaqmlhelper.h"

#include <QFileInfo>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString kVersionKey = QStringLiteral("database.tables.version");

struct FixedProject
{
    int id;
    const char *uid;
    const char *name;
    int colorder;
    QVariant viewsettings;
};

const FixedProject kFixedProjects[] = {
    { -1, "GLOBAL INBOX", "Inbox", -1, 2491 },
    { 65535, "GLOBAL DELETED", "Trash", 65535, QVariant() },
    { 65534, "GLOBAL COMPLETED", "Completed", 65534, QVariant() },
};

// Cleared by the full reset, in this order; aiconfig, the sort orders and the streams stay.
const char *const kResetTables[] = {
    "aiitempredecessors", "aiitemprogress", "aiprojectcontext", "aiitemcontext", "aiattachments",
    "aireminders", "aicontexts", "aiitems", "aiprojects", "aisynclog", "aisync", "aisyncdispatch", "aisyncmembers",
};

bool isPostgres(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL");
}
}

DBHandler::DBHandler(QObject *parent)
    : QObject(parent)
{
}

QString DBHandler::escapeSQLString(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QLatin1String("''"));
}

bool DBHandler::execOn(QSqlDatabase db, const QString &sql, const QVariantList &binds)
{
    QSqlQuery query(db);
    return XADBHelper::execQuery(query, sql, binds);
}

// ---------------------------------------------------------------------------------------------
// Opening

bool DBHandler::createAndOpenMasterDBConnection()
{
    for (;;) {
        bool connectionOpened = false;
        if (openMasterOnce(&connectionOpened))
            return true;

        XAQMLHelper dialog;
        const int answer = dialog.execDialogForApplication(
            tr("Database Not Accessible"), tr("Database Not Accessible"),
            tr("Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file."),
            QString(), tr("Create..."), tr("Quit"), tr("Select..."));
        qCInfo(lcStorage) << "database dialog answer:" << answer;
        if (answer == XAQMLHelper::ConfirmButton)
            XADBHelper::selectDatabaseFile(nullptr);
        else if (answer == XAQMLHelper::InfoButton)
            XADBHelper::createDatabaseFile(nullptr);
        else
            return false;
    }
}

bool DBHandler::openMasterOnce(bool *connectionOpened)
{
    *connectionOpened = false;
    qCDebug(lcStorage) << "drivers:" << QSqlDatabase::drivers()
                       << "default file:" << XADBHelper::defaultDatabaseFilePath(true);

    {
        QSettings settings;
        const QString defaultPath = XADBHelper::defaultDatabaseFilePath(true);
        const std::pair<const char *, QVariant> defaults[] = {
            { "prefDBDatabaseSelection", 0 },
            { "prefDBServerAddress", defaultPath },
            { "prefDBDatabaseName", defaultPath },
            { "prefDBLoginUser", QStringLiteral("ai1") },
            { "prefDBLoginPassword", QString() },
        };
        for (const auto &entry : defaults) {
            const QString key = QString::fromLatin1(entry.first);
            if (!settings.contains(key))
                settings.setValue(key, entry.second);
        }
        XADBHelper::syncSettings(settings);
    }

    QSettings settings;
    const int selection = settings.value(QStringLiteral("prefDBDatabaseSelection"), 0).toInt();
    const QString user = settings.value(QStringLiteral("prefDBLoginUser"), QStringLiteral("ai1")).toString();
    const QString password = settings.value(QStringLiteral("prefDBLoginPassword")).toString();
    const QString name = QString::fromLatin1(XADBHelper::masterConnectionName());

    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }

    QSqlDatabase db;
    if (selection == 0) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        const QString path = XADBHelper::pathForActiveDatabaseFile(true);
        db.setDatabaseName(path);
        qCInfo(lcStorage) << "opening SQLite database" << path;
    } else if (selection == 1) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        // The server is "host[:port]"; the database name is the PostgreSQL database.
        const QString server = settings.value(QStringLiteral("prefDBServerAddress")).toString().trimmed();
        QString host = server;
        const int colon = server.lastIndexOf(QLatin1Char(':'));
        if (colon > 0) {
            bool portOk = false;
            const int port = server.mid(colon + 1).toInt(&portOk);
            if (portOk) {
                host = server.left(colon);
                db.setPort(port);
            }
        }
        db.setHostName(host);
        db.setDatabaseName(settings.value(QStringLiteral("prefDBDatabaseName")).toString());
        qCInfo(lcStorage) << "opening PostgreSQL database" << db.databaseName() << "on" << host << "as" << user;
    } else {
        qCWarning(lcStorage) << "no database driver for selection" << selection;
        return false;
    }
    db.setUserName(user);
    db.setPassword(password);

    if (!db.open()) {
        qCWarning(lcStorage) << "database not opened:" << db.lastError().text();
        return false;
    }
    *connectionOpened = true;

    QSqlQuery probe(db);
    const QString probeSql = isPostgres(db)
        ? QStringLiteral("select tablename from pg_tables where tablename='aiitems'")
        : QStringLiteral("SELECT name FROM sqlite_master WHERE name='aiitems'");
    // A file that is no database fails here: that is a failed opening, not an empty database.
    if (!XADBHelper::execQuery(probe, probeSql)) {
        db.close();
        return false;
    }
    bool ok;
    if (probe.next()) {
        probe.finish();
        ok = fixupDB(db) && preloadTablesOnConnection(db);
    } else if (isPostgres(db)) {
        qCWarning(lcStorage) << "the PostgreSQL database has no Plumdeck tables; run the shipped schema script first";
        ok = false;
    } else {
        qCInfo(lcStorage) << "creating the tables";
        ok = createSQLiteTablesOnConnection(db) && preloadTablesOnConnection(db);
    }
    if (!ok) {
        db.close();
        return false;
    }
    qCInfo(lcStorage) << "database open at schema version" << getConfigValue(db, kVersionKey);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Layout and fixed rows

bool DBHandler::createSQLiteTablesOnConnection(QSqlDatabase db)
{
    {
        DBTransaction transaction(db);
        if (!transaction.isActive())
            return false;
        const bool postgres = isPostgres(db);
        bool ok = true;
        for (const TableDefinition &table : SchemaDefinition::tables()) {
            for (const QString &statement : SchemaDefinition::createStatements(table, postgres)) {
                ok = ok && execOn(db, statement);
            }
            if (table.name == QLatin1String("aiconfig")) {
                ok = ok && !setConfigValue(db, QStringLiteral("6"), kVersionKey).isNull();
            }
            if (!ok)
                return false;
        }
        if (!transaction.commit())
            return false;
    }
    return fixupDB(db);
}

bool DBHandler::preloadTablesOnConnection(QSqlDatabase db)
{
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    for (const FixedProject &row : kFixedProjects) {
        QSqlQuery query(db);
        if (!XADBHelper::execQuery(query, QStringLiteral("select name from aiprojects where id=?"), { row.id }))
            return false;
        if (query.next())
            continue;
        const bool ok = row.viewsettings.isValid()
            ? execOn(db, QStringLiteral("insert into aiprojects (id, uid, name, colorder, viewsettings) values (?, ?, ?, ?, ?)"),
                     { row.id, QString::fromLatin1(row.uid), QString::fromLatin1(row.name), row.colorder, row.viewsettings.toString() })
            : execOn(db, QStringLiteral("insert into aiprojects (id, uid, name, colorder) values (?, ?, ?, ?)"),
                     { row.id, QString::fromLatin1(row.uid), QString::fromLatin1(row.name), row.colorder });
        if (!ok)
            return false;
    }
    if (isPostgres(db)) {
        // Explicit ids do not move a PostgreSQL sequence; keep new projects clear of the fixed ids.
        if (!execOn(db, QStringLiteral("select setval(pg_get_serial_sequence('aiprojects', 'id'), "
                                       "greatest((select max(id) from aiprojects), 65535))")))
            return false;
    }
    return transaction.commit();
}

// ---------------------------------------------------------------------------------------------
// Upgrade

bool DBHandler::checkTableExists(QSqlDatabase db, const QString &table)
{
    QSqlQuery query(db);
    const bool ok = isPostgres(db)
        ? XADBHelper::execQuery(query, QStringLiteral("select count(*) from information_schema.tables "
                                                      "where table_schema = current_schema() and table_name = ?"),
                                { table.toLower() })
        : XADBHelper::execQuery(query, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?"),
                                { table });
    return ok && query.next() && query.value(0).toInt() > 0;
}

bool DBHandler::columnExists(QSqlDatabase db, const QString &table, const QString &column)
{
    QSqlQuery query(db);
    if (isPostgres(db)) {
        // PostgreSQL folds unquoted names to lower case.
        return XADBHelper::execQuery(query, QStringLiteral("select column_name from information_schema.columns "
                                                           "where table_schema = current_schema() and table_name = ? and column_name = ?"),
                                     { table.toLower(), column.toLower() })
            && query.next();
    }
    if (!SchemaDefinition::table(table))
        return false;
    if (!XADBHelper::execQuery(query, QStringLiteral("pragma table_info(") + table + QLatin1Char(')')))
        return false;
    while (query.next()) {
        if (query.value(1).toString() == column)
            return true;
    }
    return false;
}

QString DBHandler::getConfigValue(QSqlDatabase db, const QString &key)
{
    QSqlQuery query(db);
    if (XADBHelper::execQuery(query, QStringLiteral("select value from aiconfig where ckey=?"), { key }) && query.next())
        return query.value(0).toString();
    return QString();
}

// Returns the previous value ("" for a new key) or a null string when the write failed.
QString DBHandler::setConfigValue(QSqlDatabase db, const QString &value, const QString &key)
{
    QSqlQuery query(db);
    if (!XADBHelper::execQuery(query, QStringLiteral("select value from aiconfig where ckey=?"), { key }))
        return QString();
    bool ok;
    QString previous = QStringLiteral("");
    if (query.next()) {
        previous = query.value(0).toString();
        if (previous.isNull())
            previous = QStringLiteral("");
        query.finish();
        ok = execOn(db, QStringLiteral("update aiconfig set value=? where ckey=?"), { value, key });
    } else {
        ok = execOn(db, QStringLiteral("insert into aiconfig (ckey, value) values(?, ?)"), { key, value });
    }
    return ok ? previous : QString();
}

bool DBHandler::convertDatesToUTCNotation(QSqlDatabase db, const QString &table, const QString &column)
{
    if (!SchemaDefinition::table(table) || !columnExists(db, table, column))
        return false;
    QSqlQuery query(db);
    if (!XADBHelper::execQuery(query, QStringLiteral("select id, ") + column + QStringLiteral(" from ") + table
                                   + QStringLiteral(" where ") + column + QStringLiteral(" is not null and ") + column
                                   + QStringLiteral(" <> '' and ") + column + QStringLiteral(" not like '%+0000'")))
        return false;
    QVector<QPair<QVariant, QString>> updates;
    while (query.next()) {
        const QString old = query.value(1).toString();
        const QString utc = XAHelper::toStoredDateTimeText(XAHelper::sqlStringToDateTime(old));
        qCDebug(lcStorage) << "date repair" << table << column << old << "->" << utc;
        if (!utc.isEmpty())
            updates.append({ query.value(0), utc });
    }
    query.finish();
    const QString sql = QStringLiteral("update ") + table + QStringLiteral(" set ") + column + QStringLiteral("=? where id=?");
    for (const auto &update : updates) {
        if (!execOn(db, sql, { update.second, update.first }))
            return false;
    }
    return true;
}

bool DBHandler::convertDurationsToMinutes(QSqlDatabase db, const QString &table, const QString &column)
{
    if (!SchemaDefinition::table(table) || !columnExists(db, table, column))
        return false;
    QSqlQuery query(db);
    if (!XADBHelper::execQuery(query, QStringLiteral("select id, ") + column + QStringLiteral(" from ") + table
                                   + QStringLiteral(" where ") + column + QStringLiteral(" like '%:%'")))
        return false;
    QVector<QPair<QVariant, int>> updates;
    while (query.next())
        updates.append({ query.value(0), XAHelper::durationInMinutes(query.value(1).toString()) });
    query.finish();
    const QString sql = QStringLiteral("update ") + table + QStringLiteral(" set ") + column + QStringLiteral("=? where id=?");
    for (const auto &update : updates) {
        if (!execOn(db, sql, { update.second, update.first }))
            return false;
    }
    return true;
}

bool DBHandler::runUpgradeStep(QSqlDatabase db, int version, const std::function<bool()> &work)
{
    qCInfo(lcStorage).noquote() << QStringLiteral("UPGRADING DATABASE to V%1 - PLEASE WAIT").arg(version);
    // A step lands whole or not at all, and only a finished step raises the version.
    DBTransaction transaction(db);
    if (!transaction.isActive() || !work()) {
        qCWarning(lcStorage) << "upgrade step" << version << "failed; the schema version stays";
        return false;
    }
    if (getConfigValue(db, kVersionKey).toInt() < version
        && setConfigValue(db, QString::number(version), kVersionKey).isNull())
        return false;
    return transaction.commit();
}

bool DBHandler::fixupDB(QSqlDatabase db)
{
    const bool postgres = isPostgres(db);
    auto ddl = [&](const QString &sql) { return execOn(db, postgres ? SchemaDefinition::toPostgres(sql) : sql); };
    auto guarded = [&](bool missing, const QStringList &statements) {
        if (!missing)
            return true;
        for (const QString &statement : statements) {
            if (!ddl(statement))
                return false;
        }
        return true;
    };
    auto noColumn = [&](const char *table, const char *column) {
        return !columnExists(db, QString::fromLatin1(table), QString::fromLatin1(column));
    };
    auto noTable = [&](const char *table) { return !checkTableExists(db, QString::fromLatin1(table)); };
    auto tableStatements = [&](const char *table) {
        return SchemaDefinition::createStatements(*SchemaDefinition::table(QString::fromLatin1(table)), false);
    };

    if (noTable("aiconfig")) {
        DBTransaction transaction(db);
        if (!ddl(QStringLiteral("create table aiconfig (id integer not null primary key autoincrement, ckey varchar(255), value varchar(255))"))
            || !ddl(QStringLiteral("create index aiconfig_ckey on aiconfig(ckey)"))
            || setConfigValue(db, QStringLiteral("1"), kVersionKey).isNull()
            || !transaction.commit())
            return false;
    }

    bool numeric = false;
    const int v = getConfigValue(db, kVersionKey).toInt(&numeric);
    const int version = numeric ? v : 0;
    if (version > currentSchemaVersion) {
        qCWarning(lcStorage) << "database schema version" << version << "is newer than this program knows; left as it is";
        return true;
    }

    if (version < 2 && !runUpgradeStep(db, 2, [&] {
            return guarded(noColumn("aiprojects", "task_protectionlevel"), { "alter table aiprojects add column task_protectionlevel int default null" })
                && guarded(noColumn("aiprojects", "review_dt"), { "alter table aiprojects add column review_dt datetime default null",
                                                                  "create index aiprojects_review_dt on aiprojects(review_dt)" })
                && guarded(noColumn("aiprojects", "created_dt"), { "alter table aiprojects add column created_dt datetime default null" })
                && guarded(noColumn("aiprojects", "modified_dt"), { "alter table aiprojects add column modified_dt datetime default null" })
                && guarded(noColumn("aiprojects", "custom_icon_id"), { "alter table aiprojects add column custom_icon_id integer default null" })
                && guarded(noColumn("aiprojects", "defaults_behaviour"), { "alter table aiprojects add column defaults_behaviour integer default 0" })
                && guarded(noColumn("aicontexts", "status"), { "alter table aicontexts add column status integer" })
                && guarded(noColumn("aicontexts", "created_dt"), { "alter table aicontexts add column created_dt datetime default null" })
                && guarded(noColumn("aicontexts", "modified_dt"), { "alter table aicontexts add column modified_dt datetime default null" })
                && guarded(noColumn("aiitemcontext", "deleted_flag"), { "alter table aiitemcontext add column deleted_flag int default null",
                                                                       "create index aiitemcontext_deleted_flag on aiitemcontext(deleted_flag)" })
                && guarded(noColumn("aiprojectcontext", "deleted_flag"), { "alter table aiprojectcontext add column deleted_flag int default null",
                                                                          "create index aiprojectcontext_deleted_flag on aiprojectcontext(deleted_flag)" })
                && guarded(noColumn("aiitems", "repeat_super_uid"), { "alter table aiitems add column repeat_super_uid varchar(200)" })
                && guarded(noColumn("aiitems", "repeat_dt"), { "alter table aiitems add column repeat_dt datetime default null" })
                && convertDatesToUTCNotation(db, QStringLiteral("aiitems"), QStringLiteral("review_dt"))
                && convertDatesToUTCNotation(db, QStringLiteral("aiitems"), QStringLiteral("repeat_dt"))
                && convertDatesToUTCNotation(db, QStringLiteral("aiitems"), QStringLiteral("start_dt"))
                && convertDatesToUTCNotation(db, QStringLiteral("aiitems"), QStringLiteral("end_dt"))
                && convertDurationsToMinutes(db, QStringLiteral("aiitems"), QStringLiteral("duration"))
                && guarded(noColumn("aisyncdispatch", "id"), { "create table if not exists aisyncdispatch (id integer not null primary key autoincrement, action varchar(255), tablename varchar(255), uid varchar(255))",
                                                              "create index aisyncdispatch_uid on aisyncdispatch(uid)" })
                && guarded(noColumn("aiattachments", "informonprogress"), { "alter table aiattachments add column informonprogress varchar(200) default null" })
                && guarded(noColumn("aisyncmembers", "id"), { "create table if not exists aisyncmembers (id integer not null primary key autoincrement, uid varchar(200), accesstype varchar(20), accessuid varchar(200), name varchar(280), email varchar(400), status varchar(20), memberdbname varchar(200), deleted_flag int)",
                                                             "create index aisyncmembers_uid on aisyncmembers(uid)" })
                && guarded(noTable("aiitemsorting"), { "create table if not exists aiitemsorting(id integer not null primary key autoincrement, uid varchar(200), aiprojects_uid varchar(200), super_uid varchar(200), itemuid varchar(200), sorting number(9))",
                                                      "create index aiitemsorting_manualOrder on aiitemsorting(aiprojects_uid, super_uid, uid)" });
        }))
        return false;

    if (version < 3 && !runUpgradeStep(db, 3, [&] {
            return guarded(noColumn("aiitemprogress", "itemuid"), { "alter table aiitemprogress add column itemuid varchar(200) default null",
                                                                   "alter table aiitemprogress add column progresspercent int",
                                                                   "create index aiitemprogress_itemuid on aiitemprogress(itemuid)" });
        }))
        return false;

    if (version < 4 && !runUpgradeStep(db, 4, [&] {
            QStringList dependencies = tableStatements("aiitemdependencies");
            return guarded(noColumn("aicontexts", "custom_icon_id"), { "alter table aicontexts add column custom_icon_id integer default null" })
                && guarded(noColumn("aiitems", "kanban_uid"), { "alter table aiitems add column kanban_uid varchar(200) default null",
                                                               "create index aiitems_kanban_uid on aiitems(kanban_uid)" })
                && guarded(noColumn("aiitemprogress", "created_dt"), { "alter table aiitemprogress add column created_dt datetime default null",
                                                                      "alter table aiitemprogress add column modified_dt datetime default null",
                                                                      "alter table aiitemprogress add column deleted_dt datetime default null",
                                                                      "alter table aiitemprogress add column deleted_flag int default null",
                                                                      "create index aiitemprogress_deleted_flag on aiitemprogress(deleted_flag)" })
                && guarded(noColumn("aiattachments", "created_dt"), { "alter table aiattachments add column created_dt datetime default null",
                                                                     "alter table aiattachments add column modified_dt datetime default null",
                                                                     "alter table aiattachments add column deleted_dt datetime default null",
                                                                     "alter table aiattachments add column deleted_flag int default null",
                                                                     "create index aiattachments_deleted_flag on aiattachments(deleted_flag)" })
                && guarded(noTable("aiitemdependencies"), dependencies)
                && guarded(noTable("aikanbanstreams"), { "create table if not exists aikanbanstreams(id integer not null primary key autoincrement, uid varchar(200), super_uid varchar(200), name varchar(255), custom_icon_id integer default null, color varchar(20) default null, status varchar(20) default null, deleted_flag integer, deleted_dt datetime default null, comment text, flagged integer, created_dt datetime default null, modified_dt datetime default null)",
                                                        "create index aikanbanstreams_uid on aikanbanstreams(uid)" });
        }))
        return false;

    if (version < 5 && !runUpgradeStep(db, 5, [&] {
            return guarded(noColumn("aiitemsorting", "AITYPE"), { "alter table aiitemsorting add column AITYPE char(1) default 'P'",
                                                                 "alter table aiitemsorting add column AI_FROM varchar(8)",
                                                                 "alter table aiitemsorting add column AI_TILL varchar(8)",
                                                                 "create index aiitemsorting_aitype on aiitemsorting(AITYPE)",
                                                                 "create index aiitemsorting_AI_FROM on aiitemsorting(AI_FROM)",
                                                                 "create index aiitemsorting_AI_TILL on aiitemsorting(AI_TILL)" });
        }))
        return false;

    // The last two steps run on every opening; their guards keep them harmless.
    if (!runUpgradeStep(db, 6, [&] {
            return guarded(noColumn("aikanbanstreams", "ASSOC_TYPE"), { "alter table aikanbanstreams add column ASSOC_TYPE char(1) default 'P'",
                                                                       "alter table aikanbanstreams add column ASSOC_TARGET varchar(200)",
                                                                       "alter table aikanbanstreams add column colorder integer",
                                                                       "create index aikanbanstreams_ASSOC_TYPE on aikanbanstreams(ASSOC_TYPE)",
                                                                       "create index aikanbanstreams_ASSOC_TARGET on aikanbanstreams(ASSOC_TARGET)" });
        }))
        return false;

    return runUpgradeStep(db, 7, [&] {
        return guarded(noTable("aikanbanstreamsorting"), tableStatements("aikanbanstreamsorting"));
    });
}

// ---------------------------------------------------------------------------------------------
// Resets

bool DBHandler::resetAllTables(QSqlDatabase db)
{
    {
        // Emptied and refilled with the fixed rows in one go: never a database without its inbox.
        DBTransaction transaction(db);
        if (!transaction.isActive())
            return false;
        for (const char *table : kResetTables) {
            if (!execOn(db, QStringLiteral("delete from ") + QString::fromLatin1(table)))
                return false;
        }
        if (!preloadTablesOnConnection(db) || !transaction.commit())
            return false;
    }
    // Gives the freed space back; a failure here loses nothing.
    execOn(db, QStringLiteral("vacuum"));
    return true;
}

bool DBHandler::resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID)
{
    const bool ok = execOn(db, QStringLiteral("delete from aisync where syncpartner=?"), { syncPartnerUID });
    XAQMLHelper dialog;
    if (ok) {
        dialog.execDialogForApplication(
            tr("Application Sync Reset Completed"), tr("Application Sync Reset Completed"),
            tr("Your Application's sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud."),
            QString(), QString(), QString(), tr("Close"));
    } else {
        dialog.execDialogForApplication(
            tr("Application Sync Reset Failed"), tr("Application Sync Reset Failed"),
            tr("There has been an error resetting your Application's Cloud sync data. Please check your provided credentials."),
            QString(), QString(), QString(), tr("Close"));
    }
    return ok;
}
