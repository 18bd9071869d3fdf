/*
 * Feeds links, quick actions, dropped file URLs and note HTML to XACustomSchemeHandler and
 * compares the results with what is expected. For links and quick actions a fake window takes the
 * handler's signals, logs them in order and swaps its model, which the handler reaches through a
 * provider function. The last test sends its links to a real MainWindowQMLIntegrated during and
 * after start-up instead. The tests share one SQLite database made by initTestCase(), and init()
 * puts the completion dates back before each test function and each data row.
 */
#include "actionitem.h"
#include "actionmodel.h"
#include "headlessmainwindow.h"
#include "mainwindowqmlintegrated.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xacustomschemehandler.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

// Stands in for the main window: shows a project by building its model, completes through the
// model, and records every request in order.
class FakeMainWindow : public QObject
{
public:
    // The handler and this window live in one thread, so these connections are direct: each lambda
    // has finished before the handler's emit returns. Nothing needs an event loop, and the log is
    // complete as soon as the handler's call comes back.
    explicit FakeMainWindow(XACustomSchemeHandler *handler)
    {
        // The handler gets a function and not a pointer because show() replaces the model; a
        // stored pointer would dangle after the first navigation. The lambda captures this, so it
        // may be called only while the window lives.
        handler->setModelProvider([this] { return m_model.get(); });
        connect(handler, &XACustomSchemeHandler::hideMyDayRequested, this, [this] { log << "hideMyDay"; });
        connect(handler, &XACustomSchemeHandler::goToInboxRequested, this, [this] {
            log << "inbox";
            show(QStringLiteral("GLOBAL INBOX"));
        });
        // The project's model is in place when this returns, so an index that the handler looks up
        // afterwards comes from the model that completeTaskRequested then uses.
        connect(handler, &XACustomSchemeHandler::goToProjectRequested, this, [this](const QString &uid) {
            log << "project:" + uid;
            show(uid);
        });
        // Logs without inserting a row. The tests with the fake window therefore leave aiitems at
        // three rows, and the start-up test can begin its inbox count at 0.
        connect(handler, &XACustomSchemeHandler::addNewTaskRequested, this, [this] { log << "addTask"; });
        // The index must belong to the current m_model, as it is resolved there. The uid is read
        // and logged first, then the task is really completed in the database, which urls() checks
        // through completedOf().
        connect(handler, &XACustomSchemeHandler::completeTaskRequested, this, [this](const QModelIndex &index) {
            const QString uid = m_model->itemForIndex(index)->data(ActionModel::getColumnForFieldName("uid")).toString();
            log << "complete:" + uid;
            m_model->completeItem(uid, QString());
        });
        connect(handler, &XACustomSchemeHandler::reloadRemindersRequested, this, [this] { log << "reminders"; });
        connect(handler, &XACustomSchemeHandler::goToReviewTodayRequested, this, [this] { log << "today"; });
        connect(handler, &XACustomSchemeHandler::goToReviewThisWeekRequested, this, [this] { log << "week"; });
        connect(handler, &XACustomSchemeHandler::goToReviewOverdueRequested, this, [this] { log << "overdue"; });
        // Gives the handler a model before the first request. This calls show() directly, so the
        // log is still empty when a test starts.
        show(QStringLiteral("GLOBAL INBOX"));
    }

    // Completed tasks are listed too, as a view set to show them lists them.
    void show(const QString &key)
    {
        // Takes both a project uid and the "GLOBAL INBOX" key through the same load mode. The new
        // model is built before the assignment destroys the old one, and from then on pointers and
        // indexes from the earlier model are invalid.
        m_model = std::make_unique<ActionModel>(XADBHelper::masterDatabase(), key, ActionModel::LoadByProjectUID, QString(),
                                                QDateTime(), QDateTime(), 7, 0, 1, QString(), QString(), 0, 2, 0, 7, -1,
                                                -1, 0, false);
    }

    // Entries are a bare word such as "inbox", or a word, a colon and the uid for projects and
    // completions. The expected lists in the data functions must use the same spelling.
    QStringList log;
    std::unique_ptr<ActionModel> m_model;
};

// Qt Test runs the private slots in the order they are declared, so the test that opens a real
// window comes after those that use the handler alone.
class TestCustomScheme : public QObject
{
    Q_OBJECT

private:
    // The uids are new on each run, so the data tables name them by placeholder and urls() fills
    // them in.
    QString m_project;
    QString m_task;
    QString m_deletedTask;
    QString m_completedTask;

    // A task that is not completed has a null completed_dt, which arrives here as an empty string.
    // The tests use isEmpty() on the result as their "not completed" check.
    static QString completedOf(const QString &uid)
    {
        return TestDatabase::value(QStringLiteral("select completed_dt from aiitems where uid=?"), { uid }).toString();
    }

private slots:
    void initTestCase()
    {
        // Must come first, as the inserts below go to this database. If a check in this function
        // fails, Qt Test skips the test functions.
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("scheme")).isEmpty());
        m_project = XAHelper::createUID(QStringLiteral("7/"));
        m_task = XAHelper::createUID();
        m_deletedTask = XAHelper::createUID();
        m_completedTask = XAHelper::createUID();
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aiprojects (uid, name, type) values (?, 'Target', 'P')"),
                                        { m_project }));
        // The three tasks share one project and start out alike. The deleted one gets its flag
        // below, and the completed one gets its date in init().
        for (const QString &uid : { m_task, m_deletedTask, m_completedTask })
            QVERIFY(XADBHelper::runSQLNoLog(
                QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, type) values (?, ?, 'A task', 'A')"),
                { uid, m_project }));
        // The row stays in the table with only its flag set, so it still counts among the three
        // rows that urls() expects.
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set deleted_flag=1 where uid=?"), { m_deletedTask }));
        // The project uid was made with an argument to createUID() and the task uids without one;
        // both kinds must pass the check. A failure here means that the form of new uids and the
        // check have drifted apart.
        QVERIFY(XACustomSchemeHandler::isRecordUID(m_project));
        QVERIFY(XACustomSchemeHandler::isRecordUID(m_task));
    }

    void init()
    {
        // Clears the date on each row and then sets it again on one, in that order, or the second
        // update would be lost. Since this also runs between data rows, a row that completes the
        // task does not affect the next one.
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt=null")));
        // urls() compares this text exactly, so a change here has to be made there too.
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiitems set completed_dt=? where uid=?"),
                                        { QStringLiteral("2020-01-01 09:00:00 +0000"), m_completedTask }));
    }

    // Each URL, as it would arrive from a page or a mail, and the requests it must lead to.
    // "TASK", "DELETED" and "PROJECT" stand for the uids of the fixture.
    void urls_data()
    {
        // Column names and types must match the QFETCH lines in urls(). The last column says
        // whether m_task has a completion date afterwards.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("completesTask");

        QTest::newRow("addtask") << "plumdeck:/addtask?title=ignored" << QStringList { "hideMyDay", "inbox", "addTask" } << false;
        QTest::newRow("open") << "plumdeck:/open" << QStringList { "hideMyDay", "inbox" } << false;
        QTest::newRow("complete") << "plumdeck:/complete?uid=TASK"
                                  << QStringList { "hideMyDay", "project:PROJECT", "complete:TASK", "reminders" } << true;
        // Has the same URL text as the row before. The "%2B" in the row's name is what makes
        // urls() encode the plus sign, so renaming the row would change what it tests.
        QTest::newRow("complete, + as %2B") << "plumdeck:/complete?uid=TASK"
                                            << QStringList { "hideMyDay", "project:PROJECT", "complete:TASK", "reminders" }
                                            << true;
        // The project is shown, but neither a completion nor a reminder reload follows, and the
        // old completion date must survive.
        QTest::newRow("complete, completed before") << "plumdeck:/complete?uid=COMPLETED"
                                                    << QStringList { "hideMyDay", "project:PROJECT" } << false;
        QTest::newRow("complete, deleted task") << "plumdeck:/complete?uid=DELETED" << QStringList { "hideMyDay", "inbox" }
                                                << false;
        // Has the form of a uid but matches no row, so the expected result is the inbox, as for a
        // uid that is malformed.
        QTest::newRow("complete, unknown uid") << "plumdeck:/complete?uid=2020-01-01 00:00:00 000 +0000/nohost"
                                               << QStringList { "hideMyDay", "inbox" } << false;
        QTest::newRow("complete, empty uid") << "plumdeck:/complete?uid=" << QStringList { "hideMyDay", "inbox" } << false;
        QTest::newRow("complete, no query") << "plumdeck:/complete" << QStringList { "hideMyDay", "inbox" } << false;
        QTest::newRow("complete, other key") << "plumdeck:/complete?id=TASK" << QStringList { "hideMyDay", "inbox" } << false;
        QTest::newRow("complete, sql text") << "plumdeck:/complete?uid=x' or '1'='1"
                                            << QStringList { "hideMyDay", "inbox" } << false;
        // Starts with a real uid, so this fails if only the beginning of the value is checked.
        // Were the tail run as SQL, the dates of all three tasks would change, and the checks in
        // urls() would show it.
        QTest::newRow("complete, uid with sql tail")
            << "plumdeck:/complete?uid=TASK'; update aiitems set completed_dt='2000-01-01'; --"
            << QStringList { "hideMyDay", "inbox" } << false;
        QTest::newRow("complete, uid with extra parameter") << "plumdeck:/complete?uid=TASK&x=1"
                                                            << QStringList { "hideMyDay", "inbox" } << false;
        // A well-formed uid that exists, but in aiprojects and not in aiitems, so there is no task
        // to complete.
        QTest::newRow("complete, project uid") << "plumdeck:/complete?uid=PROJECT" << QStringList { "hideMyDay", "inbox" }
                                               << false;
        QTest::newRow("openproject") << "plumdeck:/openproject?uid=PROJECT"
                                     << QStringList { "hideMyDay", "project:PROJECT" } << false;
        // "GLOBAL INBOX" is a key that the model can load, yet it is no record uid. The log must
        // say "inbox" and not "project:GLOBAL INBOX".
        QTest::newRow("openproject, view key") << "plumdeck:/openproject?uid=GLOBAL INBOX"
                                               << QStringList { "hideMyDay", "inbox" } << false;
        QTest::newRow("openproject, html") << "plumdeck:/openproject?uid=<script>alert(1)</script>"
                                           << QStringList { "hideMyDay", "inbox" } << false;
        // With the right scheme, a path that is not known still hides My Day but leads nowhere.
        // Compare the last row, where another scheme causes no request at all.
        QTest::newRow("unknown path") << "plumdeck:/delete?uid=TASK" << QStringList { "hideMyDay" } << false;
        QTest::newRow("letter case counts") << "plumdeck:/Complete?uid=TASK" << QStringList { "hideMyDay" } << false;
        // After two slashes QUrl reads "complete" as the host and leaves the path empty, so no
        // command is found.
        QTest::newRow("host instead of path") << "plumdeck://complete?uid=TASK" << QStringList { "hideMyDay" } << false;
        QTest::newRow("other scheme") << "https:/complete?uid=TASK" << QStringList() << false;
    }

    void urls()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, expected);
        QFETCH(bool, completesTask);

        // A link writes the "+" of a uid either as it is or as "%2B"; rows marked "%2B" use the latter.
        const bool encodePlus = QString(QTest::currentDataTag()).contains("%2B");
        // Matching is case sensitive, so "addTask" and "completed_dt" are left alone, and no
        // placeholder is part of another. For a uid with "+0000", the link may carry "%2B0000"
        // while the expected log entry keeps "+0000", because the handler must hand on the decoded
        // uid.
        auto substitute = [this](QString text, bool encode) {
            // Takes the uid by value because replace() changes the string in place; a reference
            // would alter the fixture's own uids.
            auto uid = [encode](QString value) { return encode ? value.replace("+", "%2B") : value; };
            return text.replace("DELETED", uid(m_deletedTask)).replace("COMPLETED", uid(m_completedTask)).replace("TASK", uid(m_task)).replace("PROJECT", uid(m_project));
        };
        // The uids contain spaces, which tolerant parsing encodes; strict parsing would give an
        // invalid URL.
        const QUrl link(substitute(url, encodePlus), QUrl::TolerantMode);
        QStringList want;
        for (const QString &entry : expected)
            want << substitute(entry, false);

        // Declared before the window, so it is destroyed after it, and the window's connections
        // are already gone by then.
        XACustomSchemeHandler handler;
        FakeMainWindow window(&handler);
        handler.handleUrl(link);

        // Compares the order as well as the entries: a project must be shown before its task is
        // completed, and reminders reload after that.
        QCOMPARE(window.log, want);
        QCOMPARE(!completedOf(m_task).isEmpty(), completesTask);
        // These hold for each row, whatever its link, so a link that touches a task other than its
        // own is caught.
        QVERIFY(completedOf(m_deletedTask).isEmpty());
        QCOMPARE(completedOf(m_completedTask), QStringLiteral("2020-01-01 09:00:00 +0000"));
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitems")), 3);
    }

    // The second argument to handleUrl() says that start-up is running. The same link completes
    // the task in urls(); here it must return false, make no request and leave the database as it
    // was.
    void droppedDuringStartup()
    {
        XACustomSchemeHandler handler;
        FakeMainWindow window(&handler);
        QVERIFY(!handler.handleUrl(QUrl(QStringLiteral("plumdeck:/complete?uid=") + QString(m_task).replace("+", "%2B")), true));
        QVERIFY(window.log.isEmpty());
        QVERIFY(completedOf(m_task).isEmpty());
    }

    void quickActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("addtask") << "addtask" << QStringList { "hideMyDay", "inbox", "addTask" };
        QTest::newRow("today") << "today" << QStringList { "hideMyDay", "today" };
        QTest::newRow("week") << "week" << QStringList { "hideMyDay", "week" };
        QTest::newRow("overdue") << "overdue" << QStringList { "hideMyDay", "overdue" };
        // An unknown action, here one that differs by a capital letter, still hides My Day,
        // whereas an empty one makes no request.
        QTest::newRow("letter case") << "Today" << QStringList { "hideMyDay" };
        QTest::newRow("empty") << "" << QStringList();
    }

    void quickActions()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        XACustomSchemeHandler handler;
        FakeMainWindow window(&handler);
        handler.handleQuickAction(action);
        QCOMPARE(window.log, expected);
    }

    void droppedFileTitle()
    {
        // The title is "DROP:" followed by the last part of the path, with "%20" decoded to a
        // space. In the second case the query "?x=1" is left out.
        QCOMPARE(XACustomSchemeHandler::droppedFileTitle(QUrl("file:///home/u/My%20Notes.txt")), QString("DROP:My Notes.txt"));
        QCOMPARE(XACustomSchemeHandler::droppedFileTitle(QUrl("https://example.org/a/b.pdf?x=1")), QString("DROP:b.pdf"));
    }

    void recordUIDForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // The accepted form is date, time, three digits of milliseconds, "+0000", a slash and then
        // a host, which may have a further part and slash before it. Most of the rejected rows
        // differ from this in one place.
        QTest::newRow("plain") << "2026-12-13 15:23:47 123 +0000/host.example" << true;
        QTest::newRow("with suffix") << "2026-12-13 15:23:47 123 +0000/12/host-1" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("view key") << "GLOBAL INBOX" << false;
        QTest::newRow("quote") << "2026-12-13 15:23:47 123 +0000/host'" << false;
        QTest::newRow("no millis") << "2026-12-13 15:23:47 +0000/host" << false;
        QTest::newRow("other offset") << "2026-12-13 15:23:47 123 +0100/host" << false;
        QTest::newRow("line break") << "2026-12-13 15:23:47 123 +0000/host\nx" << false;
        QTest::newRow("space in host") << "2026-12-13 15:23:47 123 +0000/host name" << false;
        // The part up to the slash has 30 characters, so the text has 330. The letters themselves
        // are allowed in a host, which leaves the length as the reason to reject it.
        QTest::newRow("too long") << "2026-12-13 15:23:47 123 +0000/" + QString(300, 'a') << false;
    }

    void recordUIDForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(XACustomSchemeHandler::isRecordUID(text), accepted);
    }

    void sanitizedNote_data()
    {
        // Expected results are fragments and not whole documents, so a row does not depend on how
        // the sanitiser wraps its paragraphs.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("mustContain");
        QTest::addColumn<QStringList>("mustNotContain");

        QTest::newRow("formatting kept") << "<p>plain <b>bold</b> <i>it</i> <u>under</u></p>"
                                         << QStringList { "plain ", "<b>bold</b>", "<i>it</i>", "<u>under</u>" } << QStringList();
        // The text inside the script element must go along with its tags; otherwise "alert" would
        // show up in the note.
        QTest::newRow("script") << "<p>before</p><script>alert('x')</script><p>after</p>"
                                << QStringList { "before", "after" } << QStringList { "script", "alert" };
        QTest::newRow("remote image") << "<p>see <img src=\"http://evil.example/track.png\"> this</p>"
                                      << QStringList { "see ", " this" } << QStringList { "img", "evil.example" };
        QTest::newRow("local image") << "<img src=\"file:///etc/passwd\">text" << QStringList { "text" }
                                     << QStringList { "img", "passwd" };
        // The words of the link stay while its address and its handler are dropped.
        QTest::newRow("link and handler") << "<a href=\"javascript:alert(1)\" onclick=\"x()\">click</a>"
                                          << QStringList { "click" } << QStringList { "href", "javascript", "onclick" };
        QTest::newRow("style") << "<style>p{background:url(http://evil.example/x)}</style><p style=\"color:red\">t</p>"
                               << QStringList { "t" } << QStringList { "evil", "style", "color" };
        // Escaped markup must come out still escaped. Decoding it once without escaping it again
        // would turn the text into a real script tag.
        QTest::newRow("escaped text stays text") << "&lt;script&gt;x&lt;/script&gt; &amp;"
                                                 << QStringList { "&lt;script&gt;x&lt;/script&gt; &amp;" }
                                                 << QStringList { "<script" };
        QTest::newRow("iframe") << "<iframe src=\"http://evil.example\"></iframe>ok" << QStringList { "ok" }
                                << QStringList { "iframe", "evil" };
        // A wide cell span would make a paragraph of every one of a million empty cells.
        QTest::newRow("wide table") << "<table><tr><td colspan=\"1000000\">wide</td></tr>"
                                           + QString("<tr><td>row</td></tr>").repeated(40) + "</table>"
                                    << QStringList { "wide", "row" } << QStringList { "<p></p><p></p>" };
    }

    void sanitizedNote()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, mustContain);
        QFETCH(QStringList, mustNotContain);
        const QString clean = XACustomSchemeHandler::sanitizedNoteHTML(html);
        for (const QString &part : mustContain)
            QVERIFY2(clean.contains(part), qPrintable(clean));
        // Ignores letter case, so "<SCRIPT" would be found too, while the fragments that must be
        // present are matched exactly.
        for (const QString &part : mustNotContain)
            QVERIFY2(!clean.contains(part, Qt::CaseInsensitive), qPrintable(clean));
        // Only the tags the sanitiser writes itself.
        QString tags = clean;
        // Removes just the bare tags, so "<p>t</p>" leaves "t", but "<p style=...>" keeps its "<"
        // and fails the next check. A literal "<" in the text must therefore have been written as
        // "&lt;".
        tags.remove(QRegularExpression(QStringLiteral("</?(p|b|i|u|s|br /)>")));
        QVERIFY2(!tags.contains('<'), qPrintable(clean));
    }

    // The main window's handler asks for the task list at each request, so one that came before
    // the task list existed does not leave the later ones without it. Links that come while the
    // start-up runs (the one that started the program among them) run once it is done, in order.
    void requestBeforeTheTaskListExists()
    {
        // Counts the tasks filed directly in the inbox. The fixture's tasks belong to a project,
        // so this starts at 0.
        const auto added = [] {
            return TestDatabase::count(QStringLiteral("aiitems"), QStringLiteral("aiprojects_uid='GLOBAL INBOX'"));
        };
        // Encodes the plus sign on a copy, so m_task keeps its own form for the checks below.
        const QUrl complete(QStringLiteral("plumdeck:/complete?uid=") + QString(m_task).replace("+", "%2B"));
        const QUrl addTask(QStringLiteral("plumdeck:/addtask"));
        // The first callback runs before there is a task list controller, the second while the
        // start-up preparation is running. A failed QVERIFY inside a callback leaves only that
        // callback: the test is marked as failed, but start() carries on.
        MainWindowQMLIntegrated *window = HeadlessMainWindow::start(
            [addTask](MainWindowQMLIntegrated *early) {
                QVERIFY(!early->taskListController());
                early->urlHandlerForCustomScheme(addTask);
            },
            [&](MainWindowQMLIntegrated *starting) {
                // Makes sure that the links below really arrive during start-up. The checks after
                // them show that both were held back, with no task completed and none added yet.
                QVERIFY(starting->startupPrepIsRunning());
                starting->urlHandlerForCustomScheme(complete);
                starting->urlHandlerForCustomScheme(addTask);
                QVERIFY(completedOf(m_task).isEmpty());
                QCOMPARE(added(), 0);
            });
        QVERIFY(!completedOf(m_task).isEmpty());
        // Two addtask links were sent by now, but one task is expected: the one from before the
        // task list existed adds none. The link sent after start-up then raises the count from 1
        // to 2.
        QCOMPARE(added(), 1);
        window->urlHandlerForCustomScheme(addTask);
        QCOMPARE(added(), 2);
        // init() resets only completion dates, so the added tasks are removed here to bring
        // aiitems back to the three rows that urls() counts.
        QVERIFY(TestDatabase::run(QStringLiteral("delete from aiitems where aiprojects_uid='GLOBAL INBOX'")));
    }
};

// TestCustomScheme uses Q_OBJECT in a .cpp file, so its moc output has to be included below, after
// the class is complete.
PLUMDECK_TEST_MAIN(TestCustomScheme)
#include "tst_customscheme.moc"
