#include "dbhandler.h"

#include "columnfit.h"
#include "dbindexes.h"
#include "dbtransaction.h"
#include "freedmemory.h"
#include "logcategories.h"
#include "notetext.h"
#include "schemadefinition.h"
#include "serverconnectionwatch.h"
#include "statementcache.h"
#include "treequeries.h"
#include "userprompt.h"
#include "xabasehelper.h"
#include "xadbhelper.h"
#include "xasecretstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QUrl>

#include <sqlite3.h>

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

const QString kFileLeftKey = QStringLiteral("databaseFileAsLeft");
int s_fileChecks = 0;

// The file's path, size and time of its last change, as the program saw it.
QStringList fileState(const QSqlDatabase &db)
{
    const QFileInfo file(db.databaseName());
    if (!XADBHelper::isSharedSQLiteFile(db) || !file.exists())
        return {};
    return { file.canonicalFilePath(), QString::number(file.size()),
             QString::number(file.lastModified().toMSecsSinceEpoch()) };
}

// Unchanged since a clean close of this program, and no journal of a write cut short beside it.
bool fileIsAsLeft(const QSqlDatabase &db)
{
    const QStringList state = fileState(db);
    return !state.isEmpty() && !QFile::exists(db.databaseName() + QStringLiteral("-journal"))
        && !QFile::exists(db.databaseName() + QStringLiteral("-wal"))
        && QSettings().value(kFileLeftKey).toStringList() == state;
}

// The primary SQLite result code of a failed statement, -1 when there is none.
int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}
}

DBHandler::DBHandler(QObject *parent)
    : QObject(parent)
{
}

namespace {
// The program's connection gives back the pages of its cache that no statement holds once the
// program has been quiet for a moment: a long list read fills the whole cache, and the file's
// pages stay in the system's cache for the next read.
void shrinkMasterCache()
{
    const QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), false);
    if (!db.isOpen() || isPostgres(db))
        return;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("pragma shrink_memory")))
        qCInfo(lcStorage) << "pragma shrink_memory:" << query.lastError().text();
}
} // namespace

void DBHandler::applyConnectionSettings(QSqlDatabase db)
{
    if (isPostgres(db)) {
        // The server's notices (an index asked for "if not exists" is there) would go to the
        // terminal; warnings and errors still come.
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("set client_min_messages to warning")))
            qCInfo(lcStorage) << "client_min_messages:" << query.lastError().text();
        return;
    }
    // Savepoint journals and large sorts stay in memory instead of temporary files: a drop of many
    // files or an import writes no page twice to disk.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("pragma temp_store = memory")))
        qCInfo(lcStorage) << "pragma temp_store:" << query.lastError().text();
    // A list's tasks lie scattered over the file; SQLite's default 2 MB page cache holds a few
    // hundred of them, so a large list read again (its count, its completed rows, the next visit)
    // went back to the file for every page. The cache grows only as pages are read.
    if (!query.exec(QStringLiteral("pragma cache_size = -32768")))
        qCInfo(lcStorage) << "pragma cache_size:" << query.lastError().text();
    // A search matches a formatted note's text, not its stored HTML.
    NoteText::addFunctionTo(db);
}

void DBHandler::applyReadApartSettings(QSqlDatabase db)
{
    applyConnectionSettings(db);
    if (isPostgres(db))
        return;
    // Such a walk reads most pages of the file: mapped, they come straight from the system's cache
    // instead of being copied into a page cache of the connection's own, grown for this one read.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("pragma mmap_size = 268435456")))
        qCInfo(lcStorage) << "pragma mmap_size:" << query.lastError().text();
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
        if (reopenMasterConnection())
            return true;

        const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
        const int answer = dialog->execDialogForApplication(
            tr("Database Not Accessible"), tr("Database Not Accessible"),
            notAccessibleText(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), false)),
            QString(), tr("Create..."), tr("Quit"), tr("Select..."));
        qCInfo(lcStorage) << "database dialog answer:" << answer;
        if (answer == UserPrompt::ConfirmButton) {
            QString error;
            XADBHelper::selectDatabaseFile(nullptr, &error);
            if (!error.isEmpty())
                dialog->quickInfoDialog(tr("Database Not Selected"), error, tr("Close"));
        } else if (answer == UserPrompt::InfoButton) {
            QString error;
            XADBHelper::createDatabaseFile(nullptr, &error);
            if (!error.isEmpty())
                dialog->quickInfoDialog(tr("Database Not Created"), error, tr("Close"));
        }
        else
            return false;
    }
}

QString DBHandler::notAccessibleText(const QSqlDatabase &db) const
{
    const QString file = QDir::toNativeSeparators(db.databaseName());
    switch (m_limit) {
    case Limit::Locked:
        return tr("%1 is locked by another program that is writing to it. Close that program or wait until it has finished, then select the file again, or create a new database file.")
            .arg(file);
    case Limit::Damaged:
        return tr("%1 is damaged or is not a Plumdeck database, so it cannot be opened. It is left as it is. Select a backup from %2 or another database file, or create a new database file.")
            .arg(file, QDir::toNativeSeparators(XADBHelper::activeBackupPath(false)));
    default:
        break;
    }
    // A server is no file to look for: its own answer says what is wrong.
    if (isPostgres(db)) {
        const QString where = db.databaseName() + QStringLiteral(" (") + db.hostName()
            + (db.port() > 0 ? QLatin1Char(':') + QString::number(db.port()) : QString()) + QLatin1Char(')');
        if (m_serverWithoutTables)
            return tr("The server database %1 holds no Plumdeck tables. Set it up with the schema script first, or select or create a database file.")
                .arg(where);
        return tr("The server database %1 cannot be opened: %2 Quit and start Plumdeck again once the server can be reached, or select or create a database file.")
            .arg(where, m_openError);
    }
    return tr("Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file.");
}

bool DBHandler::reopenMasterConnection()
{
    bool upgradeComplete = true;
    if (!openMasterOnce(&upgradeComplete))
        return false;
    const QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), false);
    // A database that cannot be written cannot be upgraded either: the reason is told.
    if (m_limit != Limit::None)
        tellReadOnly(db);
    else if (!upgradeComplete)
        tellUpgradeIncomplete(db);
    return true;
}

bool DBHandler::openMasterOnce(bool *upgradeComplete)
{
    *upgradeComplete = true;
    m_limit = Limit::None;
    m_openError.clear();
    m_serverWithoutTables = false;
    // What fails while the connection is being opened is this opening's to tell.
    const ServerConnectionWatch::Quiet quiet;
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
    // Only a server needs the password: a local file asks no secret service at start.
    QString password;
    if (selection == 1) {
        XASecretStore::moveFromFile(settings, QStringLiteral("prefDBLoginPassword"));
        password = XASecretStore::read(settings, QStringLiteral("prefDBLoginPassword"));
    }
    const QString name = QString::fromLatin1(XADBHelper::masterConnectionName());

    // With the same driver the connection object is reopened in place, so every model holding
    // "MASTER" goes on working with the new database; a driver change needs a new connection.
    const QString driver = selection == 0 ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
    QSqlDatabase db;
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase existing = QSqlDatabase::database(name, false);
        XADBHelper::optimizeBeforeClose(existing);
        // A server connection opened anew knows none of the statements prepared on the old one.
        CachedStatement::releaseConnection(name);
        existing.close();
        if ((selection == 0 || selection == 1) && existing.driverName() == driver) {
            db = existing;
        } else {
            existing = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
        }
    }

    if (selection == 0) {
        if (!db.isValid())
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        const QString path = XADBHelper::pathForActiveDatabaseFile(true);
        db.setDatabaseName(path);
        qCDebug(lcStorage) << "opening SQLite database" << path;
    } else if (selection == 1) {
        if (!db.isValid())
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        // The server is "host[:port]"; the database name is the PostgreSQL database.
        XADBHelper::applyServerAddress(db, settings.value(QStringLiteral("prefDBServerAddress")).toString());
        db.setDatabaseName(settings.value(QStringLiteral("prefDBDatabaseName")).toString());
        // A server that takes the connection but never answers would hold the start (or the
        // reconnection) for good: it is given up like one that cannot be reached.
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        qCInfo(lcStorage) << "opening PostgreSQL database" << db.databaseName() << "on" << db.hostName() << "as" << user;
    } else {
        qCWarning(lcStorage) << "no database driver for selection" << selection;
        return false;
    }
    db.setUserName(user);
    db.setPassword(password);

    if (!db.open()) {
        m_openError = db.lastError().databaseText().simplified();
        if (m_openError.isEmpty())
            m_openError = db.lastError().text().simplified();
        qCWarning(lcStorage) << "database not opened:" << m_openError;
        return false;
    }

    applyConnectionSettings(db);
    FreedMemory::alsoRelease(&shrinkMasterCache);
    QSqlQuery probe(db);
    const QString probeSql = isPostgres(db)
        ? QStringLiteral("select tablename from pg_tables where tablename='aiitems'")
        : QStringLiteral("SELECT name FROM sqlite_master WHERE name='aiitems'");
    // A file that is no database fails here: that is a failed opening, not an empty database.
    if (!XADBHelper::execQuery(probe, probeSql)) {
        if (!isPostgres(db)) {
            const int code = sqliteCode(probe.lastError());
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                m_limit = Limit::Locked;
            else if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
                m_limit = Limit::Damaged;
        }
        probe.finish();
        db.close();
        return false;
    }
    bool ok = true;
    if (probe.next()) {
        probe.finish();
        m_limit = isPostgres(db) ? checkPostgresDatabase(db) : checkSQLiteFile(db);
        // On a server every limit stops the writes of the opening: they would be refused one by
        // one and told as an incomplete upgrade.
        if (m_limit == Limit::NewerLayout || m_limit == Limit::Damaged || (isPostgres(db) && m_limit != Limit::None)) {
            // Nothing is written to it: not a layout this program would get wrong, not a page next
            // to a damaged one.
            const QString readOnly = isPostgres(db) ? QStringLiteral("set session characteristics as transaction read only")
                                                    : QStringLiteral("pragma query_only = 1");
            if (!execOn(db, readOnly)) {
                db.close();
                return false;
            }
            qCWarning(lcStorage) << "the database is opened read-only:"
                                 << (m_limit == Limit::Damaged ? "damaged" : m_limit == Limit::NewerLayout ? "newer layout" : "not writable");
            return true;
        }
        // What cannot be brought up to date stays as it is: the data opens all the same, and the
        // next opening tries again.
        bool complete = fixupDB(db);
        complete = DBIndexes::ensure(db) && complete;
        complete = preloadTablesOnConnection(db) && complete;
        if (!complete) {
            qCWarning(lcStorage) << "the database is not fully upgraded; opened as it is";
            *upgradeComplete = false;
        }
    } else if (isPostgres(db)) {
        qCWarning(lcStorage) << "the PostgreSQL database has no Plumdeck tables; run the shipped schema script first";
        m_serverWithoutTables = true;
        ok = false;
    } else {
        qCInfo(lcStorage) << "creating the tables";
        ok = createSQLiteTablesOnConnection(db) && DBIndexes::ensure(db) && preloadTablesOnConnection(db);
    }
    if (!ok) {
        db.close();
        return false;
    }
    qCDebug(lcStorage) << "database open at schema version" << getConfigValue(db, kVersionKey);
    return true;
}

DBHandler::Limit DBHandler::checkSQLiteFile(QSqlDatabase db)
{
    if (checkTableExists(db, QStringLiteral("aiconfig"))) {
        bool numeric = false;
        m_foundVersion = getConfigValue(db, kVersionKey).toInt(&numeric);
        if (numeric && m_foundVersion > currentSchemaVersion)
            return Limit::NewerLayout;
    }
    if (!fileIsAsLeft(db)) {
        // Reads every page once, so a damaged page is found before anything is written beside it.
        ++s_fileChecks;
        QSqlQuery check(db);
        if (!XADBHelper::execQuery(check, QStringLiteral("pragma quick_check"))) {
            const int code = sqliteCode(check.lastError());
            if (code != SQLITE_BUSY && code != SQLITE_LOCKED)
                return Limit::Damaged;
        } else if (!check.next() || check.value(0).toString() != QLatin1String("ok")) {
            qCWarning(lcStorage).noquote() << "database check:" << check.value(0).toString();
            return Limit::Damaged;
        }
    }

    // A write that is taken back tells whether the file, its folder (for the journal) and the disk
    // take one. Another program's write in progress is no answer: its lock is not waited for.
    int busyTimeout = 5000;
    {
        QSqlQuery timeout(db);
        if (XADBHelper::execQuery(timeout, QStringLiteral("pragma busy_timeout")) && timeout.next())
            busyTimeout = timeout.value(0).toInt();
    }
    execOn(db, QStringLiteral("pragma busy_timeout = 0"));
    int code = SQLITE_OK;
    {
        DBTransaction probe(db);
        QSqlQuery write(db);
        if (probe.isActive()
            && !XADBHelper::execQuery(write, QStringLiteral("insert into aiconfig (ckey, value) values (?, ?)"),
                                      { QStringLiteral("write.check"), QString() }))
            code = sqliteCode(write.lastError());
        write.finish();
    }
    execOn(db, QStringLiteral("pragma busy_timeout = ") + QString::number(busyTimeout));
    switch (code) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return Limit::NotWritable;
    case SQLITE_FULL:
        return Limit::DiskFull;
    default:
        return Limit::None;
    }
}

DBHandler::Limit DBHandler::checkPostgresDatabase(QSqlDatabase db)
{
    if (checkTableExists(db, QStringLiteral("aiconfig"))) {
        bool numeric = false;
        m_foundVersion = getConfigValue(db, kVersionKey).toInt(&numeric);
        if (numeric && m_foundVersion > currentSchemaVersion)
            return Limit::NewerLayout;
    }
    // Read-only for this session (a standby server, a database or login set so), or a login that
    // may not change one of the tables.
    QStringList marks;
    QVariantList tables;
    for (const TableDefinition &table : SchemaDefinition::tables()) {
        marks << QStringLiteral("?");
        tables << table.name.toLower();
    }
    QSqlQuery query(db);
    if (!XADBHelper::execQuery(query, QStringLiteral("select current_setting('transaction_read_only') = 'on' or exists ("
                                                     "select 1 from pg_class c join pg_namespace n on n.oid = c.relnamespace "
                                                     "where n.nspname = current_schema() and c.relkind = 'r' and c.relname in (")
                                   + marks.join(QLatin1Char(','))
                                   + QStringLiteral(") and not (has_table_privilege(c.oid, 'insert') and has_table_privilege(c.oid, 'update') "
                                                    "and has_table_privilege(c.oid, 'delete')))"),
                               tables)
        || !query.next())
        return Limit::None;
    return query.value(0).toBool() ? Limit::NotWritable : Limit::None;
}

void DBHandler::rememberFileAsLeft(const QSqlDatabase &db)
{
    QSettings settings;
    rememberFileAsLeft(db, settings);
}

void DBHandler::rememberFileAsLeft(const QSqlDatabase &db, QSettings &settings)
{
    const QStringList state = fileState(db);
    if (state.isEmpty())
        return;
    // A file opened read-only for damage is as damaged at the next start: it is read through again.
    QSqlQuery queryOnly(db);
    if (db.isOpen() && queryOnly.exec(QStringLiteral("pragma query_only")) && queryOnly.next()
        && queryOnly.value(0).toInt() != 0) {
        settings.remove(kFileLeftKey);
        settings.sync();
        return;
    }
    settings.setValue(kFileLeftKey, state);
    settings.sync();
}

int DBHandler::fileChecks()
{
    return s_fileChecks;
}

void DBHandler::tellReadOnly(const QSqlDatabase &db)
{
    // Once per run, database and reason.
    static QSet<QString> told;
    const bool postgres = isPostgres(db);
    const QString key = db.driverName() + QLatin1Char('|') + db.hostName() + QLatin1Char('|') + QString::number(db.port())
        + QLatin1Char('|') + db.databaseName() + QLatin1Char('|') + QString::number(int(m_limit));
    if (told.contains(key))
        return;
    told.insert(key);
    // A server database by its name and its server, as the settings give them.
    const QString file = postgres ? db.databaseName() + QStringLiteral(" (") + db.hostName()
            + (db.port() > 0 ? QLatin1Char(':') + QString::number(db.port()) : QString()) + QLatin1Char(')')
                                  : QDir::toNativeSeparators(db.databaseName());
    QString text;
    switch (m_limit) {
    case Limit::NotWritable:
        if (postgres) {
            text = tr("%1 cannot be written: the server lets this login only read it. Plumdeck shows its tasks, but every change is refused until the login may write to it.")
                       .arg(file);
            break;
        }
        text = tr("%1 cannot be written: the file or its folder is read-only. Plumdeck shows its tasks, but every change is refused until the file can be written.")
                   .arg(file);
        break;
    case Limit::DiskFull:
        text = tr("The disk that holds %1 is full. Plumdeck shows its tasks, but every change is refused until the disk has room again.")
                   .arg(file);
        break;
    case Limit::NewerLayout:
        text = tr("%1 was written by a newer version of Plumdeck (database version %2; this version knows version %3). Plumdeck shows its tasks but changes nothing in it, so the newer version can go on using it.")
                   .arg(file)
                   .arg(m_foundVersion)
                   .arg(currentSchemaVersion);
        break;
    case Limit::Damaged:
        text = tr("%1 is damaged. Plumdeck shows what it can still read but changes nothing in it, so the file can still be rescued. To go on working, select a backup from %2 or another database in the settings.")
                   .arg(file, QDir::toNativeSeparators(XADBHelper::activeBackupPath(false)));
        break;
    default:
        return;
    }
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    dialog->execDialogForApplication(tr("Database Opened Read-Only"), tr("Database Opened Read-Only"), text, QString(),
                                     QString(), tr("Close"), QString());
}

void DBHandler::tellUpgradeIncomplete(const QSqlDatabase &db)
{
    // Once per run and database: reopening the same one stays quiet.
    static QSet<QString> told;
    const QString key = db.driverName() + QLatin1Char('|') + db.hostName() + QLatin1Char('|')
        + QString::number(db.port()) + QLatin1Char('|') + db.databaseName();
    if (told.contains(key))
        return;
    told.insert(key);
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    dialog->execDialogForApplication(
        tr("Database Not Fully Upgraded"), tr("Database Not Fully Upgraded"),
        tr("Your database could not be fully upgraded to this version of Plumdeck. It has been opened as it is; the upgrade will be tried again at the next start."),
        QString(), QString(), tr("Close"), QString());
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
    m_layingOut = true;
    const bool fixed = fixupDB(db);
    m_layingOut = false;
    return fixed;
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
        : XADBHelper::execQuery(query, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                                { table });
    return ok && query.next() && query.value(0).toInt() > 0;
}

bool DBHandler::indexExists(QSqlDatabase db, const QString &index)
{
    QSqlQuery query(db);
    const bool ok = isPostgres(db)
        ? XADBHelper::execQuery(query, QStringLiteral("select count(*) from pg_indexes where schemaname = current_schema() and indexname = ?"),
                                { index.toLower() })
        : XADBHelper::execQuery(query, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name=? COLLATE NOCASE"),
                                { index });
    return ok && query.next() && query.value(0).toInt() > 0;
}

// Whether the column, table or index a layout statement adds is there already, by name as the
// database compares names (SQLite ignores letter case in them).
bool DBHandler::changePresent(QSqlDatabase db, const QString &statement)
{
    static const QRegularExpression addColumn(QStringLiteral("^alter table (\\w+) add column (\\w+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createTable(QStringLiteral("^create table (?:if not exists )?(\\w+)"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createIndex(QStringLiteral("^create index (\\w+)"),
                                                QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch match = addColumn.match(statement);
    if (match.hasMatch())
        return columnExists(db, match.captured(1), match.captured(2));
    match = createTable.match(statement);
    if (match.hasMatch())
        return checkTableExists(db, match.captured(1));
    match = createIndex.match(statement);
    if (match.hasMatch())
        return indexExists(db, match.captured(1));
    return false;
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
        if (query.value(1).toString().compare(column, Qt::CaseInsensitive) == 0)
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
    QVector<QPair<QVariant, QVariant>> updates;
    while (query.next()) {
        const QString old = query.value(1).toString();
        const QString utc = XABaseHelper::toStoredDateTimeText(XABaseHelper::sqlStringToDateTime(old));
        qCDebug(lcStorage) << "date repair" << table << column << old << "->" << utc;
        if (!utc.isEmpty())
            updates.append({ query.value(0), utc });
    }
    query.finish();
    return writeColumnByID(db, table, column, updates);
}

bool DBHandler::convertDurationsToMinutes(QSqlDatabase db, const QString &table, const QString &column)
{
    if (!SchemaDefinition::table(table) || !columnExists(db, table, column))
        return false;
    QSqlQuery query(db);
    // Cast: PostgreSQL has no text match on its numeric column (which never holds a colon).
    if (!XADBHelper::execQuery(query, QStringLiteral("select id, ") + column + QStringLiteral(" from ") + table
                                   + QStringLiteral(" where cast(") + column + QStringLiteral(" as varchar(40)) like '%:%'")))
        return false;
    QVector<QPair<QVariant, QVariant>> updates;
    while (query.next()) {
        bool ok = false;
        const int minutes = XABaseHelper::durationInMinutes(query.value(1).toString(), &ok);
        // A text beyond what the column holds is no duration.
        updates.append({ query.value(0), ok ? QVariant(minutes) : QVariant() });
    }
    query.finish();
    return writeColumnByID(db, table, column, updates);
}

// Writes each (id, value) pair into the column of its row; stops at the first failure.
bool DBHandler::writeColumnByID(QSqlDatabase db, const QString &table, const QString &column,
                                const QVector<QPair<QVariant, QVariant>> &updates)
{
    const QString sql = QStringLiteral("update ") + table + QStringLiteral(" set ") + column + QStringLiteral("=? where id=?");
    for (const auto &update : updates) {
        if (!execOn(db, sql, { update.second, update.first }))
            return false;
    }
    return true;
}

bool DBHandler::runUpgradeStep(QSqlDatabase db, int version, const std::function<bool()> &work)
{
    // The last steps run on every opening to complete what an older program left half done; only a
    // step that raises the version is an upgrade the user hears of.
    const bool upgrade = getConfigValue(db, kVersionKey).toInt() < version;
    if (upgrade && !m_layingOut)
        qCInfo(lcStorage).noquote() << QStringLiteral("UPGRADING DATABASE to V%1 - PLEASE WAIT").arg(version);
    else
        qCDebug(lcStorage) << "checking the layout of version" << version;
    // A step lands whole or not at all, and only a finished step raises the version.
    DBTransaction transaction(db);
    if (!transaction.isActive() || !work()) {
        qCWarning(lcStorage) << "upgrade step" << version << "failed; the schema version stays";
        return false;
    }
    if (upgrade && setConfigValue(db, QString::number(version), kVersionKey).isNull())
        return false;
    return transaction.commit();
}

bool DBHandler::fixupDB(QSqlDatabase db)
{
    const bool postgres = isPostgres(db);
    auto ddl = [&](const QString &sql) { return execOn(db, postgres ? SchemaDefinition::toPostgres(sql) : sql); };
    // Each statement first asks whether its change is there already, so a database that an older
    // program or an interrupted upgrade left half changed is completed instead of refused.
    auto apply = [&](const QStringList &statements) {
        for (const QString &statement : statements) {
            if (!changePresent(db, statement) && !ddl(statement))
                return false;
        }
        return true;
    };
    auto tableStatements = [&](const char *table) {
        return SchemaDefinition::createStatements(*SchemaDefinition::table(QString::fromLatin1(table)), false);
    };

    if (!checkTableExists(db, QStringLiteral("aiconfig"))) {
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
            return apply({ "alter table aiprojects add column task_protectionlevel int default null",
                           "alter table aiprojects add column review_dt datetime default null",
                           "create index aiprojects_review_dt on aiprojects(review_dt)",
                           "alter table aiprojects add column created_dt datetime default null",
                           "alter table aiprojects add column modified_dt datetime default null",
                           "alter table aiprojects add column custom_icon_id integer default null",
                           "alter table aiprojects add column defaults_behaviour integer default 0",
                           "alter table aicontexts add column status integer",
                           "alter table aicontexts add column created_dt datetime default null",
                           "alter table aicontexts add column modified_dt datetime default null",
                           "alter table aiitemcontext add column deleted_flag int default null",
                           "create index aiitemcontext_deleted_flag on aiitemcontext(deleted_flag)",
                           "alter table aiprojectcontext add column deleted_flag int default null",
                           "create index aiprojectcontext_deleted_flag on aiprojectcontext(deleted_flag)",
                           "alter table aiitems add column repeat_super_uid varchar(200)",
                           "alter table aiitems add column repeat_dt datetime default null" })
                && convertDatesToUTCNotation(db, QStringLiteral("aiitems"), QStringLiteral("review_dt"))
                && convertDatesToUTCNotation(db, QStringLiteral("aiitems"), QStringLiteral("repeat_dt"))
                && convertDatesToUTCNotation(db, QStringLiteral("aiitems"), QStringLiteral("start_dt"))
                && convertDatesToUTCNotation(db, QStringLiteral("aiitems"), QStringLiteral("end_dt"))
                && convertDurationsToMinutes(db, QStringLiteral("aiitems"), QStringLiteral("duration"))
                && apply({ "create table if not exists aisyncdispatch (id integer not null primary key autoincrement, action varchar(255), tablename varchar(255), uid varchar(255))",
                           "create index aisyncdispatch_uid on aisyncdispatch(uid)",
                           "alter table aiattachments add column informonprogress varchar(200) default null",
                           "create table if not exists aisyncmembers (id integer not null primary key autoincrement, uid varchar(200), accesstype varchar(20), accessuid varchar(200), name varchar(280), email varchar(400), status varchar(20), memberdbname varchar(200), deleted_flag int)",
                           "create index aisyncmembers_uid on aisyncmembers(uid)",
                           "create table if not exists aiitemsorting(id integer not null primary key autoincrement, uid varchar(200), aiprojects_uid varchar(200), super_uid varchar(200), itemuid varchar(200), sorting number(9))",
                           "create index aiitemsorting_manualOrder on aiitemsorting(aiprojects_uid, super_uid, uid)" });
        }))
        return false;

    if (version < 3 && !runUpgradeStep(db, 3, [&] {
            return apply({ "alter table aiitemprogress add column itemuid varchar(200) default null",
                           "alter table aiitemprogress add column progresspercent int",
                           "create index aiitemprogress_itemuid on aiitemprogress(itemuid)" });
        }))
        return false;

    if (version < 4 && !runUpgradeStep(db, 4, [&] {
            return apply({ "alter table aicontexts add column custom_icon_id integer default null",
                           "alter table aiitems add column kanban_uid varchar(200) default null",
                           "create index aiitems_kanban_uid on aiitems(kanban_uid)",
                           "alter table aiitemprogress add column created_dt datetime default null",
                           "alter table aiitemprogress add column modified_dt datetime default null",
                           "alter table aiitemprogress add column deleted_dt datetime default null",
                           "alter table aiitemprogress add column deleted_flag int default null",
                           "create index aiitemprogress_deleted_flag on aiitemprogress(deleted_flag)",
                           "alter table aiattachments add column created_dt datetime default null",
                           "alter table aiattachments add column modified_dt datetime default null",
                           "alter table aiattachments add column deleted_dt datetime default null",
                           "alter table aiattachments add column deleted_flag int default null",
                           "create index aiattachments_deleted_flag on aiattachments(deleted_flag)" })
                && apply(tableStatements("aiitemdependencies"))
                && apply({ "create table if not exists aikanbanstreams(id integer not null primary key autoincrement, uid varchar(200), super_uid varchar(200), name varchar(255), custom_icon_id integer default null, color varchar(20) default null, status varchar(20) default null, deleted_flag integer, deleted_dt datetime default null, comment text, flagged integer, created_dt datetime default null, modified_dt datetime default null)",
                           "create index aikanbanstreams_uid on aikanbanstreams(uid)" });
        }))
        return false;

    if (version < 5 && !runUpgradeStep(db, 5, [&] {
            return apply({ "alter table aiitemsorting add column AITYPE char(1) default 'P'",
                           "alter table aiitemsorting add column AI_FROM varchar(8)",
                           "alter table aiitemsorting add column AI_TILL varchar(8)",
                           "create index aiitemsorting_aitype on aiitemsorting(AITYPE)",
                           "create index aiitemsorting_AI_FROM on aiitemsorting(AI_FROM)",
                           "create index aiitemsorting_AI_TILL on aiitemsorting(AI_TILL)" });
        }))
        return false;

    // The last two steps run on every opening; their checks keep them harmless.
    if (!runUpgradeStep(db, 6, [&] {
            return apply({ "alter table aikanbanstreams add column ASSOC_TYPE char(1) default 'P'",
                           "alter table aikanbanstreams add column ASSOC_TARGET varchar(200)",
                           "alter table aikanbanstreams add column colorder integer",
                           "create index aikanbanstreams_ASSOC_TYPE on aikanbanstreams(ASSOC_TYPE)",
                           "create index aikanbanstreams_ASSOC_TARGET on aikanbanstreams(ASSOC_TARGET)" });
        }))
        return false;

    return runUpgradeStep(db, 7, [&] { return apply(tableStatements("aikanbanstreamsorting")); });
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
    const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
    if (ok) {
        dialog->execDialogForApplication(
            tr("Application Sync Reset Completed"), tr("Application Sync Reset Completed"),
            tr("Your Application's sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud."),
            QString(), QString(), QString(), tr("Close"));
    } else {
        dialog->execDialogForApplication(
            tr("Application Sync Reset Failed"), tr("Application Sync Reset Failed"),
            tr("There has been an error resetting your Application's Cloud sync data. Please check your provided credentials."),
            QString(), QString(), QString(), tr("Close"));
    }
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Project template files

namespace {
const QString kExportConnection = QStringLiteral("EXPORTPROJECT");
const QString kImportConnection = QStringLiteral("IMPORT");

// How the import writes a value read from a template file. A template file is outside input:
// every value goes in bound, and columns that hold numbers or dates get NULL for the empty text
// that the file format stores for NULL (an empty text would hide a task from the type filters and
// is refused by PostgreSQL's integer columns).
enum class Kind { NewUID, Text, Number, Date, ProjectOfTask, ParentProject, TaskLink, AlwaysNull };

struct TemplateColumn
{
    const char *name;
    Kind kind;
    QVariant fallback;   // for an empty number in a "not null" column
};

const TemplateColumn kProjectColumns[] = {
    { "uid", Kind::NewUID, {} },           { "name", Kind::Text, {} },      { "type", Kind::Text, {} },
    { "viewsettings", Kind::Text, {} },    { "category", Kind::Number, {} }, { "flagged", Kind::Number, {} },
    { "status", Kind::Number, {} },        { "runstatus", Kind::Number, {} }, { "task_priority", Kind::Number, {} },
    { "task_type", Kind::Number, {} },     { "super_uid", Kind::ParentProject, {} },
};

const TemplateColumn kTaskColumns[] = {
    { "uid", Kind::NewUID, {} },           { "name", Kind::Text, {} },           { "type", Kind::Text, {} },
    { "aiprojects_uid", Kind::ProjectOfTask, {} }, { "priority", Kind::Number, 1 }, { "start_dt", Kind::Date, {} },
    { "end_dt", Kind::Date, {} },          { "completed_dt", Kind::Date, {} },   { "flagged", Kind::Number, 0 },
    { "category", Kind::Number, {} },      { "task_type", Kind::Number, {} },    { "task_owner", Kind::Text, {} },
    { "delegatedto", Kind::Text, {} },     { "informonprogress", Kind::Text, {} }, { "comment", Kind::Text, {} },
    { "review_dt", Kind::Date, {} },       { "consulted", Kind::Text, {} },      { "location", Kind::Text, {} },
    { "url", Kind::Text, {} },             { "deleted_flag", Kind::AlwaysNull, {} }, { "repeat", Kind::Text, {} },
    { "duration", Kind::Number, {} },      { "super_uid", Kind::TaskLink, {} },  { "protectionlevel", Kind::Number, {} },
    { "progresspercent", Kind::Number, {} }, { "repeat_super_uid", Kind::TaskLink, {} }, { "repeat_dt", Kind::Date, {} },
};

constexpr int kProjectColumnCount = int(sizeof(kProjectColumns) / sizeof(kProjectColumns[0]));
constexpr int kTaskColumnCount = int(sizeof(kTaskColumns) / sizeof(kTaskColumns[0]));
constexpr int kProjectSuperUIDColumn = kProjectColumnCount - 1;

int taskColumn(const char *name)
{
    for (int i = 0; i < kTaskColumnCount; ++i) {
        if (qstrcmp(kTaskColumns[i].name, name) == 0)
            return i;
    }
    return -1;
}

template<int N>
QString columnList(const TemplateColumn (&columns)[N])
{
    QStringList names;
    for (const TemplateColumn &column : columns)
        names << QString::fromLatin1(column.name);
    return names.join(QStringLiteral(", "));
}

// The empty text, never NULL: what the template format stores for a NULL.
QString emptyText()
{
    return QString(QLatin1String(""));
}

QString storedText(const QVariant &value)
{
    if (value.isNull())
        return emptyText();
    const QString text = value.toString();
    return text.isNull() ? emptyText() : text;
}

QVariant numberValue(const QVariant &value, const QVariant &fallback)
{
    switch (int(value.type())) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value;
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    const double real = text.toDouble(&ok);
    if (ok)
        return real;
    // Kept as it is: SQLite stores it, PostgreSQL refuses it and the whole import is undone.
    return text;
}

// A template is read into memory whole: a real one is a few hundred kilobytes.
constexpr qint64 kMaxTemplateFileBytes = 64 * 1024 * 1024;
// The longest text a template may give a project or task, in characters, as it would be stored:
// far beyond any real one, and the bound the imports keep.
constexpr int kMaxTemplateTextChars = 1024 * 1024;

// The length of a value as it would be stored; a blob counts as the text it decodes to.
int storedTextLength(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return value.toString().size();
    case QMetaType::QByteArray: {
        // UTF-8 never decodes to more characters than it has bytes.
        const QByteArray bytes = value.toByteArray();
        return bytes.size() <= kMaxTemplateTextChars ? bytes.size() : QString::fromUtf8(bytes).size();
    }
    default:
        return 0;
    }
}

// The rows of a table by their uid (the first column), each uid's rows in file order. A text
// longer than a template may give sets tooLong and ends the read.
using RowsByUID = QHash<QString, QVector<QVector<QVariant>>>;

bool readRowsByUID(QSqlDatabase db, const QString &sql, int columns, RowsByUID *rows, bool *tooLong)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::execQuery(query, sql))
        return false;
    while (query.next()) {
        QVector<QVariant> values(columns);
        for (int i = 0; i < columns; ++i) {
            values[i] = query.value(i);
            if (storedTextLength(values.at(i)) > kMaxTemplateTextChars) {
                *tooLong = true;
                return false;
            }
        }
        (*rows)[storedText(values.at(0))].append(values);
    }
    return true;
}

// The first of the rows that share uid, as a list of at most one; the others are skipped and logged.
QVector<QVector<QVariant>> firstRowOf(const RowsByUID &rows, const QString &uid, const char *what)
{
    const QVector<QVector<QVariant>> all = rows.value(uid);
    if (all.size() > 1)
        qCWarning(lcStorage) << "template import: skipped" << all.size() - 1 << "more" << what << "rows of the uid" << uid;
    return all.mid(0, 1);
}

void dropConnection(const QString &name)
{
    CachedStatement::releaseConnection(name);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

// The template rows of the project: its undeleted sub-projects (each followed by its own), then the
// project itself with an empty parent, each project's tasks after it. Values are written as text
// and NULL as the empty text.
bool writeTemplateRows(QSqlDatabase master, QSqlDatabase out, const QString &projectuid)
{
    // One consistent read of the database for all its statements.
    DBTransaction reading(master);
    // A tree read that failed is no project without sub-projects or tasks: no template then.
    bool read = false;
    QStringList projects = TreeQueries::subtreeUIDs(master, QStringLiteral("aiprojects"), projectuid, &read);
    if (!read) {
        qCWarning(lcStorage) << "template export: the sub-projects of" << projectuid << "were not read";
        return false;
    }
    projects.append(projectuid);

    const QString projectColumns = columnList(kProjectColumns);
    const QString taskColumns = columnList(kTaskColumns);
    CachedStatement projectSelect(master, QStringLiteral("select ") + projectColumns + QStringLiteral(" from aiprojects where uid=?"));
    CachedStatement projectInsert(out, QStringLiteral("insert into aiprojects (") + projectColumns + QStringLiteral(") values (")
                                     + XADBHelper::placeholders(kProjectColumnCount) + QLatin1Char(')'));
    CachedStatement taskSelect(master, QStringLiteral("select ") + taskColumns + QStringLiteral(" from aiitems where uid=?"));
    CachedStatement taskInsert(out, QStringLiteral("insert into aiitems (") + taskColumns + QStringLiteral(") values (")
                                  + XADBHelper::placeholders(kTaskColumnCount) + QLatin1Char(')'));
    // Declared after the statements: a failure rolls back before they are given back.
    DBTransaction transaction(out);
    if (!transaction.isActive())
        return false;

    bool topWritten = false;
    for (const QString &uid : qAsConst(projects)) {
        if (!projectSelect.exec({ uid }))
            return false;
        while (projectSelect.query().next()) {
            QVariantList values;
            for (int i = 0; i < kProjectColumnCount; ++i)
                values << storedText(projectSelect.query().value(i));
            if (values.first().toString() == projectuid) {
                values[kProjectSuperUIDColumn] = emptyText();
                topWritten = true;
            }
            if (!projectInsert.exec(values))
                return false;
        }
        const QStringList tasks = TreeQueries::projectTaskUIDs(master, uid, &read);
        if (!read) {
            qCWarning(lcStorage) << "template export: the tasks of" << uid << "were not read";
            return false;
        }
        for (const QString &task : tasks) {
            if (!taskSelect.exec({ task }))
                return false;
            while (taskSelect.query().next()) {
                QVariantList values;
                for (int i = 0; i < kTaskColumnCount; ++i)
                    values << storedText(taskSelect.query().value(i));
                if (!taskInsert.exec(values))
                    return false;
            }
        }
    }
    if (!topWritten) {
        qCWarning(lcStorage) << "template export: no project with the uid" << projectuid;
        return false;
    }
    return transaction.commit();
}

// Replaces target with the finished scratch file in one step: the old file stays whole until the
// new one is complete.
bool replaceFileWith(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    // commit() alone misses a write that fails while the last piece is flushed.
    if (!out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// A scratch file of its own for each use: made new under a random name, so another instance's
// scratch file or a file or link planted under a known name is never opened or written; readable by
// the user only, and removed when the object goes. Closed, so the database driver can open it.
bool makeScratchFile(QTemporaryFile &file, const QString &name)
{
    file.setFileTemplate(QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX.pltb"));
    if (!file.open()) {
        qCWarning(lcStorage) << "template scratch file not made:" << file.errorString();
        return false;
    }
    file.close();
    return true;
}

QString localPathOfTemplateArgument(const QString &filename)
{
    if (filename.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(filename).toLocalFile();
    return filename;
}
}

QString DBHandler::getTemplateDestinationPath(const QString &name)
{
    const QString base = XADBHelper::templateBaseName(name);
    if (base.isEmpty())
        return QString();
    const QString folder = QDir::tempPath() + QLatin1Char('/');
    QString candidate = folder + base + QStringLiteral(".pltb");
    if (!QFileInfo::exists(candidate))
        return candidate;
    for (int n = 0; n < 5000; ++n) {
        qCDebug(lcStorage) << "TEMPLATE DEST ALREADY EXISTS: " << candidate;
        candidate = folder + base + QString::number(n) + QStringLiteral(".pltb");
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

bool DBHandler::exportProjectToTemplateFile(QObject *model, const QString &projectuid, const QString &filename)
{
    Q_UNUSED(model)   // the list operations are static and run on "MASTER"
    qCInfo(lcStorage) << "bool DBHandler::exportProjectToTemplateFile" << projectuid << filename;
    if (projectuid.isEmpty() || filename.isEmpty())
        return false;
    QSqlDatabase master = XADBHelper::masterDatabase();
    if (!master.isOpen())
        return false;
    QTemporaryFile scratchFile;
    if (!makeScratchFile(scratchFile, QStringLiteral("dbout")))
        return false;
    const QString scratch = scratchFile.fileName();

    dropConnection(kExportConnection);
    bool written = false;
    {
        QSqlDatabase out = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kExportConnection);
        out.setDatabaseName(scratch);
        if (!out.open()) {
            qCWarning(lcStorage) << "template export: scratch file not opened:" << out.lastError().text();
        } else {
            // A template is mostly empty tables and indexes of one page each: small pages keep
            // the file small (about 100 kB instead of 320 kB). The scratch file counts only once it
            // is complete and copied into place, so it needs no syncing to disk on the way.
            written = execOn(out, QStringLiteral("pragma page_size = 1024"))
                && execOn(out, QStringLiteral("pragma synchronous = off")) && createSQLiteTablesOnConnection(out)
                && writeTemplateRows(master, out, projectuid);
            CachedStatement::releaseConnection(kExportConnection);
            out.close();
        }
    }
    QSqlDatabase::removeDatabase(kExportConnection);
    if (!written)
        return false;
    const bool moved = replaceFileWith(scratch, filename);
    if (!moved)
        qCWarning(lcStorage) << "MOVE FAILED " << filename;
    // Nobody is told of the scratch file; it goes with scratchFile rather than pile up in the
    // temporary folder.
    return moved;
}

bool DBHandler::importProjectFromTemplateFile(QObject *model, const QString &projectuid, const QString &filename)
{
    Q_UNUSED(model)
    qCInfo(lcStorage) << "bool DBHandler::importProjectFromTemplateFile" << projectuid << filename;
    const QString path = QDir::toNativeSeparators(localPathOfTemplateArgument(filename));
    m_templateRefusal.clear();
    if (QFileInfo(path).isFile() && QFileInfo(path).size() > kMaxTemplateFileBytes) {
        qCWarning(lcStorage) << "template not imported: larger than" << kMaxTemplateFileBytes << "bytes";
        m_templateRefusal = tr("\"%1\" was not used: it is larger than %2 MB, the most a template may have.")
                                .arg(QFileInfo(path).fileName(), QString::number(kMaxTemplateFileBytes / (1024 * 1024)));
        return false;
    }

    dropConnection(kImportConnection);
    bool imported = false;
    {
        QSqlDatabase in = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kImportConnection);
        in.setDatabaseName(path);
        in.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (path.isEmpty() || !QFileInfo(path).isFile() || !in.open()) {
            qCWarning(lcStorage) << "IMPORT DB FILE OPEN FAILED: " << path;
        } else {
            qCInfo(lcStorage) << "IMPORT DB FILE OPENED: " << path;
            bool tooLong = false;
            imported = copyTemplateRows(in, projectuid, &tooLong);
            if (tooLong) {
                // Cut, the text would pass for the template's; the whole template stays out.
                qCWarning(lcStorage) << "template not imported: a text is longer than" << kMaxTemplateTextChars
                                     << "characters";
                m_templateRefusal = tr("\"%1\" was not used: a project or task in it holds a text of more than %2 "
                                       "characters.")
                                        .arg(QFileInfo(path).fileName(), QLocale().toString(kMaxTemplateTextChars));
            }
            CachedStatement::releaseConnection(kImportConnection);
            in.close();
        }
    }
    QSqlDatabase::removeDatabase(kImportConnection);
    if (imported)
        qCInfo(lcStorage) << "IMPORT COMPLETED.";
    return imported;
}

bool DBHandler::copyTemplateRows(QSqlDatabase in, const QString &projectuid, bool *tooLong)
{
    QSqlDatabase master = XADBHelper::masterDatabase();
    if (!master.isOpen())
        return false;
    // One read of the file for all its statements, not a lock and a check of the file per row.
    DBTransaction reading(in);
    // A file that opens but is no database, or lacks the tables, is no template.
    if (!checkTableExists(in, QStringLiteral("aiprojects")) || !checkTableExists(in, QStringLiteral("aiitems"))) {
        qCWarning(lcStorage) << "template import: the file holds no template tables";
        return false;
    }
    const QStringList projects = TreeQueries::subtreeUIDs(in, QStringLiteral("aiprojects"), QString());
    if (projects.isEmpty()) {
        qCWarning(lcStorage) << "template import: the file holds no project";
        return false;
    }

    // The template lands below the given project when that is a live project of the database.
    QString parent = emptyText();
    if (!projectuid.isEmpty() && !projectuid.startsWith(QLatin1String("GLOBAL "))
        && !projectuid.startsWith(QLatin1String("INTERNAL "))) {
        QSqlQuery query(master);
        if (!XADBHelper::execQuery(query, QStringLiteral("select count(*) from aiprojects where uid=? and "
                                                         "(deleted_flag=0 or deleted_flag is null)"),
                                   { projectuid })) {
            // Unread, the template would land at the top of the library instead of below the project.
            qCWarning(lcStorage) << "template import: the project to put it below could not be read";
            m_templateRowsRefused = true;
            return false;
        }
        if (query.next() && query.value(0).toInt() > 0)
            parent = projectuid;
    }

    QHash<QString, QString> projectMap;
    for (int i = 0; i < projects.size(); ++i) {
        projectMap.insert(projects.at(i), XABaseHelper::createUID(QString::number(i) + QLatin1Char('/')));
        qCDebug(lcStorage) << "MAP1" << projects.at(i) << "->" << projectMap.value(projects.at(i));
    }

    const QString projectColumns = columnList(kProjectColumns);
    const QString taskColumns = columnList(kTaskColumns) + QStringLiteral(", created_dt");
    // Each table of the file in one read; a template is small beside the memory it takes.
    RowsByUID projectRows;
    RowsByUID taskRows;
    if (!readRowsByUID(in, QStringLiteral("select ") + projectColumns + QStringLiteral(" from aiprojects order by id"),
                       kProjectColumnCount, &projectRows, tooLong)
        || !readRowsByUID(in, QStringLiteral("select ") + taskColumns + QStringLiteral(" from aiitems order by id"),
                          kTaskColumnCount, &taskRows, tooLong))
        return false;
    CachedStatement projectInsert(master, QStringLiteral("insert into aiprojects (") + projectColumns + QStringLiteral(") values (")
                                        + XADBHelper::placeholders(kProjectColumnCount) + QLatin1Char(')'));
    CachedStatement taskInsert(master, QStringLiteral("insert into aiitems (") + taskColumns + QStringLiteral(") values (")
                                     + XADBHelper::placeholders(kTaskColumnCount + 1) + QLatin1Char(')'));
    // All rows and their change-log and queue rows, or none of them. Declared after the statements:
    // a failure rolls back before they are given back (PostgreSQL resets nothing in an aborted
    // transaction).
    DBTransaction transaction(master);
    // Every way out from here but a commit is the database refusing the rows.
    m_templateRowsRefused = true;
    if (!transaction.isActive())
        return false;
    const QString now = XABaseHelper::currentStoredDateTimeText();
    const QString inserted = QStringLiteral("INSERT");
    const int deletedColumn = taskColumn("deleted_flag");
    // A people's text longer than its column is cut to it, a name kept whole at the start of the note.
    ColumnFit fit(master);
    const int commentColumn = taskColumn("comment");
    const int htmlMarkColumn = taskColumn("delegatedto");
    const int superColumn = taskColumn("super_uid");

    // A uid that several rows of the file share still makes one row: the first is copied, the
    // others are skipped and logged; so is a task that a second project lists again.
    QSet<QString> copiedTasks;
    for (const QString &oldProject : projects) {
        const QString newProject = projectMap.value(oldProject);
        for (const QVector<QVariant> &row : firstRowOf(projectRows, oldProject, "project")) {
            QVariantList values;
            for (int i = 0; i < kProjectColumnCount; ++i) {
                const QVariant &value = row.at(i);
                switch (kProjectColumns[i].kind) {
                case Kind::NewUID:
                    values << newProject;
                    break;
                case Kind::ParentProject: {
                    const QString old = storedText(value);
                    values << (old.isEmpty() ? parent : projectMap.value(old, parent));
                    break;
                }
                case Kind::Number:
                    values << numberValue(value, kProjectColumns[i].fallback);
                    break;
                default:
                    values << storedText(value);
                    break;
                }
            }
            QStringList whole;
            for (int i = 0; i < kProjectColumnCount; ++i) {
                const QString column = QString::fromLatin1(kProjectColumns[i].name);
                if (kProjectColumns[i].kind == Kind::Text && ColumnFit::holdsFreeText(QStringLiteral("aiprojects"), column))
                    values[i] = fit.fitted(QStringLiteral("aiprojects"), column, values.at(i).toString(),
                                           column == QLatin1String("name") ? &whole : nullptr);
            }
            if (!projectInsert.exec(values)
                || (!whole.isEmpty()
                    && !XADBHelper::runOnDatabase(master, QStringLiteral("update aiprojects set comment=? where uid=?"),
                                                  { ColumnFit::noteWith(whole, QString(), false), newProject }))
                || !XADBHelper::addChangeOnTableForUIDOnDatabase(inserted, QStringLiteral("aiprojects"), newProject, master))
                return false;
        }

        // A task the template's project had in the trash stays there, and so do its subtasks: the
        // new project starts without them rather than with the trash brought back.
        bool read = false;
        const QStringList listed = TreeQueries::projectTaskUIDs(in, oldProject, &read);
        if (!read) {
            // The template's file failed, not the database: nothing of it is taken.
            qCWarning(lcStorage) << "template import: the tasks of a project were not read";
            m_templateRowsRefused = false;
            return false;
        }
        QSet<QString> trashed;
        for (const QString &task : listed) {
            const QVector<QVector<QVariant>> rows = taskRows.value(task);
            const QString flag = rows.isEmpty() ? QString() : storedText(rows.first().at(deletedColumn));
            if (!flag.isEmpty() && flag != QLatin1String("0"))
                trashed.insert(task);
        }
        const auto inTrash = [&](const QString &task) {
            QSet<QString> seen;
            for (QString at = task; !at.isEmpty() && !seen.contains(at);) {
                if (trashed.contains(at))
                    return true;
                seen.insert(at);
                const QVector<QVector<QVariant>> rows = taskRows.value(at);
                at = rows.isEmpty() ? QString() : storedText(rows.first().at(superColumn));
            }
            return false;
        };
        QStringList tasks;
        for (const QString &task : listed) {
            if (copiedTasks.contains(task)) {
                qCWarning(lcStorage) << "template import: skipped a repeated task uid" << task;
                continue;
            }
            copiedTasks.insert(task);
            if (!inTrash(task))
                tasks << task;
        }
        QHash<QString, QString> taskMap;
        for (int j = 0; j < tasks.size(); ++j) {
            taskMap.insert(tasks.at(j), XABaseHelper::createUID(QString::number(j) + QLatin1Char('/')));
            qCDebug(lcStorage) << "MAP2" << tasks.at(j) << "->" << taskMap.value(tasks.at(j));
        }
        // Tasks whose parents run in a loop hang below no top-level task, and no list would show
        // them: the task closing the loop comes at the top level instead.
        QSet<QString> loopClosers;
        {
            const auto parentOf = [&](const QString &task) {
                const QVector<QVector<QVariant>> rows = taskRows.value(task);
                const QString parentTask = rows.isEmpty() ? QString() : storedText(rows.first().at(superColumn));
                return taskMap.contains(parentTask) ? parentTask : QString();
            };
            QSet<QString> placed;
            for (const QString &task : qAsConst(tasks)) {
                QSet<QString> walk;
                QString at = task;
                while (!at.isEmpty() && !placed.contains(at)) {
                    walk.insert(at);
                    const QString up = parentOf(at);
                    if (walk.contains(up)) {
                        qCWarning(lcStorage) << "template import: a loop of parent tasks, broken at" << at;
                        loopClosers.insert(at);
                        break;
                    }
                    at = up;
                }
                placed.unite(walk);
            }
        }
        for (const QString &oldTask : qAsConst(tasks)) {
            const QString newTask = taskMap.value(oldTask);
            for (const QVector<QVariant> &row : firstRowOf(taskRows, oldTask, "task")) {
                QVariantList values;
                for (int i = 0; i < kTaskColumnCount; ++i) {
                    const QVariant &value = row.at(i);
                    switch (kTaskColumns[i].kind) {
                    case Kind::NewUID:
                        values << newTask;
                        break;
                    case Kind::ProjectOfTask:
                        values << newProject;
                        break;
                    case Kind::Number:
                        values << numberValue(value, kTaskColumns[i].fallback);
                        break;
                    case Kind::Date: {
                        const QString text = storedText(value);
                        values << (text.isEmpty() ? QVariant() : QVariant(text));
                        break;
                    }
                    case Kind::AlwaysNull:
                        values << QVariant();
                        break;
                    case Kind::TaskLink: {
                        const QString old = storedText(value);
                        if (!old.isEmpty() && !taskMap.contains(old))
                            qCDebug(lcStorage) << kTaskColumns[i].name << old << " >> NO MAP UID FOUND";
                        if (i == superColumn && loopClosers.contains(oldTask))
                            values << emptyText();
                        else
                            values << (old.isEmpty() ? emptyText() : taskMap.value(old, emptyText()));
                        break;
                    }
                    default:
                        values << storedText(value);
                        break;
                    }
                }
                QStringList whole;
                for (int i = 0; i < kTaskColumnCount; ++i) {
                    const QString column = QString::fromLatin1(kTaskColumns[i].name);
                    if (kTaskColumns[i].kind == Kind::Text && ColumnFit::holdsFreeText(QStringLiteral("aiitems"), column))
                        values[i] = fit.fitted(QStringLiteral("aiitems"), column, values.at(i).toString(),
                                               column == QLatin1String("name") || column == QLatin1String("url")
                                                   ? &whole
                                                   : nullptr);
                }
                if (!whole.isEmpty()) {
                    const QString note = values.at(commentColumn).toString();
                    values[commentColumn] = ColumnFit::noteWith(
                        whole, note, XADBHelper::noteIsRichText(note, values.at(htmlMarkColumn)));
                }
                values << now;
                if (!taskInsert.exec(values)
                    || !XADBHelper::addChangeOnTableForUIDOnDatabase(inserted, QStringLiteral("aiitems"), newTask, master))
                    return false;
            }
        }
    }
    m_templateRowsRefused = !transaction.commit();
    if (!m_templateRowsRefused)
        fit.tell();
    return !m_templateRowsRefused;
}

bool DBHandler::importProjectFromIncludedTemplateFile(QObject *model, const QString &projectuid,
                                                      const QString &templatename)
{
    qCInfo(lcStorage) << "bool DBHandler::importProjectFromIncludedTemplateFile" << projectuid << templatename;
    if (XADBHelper::templateBaseName(templatename).isEmpty())
        return false;
    const QString source = XADBHelper::getURLFromProjectTemplateQRC(templatename, false);
    // The database driver opens only files of the file system: import a copy.
    QFile in(source);
    QTemporaryFile copy;
    if (!in.open(QIODevice::ReadOnly) || !makeScratchFile(copy, QStringLiteral("template")))
        return false;
    const QByteArray bytes = in.readAll();
    const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
    copy.close();
    qCInfo(lcStorage) << "COPIED TEMPLATE FILE TO " << copy.fileName() << "USING SOURCE " << templatename << "RESULT " << copied;
    if (!copied)
        return false;
    const bool imported = importProjectFromTemplateFile(model, projectuid, copy.fileName());
    qCInfo(lcStorage) << "REMOVE TEMPLATE FILE";
    return imported;
}
