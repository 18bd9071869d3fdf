/*
 * Runs SQL for the program and looks after what surrounds the database file: its location, its
 * backups, the settings that select it, and the notes and templates. runOnDatabase() takes a
 * cached statement when values are bound and goes through execQuery() otherwise;
 * runSQLWithChangeLog() and addChangeOnTableForUIDOnDatabase() write their rows for sync in one
 * transaction. A backup runs in the order planBackup(), copyDatabase(), recordBackup(), with the
 * BackupPlan carrying paths and time between them. storeSettings() takes a snapshot, writes, and
 * puts the old values back when the write fails.
 */
#include "xadbhelper.h"

#include "dbtransaction.h"
#include "logcategories.h"
#include "preferencesdbhandlerlocal.h"
#include "serverconnectionwatch.h"
#include "statementcache.h"
#include "tablemarkupscanner.h"
#include "userprompt.h"
#include "wholefile.h"
#include "xabasehelper.h"
#include "xasecretstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>
#include <limits>

// The included templates are compiled into the static library; nothing else references their
// resource object, so it is registered here before the first look-up. Outside any namespace, as
// Q_INIT_RESOURCE requires.
static void initTemplateResources()
{
    // Static, so later calls return at once. The registration has to come before a resource path
    // is opened, which is why templateResourceFolder() calls this first.
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(projecttemplates);
    Q_INIT_RESOURCE(reporttemplates);
}

namespace {
// An empty function means the real file dialogs; setFileDialogFunction() puts another in their
// place for askForDatabaseFile().
XADBHelper::FileDialogFunction &fileDialogFunction()
{
    static XADBHelper::FileDialogFunction function;
    return function;
}

std::function<QDateTime()> &backupClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// False when the settings (or the cleared server password) could not be written.
bool storeDatabaseSettings(const QString &path)
{
    QSettings settings;
    // A selection of 0 means a database file; planBackup() reads any other value as a server. The
    // null strings still make valid variants, so restoreSettings() stores them as empty values and
    // does not remove the keys.
    const QVariantMap values { { QStringLiteral("prefDBDatabaseSelection"), 0 },
                               { QStringLiteral("prefDBServerAddress"), QString() },
                               { QStringLiteral("prefDBDatabaseName"), path },
                               { QStringLiteral("prefDBLoginUser"), QString() } };
    // Taken before the password is cleared, so that a failed write can put the stored form back.
    const QVariantMap password = XADBHelper::settingsSnapshot(settings, { QStringLiteral("prefDBLoginPassword") });
    // The password goes first: when it cannot be cleared, the settings that select the file are
    // not touched.
    if (!XASecretStore::write(settings, QStringLiteral("prefDBLoginPassword"), QString())) {
        XADBHelper::restoreSettings(settings, password);
        return false;
    }
    // On a failure the backup and the next start keep to the database that stays open.
    return XADBHelper::storeSettings(settings, values);
}

QString settingsNotWrittenText(const QString &path)
{
    return XADBHelper::tr("The settings could not be written, so %1 is not selected. Plumdeck goes on with the "
                          "database it has open.")
        .arg(QFileInfo(path).fileName());
}
}

QSqlDatabase XADBHelper::masterDatabase()
{
    return QSqlDatabase::database(QString::fromLatin1(masterConnectionName()));
}

void XADBHelper::optimizeBeforeClose(QSqlDatabase db)
{
    if (!db.isOpen() || db.driverName() != QLatin1String("QSQLITE"))
        return;
    // Run directly and not through execQuery(), so a failure here is not given to
    // ServerConnectionWatch. The limit roughly bounds how many rows the analysis looks at in each
    // index, which keeps closing a large library quick.
    QSqlQuery query(db);
    // A failure costs nothing but the statistics.
    if (!query.exec(QStringLiteral("pragma analysis_limit=400")) || !query.exec(QStringLiteral("pragma optimize")))
        qCInfo(lcSql) << "pragma optimize:" << query.lastError().text();
}

namespace {

// A QPointer turns null when its thread object is deleted, so the exit routine does not wait on a
// deleted one.
QList<QPointer<QThread>> &threadsToWaitFor()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

} // namespace

void XADBHelper::waitForAtExit(QThread *thread)
{
    // The initialiser of the static runs once, so the exit routine is registered a single time
    // however many threads are added.
    static const bool registered = [] {
        qAddPostRoutine(&XADBHelper::waitForThreadsAtExit);
        return true;
    }();
    Q_UNUSED(registered)
    QList<QPointer<QThread>> &threads = threadsToWaitFor();
    // Entries whose thread is gone equal a null pointer; dropping them here keeps the list from
    // growing with each thread added.
    threads.removeAll(QPointer<QThread>());
    threads.append(thread);
}

void XADBHelper::waitForThreadsAtExit()
{
    // A copy, so a change of the list during a wait does not disturb the loop. wait() is given no
    // time limit: each thread has to end by itself, or the program does not.
    const QList<QPointer<QThread>> threads = threadsToWaitFor();
    for (const QPointer<QThread> &thread : threads) {
        if (thread)
            thread->wait();
    }
}

bool XADBHelper::isSharedSQLiteFile(const QSqlDatabase &db)
{
    // An empty name is SQLite's private temporary database, and the other names tested are
    // databases in memory, plain or in URI form; none of them is a file that a second connection
    // could open.
    const QString name = db.databaseName();
    return db.isOpen() && db.driverName() == QLatin1String("QSQLITE") && !name.isEmpty()
        && name != QLatin1String(":memory:") && !name.contains(QLatin1String("mode=memory"))
        && !name.startsWith(QLatin1String("file::memory:"));
}

bool XADBHelper::execQuery(QSqlQuery &query, const QString &sql, const QVariantList &binds)
{
    qCDebug(lcSql).noquote() << "SQL: " + sql;
    // When the database itself has ended the transaction, a further statement would run outside it
    // and take effect alone, so it is refused before it reaches the driver.
    if (DBTransaction::endedByDatabase(query.driver())) {
        qCWarning(lcSql).noquote() << "refused, the transaction it belongs to was ended by the database:" << sql;
        return false;
    }
    bool ok;
    // Without values the text goes to the driver unprepared. With values, a failed prepare skips
    // the run and falls through to the same report, since the query holds the error of either
    // step.
    if (binds.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        if (ok) {
            for (const QVariant &value : binds)
                query.addBindValue(value);
            ok = query.exec();
        }
    }
    if (!ok) {
        qCWarning(lcSql).noquote() << "failed:" << sql << "-" << query.lastError().text();
        ServerConnectionWatch::noteFailure(query.driver());
    }
    return ok;
}

bool XADBHelper::runSQLNoLog(const QString &sql, const QVariantList &binds)
{
    return runSQLOnDatabase(sql, masterDatabase(), binds);
}

bool XADBHelper::runOnDatabase(QSqlDatabase db, const QString &sql, const QVariantList &binds,
                               const std::function<void(QSqlQuery &)> &readRows)
{
    // A closed connection fails before a statement exists, so the watch is told here; execQuery()
    // and CachedStatement tell it for statements that fail.
    if (!db.isOpen()) {
        ServerConnectionWatch::noteFailure(db.driver());
        return false;
    }
    // A statement with bound values runs again with other values: it stays prepared. One without
    // may be of a kind that PostgreSQL cannot prepare (schema changes).
    if (!binds.isEmpty()) {
        // The statement is on loan until this block ends, so readRows has to take what it needs
        // from the query before it returns; afterwards the query is reset and may be lent again.
        CachedStatement statement(db, sql);
        if (!statement.exec(binds))
            return false;
        // Also called when there are no rows: the query stands before the first row and the
        // callback calls next() itself.
        if (readRows)
            readRows(statement.query());
        return true;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!execQuery(query, sql))
        return false;
    if (readRows)
        readRows(query);
    return true;
}

bool XADBHelper::runSQLOnDatabase(const QString &sql, QSqlDatabase db, const QVariantList &binds)
{
    return runOnDatabase(db, sql, binds);
}

bool XADBHelper::writeChangeLogRow(QSqlDatabase db, const QString &changetype, const QString &table, const QString &uid)
{
    return runOnDatabase(db, QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"),
                         { changetype, table, uid, XABaseHelper::currentStoredDateTimeText() });
}

bool XADBHelper::writeChangeLogRows(QSqlDatabase db, const QString &changetype, const QString &table,
                                    const QStringList &uids)
{
    // An empty list is a success even on a closed connection, as this test comes before the other.
    if (uids.isEmpty())
        return true;
    if (!db.isOpen())
        return false;
    CachedStatement statement(db, QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values (?, ?, ?, ?)"));
    // One borrowed statement and one time serve the whole list; just the uid at index 2 changes
    // from row to row. No transaction is opened here, so rows written before a failure are left
    // for the caller to undo.
    QVariantList values { changetype, table, QVariant(), XABaseHelper::currentStoredDateTimeText() };
    for (const QString &uid : uids) {
        values[2] = uid;
        if (!statement.exec(values))
            return false;
    }
    return true;
}

bool XADBHelper::runSQLWithChangeLog(const QString &sql, const QString &changetype, const QString &table,
                                     const QString &uid, const QVariantList &binds)
{
    QSqlDatabase db = masterDatabase();
    if (!db.isOpen())
        return false;
    // The change and its log row stand or fall together.
    DBTransaction transaction(db);
    if (!runOnDatabase(db, sql, binds))
        return false;
    // With an empty changetype, table or uid the statement runs without a log row and is still
    // committed.
    if (!changetype.isEmpty() && !table.isEmpty() && !uid.isEmpty()) {
        if (!writeChangeLogRow(db, changetype, table, uid))
            return false;
    }
    return transaction.commit();
}

QVariant XADBHelper::getValueFromSQL(const QString &sql, const QVariantList &binds)
{
    // Stays an invalid variant both when the statement fails and when it gives no row, so the
    // value alone does not tell the two apart.
    QVariant value;
    runOnDatabase(masterDatabase(), sql, binds, [&value](QSqlQuery &query) {
        if (query.next())
            value = query.value(0);
    });
    return value;
}

QStringList XADBHelper::getStringListFromSQL(const QString &sql, const QVariantList &binds)
{
    QStringList list;
    runOnDatabase(masterDatabase(), sql, binds, [&list](QSqlQuery &query) {
        while (query.next())
            list.append(query.value(0).toString());
    });
    return list;
}

QStringList XADBHelper::getStringListFromSQLWithLog(const QString &sql, const QVariantList &binds)
{
    const QStringList list = getStringListFromSQL(sql, binds);
    qCDebug(lcSql) << "rows:" << list.size();
    return list;
}

bool XADBHelper::addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table,
                                                  const QString &uid, QSqlDatabase db)
{
    // Without a uid there is nothing to record; that counts as success, so the caller goes on with
    // its change.
    if (uid.isEmpty())
        return true;
    // Inside the caller's transaction a failure makes the caller undo its whole change.
    DBTransaction transaction(db, DBTransaction::JoinOpen);
    // The chain stops at the first failure, so commit() is reached only when both the log row and
    // the dispatch row were written.
    return writeChangeLogRow(db, changetype, table, uid)
        && runOnDatabase(db, QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)"),
                         { changetype, table, uid })
        && transaction.commit();
}

bool XADBHelper::addWebAttachmentToUID(const QString &weburl, const QString &uid)
{
    const QString newUID = XABaseHelper::createUID();
    // The uid is made beforehand, because the row and its change log entry have to carry the same
    // one.
    return runSQLWithChangeLog(
        QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, ?, 'URL')"),
        QStringLiteral("INSERT"), QStringLiteral("aiattachments"), newUID, { newUID, uid, weburl });
}

QString XADBHelper::textToHTML(const QString &text)
{
    QString html = text;
    // The ampersand comes first: replaced later, it would also hit the ampersands of the entities
    // made below, and a less-than sign would show as its entity.
    html.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    html.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    html.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br />"));
    return html;
}

QString XADBHelper::pathForActiveDatabaseFile(bool createIfNotExists)
{
    QSettings settings;
    QString path = settings.contains(QStringLiteral("prefDBDatabaseName"))
        ? settings.value(QStringLiteral("prefDBDatabaseName")).toString()
        : defaultDatabaseFilePath(createIfNotExists);
    qCDebug(lcStorage) << "database file setting:" << path;
    // The setting can name a file that was moved or deleted. The default path returned then need
    // not exist either: createIfNotExists makes its folder, not the file.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        path = defaultDatabaseFilePath(createIfNotExists);
        qCDebug(lcStorage) << "no file there, falling back to" << path;
    }
    return path;
}

QString XADBHelper::activeBackupPath(bool createIfNotExists)
{
    QSettings settings;
    QString path = settings.contains(QStringLiteral("prefBackupPath"))
        ? settings.value(QStringLiteral("prefBackupPath")).toString()
        : defaultBackupPath(createIfNotExists);
    QFileInfo info(path);
    // A path that is missing or names a file is not used; the default folder takes its place,
    // created if asked for.
    if (!path.isEmpty() && info.exists() && info.isDir()) {
        qCDebug(lcStorage) << "backup folder" << path << "permissions" << info.permissions();
    } else {
        path = defaultBackupPath(createIfNotExists);
        qCDebug(lcStorage) << "backup folder missing, falling back to" << path;
    }
    return path;
}

void XADBHelper::setFileDialogFunction(FileDialogFunction function)
{
    fileDialogFunction() = std::move(function);
}

QString XADBHelper::askForDatabaseFile(bool save, QWidget *parent)
{
    QSettings settings;
    // The dialog starts at the database in use. An empty answer means the user cancelled, which
    // createDatabaseFile() and selectDatabaseFile() do not treat as an error.
    const QString start = settings.value(QStringLiteral("prefDBDatabaseName"), defaultDatabaseFilePath(false)).toString();
    const QString caption = save ? tr("Create Plumdeck Database") : tr("Open Plumdeck Database");
    const QString filter = tr("Plumdeck Database Files (*.pldb)");
    if (fileDialogFunction())
        return fileDialogFunction()(save, parent, caption, start, filter);
    return save ? QFileDialog::getSaveFileName(parent, caption, start, filter)
                : QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString XADBHelper::createDatabaseFile(QWidget *parent, QString *error)
{
    // Cleared first, so an empty return with an empty error means that the user cancelled.
    if (error)
        error->clear();
    const QString path = askForDatabaseFile(true, parent);
    qCDebug(lcStorage) << "create database answer:" << path;
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    QString why;
    if (!info.absoluteDir().exists())
        why = tr("The folder %1 does not exist. The database was not created.").arg(folder);
    // Keep the settings pointing at the working file when the new one cannot be made.
    else if (!PreferencesDBHandlerLocal().createDatabaseWithPath(path))
        why = tr("The database %1 could not be created in %2. Is the folder writable?").arg(info.fileName(), folder);
    if (!why.isEmpty()) {
        qCInfo(lcStorage) << "database not created:" << path;
        if (error)
            *error = why;
        return QString();
    }
    // The new file already exists at this point; when the settings cannot be written, it stays on
    // disk unselected.
    if (!storeDatabaseSettings(path)) {
        qCWarning(lcStorage) << "database settings not written";
        if (error)
            *error = settingsNotWrittenText(path);
        return QString();
    }
    return path;
}

QString XADBHelper::selectDatabaseFile(QWidget *parent, QString *error)
{
    if (error)
        error->clear();
    const QString path = askForDatabaseFile(false, parent);
    qCDebug(lcStorage) << "select database answer:" << path;
    if (path.isEmpty())
        return QString();
    if (!storeDatabaseSettings(path)) {
        qCWarning(lcStorage) << "database settings not written";
        if (error)
            *error = settingsNotWrittenText(path);
        return QString();
    }
    return path;
}

QString XADBHelper::baseName()
{
    return QStringLiteral("Plumdeck");
}

QString XADBHelper::documentsPath()
{
    return QDir::homePath() + QStringLiteral("/Documents/") + baseName();
}

QString XADBHelper::defaultDatabaseFilePath(bool createIfNotExists)
{
    const QString folder = documentsPath();
    if (createIfNotExists && !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder + QLatin1Char('/') + baseName().toLower() + QStringLiteral(".pldb");
}

QString XADBHelper::defaultBackupPath(bool createIfNotExists)
{
    const QString folder = documentsPath() + QStringLiteral("/Backup");
    if (createIfNotExists && !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

namespace {
// A backup cut off by a crash or a kill left its partial copy, as large as the library, under a
// name no backup is ever read from. Old ones go when the next backup is planned; one as recent as
// an hour may be another computer's backup still being written to a shared folder.
void removeLeftPartialBackups(const QString &folder, const QDateTime &now)
{
    const QDir dir(folder);
    const QString pattern = XADBHelper::baseName() + QStringLiteral(" Backup *.pldb.part");
    // Matches the partial copies and the journals SQLite puts beside them; finished backups end in
    // .pldb and do not match.
    const QStringList names = dir.entryList({ pattern, pattern + QStringLiteral("-journal") }, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QFileInfo info(dir.filePath(name));
        // secsTo() counts from the file's time to now: 5400 for a file ninety minutes old, which
        // goes, and a negative number for a time ahead of the clock, which stays.
        if (info.lastModified().secsTo(now) < 3600)
            continue;
        if (QFile::remove(info.filePath()))
            qCInfo(lcStorage).noquote() << "removed the partial copy of a backup cut off:" << name;
    }
}
} // namespace

// Chooses the paths and tests whether a backup can be made, without copying anything. After a true
// return the partial file exists, empty; a caller that does not go on to copyDatabase() has to
// remove it, as backupDatabase() does.
bool XADBHelper::planBackup(BackupPlan *plan, QString *error)
{
    // The clock can be replaced through setBackupClock(). The time goes into the file name and,
    // through recordBackup(), into the settings, so both tell the same moment.
    plan->time = backupClock() ? backupClock()() : QDateTime::currentDateTime();
    const QString folder = activeBackupPath(true);
    plan->source = pathForActiveDatabaseFile(false);
    // A backup made at 14:05:09 gets a name ending in 14-05-09; without colons it is a valid file
    // name on Windows too.
    plan->target = folder + QLatin1Char('/') + baseName() + QStringLiteral(" Backup ")
        + XABaseHelper::invariantText(plan->time, QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".pldb");
    plan->partial = plan->target + QStringLiteral(".part");
    qCInfo(lcStorage).noquote() << "BACKUP" << plan->source << "TO" << plan->target;

    // The tests form one chain, and the first that applies gives the reason. The last one has an
    // effect: NewOnly creates the partial file and fails when it is there, so two backups in the
    // same second do not write to one file. VACUUM INTO accepts the file because it is still
    // empty.
    QString why;
    // On a server the file found here is not the library: a copy of it would be told as its backup.
    if (QSettings().value(QStringLiteral("prefDBDatabaseSelection"), 0).toInt() != 0)
        why = tr("The library is on a database server, so there is no database file here to copy. Back it up on the server.");
    else if (!QFileInfo::exists(plan->source))
        why = tr("The database file %1 does not exist.").arg(QDir::toNativeSeparators(plan->source));
    else if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable())
        why = tr("The backup folder %1 cannot be written.").arg(QDir::toNativeSeparators(folder));
    else if (QFileInfo::exists(plan->target))
        why = tr("A backup was made in this second already. Please try again in a moment.");
    else if (QFile partial(plan->partial); !partial.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        why = partial.exists() ? tr("A backup was made in this second already. Please try again in a moment.")
                               : tr("The backup folder %1 cannot be written.").arg(QDir::toNativeSeparators(folder));
    if (why.isEmpty()) {
        // The system's time and not the backup clock, as it is compared with file times. The
        // partial file just made is younger than an hour and stays.
        removeLeftPartialBackups(folder, QDateTime::currentDateTime());
        return true;
    }
    qCWarning(lcStorage).noquote() << "backup not made:" << why;
    if (error)
        *error = why;
    return false;
}

bool XADBHelper::copyDatabase(const BackupPlan &plan, QString *error)
{
    // Each copy gets a connection name of its own, because addDatabase() with a name in use would
    // replace that connection, and copies may overlap.
    static QAtomicInt counter;
    const QString name = QStringLiteral("BACKUP-%1").arg(counter.fetchAndAddRelaxed(1));
    bool ok = false;
    QString why;
    {
        // The enclosing block ends the lives of db and query before removeDatabase(), which
        // expects that no object still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(plan.source);
        // Waits for a writer's commit instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=30000"));
        if (!db.open()) {
            why = db.lastError().text();
        } else {
            // One read transaction: the copy is the database as one commit left it.
            QSqlQuery query(db);
            // VACUUM INTO writes a compact copy to another file and leaves the source as it is, so
            // a read-only connection is enough.
            ok = execQuery(query, QStringLiteral("VACUUM INTO ?"), { plan.partial });
            if (!ok)
                why = query.lastError().text();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // SQLite leaves the copy to the system's cache: it is on disk before it takes a backup's name,
    // which never replaces a file.
    if (ok && !WholeFile::syncToDisk(plan.partial, &why))
        ok = false;
    if (ok) {
        QFile partial(plan.partial);
        if (!partial.rename(plan.target)) {
            ok = false;
            // planBackup() found this name free; if it exists by now, another backup has taken it
            // in the meantime.
            why = QFileInfo::exists(plan.target)
                ? tr("A backup was made in this second already. Please try again in a moment.")
                : partial.errorString();
        }
    }
    if (!ok) {
        // Whichever step failed, the partial copy and its journal are removed here, so the caller
        // has nothing to clear away.
        QFile::remove(plan.partial);
        QFile::remove(plan.partial + QStringLiteral("-journal"));
        qCWarning(lcStorage).noquote() << "backup failed:" << why;
        if (error)
            *error = tr("The backup could not be written: %1").arg(why);
    }
    return ok;
}

void XADBHelper::setBackupClock(std::function<QDateTime()> clock)
{
    backupClock() = std::move(clock);
}

void XADBHelper::recordBackup(const BackupPlan &plan)
{
    QSettings settings;
    // lastBackupTime() reads this text back, so the two have to agree on the form.
    settings.setValue(QStringLiteral("lastBackup"), plan.time.toString(Qt::TextDate));
    syncSettings(settings);
    qCInfo(lcStorage) << "BACKUP COMPLETED.";
}

bool XADBHelper::backupDatabase(QString *error)
{
    BackupPlan plan;
    if (!planBackup(&plan, error))
        return false;
    // The shutdown's backup waits on this thread: a transaction this thread holds open would keep
    // the copy waiting for a commit that cannot come.
    QSqlDatabase master = masterDatabase();
    if (master.isOpen() && DBTransaction::depth(master) > 0) {
        // planBackup() has already created the partial file, so this way out has to remove it.
        QFile::remove(plan.partial);
        qCWarning(lcStorage) << "backup refused inside an open transaction";
        if (error)
            *error = tr("The database is being written. Please try again in a moment.");
        return false;
    }
    if (!copyDatabase(plan, error))
        return false;
    // Recorded after the copy has its final name, so lastBackup does not tell of a backup that
    // failed.
    recordBackup(plan);
    return true;
}

bool XADBHelper::isAutomaticBackupDue(int frequency, const QString &lastBackup, const QDateTime &now)
{
    // 1 means at each check, 2 once a day and 3 once a week; other values mean no automatic
    // backup.
    if (frequency < 1 || frequency > 3)
        return false;
    if (frequency == 1)
        return true;
    const QDateTime last = lastBackupTime(lastBackup);
    if (!last.isValid())
        return true;
    // The period counts from the time of the last backup, not from midnight: with frequency 2, a
    // backup on Monday at 10:00 makes the next one due on Tuesday at 10:00.
    return last.addDays(frequency == 2 ? 1 : 7) <= now;
}

QDateTime XADBHelper::lastBackupTime(const QString &lastBackup)
{
    QDateTime last = QDateTime::fromString(lastBackup, Qt::TextDate);
    // The text form names the day and month in the system's language, and Qt's reading of it takes
    // no abbreviation with a period ("Dez.", "déc.").
    if (!last.isValid())
        last = QLocale::system().toDateTime(lastBackup, QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
    return last;
}

// Estimates the grid each table would make as its rows times its widest row, and returns the text
// unchanged while the sum is within kMaxTableCells. Beyond that the table tags are taken out and
// their contents stay. cut tells the caller which of the two happened.
QString XADBHelper::htmlWithinTableBounds(const QString &html, bool *cut)
{
    if (cut)
        *cut = false;
    // Nothing to read in the notes without tables, which are nearly all; a tag name spelled with
    // character references is read out.
    if (!html.contains(QLatin1String("table"), Qt::CaseInsensitive) && !html.contains(QLatin1String("&#")))
        return html;
    // One entry for each table still open: the rows begun, the widest finished row, and the
    // columns of the row being read.
    struct Table
    {
        qint64 rows = 0;
        qint64 widest = 0;
        qint64 row = 0;
    };
    QVector<Table> open;
    qint64 cells = 0;
    // The last row has no row tag after it to fold it into widest, so it is compared here. Two
    // rows, one with a cell spanning 3 columns and one with 2 single cells, give 2 * max(3, 2) =
    // 6.
    const auto close = [&open, &cells]() {
        const Table table = open.takeLast();
        cells += table.rows * qMax(table.widest, table.row);
    };
    TableMarkupScanner scanner(html);
    TableMarkupScanner::Tag tag;
    // Stops as soon as the bound is passed, as cells can only grow from there.
    while (cells <= kMaxTableCells && scanner.next(&tag)) {
        if (tag.closing) {
            // A closing tag without an open table is ignored; close() takes the last entry and
            // needs one to be there.
            if (tag.name == QLatin1String("table") && !open.isEmpty())
                close();
        } else if (tag.name == QLatin1String("table")) {
            // A nested table gets an entry of its own; when it closes, the outer table goes on
            // with the row it was in.
            open.append(Table());
        } else if (!open.isEmpty() && tag.name == QLatin1String("tr")) {
            Table &table = open.last();
            table.widest = qMax(table.widest, table.row);
            table.row = 0;
            ++table.rows;
        } else if (!open.isEmpty() && TableMarkupScanner::isCellTag(tag.name)) {
            Table &table = open.last();
            // A cell before the first row tag still makes a row; otherwise such a table would
            // count as 0 rows and so 0 cells.
            table.rows = qMax<qint64>(table.rows, 1);
            table.row += tag.colSpan;
        }
    }
    while (!open.isEmpty())
        close();
    if (cells <= kMaxTableCells)
        return html;

    // The table tags go; a row or table starts a line, a cell a blank.
    qCInfo(lcStorage) << "rich text read without its tables: they would make more than" << kMaxTableCells << "cells";
    if (cut)
        *cut = true;
    QString text;
    text.reserve(html.size());
    TableMarkupScanner rewrite(html);
    // copied marks the end of the last tag taken out. The text from there to the next table tag is
    // carried over as it is, other tags and comments included.
    int copied = 0;
    while (rewrite.next(&tag)) {
        if (!TableMarkupScanner::isTableTag(tag.name))
            continue;
        text += html.midRef(copied, tag.start - copied);
        copied = tag.end;
        // Opening and closing cell tags each leave a blank, so the texts of neighbouring cells do
        // not run together.
        if (TableMarkupScanner::isCellTag(tag.name))
            text += QLatin1Char(' ');
        else if (!tag.closing && (tag.name == QLatin1String("tr") || tag.name == QLatin1String("table")))
            text += QLatin1String("<br>");
    }
    text += html.midRef(copied);
    return text;
}

QString XADBHelper::extractPlainTextFromHTML(const QString &html, bool flattenLines)
{
    QTextDocument document;
    // The bound is applied before setHtml(), because that call builds the tables.
    document.setHtml(htmlWithinTableBounds(html));
    QString text = document.toPlainText();
    if (flattenLines) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QChar(0x2029), QLatin1Char(' '));
        text.remove(QLatin1Char('\r'));
    }
    return text.trimmed();
}

namespace {
// The word has to be given in lower case, as just the characters of the text are lowered for the
// comparison.
bool startsWithWord(const QChar *at, const QChar *end, QLatin1String word)
{
    if (end - at < word.size())
        return false;
    for (int i = 0; i < word.size(); ++i) {
        if (at[i].toLower() != QLatin1Char(word.at(i)))
            return false;
    }
    return true;
}
}

bool XADBHelper::noteShowsText(const QString &comment, const QVariant &htmlMark)
{
    if (comment.isEmpty())
        return false;
    // A plain note shows something as soon as one character is no white space; its tags, if it has
    // some, are text too.
    if (!XADBHelper::noteIsRichText(comment, htmlMark))
        return std::any_of(comment.cbegin(), comment.cend(), [](QChar c) { return !c.isSpace(); });
    // Text outside tags that is no white space shows; so do pictures. The head, styles and
    // scripts show nothing, nor does a non-breaking space.
    const QChar *at = comment.constData();
    const QChar *end = at + comment.size();
    static const QLatin1String hidden[] = { QLatin1String("head"), QLatin1String("style"), QLatin1String("script"),
                                            QLatin1String("title") };
    while (at < end) {
        if (*at == QLatin1Char('<')) {
            const QChar *name = at + 1;
            if (startsWithWord(name, end, QLatin1String("img")))
                return true;
            const QLatin1String *skipped = nullptr;
            for (const QLatin1String &word : hidden) {
                if (startsWithWord(name, end, word)) {
                    skipped = &word;
                    break;
                }
            }
            // Jumps over the whole element, so that style rules or a title do not count as text.
            // Without a closing tag the rest of the note belongs to it and nothing more shows.
            if (skipped) {
                // To the end of the closing tag.
                const QString closing = QLatin1String("</") + *skipped;
                const int from = int(at - comment.constData());
                const int close = comment.indexOf(closing, from, Qt::CaseInsensitive);
                if (close < 0)
                    return false;
                at = comment.constData() + close + closing.size();
            }
            while (at < end && *at != QLatin1Char('>'))
                ++at;
            ++at;
            continue;
        }
        // Any character reference but the named non-breaking space counts as visible text, and so
        // does a bare ampersand.
        if (*at == QLatin1Char('&')) {
            if (startsWithWord(at, end, QLatin1String("&nbsp;"))) {
                at += 6;
                continue;
            }
            return true;
        }
        if (!at->isSpace())
            return true;
        ++at;
    }
    return false;
}

bool XADBHelper::noteIsRichText(const QString &note, const QVariant &htmlMark)
{
    // A number as SQLite hands it over is read as is: no text is made for each note of a long list.
    switch (htmlMark.userType()) {
    // The mark decides first: other than zero it makes the note rich text whatever it holds. Zero
    // or no mark leaves the decision to the text below.
    case QMetaType::Int:
        if (htmlMark.toInt() != 0)
            return true;
        break;
    case QMetaType::LongLong: {
        // As its text would read: beyond an int it is no mark.
        const qlonglong mark = htmlMark.toLongLong();
        // 4294967296 as text does not convert to an int and would give 0; the range test gives the
        // same answer without making the text.
        if (mark != 0 && mark >= std::numeric_limits<int>::min() && mark <= std::numeric_limits<int>::max())
            return true;
        break;
    }
    default:
        if (htmlMark.toString().trimmed().toInt() != 0)
            return true;
        break;
    }
    // Plain text that merely holds a tag further on ("a <b> c") stays plain.
    for (const QChar c : note) {
        // The first character that is no white space settles it: unless it opens a tag, the note
        // is plain.
        if (c.isSpace())
            continue;
        return c == QLatin1Char('<') && Qt::mightBeRichText(note);
    }
    return false;
}

QString XADBHelper::editedNoteToStore(const QString &html)
{
    // The mark of 1 has the text read as HTML, so an editor's empty document, all tags and no
    // text, is stored as an empty note.
    return noteShowsText(html, QVariant(1)) ? html : QString();
}

QString XADBHelper::noteAsHTML(const QString &note, const QVariant &htmlMark)
{
    return noteIsRichText(note, htmlMark) ? note : textToHTML(note);
}

QString XADBHelper::notePlainText(const QString &note, const QVariant &htmlMark, bool flattenLines)
{
    if (noteIsRichText(note, htmlMark))
        return extractPlainTextFromHTML(note, flattenLines);
    QString text = note;
    if (flattenLines) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.remove(QLatin1Char('\r'));
    }
    return text.trimmed();
}

void XADBHelper::applyServerAddress(QSqlDatabase &db, const QString &server)
{
    // -1 stands for the driver's default port, and it clears a port left from an earlier address.
    db.setPort(-1);
    QString host = server.trimmed();
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    // dbhost:5433 becomes the host dbhost and the port 5433. When what follows the last colon is
    // no number, the whole text stays the host name.
    if (colon > 0) {
        bool portOk = false;
        const int port = host.mid(colon + 1).toInt(&portOk);
        if (portOk) {
            host = host.left(colon);
            db.setPort(port);
        }
    }
    db.setHostName(host);
}

void XADBHelper::syncSettings(QSettings &settings)
{
    settings.sync();
    // Done after sync(), when the file has been written: just its owner may then read and write
    // it. Where native settings live in the Windows registry there is no such file, and nothing
    // happens.
    if (settings.format() == QSettings::NativeFormat || settings.format() == QSettings::IniFormat) {
        QFile file(settings.fileName());
        if (file.exists())
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

bool XADBHelper::storeViewChoice(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    syncSettings(settings);
    // setValue() returns nothing; a failed write shows in status() once sync() has run.
    if (settings.status() == QSettings::NoError)
        return true;
    qCWarning(lcStorage) << "a view choice could not be written to the settings:" << key;
    UserPrompt::tellOnce(tr("The choice could not be saved."),
                         tr("The settings file cannot be written, so this choice lasts only until Plumdeck closes. "
                            "Check that the settings file can be written."),
                         tr("OK"));
    return false;
}

QVariantMap XADBHelper::settingsSnapshot(QSettings &settings, const QStringList &keys)
{
    QVariantMap snapshot;
    // An absent key is kept as an invalid variant, which restoreSettings() turns back into a
    // removed key; a key that holds an empty value stays distinct from it.
    for (const QString &key : keys)
        snapshot.insert(key, settings.contains(key) ? settings.value(key) : QVariant());
    return snapshot;
}

void XADBHelper::restoreSettings(QSettings &settings, const QVariantMap &snapshot)
{
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        if (it.value().isValid())
            settings.setValue(it.key(), it.value());
        else
            settings.remove(it.key());
    }
}

bool XADBHelper::storeSettings(QSettings &settings, const QVariantMap &values)
{
    // Taken before the first change and for just the keys about to be written, so a failure can
    // restore these and leave other settings alone.
    const QVariantMap previous = settingsSnapshot(settings, values.keys());
    // The new values have the same form as a snapshot, so the same function writes them; an
    // invalid variant among them removes its key.
    restoreSettings(settings, values);
    syncSettings(settings);
    if (settings.status() == QSettings::NoError)
        return true;
    qCWarning(lcStorage) << "the settings file could not be written:" << values.keys();
    restoreSettings(settings, previous);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Template folders and resource paths

namespace {
QString templateResourceFolder(const QString &kind)
{
    initTemplateResources();
    return QStringLiteral(":/QMLUI/Templates/") + XADBHelper::currentTemplateLanguage() + QLatin1Char('/') + kind
        + QLatin1Char('/');
}

// A template is read whole; the user's own may be any file, so it is read no further than this.
constexpr qint64 kMaxTemplateBytes = 64 * 1024 * 1024;

// Reads a whole text file; a byte-order mark overrides the given codec, and so does the character
// set that an HTML page declares when html is set. A file larger than a template may be is refused;
// a device or pipe states no size and is read no further than past the bound.
bool readTextFile(const QString &path, QTextCodec *codec, QString *text, QString *error, bool html = false)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // A sequential file such as a pipe has no size; -1 marks it and passes the size test below.
    const qint64 stated = file.isSequential() ? -1 : file.size();
    QByteArray data;
    // One byte more than allowed is asked for, so that too much can be noticed: a pipe that
    // delivers 67108865 bytes exceeds the bound of 67108864 and is refused below.
    if (stated <= kMaxTemplateBytes)
        data = file.read(stated < 0 ? kMaxTemplateBytes + 1 : stated + 1);
    file.close();
    if (stated > kMaxTemplateBytes || data.size() > kMaxTemplateBytes) {
        qCWarning(lcStorage) << "template not read: larger than" << kMaxTemplateBytes << "bytes";
        *error = XADBHelper::tr("\"%1\" was not used: it is larger than %2 MB, the most a template may have.")
                     .arg(QFileInfo(path).fileName(), QString::number(kMaxTemplateBytes / (1024 * 1024)));
        return false;
    }
    QTextStream stream(data);
    // codecForHtml() falls back to the given codec when the page declares no character set.
    stream.setCodec(html ? QTextCodec::codecForHtml(data, codec) : codec);
    stream.setAutoDetectUnicode(true);
    *text = stream.readAll();
    return true;
}
}

QString XADBHelper::templateBaseName(const QString &filename)
{
    // Both separators count on each platform: sub/list.html gives list.html. Without one, both
    // searches return -1 and mid(0) keeps the whole name.
    const int slash = qMax(filename.lastIndexOf(QLatin1Char('/')), filename.lastIndexOf(QLatin1Char('\\')));
    const QString name = filename.mid(slash + 1);
    // These would name a folder and not a file in the template folder.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

QString XADBHelper::currentTemplateLanguage()
{
    // 0 follows the system's language, 2 is German and 3 French; other values give English, as do
    // system languages without a case here.
    switch (QSettings().value(QStringLiteral("appLanguage"), 0).toInt()) {
    case 0:
        switch (QLocale::system().language()) {
        case QLocale::German:
            return QStringLiteral("de");
        case QLocale::French:
            return QStringLiteral("fr");
        default:
            return QStringLiteral("en");
        }
    case 2:
        return QStringLiteral("de");
    case 3:
        return QStringLiteral("fr");
    default:
        return QStringLiteral("en");
    }
}

QString XADBHelper::getUDFTemplatePath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Brindlewax/Templates");
    qCDebug(lcStorage) << "QString XADBHelper::getUDFTemplatePath()" << path;
    return path;
}

QString XADBHelper::getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle)
{
    const QString path = templateResourceFolder(QStringLiteral("Projects")) + templateBaseName(filename);
    // The path begins with a colon, so the prefix makes it a qrc:/ URL for QML; without the prefix
    // it is a path that QFile can open.
    const QString result = qmlstyle ? QStringLiteral("qrc") + path : path;
    qCDebug(lcStorage) << "QString XADBHelper::getURLFromProjectTemplateQRC(QString filename, bool qmlstyle)" << filename
                       << "PATH: " << result;
    return result;
}

QString XADBHelper::getPathFromExportTemplateFolder(const QString &filename)
{
    const QString path = templateResourceFolder(QStringLiteral("Export")) + templateBaseName(filename);
    qCDebug(lcStorage) << "QString XADBHelper::getPathFromExportTemplateFolder(QString filename)" << filename << "FOUND " << path;
    return path;
}

QString XADBHelper::getPathFromImportTemplateFolder(const QString &filename)
{
    const QString path = templateResourceFolder(QStringLiteral("Import")) + templateBaseName(filename);
    qCDebug(lcStorage) << "QString XADBHelper::getPathFromImportTemplateFolder(QString filename)" << filename << "FOUND " << path;
    return path;
}

QString XADBHelper::getFileFromProjectTemplateFolder(const QString &filename)
{
    QString text;
    QString error;
    if (readTextFile(getURLFromProjectTemplateQRC(filename, false), QTextCodec::codecForName("UTF-8"), &text, &error))
        return text;
    // A failure is logged, shown to the user and answered with an empty string, which an empty
    // template gives as well.
    qCWarning(lcStorage).noquote() << "XADBHelper::getFileFromProjectTemplateFolder ERROR:" << error << " FOR " << filename;
    UserPrompt::create()->quickInfoDialog(tr("Error"), error + tr(" for ") + filename, tr("Close"));
    return QString();
}

QString XADBHelper::getFileFromExportTemplateFolder(const QString &filename)
{
    QString text;
    QString error;
    if (readTextFile(getPathFromExportTemplateFolder(filename), QTextCodec::codecForName("UTF-8"), &text, &error))
        return text;
    qCWarning(lcStorage).noquote() << "XADBHelper::getFileFromExportTemplateFolder ERROR:" << error << " FOR " << filename;
    UserPrompt::create()->quickInfoDialog(tr("Error"), error, tr("Close"));
    return QString();
}

QString XADBHelper::getFileFromPath(const QString &path)
{
    QString text;
    QString error;
    // A user's report template: a page written in another character set says which.
    if (readTextFile(path, QTextCodec::codecForLocale(), &text, &error, true))
        return text;
    qCWarning(lcStorage).noquote() << "XADBHelper::getFileFromPath ERROR:" << error << " FOR " << path;
    UserPrompt::create()->quickInfoDialog(tr("Error"), tr("OPEN TEMPLATE FILE: ") + error, tr("Close"));
    return QString();
}

// Written straight into one string: a JSON document of as many values, built and then serialised,
// cost some 40 % on top of the statement reading it.
QString XADBHelper::jsonTextArray(const QStringList &texts)
{
    static const char hex[] = "0123456789abcdef";
    // An estimate for reserve(): 2 for the brackets, and for each text 2 quotes and a comma. The
    // texts a and b make 2 + 4 + 4 = 10, and the result takes 9. Escapes can make it longer; the
    // string then grows.
    int size = 2;
    for (const QString &text : texts)
        size += text.size() + 3;
    QString list;
    list.reserve(size);
    list += QLatin1Char('[');
    for (const QString &text : texts) {
        if (list.size() > 1)
            list += QLatin1Char(',');
        list += QLatin1Char('"');
        // A text with nothing to escape is appended in one piece; just the others are gone through
        // character by character.
        const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.unicode() >= 0x20 && c != QLatin1Char('"') && c != QLatin1Char('\\');
        });
        if (plain) {
            list += text;
            list += QLatin1Char('"');
            continue;
        }
        for (const QChar c : text) {
            const ushort code = c.unicode();
            if (code == '"' || code == '\\') {
                list += QLatin1Char('\\');
                list += c;
            } else if (code < 0x20) {
                list += QLatin1String("\\u00");
                list += QLatin1Char(hex[code >> 4]);
                list += QLatin1Char(hex[code & 0xf]);
            } else {
                list += c;
            }
        }
        list += QLatin1Char('"');
    }
    list += QLatin1Char(']');
    return list;
}

QString XADBHelper::textListSelect(const QSqlDatabase &db)
{
    // Takes the array from jsonTextArray() as a single bound value, so the statement text is the
    // same for any number of texts and a cached statement serves them all.
    return db.driverName() == QLatin1String("QPSQL") ? QStringLiteral("select json_array_elements_text(cast(? as json))")
                                                      : QStringLiteral("select value from json_each(?)");
}

QString XADBHelper::placeholders(int count)
{
    QString marks;
    // A count of 3 gives ?, ?, ? and a count of 0 an empty string.
    for (int i = 0; i < count; ++i)
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return marks;
}

QString XADBHelper::unindexedNullTest(const QString &column, bool isNull)
{
    // Compares an expression and not the column, which keeps the planner from choosing a plain
    // index on the column for this test.
    return QStringLiteral("(case when ") + column + QStringLiteral(" is null then 1 else 0 end)=")
        + (isNull ? QLatin1Char('1') : QLatin1Char('0'));
}

// Appending an empty text leaves a text value as it is, null included, but makes it an expression
// that a plain index on the column does not serve.
QString XADBHelper::unindexedText(const QString &column)
{
    // Unary plus would do on SQLite; PostgreSQL has no such operator for text.
    return QStringLiteral("(") + column + QStringLiteral(" || '')");
}

QString XADBHelper::liveCondition(const QString &alias)
{
    // A null flag counts as not deleted. With the alias t this gives coalesce(t.deleted_flag,
    // 0)=0.
    return QStringLiteral("coalesce(") + (alias.isEmpty() ? QString() : alias + QLatin1Char('.'))
        + QStringLiteral("deleted_flag, 0)=0");
}

QVector<XADBHelper::SyncPartner> XADBHelper::syncPartners(QSqlDatabase db, bool *ok)
{
    QVector<SyncPartner> partners;
    // One row per partner with its latest successful sync, the newest first and equal times
    // ordered by partner.
    const bool read = XADBHelper::runOnDatabase(db,
                              QStringLiteral("select syncpartner, max(lastsync) from aisync where success='YES' "
                                             "group by syncpartner order by 2 desc, 1"),
                              {}, [&partners](QSqlQuery &query) {
                                  while (query.next())
                                      partners.append({ query.value(0).toString(),
                                                        XABaseHelper::sqlStringToUtcDateTime(query.value(1).toString()) });
                              });
    // Lets the caller tell a list without partners from a failed read.
    if (ok)
        *ok = read;
    return partners;
}
