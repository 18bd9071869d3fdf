/*
 * Runs DBHandler against real SQLite files in the test home and checks first starts, fallbacks,
 * prompts, read-only and damaged libraries, the layout, upgrades, configuration values and resets.
 * Static helpers prepare a file on a connection of its own; openFile() then points the settings at
 * it and lets the handler open it as the master connection, over which most results are read back.
 * The slots share process-wide state: the master connection, the QSettings entries, the prompt
 * factory and the file dialog function. A slot therefore closes the master before it changes or
 * hashes a file, and cleanup() removes both hooks after each slot.
 */
#include "dbhandler.h"
#include "dbtransaction.h"
#include "fakedialogroot.h"
#include "freedmemory.h"
#include "logcapture.h"
#include "preferencesdbhandlerlocal.h"
#include "readonlyfile.h"
#include "schemadefinition.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "upgradefixture.h"
#include "userprompt.h"
#include "xadbhelper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <malloc.h>

// Opening, layout, fixed rows, upgrades and resets of the database.
class TestDBHandler : public QObject
{
    Q_OBJECT

private:
    // The version is an ordinary row of aiconfig, so tests can also set it with an update to pose
    // as an older or newer file. It is read as text over the master connection, which must be
    // open.
    static QString version() { return TestDatabase::value(QStringLiteral("select value from aiconfig where ckey='database.tables.version'")).toString(); }

    static QStringList columnsOf(const QString &table)
    {
        QStringList names;
        QSqlQuery query(TestDatabase::master());
        query.exec(QStringLiteral("pragma table_info(") + table + QLatin1Char(')'));
        while (query.next())
            names << query.value(1).toString();
        return names;
    }

    // Takes the names out of the declared layout, to compare with what columnsOf() finds in a
    // file. The split needs a comma followed by a blank, so the comma in a type such as
    // number(9,2) does not cut a column in two; the first word of each part is the name, as "uid
    // varchar(200)" gives "uid".
    static QStringList declaredColumns(const QString &table)
    {
        QStringList names;
        for (const QString &column : SchemaDefinition::table(table)->columns.split(QStringLiteral(", ")))
            names << column.section(QLatin1Char(' '), 0, 0);
        return names;
    }

    // A database as the oldest versions wrote it: no aiconfig, no later columns and tables,
    // dates with local offsets and durations as days:hours:minutes.
    static QString makeVersionOneFile(const QString &name, const QStringList &extraStatements = {})
    {
        const QString path = TestEnvironment::home() + QStringLiteral("/Documents/") + name + QStringLiteral(".pldb");
        // A file left from an earlier run would already hold these tables, and each create
        // statement below would fail on it.
        QFile::remove(path);
        {
            // The connection and its query live in this block only. Qt wants no QSqlDatabase or
            // QSqlQuery left on a connection when removeDatabase() is called, so the removal
            // stands after the closing brace.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("V1"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q(db);
            // The two tasks carry one case for each repair: t1 has a date with an offset, one
            // without, a text that is no date and a duration in three parts; t2 has an offset with
            // half an hour and a duration that is already a plain number. upgradeFromVersionOne()
            // checks what becomes of each.
            const QStringList statements = {
                "create table aiprojects (id integer not null primary key autoincrement, uid varchar(200), name varchar(255), super_uid varchar(200), type character(1), colorder integer, deleted_flag integer, viewsettings varchar(80), comment text, priority integer, flagged integer, category integer, delegatedto varchar(255), task_type integer, task_priority integer, task_owner varchar(255), informonprogress varchar(255), protectionlevel int, status integer, runstatus integer, start_dt datetime default null, end_dt datetime default null, deleted_dt datetime default null, publish_flag char(4))",
                "create table aiattachments (id integer not null primary key autoincrement, uid varchar(200), itemuid varchar(200), link varchar(1024), rating integer, comment varchar(1024), attachment blob, updatedts datetime, att_type varchar(40))",
                "create table aiitemcontext (id integer not null primary key autoincrement, uid varchar(200), itemuid varchar(200), contextuid varchar(200), type char(1))",
                "create table aiitems (id integer not null primary key autoincrement, uid varchar(200), aiprojects_uid varchar(200), name varchar(255), priority integer not null default 1, start_dt datetime default null, end_dt datetime default null, review_dt datetime default null, repeat varchar(20), duration number(9,2), completed_dt datetime default null, flagged integer not null default 0, category integer, delegatedto varchar(255), consulted varchar(255), informonprogress varchar(255), progresspercent int, type character(1), super_uid varchar(200), location varchar(255), task_type integer, task_owner varchar(255), task text, deleted_flag integer, url varchar(1024), comment text, protectionlevel int, created_dt datetime default null, deleted_dt datetime default null)",
                "create table aiitempredecessors (id integer not null primary key autoincrement, uid varchar(200), itemuid varchar(200), predecessoruid varchar(200), delay varchar(20), comment varchar(1024))",
                "create table aiitemprogress (id integer not null primary key autoincrement, uid varchar(200), processedby varchar(200), results varchar(1024), nextsteps varchar(1024), entrydts datetime)",
                "create table aiprojectcontext (id integer not null primary key autoincrement, uid varchar(200), projectuid varchar(200), contextuid varchar(200), type char(1))",
                "create table aisync (id integer not null primary key autoincrement, syncpartner varchar(200), lastsync datetime, success varchar(20))",
                "create table aisynclog (id integer not null primary key autoincrement, uid varchar(200), changetype varchar(20), tablename varchar(200), dts datetime)",
                "create table aireminders (id integer not null primary key autoincrement, uid varchar(200), reminder_dt datetime default null, flagged integer, sleeptill datetime default null, itemuid varchar(200))",
                "insert into aiitems (uid, name, review_dt, start_dt, end_dt, duration) values ('t1', 'Offset', '2013-05-01 10:00:00 +0200', '2013-05-01 10:00:00', 'not a date', '1:2:30')",
                "insert into aiitems (uid, name, review_dt, duration) values ('t2', 'Half hour offset', '2013-05-01 13:35:00 +0530', '45')",
            };
            // Contexts had their address and location fields from the start.
            QStringList contextColumns = SchemaDefinition::table(QStringLiteral("aicontexts"))->columns.split(QStringLiteral(", "));
            // Takes the later columns back out of today's declaration, so that the upgrade has to
            // add them. The blank after each name makes the prefix match the whole name and not a
            // longer one that starts the same way.
            for (const char *added : { "status ", "created_dt ", "modified_dt ", "custom_icon_id " })
                contextColumns.erase(std::remove_if(contextColumns.begin(), contextColumns.end(),
                                                    [&](const QString &c) { return c.startsWith(QLatin1String(added)); }),
                                     contextColumns.end());
            q.exec(QStringLiteral("create table aicontexts (") + contextColumns.join(QStringLiteral(", ")) + QLatin1Char(')'));
            // The extra statements run last, so they can use the tables and rows made before them.
            // A statement that fails is only logged and the path is returned all the same, so look
            // for the warning when a later check fails unexpectedly.
            for (const QString &statement : statements + extraStatements) {
                if (!q.exec(statement))
                    qWarning() << statement << q.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("V1"));
        return path;
    }

    // Stores the path as the local file to open, with selection 0, and opens it the way the
    // program does. The result says that a database is open, not that it is this one: a missing
    // file leads to the default database instead. The master connection stays open for the caller,
    // and the settings keep the path.
    static bool openFile(const QString &path)
    {
        TestDatabase::closeMaster();
        QSettings settings;
        settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
        settings.setValue(QStringLiteral("prefDBDatabaseName"), path);
        settings.sync();
        return DBHandler().createAndOpenMasterDBConnection();
    }

    // Tests compare this before and after an opening to show that not a byte was written. A file
    // that cannot be read gives an empty array.
    static QByteArray fileHash(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }

    // A library of a few thousand tasks in a folder of its own, closed.
    static QString makeLibrary(const QString &name)
    {
        // The library gets its own folder because one test makes the folder itself read-only,
        // which must not touch the files of other tests. Removing the old folder also clears away
        // a journal left beside the library.
        const QString folder = TestEnvironment::home() + QStringLiteral("/Documents/") + name;
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/library.pldb");
        if (!PreferencesDBHandlerLocal().createDatabaseWithPath(path))
            return QString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("FILL"));
            db.setDatabaseName(path);
            QSqlQuery q(db);
            // The recursive query counts from 1 to 3000 and inserts one task for each number. The
            // comment pads the number with zeros to 300 digits, so the table takes about 900,000
            // bytes, more than 200 pages of 4096 bytes. damageTaskPage() relies on that size,
            // since it looks for the 21st leaf page.
            const bool filled = db.open()
                && q.exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
                          "insert into aiitems (uid, name, aiprojects_uid, comment) "
                          "select 'task' || i, 'Task ' || i, 'GLOBAL INBOX', printf('%.300d', i) from n");
            // A statement that is still active can keep the connection from closing fully, so the
            // query is finished first.
            q.finish();
            db.close();
            if (!filled)
                return QString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("FILL"));
        return path;
    }

    // Overwrites one page in the middle of the tasks' table.
    static bool damageTaskPage(const QString &path)
    {
        // Stays 0 when the query below fails or finds no such page, and the range check further
        // down then refuses to write.
        int page = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("PAGE"));
            db.setDatabaseName(path);
            QSqlQuery q(db);
            // SQLite's dbstat table lists the pages each table uses. A leaf page holds rows, so
            // overwriting one harms some tasks while the schema and the other tables stay
            // readable. The library must be closed by its other users, because the page is
            // overwritten behind SQLite's back.
            if (db.open() && q.exec("select pageno from dbstat where name='aiitems' and pagetype='leaf' limit 1 offset 20") && q.next())
                page = q.value(0).toInt();
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("PAGE"));
        QFile file(path);
        // Pages count from 1, so page 30 starts at byte 29 * 4096 = 118784. Page 1 is refused
        // along with 0, because it holds the file header and the schema, and without them the file
        // would not open at all. The arithmetic needs a page size of 4096.
        if (page < 2 || !file.open(QIODevice::ReadWrite) || !file.seek(qint64(page - 1) * 4096))
            return false;
        return file.write(QByteArray(4096, '\x5a')) == 4096;
    }

    // Unwritable for this process; root is stopped by the immutable attribute only.
    static void setFolderWritable(const QString &folder, bool writable)
    {
        // When the folder is made writable again, the attribute has to go first: an immutable
        // folder refuses the change of permissions below.
        if (geteuid() == 0)
            ReadOnlyFile::chattr(writable ? "-i" : "+i", folder);
        // Read and execute stay set in both cases, so the library inside can still be found and
        // opened; only creating and removing files in the folder, such as a journal, is stopped.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | (writable ? QFile::WriteOwner : QFile::Permissions()));
    }

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one. The
    // file dialog functions capture local variables of their slot by reference, so one left in
    // place would refer to variables that are gone.
    void cleanup()
    {
        UserPrompt::setFactory(nullptr);
        XADBHelper::setFileDialogFunction({});
    }

    // Starts with no settings and no documents folder, so the opening has to create the folder,
    // the file, the layout and the settings by itself.
    void firstStartWritesDefaultsAndCreatesDefaultFile()
    {
        // The connection is closed before its file is deleted, so the opening below cannot go on
        // using the old one.
        TestDatabase::closeMaster();
        QSettings().clear();
        QDir(XADBHelper::documentsPath()).removeRecursively();

        {
            // A new database is laid out, not upgraded: the user hears of no upgrade.
            LogCapture log;
            QVERIFY(DBHandler().createAndOpenMasterDBConnection());
            QVERIFY2(!log.contains(QStringLiteral("UPGRADING")), qPrintable(log.lines.join('\n')));
        }

        const QString defaultPath = XADBHelper::defaultDatabaseFilePath(false);
        QVERIFY(defaultPath.endsWith(QStringLiteral("/Documents/Plumdeck/plumdeck.pldb")));
        QVERIFY(QFile::exists(defaultPath));
        QSettings settings;
        // A local file is selection 0, and its path is stored both as the server address and as
        // the database name.
        QCOMPARE(settings.value("prefDBDatabaseSelection").toInt(), 0);
        QCOMPARE(settings.value("prefDBServerAddress").toString(), defaultPath);
        QCOMPARE(settings.value("prefDBDatabaseName").toString(), defaultPath);
        QCOMPARE(settings.value("prefDBLoginUser").toString(), QStringLiteral("ai1"));
        // A local file has no password: none is written, to the file or elsewhere.
        QVERIFY(!settings.contains("prefDBLoginPassword"));
        QCOMPARE(version(), QStringLiteral("7"));
        // Savepoint journals and sorts stay out of temporary files.
        QCOMPARE(TestDatabase::value("pragma temp_store").toInt(), 2);
        // The settings hold the database password: owner only.
        QCOMPARE(QFile::permissions(settings.fileName()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    // Opening succeeds although the file is missing, because the default database takes its place.
    // The setting must keep the missing path, and no empty file may appear there, which SQLite
    // would create if it were simply asked to open the path.
    void missingFileFallsBackToDefaultAndKeepsSetting()
    {
        const QString missing = TestEnvironment::home() + QStringLiteral("/nowhere/gone.pldb");
        QVERIFY(openFile(missing));
        QCOMPARE(TestDatabase::master().databaseName(), XADBHelper::defaultDatabaseFilePath(false));
        QCOMPARE(QSettings().value("prefDBDatabaseName").toString(), missing);
        QVERIFY(!QFile::exists(missing));
    }

    // With selection 5 no database can be opened. No dialog root is installed here, as at startup
    // before there is a window, so the handler has nobody to ask and must return false at once.
    void failedOpeningAtStartupShowsNoDialog()
    {
        QSettings settings;
        settings.setValue("prefDBDatabaseSelection", 5);
        settings.sync();
        TestDatabase::closeMaster();
        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());
        // The false argument fetches the connection without opening it; the default would try to
        // open it and spoil the check.
        QVERIFY(!QSqlDatabase::database(QStringLiteral("MASTER"), false).isOpen());
    }

    // Follows the loop of prompt, file dialog and new attempt. The first prompt is answered with
    // Create, whose file dialog is cancelled, so the handler asks again; the second is answered
    // with Select, whose dialog returns the good file, and the opening succeeds. That makes two
    // prompts and two file dialogs.
    void failedOpeningAsksUntilAFileIsSelected()
    {
        // Makes a valid file first and keeps its path. The settings are then spoiled by selection
        // 5, so that only the file dialog can lead back to it.
        const QString good = TestDatabase::openFreshSQLite(QStringLiteral("selected"));
        QVERIFY(!good.isEmpty());
        QSettings settings;
        settings.setValue("prefDBDatabaseSelection", 5);
        settings.sync();

        FakeDialogRoot root;
        root.install();
        // "Create..." then cancelled, then "Select..." with a good file.
        root.answers = { 2, 1 };
        int dialogs = 0;
        XADBHelper::setFileDialogFunction([&](bool save, QWidget *, const QString &, const QString &, const QString &filter) {
            ++dialogs;
            // QCOMPARE leaves its function with a plain return when it fails, which does not
            // compile in a function that returns a QString. The inner lambda returns nothing and
            // so gives it a place to stand.
            [&] { QCOMPARE(filter, QStringLiteral("Plumdeck Database Files (*.pldb)")); }();
            return save ? QString() : good;
        });
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(root.shown.size(), 2);
        QCOMPARE(dialogs, 2);
        QCOMPARE(root.shown[0].title, QStringLiteral("Database Not Accessible"));
        QCOMPARE(root.shown[0].info, QStringLiteral("Create..."));
        QCOMPARE(root.shown[0].cancel, QStringLiteral("Quit"));
        QCOMPARE(root.shown[0].confirm, QStringLiteral("Select..."));
        // Selecting a file also puts the selection back from 5 to 0, or the next start would fail
        // again.
        QCOMPARE(QSettings().value("prefDBDatabaseSelection").toInt(), 0);
        QCOMPARE(TestDatabase::master().databaseName(), good);
    }

    // Answer 0 is the Quit button. The handler must return false after this one prompt and not ask
    // again.
    void quitEndsTheAttempts()
    {
        QSettings settings;
        settings.setValue("prefDBDatabaseSelection", 5);
        settings.sync();
        FakeDialogRoot root;
        root.install();
        root.answers = { 0 };
        QVERIFY(!DBHandler().createAndOpenMasterDBConnection());
        QCOMPARE(root.shown.size(), 1);
    }

    // SQLite opens a file without reading it, so a text file is only found out by the first
    // statement. The size check shows that no layout was written over the content.
    void fileThatIsNoDatabaseIsAFailedOpening()
    {
        const QString path = TestEnvironment::home() + QStringLiteral("/Documents/garbage.pldb");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        QVERIFY(!openFile(path));
        QCOMPARE(QFile(path).size(), qint64(4096));
    }

    // A library that can be read but not written opens with its tasks and says why nothing can be
    // saved; a newer program's or a damaged library is not written to at all, not even upgraded.
    void limitedLibraryOpensReadOnlyAndSaysWhy_data()
    {
        // The value of limit selects the preparation in the test and is part of the library's
        // folder name; told is a piece of the text the user must see.
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("tasksRead");
        QTest::newRow("file read-only") << "file" << "the file or its folder is read-only" << 3000;
        QTest::newRow("folder read-only") << "folder" << "the file or its folder is read-only" << 3000;
        QTest::newRow("newer version") << "newer" << "newer version of Plumdeck (database version 9; this version knows version 7)" << 3000;
        // The count of -1 skips the check of the number of tasks, because a count over the damaged
        // table may fail or come out short.
        QTest::newRow("damaged page") << "damaged" << "is damaged. Plumdeck shows what it can still read" << -1;
    }

    // Each row prepares a library of 3000 tasks, limits it in one way and opens it. The opening
    // must succeed with exactly one prompt, let the tasks be read, refuse a write and leave the
    // file byte for byte as it was.
    void limitedLibraryOpensReadOnlyAndSaysWhy()
    {
        QFETCH(QString, limit);
        QFETCH(QString, told);
        QFETCH(int, tasksRead);
        const QString path = makeLibrary(QStringLiteral("limited-") + limit);
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).absolutePath();
        if (limit == QLatin1String("newer")) {
            QVERIFY(openFile(path));
            // Version 9 is above the 7 this program knows. The dropped index is one that a normal
            // opening adds again, so an opening that still wrote to the file would show in the
            // hash.
            QVERIFY(TestDatabase::run("update aiconfig set value='9' where ckey='database.tables.version'"));
            QVERIFY(TestDatabase::run("drop index aiitems_super_uid"));
            TestDatabase::closeMaster();
        } else if (limit == QLatin1String("damaged")) {
            QVERIFY(damageTaskPage(path));
        }
        // The hash is taken after the preparation and before the limits on access. Those change
        // permissions and attributes but not the content, so they do not disturb the comparison.
        const QByteArray before = fileHash(path);
        if (limit == QLatin1String("file"))
            QVERIFY(ReadOnlyFile::makeReadOnly(path));
        if (limit == QLatin1String("folder"))
            setFolderWritable(folder, false);
        // The guard also runs when a check fails and leaves the test early. Without it a read-only
        // folder would remain, and the next run could not remove it in makeLibrary().
        const auto writable = qScopeGuard([&] {
            TestDatabase::closeMaster();
            ReadOnlyFile::makeWritable(path);
            setFolderWritable(folder, true);
        });

        FakeDialogRoot root;
        root.install();
        QVERIFY(openFile(path));
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown[0].title, QStringLiteral("Database Opened Read-Only"));
        QVERIFY2(root.shown[0].informativeText.contains(told), qPrintable(root.shown[0].informativeText));
        // The prompt must name the library, written the way the platform writes paths.
        QVERIFY(root.shown[0].informativeText.contains(QDir::toNativeSeparators(path)));
        // The tasks are there to read.
        QCOMPARE(TestDatabase::count("aiprojects", "uid='GLOBAL INBOX'"), 1);
        if (tasksRead >= 0)
            QCOMPARE(TestDatabase::count("aiitems"), tasksRead);
        // A write is refused, and nothing of the file changed, the layout version included.
        QVERIFY(!XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('new', 'New')", "INSERT", "aiitems", "new"));
        // The master is closed before hashing, so anything it might still write on closing is part
        // of the comparison.
        TestDatabase::closeMaster();
        QCOMPARE(fileHash(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));

        // Opened again in the same run, it is not told again.
        QVERIFY(openFile(path));
        QCOMPARE(root.shown.size(), 1);
    }

    // The read through for damage is left out only for a file as a clean close left it: a change
    // since (damage included), a journal beside it or another file is read through again.
    void fileLeftUnchangedIsNotReadThrough_data()
    {
        // The value of since names what happened to the file or its record between the close and
        // the next opening; readThrough says whether the opening must then check the whole file.
        QTest::addColumn<QString>("since");
        QTest::addColumn<bool>("readThrough");
        QTest::newRow("unchanged") << "" << false;
        QTest::newRow("damaged since") << "damaged" << true;
        QTest::newRow("journal beside it") << "journal" << true;
        QTest::newRow("another file left") << "other" << true;
    }

    void fileLeftUnchangedIsNotReadThrough()
    {
        QFETCH(QString, since);
        QFETCH(bool, readThrough);
        const QString path = makeLibrary(QStringLiteral("left"));
        QVERIFY(!path.isEmpty());
        QVERIFY(openFile(path));
        // The connection is fetched without opening it, because rememberFileAsLeft() is to record
        // the file as this session has it.
        QSqlDatabase master = QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), false);
        // Here the record names another path, as if a different library had been closed last. It
        // must not spare this file its check.
        if (since == QLatin1String("other"))
            QSettings().setValue("databaseFileAsLeft", QStringList { "/elsewhere/library.pldb", "1", "1" });
        else
            DBHandler::rememberFileAsLeft(master);
        // The record is made while the connection is still open, and only then is the file closed,
        // in the order of the program's own close.
        TestDatabase::closeMaster();
        // Past the file system's clock step, so the damage gets a time of its own.
        QTest::qSleep(50);
        if (since == QLatin1String("damaged"))
            QVERIFY(damageTaskPage(path));
        QFile journal(path + QStringLiteral("-journal"));
        // Opening for writing creates the journal as an empty file. Its mere presence has to be
        // enough for the check to run.
        if (since == QLatin1String("journal"))
            QVERIFY(journal.open(QIODevice::WriteOnly));
        // The record in the settings and the journal would otherwise influence the openings of
        // later tests.
        const auto cleanUp = qScopeGuard([&] {
            TestDatabase::closeMaster();
            QFile::remove(path + QStringLiteral("-journal"));
            QSettings().remove("databaseFileAsLeft");
        });
        FakeDialogRoot root;
        root.install();
        // The counter runs on over all openings of the process, so only its difference across this
        // one opening means anything.
        const int checks = DBHandler::fileChecks();
        QVERIFY(openFile(path));
        QCOMPARE(DBHandler::fileChecks() - checks, readThrough ? 1 : 0);
        if (since == QLatin1String("damaged")) {
            QCOMPARE(root.shown.size(), 1);
            QVERIFY(root.shown[0].informativeText.contains("is damaged"));
        }
    }

    // A damaged library opened read-only and closed cleanly is still damaged at the next start: it
    // is read through again and stays read-only.
    void damagedLibraryLeftByACloseIsReadThroughAgain()
    {
        // The damage is there before the first opening, so that opening finds it, tells it and
        // goes read-only. Only then is the file recorded as left by a close. If that record
        // counted as a good one, the next start would skip the check and open the damaged library
        // for writing.
        const QString path = makeLibrary(QStringLiteral("damaged-left"));
        QVERIFY(!path.isEmpty());
        QVERIFY(damageTaskPage(path));
        const auto cleanUp = qScopeGuard([&] {
            TestDatabase::closeMaster();
            QSettings().remove("databaseFileAsLeft");
        });
        FakeDialogRoot root;
        root.install();
        QVERIFY(openFile(path));
        QCOMPARE(root.shown.size(), 1);
        // As the program's clean close does.
        DBHandler::rememberFileAsLeft(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), false));
        TestDatabase::closeMaster();
        const QByteArray before = fileHash(path);

        const int checks = DBHandler::fileChecks();
        QVERIFY(openFile(path));
        // One more check shows that the damage was looked for again. The refused write and the
        // equal hash below show that this second opening is read-only too.
        QCOMPARE(DBHandler::fileChecks() - checks, 1);
        QVERIFY(!XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('new', 'New')", "INSERT", "aiitems", "new"));
        TestDatabase::closeMaster();
        QCOMPARE(fileHash(path), before);
    }

    // A library that cannot be opened is explained by what is wrong with it, and left as it is.
    void unopenableLibrarySaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("locked by another program") << "locked" << "is locked by another program";
        QTest::newRow("not a database") << "garbage" << "is damaged or is not a Plumdeck database";
        QTest::newRow("truncated") << "truncated" << "is damaged or is not a Plumdeck database";
    }

    // Opens a library spoiled in one of three ways and answers the prompt with Quit. The opening
    // must fail with one prompt that gives the cause and the path, and both the file and the
    // setting that names it must stay as they are.
    void unopenableLibrarySaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString path = makeLibrary(QStringLiteral("unopenable-") + kind);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        if (kind == QLatin1String("garbage")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
            file.close();
        } else if (kind == QLatin1String("truncated")) {
            // The cut leaves the SQLite header at the start in place, so the file still looks like
            // a database but lacks pages the header counts.
            QVERIFY(file.resize(file.size() / 2));
        }
        // Another program in the middle of writing the file holds it locked.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("OTHER"));
        // The order matters: close, then give up the handle by assigning an empty one, then remove
        // the connection, which must have no handle left. The guard runs for all three kinds,
        // since the connection is added for each of them.
        const auto otherGone = qScopeGuard([&] {
            other.close();
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
        });
        if (kind == QLatin1String("locked")) {
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery q(other);
            // The transaction belongs to the connection and not to the query, so the lock outlives
            // this block and holds until the guard closes the connection.
            QVERIFY(q.exec("begin exclusive"));
        }
        const QByteArray before = fileHash(path);

        FakeDialogRoot root;
        root.install();
        root.answers = { 0 };
        QVERIFY(!openFile(path));
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown[0].title, QStringLiteral("Database Not Accessible"));
        QVERIFY2(root.shown[0].informativeText.contains(told), qPrintable(root.shown[0].informativeText));
        QVERIFY(root.shown[0].informativeText.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(fileHash(path), before);
        QCOMPARE(QSettings().value("prefDBDatabaseName").toString(), path);
    }

    // Compares a new database with SchemaDefinition: tables in order of creation, columns by name
    // and order, the number of indexes, the version and the three fixed projects.
    void freshLayoutHasEveryTableIndexAndFixedRow()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        QStringList tables;
        QSqlQuery query(TestDatabase::master());
        // SQLite makes sqlite_sequence itself for autoincrement columns, so it is not part of the
        // declared layout. Ordering by rowid gives the order in which the tables were created.
        QVERIFY(query.exec("select name from sqlite_master where type='table' and name <> 'sqlite_sequence' order by rowid"));
        while (query.next())
            tables << query.value(0).toString();
        QStringList expected;
        for (const TableDefinition &t : SchemaDefinition::tables())
            expected << t.name;
        QCOMPARE(tables, expected);
        for (const TableDefinition &t : SchemaDefinition::tables())
            QCOMPARE(columnsOf(t.name), declaredColumns(t.name));
        // The layout's 57 indexes, plus the nine the task views and the library's order add after
        // every opening.
        QCOMPARE(TestDatabase::count("sqlite_master", "type='index' and name not like 'sqlite_autoindex%'"), 66);
        for (const char *added : { "aiitems_super_uid", "aiitems_repeat_super_uid", "aiitems_repeat_dt", "aiitemsorting_itemuid",
                                   "aiitems_start_dt", "aiitems_end_dt", "aiitems_repeat", "aiitemsorting_item_list",
                                   "aiitemsorting_list_nocase" })
            QCOMPARE(TestDatabase::count("sqlite_master", "type='index' and name=?", { QString::fromLatin1(added) }), 1);
        QCOMPARE(version(), QStringLiteral("7"));

        QCOMPARE(TestDatabase::value("select uid from aiprojects where id=-1").toString(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(TestDatabase::value("select name from aiprojects where id=-1").toString(), QStringLiteral("Inbox"));
        QCOMPARE(TestDatabase::value("select viewsettings from aiprojects where id=-1").toString(), QStringLiteral("2491"));
        QCOMPARE(TestDatabase::value("select uid from aiprojects where id=65534").toString(), QStringLiteral("GLOBAL COMPLETED"));
        QCOMPARE(TestDatabase::value("select uid from aiprojects where id=65535").toString(), QStringLiteral("GLOBAL DELETED"));
        QCOMPARE(TestDatabase::value("select defaults_behaviour from aiprojects where id=65535").toInt(), 0);
        QCOMPARE(TestDatabase::count("aiprojects"), 3);

        // Autoincrement goes on from the largest id ever used in the table. With 65535 taken by a
        // fixed row, the first project of the user gets 65536, so it cannot meet the ids of the
        // fixed rows.
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiprojects (uid, name) values (?, ?)", { "p1", "New" }));
        QVERIFY(TestDatabase::value("select id from aiprojects where uid='p1'").toInt() > 65535);
    }

    // Calls the preload four times in effect, counting the one on opening: with all rows there,
    // with one renamed and one deleted, and with none left. Missing rows come back, while a row
    // that exists keeps its changed name.
    void fixedRowsAreInsertedOnlyWhenMissing()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        DBHandler handler;
        QVERIFY(handler.preloadTablesOnConnection(TestDatabase::master()));
        QCOMPARE(TestDatabase::count("aiprojects"), 3);
        QVERIFY(XADBHelper::runSQLNoLog("update aiprojects set name='Renamed' where id=-1"));
        QVERIFY(XADBHelper::runSQLNoLog("delete from aiprojects where id=65534"));
        QVERIFY(handler.preloadTablesOnConnection(TestDatabase::master()));
        QCOMPARE(TestDatabase::count("aiprojects"), 3);
        QCOMPARE(TestDatabase::value("select name from aiprojects where id=-1").toString(), QStringLiteral("Renamed"));
        QVERIFY(XADBHelper::runSQLNoLog("delete from aiprojects"));
        QVERIFY(handler.preloadTablesOnConnection(TestDatabase::master()));
        QCOMPARE(TestDatabase::value("select group_concat(id) from (select id from aiprojects order by id)").toString(),
                 QStringLiteral("-1,65534,65535"));
    }

    // A layout must never be created over a library in use. The task inserted first shows that the
    // failed attempt left the rows alone.
    void layoutCreationOnExistingLayoutKeepsRows()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitems (uid, name) values ('keep', 'Keep me')"));
        // aiconfig exists already, so the creation fails and changes nothing.
        QVERIFY(!DBHandler().createSQLiteTablesOnConnection(TestDatabase::master()));
        QCOMPARE(TestDatabase::count("aiitems", "uid='keep'"), 1);
        QCOMPARE(version(), QStringLiteral("7"));
    }

    // Between the two creations the Inbox row is deleted and the file closed, so the second call
    // meets a file that already has its layout. It must report success without disturbing it.
    void newDatabaseFileGetsLayoutOnce()
    {
        const QString path = TestEnvironment::home() + QStringLiteral("/Documents/created.pldb");
        QFile::remove(path);
        PreferencesDBHandlerLocal local;
        QVERIFY(local.createDatabaseWithPath(path));
        QVERIFY(openFile(path));
        QCOMPARE(version(), QStringLiteral("7"));
        QVERIFY(XADBHelper::runSQLNoLog("delete from aiprojects where id=-1"));
        TestDatabase::closeMaster();
        QVERIFY(local.createDatabaseWithPath(path));
        QVERIFY(openFile(path));
        // The second creation found the layout and ran nothing; the opening restores fixed rows.
        QCOMPARE(TestDatabase::count("aiprojects"), 3);
        // SQLite creates a missing file but not a missing folder, so this creation has to fail.
        QVERIFY(!local.createDatabaseWithPath(TestEnvironment::home() + QStringLiteral("/no/such/folder/x.pldb")));
    }

    // The dialog function captures answer by reference, so changing the variable changes the path
    // the same function returns: first one that cannot be created, then a good one.
    void createDatabaseFileStoresSettingsOnlyOnSuccess()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        const QString before = QSettings().value("prefDBDatabaseName").toString();
        QString answer = TestEnvironment::home() + QStringLiteral("/no/such/folder/x.pldb");
        XADBHelper::setFileDialogFunction([&](bool, QWidget *, const QString &, const QString &, const QString &) { return answer; });
        QCOMPARE(XADBHelper::createDatabaseFile(nullptr), QString());
        QCOMPARE(QSettings().value("prefDBDatabaseName").toString(), before);

        answer = TestEnvironment::home() + QStringLiteral("/Documents/made.pldb");
        QFile::remove(answer);
        QCOMPARE(XADBHelper::createDatabaseFile(nullptr), answer);
        QSettings settings;
        QCOMPARE(settings.value("prefDBDatabaseName").toString(), answer);
        QCOMPARE(settings.value("prefDBDatabaseSelection").toInt(), 0);
        // The login user is empty after this way of creating a file, while a first start stores
        // "ai1".
        QCOMPARE(settings.value("prefDBLoginUser").toString(), QString());
    }

    // Takes a version-one file through all steps to version 7 in one opening, checks the added
    // columns and tables and the repaired values, and then opens it again to see that a finished
    // upgrade is not repeated.
    void upgradeFromVersionOne()
    {
        // The duration of t3 is 2000000 days * 1440 = 2880000000 minutes, which is beyond a 32-bit
        // integer as well as the nine digits of the column.
        const QString path = makeVersionOneFile(
            QStringLiteral("v1"), { "insert into aiitems (uid, name, duration) values ('t3', 'Overflow', '2000000:0:0')" });
        {
            LogCapture log;
            QVERIFY(openFile(path));
            QVERIFY(log.contains(QStringLiteral("UPGRADING DATABASE to V2 - PLEASE WAIT")));
            QVERIFY(log.contains(QStringLiteral("UPGRADING DATABASE to V7 - PLEASE WAIT")));
        }
        QCOMPARE(version(), QStringLiteral("7"));
        // Only the presence of each column is checked here, not the order: SQLite appends a column
        // added to an existing table, so an upgraded table may be ordered differently from a new
        // one.
        for (const char *table : { "aiprojects", "aicontexts", "aiitems", "aiitemprogress", "aiattachments", "aiitemcontext", "aiprojectcontext" }) {
            QStringList missing;
            for (const QString &column : declaredColumns(QString::fromLatin1(table))) {
                if (!columnsOf(QString::fromLatin1(table)).contains(column))
                    missing << column;
            }
            QVERIFY2(missing.isEmpty(), qPrintable(QString::fromLatin1(table) + QStringLiteral(": ") + missing.join(',')));
        }
        for (const TableDefinition &t : SchemaDefinition::tables())
            QVERIFY2(DBHandler().checkTableExists(TestDatabase::master(), t.name), qPrintable(t.name));
        QVERIFY(columnsOf("aiitemsorting").contains("AITYPE"));
        QVERIFY(columnsOf("aikanbanstreams").contains("ASSOC_TYPE"));

        // 10:00 at +0200 is 08:00 in UTC. The start date had no offset, so its time stays and is
        // only marked as UTC, and a text that is no date is left untouched.
        QCOMPARE(TestDatabase::value("select review_dt from aiitems where uid='t1'").toString(), QStringLiteral("2013-05-01 08:00:00 +0000"));
        QCOMPARE(TestDatabase::value("select start_dt from aiitems where uid='t1'").toString(), QStringLiteral("2013-05-01 10:00:00 +0000"));
        QCOMPARE(TestDatabase::value("select end_dt from aiitems where uid='t1'").toString(), QStringLiteral("not a date"));
        // 1:2:30 is 1 * 1440 + 2 * 60 + 30 = 1590 minutes.
        QCOMPARE(TestDatabase::value("select duration from aiitems where uid='t1'").toInt(), 1590);
        // An offset with minutes keeps them.
        QCOMPARE(TestDatabase::value("select review_dt from aiitems where uid='t2'").toString(), QStringLiteral("2013-05-01 08:05:00 +0000"));
        QCOMPARE(TestDatabase::value("select duration from aiitems where uid='t2'").toInt(), 45);
        // More minutes than the column holds: no duration.
        QVERIFY(TestDatabase::value("select duration from aiitems where uid='t3'").isNull());

        // A second opening changes nothing and announces no upgrade.
        LogCapture log;
        QVERIFY(openFile(path));
        QVERIFY2(!log.contains(QStringLiteral("UPGRADING")), qPrintable(log.lines.join('\n')));
        QCOMPARE(version(), QStringLiteral("7"));
        QCOMPARE(TestDatabase::value("select review_dt from aiitems where uid='t1'").toString(), QStringLiteral("2013-05-01 08:00:00 +0000"));
    }

    // An upgrade step that fails must be undone as a whole, while the library still opens at its
    // old version with one prompt. The next opening then tries the step again.
    void failedUpgradeStepKeepsVersionAndOpens()
    {
        // The date repair runs into a unique index: version 2 cannot finish.
        const QString path = makeVersionOneFile(QStringLiteral("v1broken"),
                                                { "insert into aiitems (uid, name, review_dt) values ('t3', 'UTC', '2013-05-01 08:00:00 +0000')",
                                                  "create unique index refuse_review on aiitems(review_dt)" });
        // The date of t1, 10:00 at +0200, is repaired to 08:00 in UTC. That is the very text t3
        // already holds, and the unique index refuses the second one.
        FakeDialogRoot told;
        told.install();
        QVERIFY(openFile(path));
        told.uninstall();
        QCOMPARE(told.shown.size(), 1);
        QCOMPARE(version(), QStringLiteral("1"));
        // The whole step went back, its added columns too.
        QVERIFY(!columnsOf("aiprojects").contains("task_protectionlevel"));
        // The date has its old offset back, and together with the missing column this shows that
        // both the data and the table changes of the step were rolled back.
        QCOMPARE(TestDatabase::value("select review_dt from aiitems where uid='t1'").toString(), QStringLiteral("2013-05-01 10:00:00 +0200"));
        QCOMPARE(TestDatabase::count("aiitems"), 3);

        // Without the obstacle the next opening finishes the upgrade.
        QVERIFY(TestDatabase::run("update aiitems set review_dt=null where uid='t3'"));
        QVERIFY(openFile(path));
        QCOMPARE(version(), QStringLiteral("7"));
        QVERIFY(columnsOf("aiprojects").contains("task_protectionlevel"));
        QCOMPARE(TestDatabase::value("select review_dt from aiitems where uid='t1'").toString(), QStringLiteral("2013-05-01 08:00:00 +0000"));
    }

    // UpgradeFixture supplies the rows and also runs them; the test below only gives each row a
    // fresh database to work on.
    void upgradeTable_data() { UpgradeFixture::addRows(); }

    void upgradeTable()
    {
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("upgrade")).isEmpty());
        UpgradeFixture::run();
    }

    // Poses as a version 5 library by replacing the streams table with its four early columns,
    // dropping the sorting table and setting the version back. fixupDB() is called on the open
    // connection directly, without a new opening.
    void upgradeFromVersionFiveAddsStreamColumns()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(XADBHelper::runSQLNoLog("drop table aikanbanstreams"));
        QVERIFY(XADBHelper::runSQLNoLog("drop table aikanbanstreamsorting"));
        QVERIFY(XADBHelper::runSQLNoLog("create table aikanbanstreams(id integer not null primary key autoincrement, uid varchar(200), super_uid varchar(200), name varchar(255))"));
        QVERIFY(XADBHelper::runSQLNoLog("update aiconfig set value='5' where ckey='database.tables.version'"));
        QVERIFY(DBHandler().fixupDB(db));
        QCOMPARE(version(), QStringLiteral("7"));
        // The first four columns are id, uid, super_uid and name, so mid(4) leaves just the ones
        // the upgrade added, in the order it added them.
        QCOMPARE(columnsOf("aikanbanstreams").mid(4), QStringList({ "ASSOC_TYPE", "ASSOC_TARGET", "colorder" }));
        QVERIFY(DBHandler().checkTableExists(db, "aikanbanstreamsorting"));
    }

    // A version above 7 is no error for fixupDB(): it returns true and leaves the number alone.
    // Writing 7 over the 9 would make the newer program run its upgrades again on a file that
    // already has them.
    void newerVersionIsNotStampedDown()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        QVERIFY(XADBHelper::runSQLNoLog("update aiconfig set value='9' where ckey='database.tables.version'"));
        QVERIFY(DBHandler().fixupDB(TestDatabase::master()));
        QCOMPARE(version(), QStringLiteral("9"));
    }

    void configValues()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        DBHandler handler;
        QSqlDatabase db = TestDatabase::master();
        // A key that was never set reads as an empty string. setConfigValue() returns the value it
        // replaces, so the first call below gives an empty string and the second gives the first
        // value; the apostrophe shows that values are not cut or misread as SQL.
        QCOMPARE(handler.getConfigValue(db, "no.such.key"), QString());
        QCOMPARE(handler.setConfigValue(db, "it's", "a.key"), QStringLiteral(""));
        QCOMPARE(handler.setConfigValue(db, "second", "a.key"), QStringLiteral("it's"));
        QCOMPARE(handler.getConfigValue(db, "a.key"), QStringLiteral("second"));
        QVERIFY(handler.columnExists(db, "aiitems", "repeat_dt"));
        // SQLite ignores case in table and column names, and both lookups have to do the same, or
        // an upgrade would try to add a column that is there under another spelling.
        QVERIFY(handler.columnExists(db, "aiitems", "REPEAT_DT"));
        QVERIFY(handler.checkTableExists(db, "AIITEMS"));
        // A name that contains SQL must count as a name that does not exist. The table is looked
        // up again afterwards to show that the text was not run as a statement.
        QVERIFY(!handler.columnExists(db, "aiitems); drop table aiitems; --", "id"));
        QVERIFY(handler.checkTableExists(db, "aiitems"));
        // Joined unescaped into a condition, this name would make it true for every row and report
        // a table that does not exist.
        QVERIFY(!handler.checkTableExists(db, "x' or '1'='1"));
    }

    // Puts something into each table concerned, so that an empty one afterwards means it was
    // cleared. The task's insert goes through the change log and thereby fills aisynclog as well.
    // The sorting row survives although its task is gone, and the version row stays, so the next
    // opening does not upgrade.
    void resetAllTablesLeavesFixedRowsAndKeptTables()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values ('i1', 'Task')", "INSERT", "aiitems", "i1"));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiprojects (uid, name) values ('p1', 'Project')"));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aisyncdispatch (action, tablename, uid) values ('INSERT', 'aiitems', 'i1')"));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aiitemsorting (uid, itemuid, sorting) values ('s1', 'i1', 1)"));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aisync (syncpartner, success) values ('phone', 'YES')"));

        QVERIFY(DBHandler().resetAllTables(TestDatabase::master()));
        QCOMPARE(TestDatabase::value("select group_concat(id) from (select id from aiprojects order by id)").toString(),
                 QStringLiteral("-1,65534,65535"));
        for (const char *table : { "aiitems", "aisynclog", "aisyncdispatch", "aisync" })
            QCOMPARE(TestDatabase::count(QString::fromLatin1(table)), 0);
        QCOMPARE(TestDatabase::count("aiitemsorting"), 1);
        QCOMPARE(version(), QStringLiteral("7"));
    }

    // The failing row renames the table away beforehand, so the deletion runs into an SQL error
    // and the other title must appear.
    void resetSyncWithPartner_data()
    {
        QTest::addColumn<bool>("breakTable");
        QTest::addColumn<QString>("title");
        QTest::newRow("deleted") << false << QStringLiteral("Application Sync Reset Completed");
        QTest::newRow("failed") << true << QStringLiteral("Application Sync Reset Failed");
    }

    void resetSyncWithPartner()
    {
        QFETCH(bool, breakTable);
        QFETCH(QString, title);
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        // The apostrophes would end a text literal early if the name were joined unescaped into
        // the statement.
        const QString partner = QStringLiteral("O'Neil's phone");
        QVERIFY(XADBHelper::runSQLNoLog("insert into aisync (syncpartner, success) values (?, 'YES')", { partner }));
        QVERIFY(XADBHelper::runSQLNoLog("insert into aisync (syncpartner, success) values ('other', 'YES')"));
        if (breakTable)
            QVERIFY(XADBHelper::runSQLNoLog("alter table aisync rename to aisync_gone"));

        FakeDialogRoot root;
        root.install();
        root.answers = { 1 };
        QCOMPARE(DBHandler().resetSyncWithPartner(TestDatabase::master(), partner), !breakTable);
        QCOMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown[0].title, title);
        QCOMPARE(root.shown[0].confirm, QStringLiteral("Close"));
        // An empty cancel text means the prompt has only its Close button: it reports a result and
        // asks nothing.
        QCOMPARE(root.shown[0].cancel, QString());
        // In the failing case the table has been renamed, so there is nothing to count under its
        // old name.
        if (!breakTable) {
            QCOMPARE(TestDatabase::count("aisync"), 1);
            QCOMPARE(TestDatabase::count("aisync", "syncpartner='other'"), 1);
        }
    }

    // The program's connection gives its page cache back with the allocator's freed pages once the
    // program is quiet, and reads the same rows from the file after.
    void pageCacheGoesBackWithFreedMemory()
    {
        QVERIFY(!TestDatabase::openFreshSQLite().isEmpty());
        QSqlDatabase db = TestDatabase::master();
        QSqlQuery query(db);
        QVERIFY(query.exec("create table filler (x text)"));
        QVERIFY(query.exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 4000) "
                           "insert into filler select printf('%.1000d', i) from n"));
        // Reads every row, which brings the pages of the table into the connection's cache. The
        // query is local to the lambda and ends with it, so no open statement holds pages when the
        // cache is released. An error gives an empty string, which fails the comparison.
        const auto readAll = [&]() {
            QSqlQuery sum(db);
            return sum.exec("select sum(length(x)), count(*) from filler") && sum.next()
                ? sum.value(0).toString() + ' ' + sum.value(1).toString()
                : QString();
        };
        const QString whole = readAll();
        // 4000 rows of 1000 digits each are 4000000 characters.
        QCOMPARE(whole, QStringLiteral("4000000 4000"));
        // This counts the bytes handed out by glibc's allocator, not the memory of the process. It
        // drops only when the cache really frees its pages, not when the allocator returns blocks
        // that were free already.
        const size_t held = mallinfo2().uordblks;
        FreedMemory::releaseNow();
        // About 4 MB of pages were held; the rest of the process holds what it held.
        QVERIFY2(held - mallinfo2().uordblks > 3 * 1024 * 1024, qPrintable(QString::number(held - mallinfo2().uordblks)));
        // The second reading has to fetch the pages from the file again, which shows that the
        // connection still works after giving up its cache.
        QCOMPARE(readAll(), whole);
    }

    // Each apostrophe is doubled, and no quotes are put around the result, so the caller has to
    // supply them.
    void escapeSQLString()
    {
        QCOMPARE(DBHandler::escapeSQLString("O'Neil's"), QStringLiteral("O''Neil''s"));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included here, after the class, to be compiled with it.
PLUMDECK_TEST_MAIN(TestDBHandler)
#include "tst_dbhandler.moc"
