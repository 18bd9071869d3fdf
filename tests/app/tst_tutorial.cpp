/*
 * Creates the tutorial entries in a fresh SQLite database and checks the rows, the change log, the
 * sync queue and the messages shown to the user. Input is either the program's own resource for a
 * language or a small property list written by writePlist() from dict() pieces. Dialogs are
 * answered from a list set up before the command runs and recorded for the checks after it, and
 * URLs are caught in the same way. One object serves the whole run, so init() has to clear these
 * records before each test.
 */
#include "testenvironment.h"

#include "fakedialogroot.h"
#include "testdatabase.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlhelper.h"
#include "xatutorialentries.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestTutorial : public QObject
{
    Q_OBJECT

private:
    // Stands in for the QML root. A test fills answers before it runs the command: 1 closes the
    // message, 2 opens the support page. What was displayed is then read from shown.
    FakeDialogRoot m_dialogs;
    // Holds the property lists the tests write; the directory is deleted along with this object.
    QTemporaryDir m_folder;

    // Writes body as the one array of a property list and returns the path, or an empty string
    // when the file cannot be opened. The root is a parameter so that a test can give a wrong
    // element or version around otherwise good entries.
    QString writePlist(const QString &body, const QString &root = QStringLiteral("<plist version=\"1.0\">"))
    {
        // Static, so each call gets a name of its own, demo-1.plist, demo-2.plist and so on, and
        // no test reads the list of another.
        static int counter = 0;
        const QString path = m_folder.filePath(QStringLiteral("demo-%1.plist").arg(++counter));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The end tag must fit the root, or the file would fail as broken XML before its root is
        // looked at. Only roots starting with "<plist" and the element "other" are covered.
        const QString closing = root.startsWith(QLatin1String("<plist")) ? QStringLiteral("</plist>") : QStringLiteral("</other>");
        file.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + root + QStringLiteral("<array>") + body
                    + QStringLiteral("</array>") + closing)
                       .toUtf8());
        return path;
    }

    // Takes a list of pairs and not a map, so the keys keep their order in the file. Values are
    // escaped for XML, keys are written as they are. Both go in through one arg() call, so a "%1"
    // inside a key or value is not replaced again.
    static QString dict(const QList<QPair<QString, QString>> &pairs)
    {
        QString text = QStringLiteral("<dict>");
        for (const auto &pair : pairs)
            text += QStringLiteral("<key>%1</key><string>%2</string>").arg(pair.first, pair.second.toHtmlEscaped());
        return text + QStringLiteral("</dict>");
    }

    // The one arg() call fills both places: P-1 gives the uid 'P-1' and the name 'Project P-1'.
    // The uid goes into the SQL text as it stands, so it must not contain a quote.
    static QString projectInsert(const QString &uid)
    {
        return QStringLiteral("insert into aiprojects (uid, name, flagged) values ('%1', 'Project %1', 1)").arg(uid);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Set once for the whole run; the object stays the same, and only its records are cleared
        // between tests.
        XAQMLHelper::setRootObject(&m_dialogs);
        // Takes the place of opening a browser: the URL is noted and success is reported.
        XATutorialEntries::setOpenUrlFunction([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }

    void init()
    {
        // A new database for every test and every data row, so the counts start from known
        // contents and rows of an earlier run cannot make the entries look already created.
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("tutorial")).isEmpty());
        m_dialogs.shown.clear();
        m_dialogs.answers.clear();
        opened.clear();
    }

    // resourcePerLanguage() stores a language; without this the tests after it would load the
    // resource of its last row.
    void cleanup() { QSettings().remove(QStringLiteral("appLanguage")); }

    // Each language's resource creates the same desktop rows, with change log and sync queue.
    void resourcePerLanguage_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("firstTaskTitle");
        // The folder checks which path is chosen, the title that the contents behind that path are
        // in the same language.
        QTest::newRow("en") << 1 << "/en/" << "Double-Click the Task-Title to start Editing";
        QTest::newRow("de") << 2 << "/de/" << "Doppelklick auf den Aufgabentitel startet die Bearbeitung";
        QTest::newRow("fr") << 3 << "/fr/" << "Double-cliquez sur le titre d'une t\u00e2che pour le modifier";
    }

    void resourcePerLanguage()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, folder);
        QFETCH(QString, firstTaskTitle);
        QSettings().setValue(QStringLiteral("appLanguage"), appLanguage);
        QVERIFY(XATutorialEntries::resourcePath().contains(folder + QStringLiteral("Import/DemoDatabase.plist")));

        // Handed to create() so that the new rows are also queued; the dispatch count at the end
        // depends on it.
        XAPrivateCloudSyncController sync;
        const XATutorialEntries::Result result = XATutorialEntries::create(XATutorialEntries::resourcePath(), &sync);
        // Statuses are compared as int, so a failure prints the two numbers.
        QCOMPARE(int(result.status), int(XATutorialEntries::Status::Created));
        // Nothing left out: the command reports the run as created, not as partly stored.
        QCOMPARE(result.statementsStored, result.statementsRun);

        QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("uid like 'MDEMOPROJECT%'")), 2);
        QCOMPARE(TestDatabase::count(QStringLiteral("aicontexts"), QStringLiteral("uid like 'MDEMOCONTEXT%'")), 13);
        // The patterns are anchored at the start, so 'DEMO0%' does not count the uid beginning
        // with MDEMO, which the next line checks. Together they make 12 tasks.
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("uid like 'DEMO0%'")), 11);
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("uid like 'MDEMO%'")), 1);
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitemcontext"), QStringLiteral("uid like 'DEMOITEMCONTEXT%'")), 8);
        QCOMPARE(TestDatabase::count(QStringLiteral("aiattachments"), QStringLiteral("uid='DEMOITEMATTACHMENT001'")), 1);
        // No row for the mobile apps, and no assignment of a task that is not there.
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitemcontext"), QStringLiteral("uid like 'MDEMO%'")), 0);
        QCOMPARE(TestDatabase::count(QStringLiteral("aiattachments"), QStringLiteral("uid like 'MDEMO%'")), 0);
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitemcontext"),
                                     QStringLiteral("itemuid not in (select uid from aiitems)")), 0);

        QCOMPARE(TestDatabase::value(QStringLiteral("select name from aiitems where uid='DEMO001'")).toString(), firstTaskTitle);
        // Parent links must survive the import: here a task below a task, next a context below a
        // context.
        QCOMPARE(TestDatabase::value(QStringLiteral("select super_uid from aiitems where uid='DEMO006'")).toString(),
                 QStringLiteral("DEMO010"));
        QCOMPARE(TestDatabase::value(QStringLiteral("select super_uid from aicontexts where uid='MDEMOCONTEXT012'")).toString(),
                 QStringLiteral("MDEMOCONTEXT004"));
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("uid like 'DEMO%' and flagged=1")), 2);
        // With a leading % the pattern takes in both uid forms, hence 12, the 11 and the 1 from
        // above.
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("uid like '%DEMO%' and delegatedto='1'")), 12);
        QVERIFY(TestDatabase::value(QStringLiteral("select comment from aiitems where uid='DEMO003'")).toString().startsWith(
            QLatin1String("<p>")));

        // One change-log row per created row, all with one time, and each queued for the cloud.
        const int rows = 2 + 13 + 12 + 8 + 1;
        // The sum is 36: 2 projects, 13 contexts, 12 tasks, 8 context assignments and 1
        // attachment. A change to the resources has to change it together with the counts above.
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("changetype='INSERT'")), rows);
        // One distinct time means that the run takes its time stamp once and uses it for every
        // row, however long the inserts last.
        QCOMPARE(TestDatabase::value(QStringLiteral("select count(distinct dts) from aisynclog")).toInt(), 1);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch"), QStringLiteral("action='INSERT'")), rows);
    }

    // The command: created once, reported, the reload hook run once; a second time only the
    // notice that the entries exist (also with the projects in the trash).
    void commandRunsOncePerDatabase()
    {
        int reloads = 0;
        // Answer 1 closes the message, which is why no URL may have been opened below.
        m_dialogs.answers = { 1 };
        // No path is given, so the command uses its default resource. It returns true because
        // entries were made.
        QVERIFY(XATutorialEntries::runTutorialCommand(nullptr, [&reloads] { ++reloads; }));
        QCOMPARE(reloads, 1);
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown.first().text, QStringLiteral("Tutorial entries created"));
        QCOMPARE(m_dialogs.shown.first().info, QStringLiteral("Tutorial"));
        QCOMPARE(m_dialogs.shown.first().confirm, QStringLiteral("Close"));
        QVERIFY(opened.isEmpty());

        // Marks the projects as deleted but leaves their rows in the table. The second run must
        // still find them, or emptying the list into the trash would allow duplicates.
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiprojects set deleted_flag=1 where uid like 'MDEMOPROJECT%'")));
        // Taken before the second run, to show afterwards that it added no tasks.
        const int items = TestDatabase::count(QStringLiteral("aiitems"));
        // Cleared so that first() below is the message of the second run.
        m_dialogs.shown.clear();
        m_dialogs.answers = { 1 };
        QVERIFY(!XATutorialEntries::runTutorialCommand(nullptr, [&reloads] { ++reloads; }));
        QCOMPARE(reloads, 1);
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown.first().text, QStringLiteral("Tutorial entries already exist"));
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems")), items);
    }

    // Entries the database refuses are left out and the run goes on, but the result says how many
    // were made and that the rest failed; the list is reloaded for the ones that were made.
    void partlyStoredRunSaysSo()
    {
        // The trigger aborts the insert of P-2 only, so a refusal falls between two entries that
        // can be stored.
        QVERIFY(TestDatabase::run(QStringLiteral("create trigger refuse_p2 before insert on aiprojects when "
                                                 "new.uid='P-2' begin select raise(abort, 'refused'); end")));
        QString body;
        for (const QString uid : { QStringLiteral("P-1"), QStringLiteral("P-2"), QStringLiteral("P-3") })
            body += dict({ { "table", "aiprojects" }, { "uid", uid }, { "type", "insert" }, { "sql", projectInsert(uid) } });
        int reloads = 0;
        m_dialogs.answers = { 1 };
        // Still true, as two of the three entries were made; the return value tells that something
        // changed, and the message tells that it was incomplete.
        QVERIFY(XATutorialEntries::runTutorialCommand(nullptr, [&reloads] { ++reloads; }, writePlist(body)));
        QCOMPARE(reloads, 1);
        QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("uid in ('P-1', 'P-2', 'P-3')")), 2);
        QCOMPARE(m_dialogs.shown.size(), 1);
        QVERIFY2(m_dialogs.shown.first().text != QStringLiteral("Tutorial entries created"),
                 qPrintable(m_dialogs.shown.first().text));
        QVERIFY2(m_dialogs.shown.first().informativeText.contains(QStringLiteral("2 of 3")),
                 qPrintable(m_dialogs.shown.first().informativeText));
        QVERIFY(m_dialogs.shown.first().informativeText.contains(QStringLiteral("could not be stored")));
    }

    void tutorialButtonOpensSupportPage()
    {
        // The second button of the message leads to the support page.
        m_dialogs.answers = { 2 };
        // Also runs the command without a reload hook, which must be accepted even though entries
        // are created.
        QVERIFY(XATutorialEntries::runTutorialCommand(nullptr, nullptr));
        // Comparing whole lists also checks that the page was opened exactly once.
        QCOMPARE(opened, QList<QUrl> { XATutorialEntries::supportPageUrl() });
        QVERIFY(XATutorialEntries::supportPageUrl().isValid());
    }

    // A resource that cannot be read, is empty or is no property list is an error for the user,
    // never "created", and the view is not reloaded.
    void unreadableResourceIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("missing") << "missing" << int(XATutorialEntries::Status::Unreadable);
        QTest::newRow("empty") << "empty" << int(XATutorialEntries::Status::Empty);
        QTest::newRow("not XML") << "garbage" << int(XATutorialEntries::Status::NotParsable);
        QTest::newRow("wrong root") << "root" << int(XATutorialEntries::Status::WrongRoot);
        QTest::newRow("wrong version") << "version" << int(XATutorialEntries::Status::WrongVersion);
    }

    void unreadableResourceIsReported()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        // A complete entry that could run. In the two root cases nothing but the root is wrong, so
        // the count of 0 at the end shows that the root is checked before any SQL is run.
        const QString entry = dict({ { "table", "aiprojects" }, { "uid", "X-DEMOPROJECT" }, { "type", "insert" },
                                     { "sql", projectInsert(QStringLiteral("X-DEMOPROJECT")) } });
        QString path;
        if (kind == QLatin1String("missing")) {
            // Only a path; no file is made under this name.
            path = m_folder.filePath(QStringLiteral("nowhere.plist"));
        } else if (kind == QLatin1String("empty")) {
            path = m_folder.filePath(QStringLiteral("empty.plist"));
            // Opening for writing is enough to create the file, which stays at zero bytes.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("garbage")) {
            path = m_folder.filePath(QStringLiteral("garbage.plist"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The elements are never closed, so the XML ends too early.
            file.write("<plist><array><dict>");
        } else if (kind == QLatin1String("root")) {
            path = writePlist(entry, QStringLiteral("<other>"));
        } else {
            // Starts with "<plist", so writePlist() closes it properly and only the version number
            // is wrong.
            path = writePlist(entry, QStringLiteral("<plist version=\"2.0\">"));
        }

        // First the status from create() itself, then the command on the same file, which has to
        // turn every one of these statuses into an error message.
        QCOMPARE(int(XATutorialEntries::create(path, nullptr).status), status);
        int reloads = 0;
        m_dialogs.answers = { 1 };
        QVERIFY(!XATutorialEntries::runTutorialCommand(nullptr, [&reloads] { ++reloads; }, path));
        QCOMPARE(reloads, 0);
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_dialogs.shown.first().text, QStringLiteral("Error"));
        QVERIFY(!m_dialogs.shown.first().informativeText.isEmpty());
        // Covers both calls above: neither create() nor the command may have stored the row.
        QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("uid='X-DEMOPROJECT'")), 0);
    }

    // Which entries run, and which get a change-log row.
    void entryRules_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("logged");
        // An entry runs when it has a type and its target, if given, names this platform. It is
        // logged when it ran, its type is insert and it has a uid.
        QTest::newRow("no target") << "" << "insert" << "E-1" << true << true;
        QTest::newRow("desktop target") << "Windows, Mac" << "insert" << "E-1" << true << true;
        QTest::newRow("mobile target") << "iPhone, iPad" << "insert" << "E-1" << false << false;
        // The target is matched with its case, unlike the type in the next row, where INSERT
        // counts as insert.
        QTest::newRow("lower-case windows") << "windows" << "insert" << "E-1" << false << false;
        QTest::newRow("INSERT in capitals") << "" << "INSERT" << "E-1" << true << true;
        // Any other type still has its SQL run but leaves no change-log row; with no type at all
        // the entry is skipped.
        QTest::newRow("other type") << "" << "update" << "E-1" << true << false;
        QTest::newRow("no type") << "" << "" << "E-1" << false << false;
        QTest::newRow("no uid") << "" << "insert" << "" << true << false;
    }

    void entryRules()
    {
        QFETCH(QString, target);
        QFETCH(QString, type);
        QFETCH(QString, uid);
        QFETCH(bool, runs);
        QFETCH(bool, logged);
        // The SQL inserts E-ROW while the entry carries another uid. The project row therefore
        // shows that the statement ran, and the log is searched by the entry's own uid, which it
        // must use instead of anything taken from the SQL.
        QList<QPair<QString, QString>> pairs { { "table", "aiprojects" }, { "uid", uid }, { "type", type },
                                               { "sql", projectInsert(QStringLiteral("E-ROW")) } };
        // Without a target the key is left out entirely, not written with an empty value.
        if (!target.isEmpty())
            pairs.append({ QStringLiteral("target"), target });
        const QString path = writePlist(dict(pairs));
        XAPrivateCloudSyncController sync;
        // Created is also the status when the only entry was passed over, as in the mobile and
        // no-type rows; it says that the list was read, not that rows were made.
        QCOMPARE(int(XATutorialEntries::create(path, &sync).status), int(XATutorialEntries::Status::Created));
        QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("uid='E-ROW'")), runs ? 1 : 0);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("uid=?"), { uid }), logged ? 1 : 0);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisyncdispatch"), QStringLiteral("uid=?"), { uid }), logged ? 1 : 0);
    }

    // Pairs of elements: repeated keys keep the last value, unknown keys are passed over, a last
    // key without value stays unset, other elements outside arrays and dicts are ignored.
    void parsing()
    {
        // Two dicts in the first array and an empty one in the second make three entries. The
        // first dict repeats table, has the unknown key colour, an empty uid and a type without a
        // value.
        const QString text = QStringLiteral(
            "<plist version=\"1.0\"><string>ignored</string><array><string>ignored</string>"
            "<dict><key>table</key><string>first</string><key>table</key><string>aiitems</string>"
            "<key>colour</key><string>red</string><key>uid</key><string/><key>type</key></dict>"
            "<dict><key>sql</key><string>select 1 &lt; 2</string><key>target</key><string>Mac</string></dict>"
            "</array><array><dict/></array></plist>");
        QList<XATutorialEntries::Entry> entries;
        QCOMPARE(int(XATutorialEntries::parse(text, &entries)), int(XATutorialEntries::Status::Created));
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0).table, QStringLiteral("aiitems"));
        QCOMPARE(entries.at(0).uid, QString());
        QCOMPARE(entries.at(0).type, QString());
        // The &lt; of the XML arrives as "<", so SQL can be stored escaped and is run as written.
        QCOMPARE(entries.at(1).sql, QStringLiteral("select 1 < 2"));
        QCOMPARE(entries.at(1).target, QStringLiteral("Mac"));
        // A target of Mac alone is not this platform, while the empty third entry has no target
        // and so fits every platform.
        QVERIFY(!XATutorialEntries::isForThisPlatform(entries.at(1)));
        QVERIFY(XATutorialEntries::isForThisPlatform(entries.at(2)));

        // A plist without a version is accepted, and an empty array is a valid list with no
        // entries. The same list object is passed again to show that parse() drops the three old
        // entries.
        QCOMPARE(int(XATutorialEntries::parse(QStringLiteral("<plist><array/></plist>"), &entries)),
                 int(XATutorialEntries::Status::Created));
        QVERIFY(entries.isEmpty());
    }

    // A failing statement (a row that exists) does not stop the run.
    void failingStatementDoesNotStopTheRun()
    {
        // With this index the second insert of F-1 fails, which is the failure this test needs.
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("create unique index if not exists test_unique on aiprojects(uid)")));
        // The failing entry stands in the middle, so the row F-2 can only exist if the run went on
        // after it.
        const QString body = dict({ { "table", "aiprojects" }, { "uid", "F-1" }, { "type", "insert" },
                                    { "sql", QStringLiteral("insert into aiprojects (uid) values ('F-1')") } })
            + dict({ { "table", "aiprojects" }, { "uid", "F-1" }, { "type", "insert" },
                     { "sql", QStringLiteral("insert into aiprojects (uid) values ('F-1')") } })
            + dict({ { "table", "aiprojects" }, { "uid", "F-2" }, { "type", "insert" },
                     { "sql", QStringLiteral("insert into aiprojects (uid) values ('F-2')") } });
        QCOMPARE(int(XATutorialEntries::create(writePlist(body), nullptr).status), int(XATutorialEntries::Status::Created));
        // One F-1 from the first entry and F-2 from the third.
        QCOMPARE(TestDatabase::count(QStringLiteral("aiprojects"), QStringLiteral("uid in ('F-1', 'F-2')")), 2);
    }

public:
    // Filled by the function set in initTestCase() and emptied in init(), so it holds just the
    // URLs of the current test.
    QList<QUrl> opened;
};

PLUMDECK_TEST_MAIN(TestTutorial)
#include "tst_tutorial.moc"
