/*
 * Drives AIQuickAddInspector, the quick-add window and its pop-over form, against a fresh SQLite
 * library and checks what the scene shows, what the signals carry and what reaches the tables.
 * Picked contexts are written at once as aiitemcontext rows under the inspector's placeholder uid,
 * while dates and target are held in the inspector until a task is requested. The request emits
 * quickAddTask, QuickTaskReceiver appends the task through an ActionModel and moves over the
 * sender's contexts, and the tests then read the rows back by the uids it collected. A receiver
 * therefore needs its model and its connection before a task is added.
 */
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiquickaddinspector.h"
#include "contextmodel.h"
#include "fakedialogroot.h"
#include "testdatabase.h"
#include "timezoneguard.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// Does with quickAddTask what the task list controller's addNewQuickTask does: a task shown in a
// view ("INTERNAL ...") goes to the inbox, the sender's placeholder contexts are copied to the new
// task, and in the duration review it gets the selected bucket's duration.
class QuickTaskReceiver : public QObject
{
    Q_OBJECT
public:
    // Has to be set before the first signal arrives, since the slot uses it unchecked. The
    // receiver does not own it: the tests give the model another parent.
    ActionModel *model = nullptr;
    // Read only for the duration review, so the other targets can leave it empty.
    QString bucketDuration;
    // The uids of the tasks filed, in order. A failed append adds nothing, so the tests' size
    // checks also prove that the row was stored.
    QStringList added;

public slots:
    // The parameters follow the signal's order, which is also the index order the signal spies
    // use: 0 project, 1 title, 2 comment, 3 review, 4 start, 5 end.
    void addNewQuickTask(QString projectuid, QString title, QString comment, QString review_dts, QString start_dts,
                         QString end_dts)
    {
        // Only the prefix counts: "INTERNAL REVIEW DURATION" becomes "GLOBAL INBOX", while
        // "P-QUICK" and "GLOBAL INBOX" pass through unchanged.
        const QString target = projectuid.startsWith(QLatin1String("INTERNAL")) ? QStringLiteral("GLOBAL INBOX") : projectuid;
        // The model takes the comment after the three dates, unlike the signal. All of these are
        // strings, so a swapped pair would still compile.
        const QString uid =
            model->appendRowToCollection(target, title, QString(), review_dts, start_dts, end_dts, comment, QString());
        if (uid.isEmpty())
            return;
        // sender() is set only while a signal is being delivered, so this slot has to be reached
        // through a connection. A direct call would lose track of whose placeholder to move.
        model->transferInheritedContextsToItemUID(AIQuickAddInspector::placeholderUIDForSender(sender()), uid);
        // Compares the untranslated uid, because target has already become the inbox by now and no
        // longer tells the review apart.
        if (projectuid == QLatin1String("INTERNAL REVIEW DURATION"))
            model->setValueForUID(uid, QStringLiteral("duration"), bucketDuration);
        added << uid;
    }
};

class TestQuickAdd : public QObject
{
    Q_OBJECT

private:
    // Takes the place of the program's root object: it records the dialogs asked for in shown and
    // replies from answers, so that no test waits for a click.
    FakeDialogRoot m_dialogs;

    // Lists the inbox of the library open at the time of the call, so a test that changes the
    // library has to make a new model. Search and scope project only alter what is listed; the
    // collection stays the inbox. The parent owns the model.
    static ActionModel *inboxModel(QObject *parent, const QString &search = QString(),
                                   const QString &scopeProject = QString())
    {
        return new ActionModel(XADBHelper::masterDatabase(), QStringLiteral("GLOBAL INBOX"), ActionModel::LoadByProjectUID,
                               search, QDateTime(), QDateTime(), 7, 1, 1, scopeProject, QString(), 0, 0, 0, 7, -1, -1, 0,
                               false, parent);
    }

    static QString addContext(const QString &subject)
    {
        // The subject is appended to the generated uid, which keeps the uid unique and lets a
        // failed comparison show which context it was.
        const QString uid = XAHelper::createUID() + subject;
        XADBHelper::runSQLNoLog(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"), { uid, subject });
        return uid;
    }

    // The picker's model after the QML (or a test) asked for one.
    static ContextModel *pickerModel(AIQuickAddInspector &window)
    {
        // Gives null as long as the scene has no such picker or the picker holds no model, so
        // callers check the result. A reset replaces the model, so the pointer should be fetched
        // again after one.
        QObject *picker = XAQMLHelper::findDescendant(window.rootObject(), QStringLiteral("pickerContextInlinePicker_"));
        return picker ? qobject_cast<ContextModel *>(picker->property("contextModel").value<QObject *>()) : nullptr;
    }

    // Ticks a context in the window's inline picker, as a click on its row does.
    static void pickContext(AIQuickAddInspector &window, const QString &contextUID)
    {
        // Builds the picker's model first; it is looked up only after this call, as a pointer
        // taken before would be the replaced one.
        window.resetContextModelForSelector(QStringLiteral("pickerContextInlinePicker_"));
        ContextModel *model = pickerModel(window);
        QVERIFY(model);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->data(model->index(row, 0), ContextModel::UIDRole).toString() == contextUID) {
                // This switches the tick rather than setting it, so picking the same context twice
                // would take it away again.
                model->switchSelectionOnItem(row);
                return;
            }
        }
        // A failing check in a helper leaves only the helper. The calling test is marked as failed
        // but runs on, so its later checks may fail as a consequence.
        QFAIL("context not in the picker");
    }

    // Counts a null deleted_flag as not deleted, like 0. The fixed order lets the result be
    // compared with a sorted list directly.
    static QStringList contextsOf(const QString &itemuid)
    {
        return XADBHelper::getStringListFromSQL(
            QStringLiteral("select contextuid from aiitemcontext where itemuid=? and (deleted_flag=0 or deleted_flag is null) "
                           "order by contextuid"),
            { itemuid });
    }

    // The window for the inbox, its tasks stored by the receiver as the task list stores them.
    static void fileIntoInbox(AIQuickAddInspector &window, QObject &owner, QuickTaskReceiver &receiver)
    {
        // The model belongs to owner, so owner has to live as long as the window and the receiver
        // use it.
        receiver.model = inboxModel(&owner);
        window.setModel(receiver.model);
        connect(&window, &AIQuickAddInspector::quickAddTask, &receiver, &QuickTaskReceiver::addNewQuickTask);
        // Targets the inbox without showing the window; a test that needs it on screen shows it
        // itself.
        window.showForProject(QStringLiteral("GLOBAL INBOX"), false, 0, 0, false);
    }

    // Fills in the scene's own inputs and runs its "add" operation, so the QML side is covered too
    // and not only the C++ slot behind it.
    static void typeAndAdd(AIQuickAddInspector &window, const QString &title, const QString &note)
    {
        QQuickItem *root = window.rootObject();
        QVERIFY(root);
        QObject *titleInput = XAQMLHelper::findDescendant(root, QStringLiteral("titleInput"));
        QObject *noteInput = XAQMLHelper::findDescendant(root, QStringLiteral("commentInput"));
        QVERIFY(titleInput && noteInput);
        titleInput->setProperty("text", title);
        noteInput->setProperty("text", note);
        // The scene lives in this thread, so the call runs directly: the signal has been emitted
        // and the receiver is done when this returns. The arguments are QVariant because that is
        // how a QML function declares its parameters to the meta-object system.
        QMetaObject::invokeMethod(root, "doOp", Q_ARG(QVariant, QStringLiteral("add")), Q_ARG(QVariant, QString()));
    }

private slots:
    void initTestCase()
    {
        // Resources, theme and item types have to be registered before the first inspector loads
        // its scene, as the QML is resolved against them at that time.
        XAStartup::registerResources();
        // A resource collection linked in from a static library is not registered by itself; this
        // macro forces it.
        Q_INIT_RESOURCE(plumdeckart);
        // The scene uses the theme and the program's own item types, as in the program.
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
        XAQMLHelper::setRootObject(&m_dialogs);
    }

    // Runs before every data row, not just every test function. The stored window position is
    // removed as well, since hiding a window saves it and the next one would start there.
    void init()
    {
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("quickadd")).isEmpty());
        m_dialogs.shown.clear();
        m_dialogs.answers.clear();
        QSettings().remove(QStringLiteral("QuickAddInspector"));
    }

    // The whole road: a title typed into the window, the task stored with the target's defaults
    // and the contexts picked, the placeholder emptied, the window ready for the next task.
    void quickAddRoad_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("isProject");
        QTest::addColumn<QString>("expectedProject");
        QTest::addColumn<QString>("expectedDuration");

        // The duration review is the row where the target and the stored project differ: the
        // signal names the review, the task is stored in the inbox, and 30 is the bucket duration
        // set on the receiver.
        QTest::newRow("inbox") << "GLOBAL INBOX" << false << "GLOBAL INBOX" << "";
        QTest::newRow("project") << "P-QUICK" << true << "P-QUICK" << "";
        QTest::newRow("duration review") << "INTERNAL REVIEW DURATION" << false << "GLOBAL INBOX" << "30";
    }

    // Follows one task from the scene to the tables. The signal is checked apart from the stored
    // row, as the one holds what the window sent and the other what the receiver and the model
    // made of it.
    void quickAddRoad()
    {
        QFETCH(QString, target);
        QFETCH(bool, isProject);
        QFETCH(QString, expectedProject);
        QFETCH(QString, expectedDuration);

        const QString picked = addContext(QStringLiteral("Phone"));
        const QString projectContext = addContext(QStringLiteral("Office"));
        // The project gets distinct defaults, 3, 2 and 1, so that a value written to the wrong
        // column shows up in the checks below.
        if (isProject) {
            QVERIFY(XADBHelper::runSQLNoLog(
                QStringLiteral("insert into aiprojects (uid, name, task_priority, task_type, protectionlevel) "
                               "values (?, ?, 3, 2, 1)"),
                { target, QStringLiteral("Quick Project") }));
            QVERIFY(XADBHelper::runSQLNoLog(
                QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type) values (?, ?, ?, '')"),
                { QStringLiteral("PC-1"), target, projectContext }));
        }

        AIQuickAddInspector window(0);
        QVERIFY(window.rootObject());
        QObject owner;
        QuickTaskReceiver receiver;
        receiver.model = inboxModel(&owner);
        // Set for each target, though the receiver applies it only when the target is the duration
        // review.
        receiver.bucketDuration = QStringLiteral("30");
        window.setModel(receiver.model);
        connect(&window, &AIQuickAddInspector::quickAddTask, &receiver, &QuickTaskReceiver::addNewQuickTask);
        QSignalSpy spy(&window, &AIQuickAddInspector::quickAddTask);

        window.showForProject(target, false, 0, 0, false);
        pickContext(window, picked);
        // The tick is in the database before any task exists, which is why the placeholder uid has
        // to be known to whoever files the task.
        QCOMPARE(contextsOf(window.placeholderUID()), QStringList { picked });
        // Three different days, so that a review, start or end date stored in another's column is
        // noticed.
        window.dateChanged(QStringLiteral("review_dt"), QStringLiteral("2030-05-06 07:00:00 +0000"));
        window.dateChanged(QStringLiteral("start_dt"), QStringLiteral("2030-05-01 07:00:00 +0000"));
        window.dateChanged(QStringLiteral("end_dt"), QStringLiteral("2030-05-09 07:00:00 +0000"));

        typeAndAdd(window, QStringLiteral("Call the printer's vendor"), QStringLiteral("<p>about the toner</p>"));

        QCOMPARE(spy.count(), 1);
        // The inspector sends its target as given; turning a view into the inbox is the receiver's
        // part.
        QCOMPARE(spy.at(0).at(0).toString(), target);
        QCOMPARE(receiver.added.size(), 1);
        const QString uid = receiver.added.first();
        QCOMPARE(TestDatabase::value(QStringLiteral("select name from aiitems where uid=?"), { uid }).toString(),
                 QStringLiteral("Call the printer's vendor"));
        QCOMPARE(TestDatabase::value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), { uid }).toString(),
                 expectedProject);
        // The note editor hands over its rich text as a whole HTML document.
        const QString storedNote = TestDatabase::value(QStringLiteral("select comment from aiitems where uid=?"), { uid }).toString();
        QVERIFY2(storedNote.contains(QStringLiteral("about the toner")) && storedNote.contains(QStringLiteral("<html>")),
                 qPrintable(storedNote));
        QCOMPARE(TestDatabase::value(QStringLiteral("select review_dt from aiitems where uid=?"), { uid }).toString(),
                 QStringLiteral("2030-05-06 07:00:00 +0000"));
        QCOMPARE(TestDatabase::value(QStringLiteral("select start_dt from aiitems where uid=?"), { uid }).toString(),
                 QStringLiteral("2030-05-01 07:00:00 +0000"));
        QCOMPARE(TestDatabase::value(QStringLiteral("select end_dt from aiitems where uid=?"), { uid }).toString(),
                 QStringLiteral("2030-05-09 07:00:00 +0000"));
        if (isProject) {
            // Neither the signal nor the receiver carries these values, so they can only have come
            // from the project's row.
            QCOMPARE(TestDatabase::value(QStringLiteral("select priority from aiitems where uid=?"), { uid }).toInt(), 3);
            QCOMPARE(TestDatabase::value(QStringLiteral("select task_type from aiitems where uid=?"), { uid }).toInt(), 2);
            QCOMPARE(TestDatabase::value(QStringLiteral("select protectionlevel from aiitems where uid=?"), { uid }).toInt(), 1);
        }
        // In a project the task ends with both the picked context and the project's default one;
        // elsewhere with the picked one alone. Sorting matches the order by in contextsOf.
        QStringList expectedContexts { picked };
        if (isProject)
            expectedContexts << projectContext;
        expectedContexts.sort();
        QCOMPARE(contextsOf(uid), expectedContexts);
        if (!expectedDuration.isEmpty())
            QCOMPARE(TestDatabase::value(QStringLiteral("select duration from aiitems where uid=?"), { uid }).toInt(),
                     expectedDuration.toInt());
        // At least one, not exactly one: filing can log the insert and later updates of the same
        // task.
        QVERIFY(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("uid=? and tablename='aiitems'"), { uid }) >= 1);

        // Ready for the next task: the placeholder is empty, the inputs and every date cleared.
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitemcontext"), QStringLiteral("itemuid=?"), { window.placeholderUID() }), 0);
        QVERIFY(XAQMLHelper::findDescendant(window.rootObject(), QStringLiteral("titleInput"))->property("text").toString().isEmpty());
        QVERIFY(window.reviewDate().isEmpty());
        QVERIFY(window.startDate().isEmpty());
        QVERIFY(window.endDate().isEmpty());
        // The date is also held on the scene's root object, and clearing the C++ side alone would
        // leave the old one on display.
        QCOMPARE(window.rootObject()->property("itemSQLDTS").toString(), QString());
    }

    // An untouched or emptied note editor stores no note: the task shows no note mark.
    void emptyNoteStaysEmpty_data()
    {
        // The rows go from no text at all to markup whose only content is blanks and a
        // non-breaking space; all of them have no visible text.
        QTest::addColumn<QString>("note");
        QTest::newRow("untouched") << QString();
        QTest::newRow("emptied paragraph") << QStringLiteral("<p></p>");
        QTest::newRow("blank lines") << QStringLiteral("<p> </p><p>&nbsp;</p>");
    }

    void emptyNoteStaysEmpty()
    {
        AIQuickAddInspector window(0);
        QObject owner;
        QuickTaskReceiver receiver;
        fileIntoInbox(window, owner, receiver);
        QFETCH(QString, note);
        typeAndAdd(window, QStringLiteral("No note"), note);
        QCOMPARE(receiver.added.size(), 1);
        // coalesce turns a null into an empty string, so both ways of storing no note pass.
        QCOMPARE(TestDatabase::value(QStringLiteral("select coalesce(comment, '') from aiitems where uid=?"),
                                     { receiver.added.first() }).toString(), QString());
    }

    // The footer names where the task lands: a view's task goes to the inbox. The list shown may be
    // a search or filtered by the scope bar; the task still lands in the project, not in "Search Results".
    void footerNamesTheDestination_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("scopeProject");
        QTest::addColumn<QString>("footer");
        // The search and scope rows repeat targets used without them and expect the same footer,
        // which shows that the listed model has no say in it.
        QTest::newRow("inbox") << "GLOBAL INBOX" << "" << "" << "Add to: Inbox";
        QTest::newRow("next actions") << "INTERNAL REVIEW NEXT STEPS" << "" << "" << "Add to: Inbox";
        QTest::newRow("dashboard") << "INTERNAL PROJECT DASHBOARD" << "" << "" << "Add to: Inbox";
        QTest::newRow("project") << "P-FOOT" << "" << "" << "Add to: Garden";
        QTest::newRow("search shown") << "INTERNAL REVIEW NEXT STEPS" << "bags" << "" << "Add to: Inbox";
        QTest::newRow("project, search shown") << "P-FOOT" << "bags" << "" << "Add to: Garden";
        QTest::newRow("project, scope filter") << "P-FOOT" << "" << "P-FOOT" << "Add to: Garden";
    }

    void footerNamesTheDestination()
    {
        QFETCH(QString, target);
        QFETCH(QString, search);
        QFETCH(QString, scopeProject);
        QFETCH(QString, footer);
        // The project exists for every row, so the inbox rows also show that its name is not
        // picked up by mistake.
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aiprojects (uid, name) values ('P-FOOT', 'Garden')")));
        AIQuickAddInspector window(0);
        QObject owner;
        // Search and scope go into the model only, the target into showForProject. The footer has
        // to be built from the latter: "P-FOOT" with the search "bags" still reads "Add to:
        // Garden".
        window.setModel(inboxModel(&owner, search, scopeProject));
        window.showForProject(target, false, 0, 0, false);
        QObject *tag = XAQMLHelper::findDescendant(window.rootObject(), QStringLiteral("projectTag"));
        QVERIFY(tag);
        QCOMPARE(tag->property("text").toString(), footer);
    }

    // Built in slices, the window ends with the scene a window built at once has, whether the event
    // loop finishes it or it is asked for before then (the hotkey, the pop-over's button, a caller
    // that needs the scene while it is still being compiled); a hidden retarget meanwhile holds.
    void builtInSlicesIsTheSame_data()
    {
        // style is the constructor's argument, 0 for the window and 1 for the pop-over. finish
        // picks the way the build is brought to its end in the test below.
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("finish");
        QTest::newRow("event loop") << 0 << "wait";
        QTest::newRow("shown before ready") << 0 << "show";
        QTest::newRow("pop-over before ready") << 1 << "popover";
        QTest::newRow("asked while compiling") << 0 << "finish";
    }

    // First builds a window at once to have a measure, then one in slices for the same style and
    // target, and compares the two scenes by their number of items and their footer.
    void builtInSlicesIsTheSame()
    {
        QFETCH(int, style);
        QFETCH(QString, finish);
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aiprojects (uid, name) values ('P-FOOT', 'Garden')")));
        QObject owner;
        // Taken from a window in an inner scope, so that it is destroyed, and its placeholder
        // freed, before the sliced one is made.
        int wholeItems = 0;
        {
            AIQuickAddInspector whole(style);
            whole.setModel(inboxModel(&owner));
            whole.showForProject(QStringLiteral("P-FOOT"), false, 0, 0, false);
            wholeItems = whole.rootObject()->findChildren<QQuickItem *>().size();
        }

        AIQuickAddInspector window(style, nullptr, AIQuickAddInspector::Build::InSlices);
        QSignalSpy built(&window, &AIQuickAddInspector::built);
        QVERIFY(!window.isBuilt());
        // There is no scene yet, so whatever is set from here until the build ends has to be kept
        // by the inspector and applied later.
        QVERIFY(!window.rootObject());
        window.setModel(inboxModel(&owner));
        window.showForProject(QStringLiteral("P-FOOT"), false, 0, 0, false);
        // The target is known at once, before there is a footer to show it.
        QCOMPARE(window.targetProjectUID(), QStringLiteral("P-FOOT"));
        // Only "wait" lets the event loop finish the build. The other ways have to complete it
        // before their call returns, because isBuilt() is checked right after.
        if (finish == QLatin1String("wait"))
            QTRY_VERIFY(window.isBuilt());
        else if (finish == QLatin1String("show"))
            window.showForProject(QStringLiteral("P-FOOT"), true, 0, 0, false);
        else if (finish == QLatin1String("popover"))
            window.showForProject(QStringLiteral("P-FOOT"), true, 300, 100, true);
        else
            window.finishBuilding();
        QVERIFY(window.isBuilt());
        // Finishing early must not leave a slice behind that announces the build a second time.
        QCOMPARE(built.count(), 1);
        QVERIFY(window.errors().isEmpty());
        QQuickItem *root = window.rootObject();
        QVERIFY(root);
        QCOMPARE(root->findChildren<QQuickItem *>().size(), wholeItems);
        // The scene is created after the window got its size, so this shows that the root item
        // still takes the window's width.
        QCOMPARE(root->width(), qreal(window.width()));
        QCOMPARE(XAQMLHelper::findDescendant(root, QStringLiteral("projectTag"))->property("text").toString(),
                 QStringLiteral("Add to: Garden"));
        // The handle belongs to being shown as a pop-over, and is expected in that one case alone.
        QCOMPARE(root->property("pickerShowHandle").toBool(), finish == QLatin1String("popover"));
        if (finish == QLatin1String("show") || finish == QLatin1String("popover"))
            QTRY_VERIFY(window.isVisible());
        // Typed into, it adds the task as a window built at once does.
        QuickTaskReceiver receiver;
        // The receiver is connected only after the build, so it sees just the task typed below.
        receiver.model = inboxModel(&owner);
        connect(&window, &AIQuickAddInspector::quickAddTask, &receiver, &QuickTaskReceiver::addNewQuickTask);
        typeAndAdd(window, QStringLiteral("Sliced"), QString());
        QCOMPARE(receiver.added.size(), 1);
    }

    // A start or due date picked for one task must not ride along with the next one unseen.
    // Each pause in typing into the context filter builds a model; the replaced ones are freed.
    void contextFilterKeepsOneModel()
    {
        addContext(QStringLiteral("Phone"));
        addContext(QStringLiteral("Office"));
        AIQuickAddInspector window(0);
        // Stands for typing "Pho" letter by letter, with the empty filter first: four calls, each
        // of which asks for a model.
        for (const char *typed : { "", "P", "Ph", "Pho" })
            window.filterDisplayContentBy(QStringLiteral("pickerContextInlinePicker_"), QString(),
                                          QString::fromLatin1(typed), true);
        // Objects released with deleteLater() go only when their DeferredDelete event is
        // delivered. The test runs no event loop here, so without this call the replaced models
        // would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.findChildren<ContextModel *>().size(), 1);
        ContextModel *model = pickerModel(window);
        QVERIFY(model);
        // The last filter, "Pho", matches Phone and not Office, so the model left over is also the
        // newest one.
        QCOMPARE(model->rowCount(), 1);
    }

    // Every showing and hiding of the Context tab asks for a fresh model; the one it replaces goes.
    void contextTabShowingsKeepOneModel()
    {
        addContext(QStringLiteral("Phone"));
        AIQuickAddInspector window(0);
        QObject *panel = XAQMLHelper::findDescendant(window.rootObject(), QStringLiteral("detailsPanel"));
        QVERIFY(panel);
        // Switches to the context tab and away three times, and the call after the loop opens it
        // once more, so that the picker is in use when its model is counted.
        for (int showing = 0; showing < 3; ++showing) {
            QMetaObject::invokeMethod(panel, "selectTab", Q_ARG(QVariant, 2));
            QMetaObject::invokeMethod(panel, "selectTab", Q_ARG(QVariant, 0));
        }
        QMetaObject::invokeMethod(panel, "selectTab", Q_ARG(QVariant, 2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.findChildren<ContextModel *>().size(), 1);
        ContextModel *model = pickerModel(window);
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 1);
    }

    // No receiver is connected: the arguments of the two signals are enough to show that the
    // inspector itself forgets the dates after the first task.
    void nextTaskStartsWithoutDates()
    {
        AIQuickAddInspector window(0);
        QSignalSpy spy(&window, &AIQuickAddInspector::quickAddTask);
        window.showForProject(QStringLiteral("GLOBAL INBOX"), false, 0, 0, false);
        window.dateChanged(QStringLiteral("review_dt"), QStringLiteral("2030-01-02 08:00:00 +0000"));
        window.dateChanged(QStringLiteral("start_dt"), QStringLiteral("2030-01-01 08:00:00 +0000"));
        window.dateChanged(QStringLiteral("end_dt"), QStringLiteral("2030-01-03 08:00:00 +0000"));
        window.quickAddTaskRequested(QStringLiteral("first"), QString());
        window.quickAddTaskRequested(QStringLiteral("second"), QString());
        QCOMPARE(spy.count(), 2);
        // Arguments 3, 4 and 5 are review, start and end; a different day for each reveals a swap.
        QCOMPARE(spy.at(0).at(3).toString(), QStringLiteral("2030-01-02 08:00:00 +0000"));
        QCOMPARE(spy.at(0).at(4).toString(), QStringLiteral("2030-01-01 08:00:00 +0000"));
        QCOMPARE(spy.at(0).at(5).toString(), QStringLiteral("2030-01-03 08:00:00 +0000"));
        for (int argument = 3; argument <= 5; ++argument)
            QVERIFY2(spy.at(1).at(argument).toString().isEmpty(), qPrintable(QString::number(argument)));
    }

    // A reminder picked on the clock is stored as picked, in UTC with "+0000": an hour and minute
    // 45 in either order, or an hour alone, never the present minute.
    void reminderIsStoredAsPicked_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QTime>("picked");
        // In UTC a missing conversion would go unnoticed, as local and stored time are equal
        // there. Berlin differs from UTC in summer and winter alike.
        for (const char *zone : { "UTC", "Europe/Berlin" }) {
            // Clicking xlt14 gives the hour 9 and xlm15 the minute 45. The two orders have to
            // agree, and the hour alone has to give 9:00.
            QTest::addRow("%s, hour then minute", zone) << QByteArray(zone) << QStringList { "xlt14", "xlm15" } << QTime(9, 45);
            QTest::addRow("%s, minute then hour", zone) << QByteArray(zone) << QStringList { "xlm15", "xlt14" } << QTime(9, 45);
            QTest::addRow("%s, hour alone", zone) << QByteArray(zone) << QStringList { "xlt14" } << QTime(9, 0);
        }
    }

    void reminderIsStoredAsPicked()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, cells);
        QFETCH(QTime, picked);
        // Set before the window is made, so that the scene and the expected value further down use
        // the same zone.
        TimeZoneGuard tz(zone);
        AIQuickAddInspector window(0);
        QObject owner;
        QuickTaskReceiver receiver;
        fileIntoInbox(window, owner, receiver);
        // The base class's show() is named explicitly, so only the plain view is shown. The clicks
        // below need a window that is really exposed.
        window.QQuickView::show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QObject *tabs = XAQMLHelper::findDescendant(window.rootObject(), QStringLiteral("detailsPanel"));
        QVERIFY(tabs);
        QMetaObject::invokeMethod(tabs, "selectTab", Q_ARG(QVariant, 1));
        // Searches anew at each call, because the picker may not be there yet when the tab has
        // just been selected; the wait below calls it until it is visible.
        const auto picker = [&window]() {
            return qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(window.rootObject(), QStringLiteral("taskReviewPicker")));
        };
        QTRY_VERIFY(picker() && picker()->isVisible());
        for (const QString &name : cells) {
            auto *cell = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(picker(), name));
            QVERIFY2(cell && cell->isVisible(), qPrintable(name));
            // Clicks the middle of the cell, converted to scene coordinates, which are the
            // window's own coordinates that mouseClick expects.
            QTest::mouseClick(&window, Qt::LeftButton, {}, cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
        }
        typeAndAdd(window, QStringLiteral("Call back"), QString());
        QCOMPARE(receiver.added.size(), 1);
        const QString stored =
            TestDatabase::value(QStringLiteral("select review_dt from aiitems where uid=?"), { receiver.added.first() }).toString();
        // The picked time is local time of today. For Berlin in summer, two hours ahead of UTC,
        // 9:45 is thus stored as 07:45 with " +0000"; in winter as 08:45.
        QCOMPARE(stored, XAHelper::toStoredDateTimeText(QDateTime(QDate::currentDate(), picked)));
        QVERIFY(stored.endsWith(QLatin1String(" +0000")));
    }

    // The window and the pop-over each hold their own placeholder: what one clears or files does
    // not take the contexts picked in the other.
    void instancesKeepTheirOwnPlaceholder()
    {
        const QString phone = addContext(QStringLiteral("Phone"));
        const QString home = addContext(QStringLiteral("Home"));
        QObject owner;
        QuickTaskReceiver receiver;
        receiver.model = inboxModel(&owner);

        // Made on the heap, so that both can be deleted in the middle of the test and their
        // placeholders become free.
        auto *window = new AIQuickAddInspector(0);
        auto *popover = new AIQuickAddInspector(1);
        QCOMPARE(window->placeholderUID(), QStringLiteral("QUICK ADD TEMP"));
        // The second instance gets a uid of its own that keeps the common prefix, so that both can
        // be recognised as placeholders.
        QVERIFY(popover->placeholderUID() != window->placeholderUID());
        QVERIFY(popover->placeholderUID().startsWith(QLatin1String("QUICK ADD TEMP")));
        QCOMPARE(AIQuickAddInspector::placeholderUIDForSender(popover), popover->placeholderUID());
        // A sender that is not an inspector gets the first instance's uid.
        QCOMPARE(AIQuickAddInspector::placeholderUIDForSender(&owner), QStringLiteral("QUICK ADD TEMP"));
        // Both instances share one receiver, which can tell them apart only by sender(). Mixed-up
        // placeholders would show as a wrong context on the filed task.
        for (AIQuickAddInspector *instance : { window, popover }) {
            instance->setModel(receiver.model);
            connect(instance, &AIQuickAddInspector::quickAddTask, &receiver, &QuickTaskReceiver::addNewQuickTask);
            instance->showForProject(QStringLiteral("GLOBAL INBOX"), false, 0, 0, false);
        }

        pickContext(*window, phone);
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("tablename='aiitemcontext'")), 0);
        pickContext(*popover, home);
        // Placeholder assignments are never synchronised, whichever instance holds them.
        QCOMPARE(TestDatabase::count(QStringLiteral("aisynclog"), QStringLiteral("tablename='aiitemcontext'")), 0);
        ContextModel *windowPicker = pickerModel(*window);
        QVERIFY(windowPicker);
        // The picker has to tick rows for its own window's placeholder, even after the other
        // instance was used last.
        QCOMPARE(windowPicker->selectedItemUID(), window->placeholderUID());

        // Filing the pop-over's task takes only its own context and leaves the window's.
        popover->quickAddTaskRequested(QStringLiteral("from the pop-over"), QString());
        QCOMPARE(receiver.added.size(), 1);
        QCOMPARE(contextsOf(receiver.added.first()), QStringList { home });
        QCOMPARE(contextsOf(window->placeholderUID()), QStringList { phone });

        window->quickAddTaskRequested(QStringLiteral("from the window"), QString());
        QCOMPARE(contextsOf(receiver.added.last()), QStringList { phone });

        // A placeholder is freed with its instance and taken by the next one.
        delete popover;
        delete window;
        AIQuickAddInspector again(0);
        QCOMPARE(again.placeholderUID(), QStringLiteral("QUICK ADD TEMP"));
    }

    // The picked contexts wait as placeholder rows in the library open then. Once another library
    // is open, the task added there gets none of them, and the window no longer shows them ticked;
    // the typed title and the picker's filter stay. The same library opened again keeps them.
    void contextTicksFollowTheLibrary_data()
    {
        // The flag serves twice: it decides whether a second library is opened, and it is passed
        // to libraryReplaced.
        QTest::addColumn<bool>("otherLibrary");
        QTest::newRow("another library") << true;
        QTest::newRow("the same library opened again") << false;
    }

    void contextTicksFollowTheLibrary()
    {
        QFETCH(bool, otherLibrary);
        const QString phone = addContext(QStringLiteral("Phone"));
        addContext(QStringLiteral("Office"));
        AIQuickAddInspector window(0);
        QObject owner;
        QuickTaskReceiver receiver;
        fileIntoInbox(window, owner, receiver);
        pickContext(window, phone);
        QQuickItem *root = window.rootObject();
        QObject *title = XAQMLHelper::findDescendant(root, QStringLiteral("titleInput"));
        QObject *picker = XAQMLHelper::findDescendant(root, QStringLiteral("pickerContextInlinePicker_"));
        QVERIFY(title && picker);
        // Setting the text does not count on the picker's typing delay: the reload below is called
        // by name so that the filter applies at once.
        title->setProperty("text", QStringLiteral("Typed before"));
        picker->setProperty("text", QStringLiteral("Pho"));
        QMetaObject::invokeMethod(picker, "reloadContextListForCurrentFilter");

        if (otherLibrary) {
            // From here on the master database is the new library. The placeholder row of the tick
            // stays behind in the first one.
            QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("quickadd-other")).isEmpty());
            // A copy of the library: the same context there.
            QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("insert into aicontexts (uid, subject) values (?, 'Phone')"),
                                            { phone }));
        }
        // The list is read again on the library open now.
        receiver.model = inboxModel(&owner);
        // Has to come before libraryReplaced, so that the inspector refreshes itself from a model
        // of the library open now.
        window.setModel(receiver.model);
        window.libraryReplaced(otherLibrary);

        ContextModel *model = pickerModel(window);
        QVERIFY(model);
        QCOMPARE(model->searchString(), QStringLiteral("Pho"));
        // One row in both cases: in the same library the filter leaves out Office, and the other
        // library holds only Phone.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->data(model->index(0, 0), ContextModel::UIDRole).toString(), phone);
        // The uid is the same in both libraries, so the tick has to come from the placeholder rows
        // and not from a remembered uid.
        QCOMPARE(model->data(model->index(0, 0), ContextModel::IsSelectedRole).toBool(), !otherLibrary);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Typed before"));
        // What the window shows is what the task gets.
        window.quickAddTaskRequested(title->property("text").toString(), QString());
        QCOMPARE(receiver.added.size(), 1);
        QCOMPARE(contextsOf(receiver.added.first()), otherLibrary ? QStringList() : QStringList { phone });
    }

    // Left-overs of an earlier run are gone before the window shows anything; the start asks
    // whether there are any before it makes the window beside a long read.
    void constructionRemovesStalePlaceholderContexts()
    {
        // A new library has none, so the true answer below can only come from the row inserted
        // here.
        QVERIFY(!AIQuickAddInspector::placeholderContextsLeft());
        const QString stale = addContext(QStringLiteral("Stale"));
        // Written straight to the table under the first instance's placeholder uid, the way rows
        // remain when a run ends between a pick and the filing.
        QVERIFY(XADBHelper::runSQLNoLog(
            QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values ('IC-STALE', 'QUICK ADD TEMP', ?, '')"),
            { stale }));
        QVERIFY(AIQuickAddInspector::placeholderContextsLeft());
        AIQuickAddInspector window(0);
        // Checked right after construction, before showForProject or the picker could have removed
        // anything.
        QCOMPARE(TestDatabase::count(QStringLiteral("aiitemcontext"), QStringLiteral("itemuid='QUICK ADD TEMP'")), 0);
        QVERIFY(!AIQuickAddInspector::placeholderContextsLeft());
    }

    void emptyTitleIsRefused_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("emitted");
        // Only a title of length zero is refused. Three blanks are sent on, so the inspector does
        // not trim the title before it decides.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << true;
    }

    void emptyTitleIsRefused()
    {
        QFETCH(QString, title);
        QFETCH(bool, emitted);
        AIQuickAddInspector window(0);
        QSignalSpy spy(&window, &AIQuickAddInspector::quickAddTask);
        // The answer is laid ready before the request, as the refusal asks for a dialog. With the
        // blank title it stays unused.
        m_dialogs.answers = { 1 };
        window.showForProject(QStringLiteral("GLOBAL INBOX"), false, 0, 0, false);
        window.dateChanged(QStringLiteral("start_dt"), QStringLiteral("2030-01-01 08:00:00 +0000"));
        window.quickAddTaskRequested(title, QStringLiteral("note"));
        // Signal and dialog exclude each other: one signal and no dialog, or no signal and one
        // dialog.
        QCOMPARE(spy.count(), emitted ? 1 : 0);
        QCOMPARE(m_dialogs.shown.size(), emitted ? 0 : 1);
        if (!emitted) {
            QCOMPARE(m_dialogs.shown.first().text, QStringLiteral("Empty Task Title"));
            QCOMPARE(m_dialogs.shown.first().confirm, QStringLiteral("Close"));
            // The refused input stays as it was.
            QCOMPARE(window.startDate(), QStringLiteral("2030-01-01 08:00:00 +0000"));
        }
    }

    // The text goes out whole, line break included, together with the target. Splitting it into
    // tasks is left to whoever receives quickAddList.
    void listModeSendsTheText()
    {
        AIQuickAddInspector window(0);
        QSignalSpy spy(&window, &AIQuickAddInspector::quickAddList);
        window.showForProject(QStringLiteral("P-LIST"), false, 0, 0, false);
        window.quickAddRequested(QStringLiteral("one\ntwo"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("P-LIST"));
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("one\ntwo"));
    }

    // Re-targeting a hidden window changes its "Add to" text (a view's tasks land in the inbox)
    // and nothing else; dates delivered while it re-targets are ignored.
    void retargetingHiddenWindow()
    {
        QObject owner;
        AIQuickAddInspector window(0);
        window.setModel(inboxModel(&owner));
        // Delivers a date in the midst of the load, as a date picker in the scene might when it is
        // being reset. If the inspector took it, the next task would get a date that nobody
        // picked.
        connect(&window, &AIQuickAddInspector::loadItemStarting, &window, [&window] {
            window.dateChanged(QStringLiteral("review_dt"), QStringLiteral("2030-01-01 08:00:00 +0000"));
        });
        window.showForProject(QStringLiteral("INTERNAL REVIEW TODAY"), false, 0, 0, false);
        // Gives work put off to the event loop time to run, so that a late show or a late date
        // would be caught below.
        QTest::qWait(80);
        QVERIFY(!window.isVisible());
        // The target keeps the view's uid; only the text shown to the user names the inbox.
        QCOMPARE(window.targetProjectUID(), QStringLiteral("INTERNAL REVIEW TODAY"));
        QCOMPARE(XAQMLHelper::findDescendant(window.rootObject(), QStringLiteral("projectTagText"))->property("text").toString(),
                 QStringLiteral("Add to: Inbox"));
        QVERIFY(window.reviewDate().isEmpty());
    }

    // An x and y of 0 leave the window where it is. Otherwise x is the point to centre on and y
    // the top edge: for x 400 and a width of 300 the left edge is 400 - 150 = 250.
    void positionAndMoving()
    {
        AIQuickAddInspector window(0);
        window.setGeometry(100, 100, 300, 200);
        window.showForProject(QStringLiteral("GLOBAL INBOX"), false, 0, 0, false);
        QCOMPARE(window.position(), QPoint(100, 100));
        window.showForProject(QStringLiteral("GLOBAL INBOX"), false, 400, 50, false);
        QCOMPARE(window.position(), QPoint(250, 50));

        // The start remembers where the window was gripped. A move to the same point changes
        // nothing, and one to (30, 0) shifts by the difference: 250 + 30 - 10 = 270 and 50 + 0 - 5
        // = 45.
        window.startMoveTrigger(10, 5);
        window.moveTrigger(10, 5);
        QCOMPARE(window.position(), QPoint(250, 50));
        window.moveTrigger(30, 0);
        QCOMPARE(window.position(), QPoint(270, 45));
    }

    void storedPosition_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("xBeyondScreen");
        QTest::newRow("window, x in range") << 0 << false;
        QTest::newRow("window, x beyond the screen") << 0 << true;
        QTest::newRow("pop-over") << 1 << false;
    }

    void storedPosition()
    {
        QFETCH(int, style);
        QFETCH(bool, xBeyondScreen);
        const double s = uiScaleFactor();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The first x at which the window would reach past the screen. With 1920 pixels available
        // and a scaled width of 500 that is 1421, where the right edge would come to 1921.
        const int storedX = xBeyondScreen ? available.width() - scaledPixels(s, 500) + 1 : 30;
        {
            QSettings settings;
            settings.setValue(QStringLiteral("QuickAddInspector/x"), storedX);
            settings.setValue(QStringLiteral("QuickAddInspector/y"), 40);
        }
        AIQuickAddInspector window(style);
        if (style == 0) {
            // An x out of range is replaced by the scaled default of 80, while y is judged by
            // itself and keeps its stored 40.
            QCOMPARE(window.x(), xBeyondScreen ? scaledPixels(s, 80) : 30);
            QCOMPARE(window.y(), 40);
        } else {
            // Placed at the origin (the platform may add its frame), never at the stored place.
            QVERIFY(window.x() < 30 && window.y() < 40);
        }
        QCOMPARE(window.size(), QSize(scaledPixels(s, 500), scaledPixels(s, 470)));

        window.setPosition(70, 90);
        // Hiding is what saves the position. For the pop-over the values written at the start have
        // to survive, as its place depends on where it was opened and must not become the
        // window's.
        window.hide();
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("QuickAddInspector/x")).toInt(), style == 0 ? 70 : storedX);
        QCOMPARE(settings.value(QStringLiteral("QuickAddInspector/y")).toInt(), style == 0 ? 90 : 40);
    }

    // Losing activation closes the pop-over; the window stays.
    void deactivation_data()
    {
        QTest::addColumn<bool>("asPopover");
        QTest::newRow("window") << false;
        QTest::newRow("pop-over") << true;
    }

    void deactivation()
    {
        QFETCH(bool, asPopover);
        AIQuickAddInspector window(asPopover ? 1 : 0);
        // The pop-over is given an x to open at and the window 0; the last argument is what makes
        // the scene show the handle.
        window.showForProject(QStringLiteral("GLOBAL INBOX"), true, asPopover ? 300 : 0, 100, asPopover);
        QTRY_VERIFY(window.isVisible());
        // A frameless tool window that takes the keyboard once it shows, so the title can be typed.
        QVERIFY(window.flags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.flags() & Qt::WindowType_Mask, Qt::Tool);
        QTRY_VERIFY(window.isActive());
        QCOMPARE(window.rootObject()->property("pickerShowHandle").toBool(), asPopover);
        // A second window takes the activation away, as a click into another program would.
        QWindow other;
        other.resize(10, 10);
        other.show();
        other.requestActivate();
        QTRY_VERIFY(!window.isActive());
        // Calls the handler directly, so the result does not depend on when the platform reports
        // the change.
        window.windowActivationChanged();
        QCOMPARE(window.isVisible(), !asPopover);
    }
};

// The include after this line is needed because the Q_OBJECT classes are declared in a source
// file: their generated meta-object code has to be compiled where the class definitions are
// visible.
PLUMDECK_TEST_MAIN(TestQuickAdd)
#include "tst_quickadd.moc"
