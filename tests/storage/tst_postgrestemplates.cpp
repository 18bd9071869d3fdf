/*
 * Carries a project between databases through a template file and checks the copy that lands on a
 * PostgreSQL server. The steps share TestDatabase's current database, so their order counts: build
 * the source, take its Snapshot, export to a file below m_folder, open the fresh database, import.
 * Copies are found by project name, because they get new uids. The two refusal tests compare
 * masterCounts() before and after instead.
 */
#include "actionmodel.h"
#include "dbhandler.h"
#include "templatefixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QUrl>

using namespace TemplateFixture;

// Template files read into (and written from) a real PostgreSQL server (started by scripts/test).
class TestPostgresTemplates : public QObject
{
    Q_OBJECT

    QString m_folder;

    // Row counts in a fixed order, so two calls compare as lists; interruptedImportLeavesNothing()
    // takes aiitems from index 1.
    static QList<int> masterCounts()
    {
        return { TestDatabase::count("aiprojects"), TestDatabase::count("aiitems"), TestDatabase::count("aisynclog"),
                 TestDatabase::count("aisyncdispatch") };
    }

    // The sample project on SQLite, written to a template file.
    bool sampleTemplate(const QString &path, Snapshot *source, bool withRefusedRow = false)
    {
        if (TestDatabase::openFreshSQLite("source").isEmpty() || !buildSample())
            return false;
        // Added before the export so that the file carries it. SQLite accepts the row; only the
        // server's trigger refuses it, by its name.
        if (withRefusedRow && !insertRow("aiitems", { { "uid", "tBoom" }, { "name", "boom" }, { "aiprojects_uid", "pTop" } }))
            return false;
        // Must happen here: the callers open another database next. A null source means that the
        // caller compares nothing.
        if (source)
            *source = snapshot("pTop");
        return DBHandler().exportProjectToTemplateFile(nullptr, "pTop", path);
    }

private slots:
    void initTestCase()
    {
        PLUMDECK_REQUIRE_POSTGRES();
        m_folder = TestEnvironment::home() + QStringLiteral("/templates");
        QDir().mkpath(m_folder);
    }

    // Also drops the appLanguage that includedTemplateIntoPostgres() stores.
    void init() { QSettings().clear(); }

    void importIntoPostgres()
    {
        const QString path = m_folder + "/to-postgres.pltb";
        Snapshot source;
        QVERIFY(sampleTemplate(path, &source));
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        const QString start = XAHelper::currentStoredDateTimeText();
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        const QString top = projectUIDNamed("Top");
        QVERIFY(!top.isEmpty());
        compareCopy(source, snapshot(top), QString(), start);
        // A failed check inside a helper returns from the helper only, so the test has to stop
        // itself here.
        QVERIFY(!QTest::currentTestFailed());
        // Counted before the second import, which would add its own entries to both tables.
        QCOMPARE(TestDatabase::count("aisynclog", "changetype='INSERT'"), 16);
        QCOMPARE(TestDatabase::count("aisyncdispatch", "action='INSERT'"), 16);
        for (const QString &table : tablesLeftOut())
            QVERIFY2(TestDatabase::count(table) == 0, qPrintable(table));

        // Twice: independent copies, no uid reused.
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), QUrl::fromLocalFile(path).toString()));
        QCOMPARE(TestDatabase::count("aiprojects", "name='Top'"), 2);
        // Two imports with 12 tasks each; a uid used twice would bring the distinct count below
        // 24.
        QCOMPARE(TestDatabase::value("select count(distinct uid) from aiitems").toInt(), 24);
    }

    void exportFromPostgresAndBack()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QVERIFY(buildSample());
        const Snapshot source = snapshot("pTop");
        QCOMPARE(source.tasks.size(), 13);
        const QString path = m_folder + "/from-postgres.pltb";
        QVERIFY(DBHandler().exportProjectToTemplateFile(nullptr, "pTop", path));
        const QString start = XAHelper::currentStoredDateTimeText();
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, "pOuter", path));
        // Original and copy now share one database and the name Top, so the original's uid is
        // excluded.
        const QStringList tops = XADBHelper::getStringListFromSQL("select uid from aiprojects where name='Top' and uid <> 'pTop'");
        QCOMPARE(tops.size(), 1);
        compareCopy(source, snapshot(tops.first()), "pOuter", start);
        QVERIFY(!QTest::currentTestFailed());
    }

    void interruptedImportLeavesNothing()
    {
        const QString path = m_folder + "/refused.pltb";
        QVERIFY(sampleTemplate(path, nullptr, true));
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QSqlQuery query(TestDatabase::master());
        // The exception fails the insert of that one row, so the import breaks on the server and
        // not while reading the file.
        QVERIFY(query.exec("create function refuse_boom() returns trigger as $$ begin if new.name = 'boom' then "
                           "raise exception 'refused'; end if; return new; end $$ language plpgsql"));
        QVERIFY(query.exec("create trigger refuse_boom before insert on aiitems for each row execute function refuse_boom()"));
        const QList<int> before = masterCounts();
        QVERIFY(!DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        QCOMPARE(masterCounts(), before);
        // No aborted transaction is left behind on the connection.
        QVERIFY(XADBHelper::runSQLWithChangeLog("insert into aiitems (uid, name) values (?, ?)", "INSERT", "aiitems", "after",
                                                { "after", "after" }));
        // Exactly the one row inserted above: that statement worked, and no row of the refused
        // import came in with it.
        QCOMPARE(TestDatabase::count("aiitems"), before.at(1) + 1);
    }

    void nonTemplateChangesNothing()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        const QString path = m_folder + "/empty.pltb";
        {
            // Opening for writing creates a file of zero bytes; the block closes it before the
            // import reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QList<int> before = masterCounts();
        QVERIFY(!DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        QCOMPARE(masterCounts(), before);
    }

    // Copied tasks with an empty type list as tasks, as on SQLite, and a type that is set stays:
    // the server pads the empty character(1) to a blank, which made each such task a header row.
    void importedTasksListAsTasks()
    {
        const QString path = m_folder + "/types.pltb";
        QVERIFY(sampleTemplate(path, nullptr));
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
        const QString top = projectUIDNamed("Top");
        QVERIFY(!top.isEmpty());
        ActionModel model(TestDatabase::master(), top, ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 0,
                          1, 1, QString(), QString(), 0, 2, 0, 7, -1, -1, 0, false);
        // Without this an empty model would leave little for the type check below to look at.
        QVERIFY(model.rowCount() > 3);
        QStringList typed;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString type = model.index(row, 1).data().toString();
            // A type padded to a blank is not empty, so such a task would add an entry like "name=
            // " and break the comparison below.
            if (!type.isEmpty())
                typed << model.index(row, 0).data().toString() + QLatin1Char('=') + type;
        }
        QCOMPARE(typed, QStringList { "Full task=X" });
    }

    void includedTemplateIntoPostgres()
    {
        QVERIFY(!TestDatabase::openFreshPostgres().isEmpty());
        QSettings().setValue("appLanguage", 2);
        QVERIFY(DBHandler().importProjectFromIncludedTemplateFile(nullptr, QString(), "Umzug_2013-08-23_10-35-50.pltb"));
        const QString top = projectUIDNamed("Umzug");
        QVERIFY(!top.isEmpty());
        QCOMPARE(ProjectListModel::getSubprojectUIDListForProjectUID(top).size(), 4);
        QCOMPARE(TestDatabase::count("aiitems", "task_type is null"), 0);
        // The umlaut has to survive the way from the file to the server for the bound name to
        // match.
        QCOMPARE(TestDatabase::count("aiitems", "name=? and duration=480", { QString::fromUtf8("Zimmer für Zimmer packen") }), 1);
    }
};

PLUMDECK_TEST_MAIN(TestPostgresTemplates)
#include "tst_postgrestemplates.moc"
