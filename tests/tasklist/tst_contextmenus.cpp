/*
 * Builds the task and library context menus over a SQLite test database and checks their entries,
 * their check marks and what triggering them writes or announces. Before every case the tables are
 * refilled and a task model with a selection model on top is made; the task cases select rows, ask
 * the proxy for a menu and find its entries by their visible text. Library cases use a project
 * list model and a proxy of their own. Written values are read back with SQL, not from the models.
 * The selection model refers to the task model, so it has to go first whenever that model is
 * replaced or reloaded.
 */
#include "../model/actionmodelfixture.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactiondockcontextmenuproxy.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "projectlistmodel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTranslator>

#include <memory>

using namespace Fixture;

namespace {
// The entries of a menu as the user reads them, separators as "-".
QStringList entries(const QMenu *menu)
{
    // Only the top level is listed, and a submenu appears under its title. The "&" of a mnemonic
    // stays in the text, which is why some expected entries contain one.
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Finds an entry by the texts on the way to it, joined with "/": "Set Next Review/Tomorrow/05 PM"
// goes down through two submenus to an action. Returns null if a step is missing or has no submenu
// to go down into. A text that itself contains "/" cannot be reached.
QAction *entry(const QMenu *menu, const QString &path)
{
    const QMenu *current = menu;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        QAction *found = nullptr;
        // The loop does not stop at the first match, so of two entries with the same text the
        // later one is taken.
        for (QAction *action : current->actions()) {
            if (action->text() == parts.at(i))
                found = action;
        }
        // Ends the search either way: with null when the text was not found, or with the action
        // when this was the last part of the path.
        if (!found || i == parts.size() - 1)
            return found;
        current = found->menu();
        if (!current)
            return nullptr;
    }
    return nullptr;
}

// Looks at the entries of this one menu only, in their order, so the caller passes the submenu
// whose marks it wants.
QStringList checkedIn(const QMenu *menu)
{
    QStringList checked;
    for (QAction *action : menu->actions())
        if (action->isChecked())
            checked << action->text();
    return checked;
}

QString field(const QString &table, const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select ") + QLatin1String(column) + QStringLiteral(" from ") + table
                  + QStringLiteral(" where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}
} // namespace

// The task and library context menus: their entries by state and what their entries write.
class TestContextMenus : public QObject
{
    Q_OBJECT

    std::unique_ptr<ActionModel> m_model;
    // Declared after the model so that it is destroyed first if a case ends without cleanup().
    std::unique_ptr<QItemSelectionModel> m_selection;
    AIActionDockContextMenuProxy m_taskMenu;

    // Replaces the selection instead of adding to it. The Rows flag selects whole rows, whichever
    // column the index points to.
    void select(const QStringList &uids)
    {
        m_selection->clearSelection();
        for (const QString &uid : uids)
            m_selection->select(m_model->indexForUID(uid, QString()),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // An empty target stands for a click beside the tasks and passes an invalid index. The proxy
    // hands the menu over to the caller, and the unique_ptr deletes it at the end of the case.
    std::unique_ptr<QMenu> taskMenu(const QString &target)
    {
        const QModelIndex index = target.isEmpty() ? QModelIndex() : m_model->indexForUID(target, QString());
        return std::unique_ptr<QMenu>(m_taskMenu.createContextMenuForIndex(index, m_selection.get()));
    }

private slots:
    // Opened once for all cases. The rows change from case to case, so init() empties the tables
    // instead of opening a new database.
    void initTestCase() { QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("contextmenus")).isEmpty()); }

    void init()
    {
        // Rows left by the case before would change both the menus and the values read back, so
        // all three tables are emptied before they are filled.
        for (const char *table : { "aiitems", "aiprojects", "aicontexts" })
            runSQL(QStringLiteral("delete from ") + QLatin1String(table));
        // These values decide the check marks in libraryMenuEntries(), and 2642 is the starting
        // point for the colour changes in libraryRowWriters(). Changing them here means changing
        // the expectations there.
        project(QStringLiteral("P1"), QStringLiteral("Garden"), QString(), 0,
                { { "category", "2" }, { "status", "1" }, { "runstatus", "3" }, { "viewsettings", 2642 } });
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
        // 6 is binary 110: the flag in bit 0 is off while two higher bits are set, so a write that
        // does not preserve them shows up. Priority 2 is the one the menu marks as "Medium".
        task(QStringLiteral("A"), QStringLiteral("P1"), { { "flagged", "6" }, { "priority", 2 }, { "consulted", 3 } });
        task(QStringLiteral("B"), QStringLiteral("P1"), { { "flagged", "0" } });
        ModelParams view;
        view.key = QStringLiteral("P1");
        view.sortOrder = 4;
        m_model = makeModel(view);
        m_selection = std::make_unique<QItemSelectionModel>(m_model.get());
    }

    void cleanup()
    {
        // The selection model goes first because it refers to the task model.
        m_selection.reset();
        m_model.reset();
    }

    void taskMenuEntries_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("beside the tasks, nothing selected")
            << "" << QStringList()
            << QStringList { "Task Inspector", "-", "Add Action", "Add Information", "Add Decision" };
        QTest::newRow("one task")
            << "A" << QStringList { "A" }
            << QStringList { "Edit",          "Task Inspector", "Note Editor",   "-",
                             "Set Next Review", "Item Priority", "Item Type",    "Color Marker",
                             "Set Duration",  "Set Progress",   "Add Attachment...", "-",
                             "Go to Project", "-",              "Convert to Project...", "-",
                             "Add Action",    "Add Information", "Add Decision", "-",
                             "Delete" };
        // With two tasks the entries that work on a single one are gone: Edit, Note Editor, Add
        // Attachment, Go to Project and Convert to Project. Those that can apply to the whole
        // selection stay.
        QTest::newRow("two tasks")
            << "A" << QStringList { "A", "B" }
            << QStringList { "Task Inspector", "-",            "Set Next Review", "Item Priority", "Item Type",
                             "Color Marker",   "Set Duration", "Set Progress",    "-",             "Add Action",
                             "Add Information", "Add Decision", "-",             "Delete" };
    }

    void taskMenuEntries()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, expected);
        // The selection has to be made before the menu, which decides on its entries while it is
        // being built.
        select(selected);
        const std::unique_ptr<QMenu> menu = taskMenu(target);
        QCOMPARE(entries(menu.get()), expected);
        // Entries must not carry a shortcut of their own at the top level, whatever is selected.
        for (QAction *action : menu->actions())
            QVERIFY(action->shortcut().isEmpty());
        if (selected.size() == 1) {
            QCOMPARE(checkedIn(entry(menu.get(), QStringLiteral("Item Priority"))->menu()), QStringList { "Medium" });
            // Bit 0 of 6 is clear: not flagged.
            QCOMPARE(checkedIn(entry(menu.get(), QStringLiteral("Item Type"))->menu()), QStringList { "Action" });
        }
    }

    void readOnlySharedList()
    {
        // Turns P1 into a shared list that may not be edited. The model from init() was loaded
        // before this change and by another load flag, so a new one is made, with the old
        // selection dropped first.
        runSQL(QStringLiteral("update aiprojects set informonprogress='x', publish_flag='0' where uid='P1'"));
        ModelParams view;
        view.key = QStringLiteral("P1");
        view.loadflag = ActionModel::LoadBySharedProjectUID;
        view.sortOrder = 4;
        m_selection.reset();
        m_model = makeModel(view);
        m_selection = std::make_unique<QItemSelectionModel>(m_model.get());
        select({ QStringLiteral("A") });
        // Only the two entries for looking at a task remain: nothing that edits, adds or deletes.
        QCOMPARE(entries(taskMenu(QStringLiteral("A")).get()), (QStringList { "Task Inspector", "Note Editor" }));
    }

    // One task is toggled: 6 (110) becomes 7 (111), and 7 becomes 6. Several tasks are only ever
    // set: 3 (011) already has bit 0 and stays 3, while B goes from 0 to 1.
    void flagToggle_data()
    {
        QTest::addColumn<QString>("before"); // A's flag bits; B's are 0
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("one task: bit 0 set, higher bits kept") << "6" << QStringList { "A" } << "7" << "0";
        QTest::newRow("one flagged task: bit 0 cleared, higher bits kept") << "7" << QStringList { "A" } << "6" << "0";
        QTest::newRow("two tasks are flagged, higher bits kept") << "6" << QStringList { "A", "B" } << "7" << "1";
        QTest::newRow("two tasks: a flagged one stays as it is") << "3" << QStringList { "A", "B" } << "3" << "1";
    }

    void flagToggle()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, selected);
        QFETCH(QString, a);
        QFETCH(QString, b);
        // init() has already stored 6, so only other values need an update. The model must then be
        // reloaded to see it, and the selection is made anew because its indexes belong to the
        // rows before the reload.
        if (before != QLatin1String("6")) {
            QVERIFY(runSQL(QStringLiteral("update aiitems set flagged = ? where uid = 'A'"), { before }));
            m_selection.reset();
            m_model->reloadItems();
            m_selection = std::make_unique<QItemSelectionModel>(m_model.get());
        }
        select(selected);
        const std::unique_ptr<QMenu> menu = taskMenu(QStringLiteral("A"));
        entry(menu.get(), QStringLiteral("Item Type/Flagged"))->trigger();
        QCOMPARE(field(QStringLiteral("aiitems"), QStringLiteral("A"), "flagged"), a);
        QCOMPARE(field(QStringLiteral("aiitems"), QStringLiteral("B"), "flagged"), b);
    }

    // One menu serves all five entries. The duration, colour and progress are checked in the rows
    // of both tasks, the review dates only in the signal that carries them.
    void entriesWriteTheSelection()
    {
        select({ QStringLiteral("A"), QStringLiteral("B") });
        const std::unique_ptr<QMenu> menu = taskMenu(QStringLiteral("A"));
        QSignalSpy durations(&m_taskMenu, &AIActionDockContextMenuProxy::setDurationForSelectionRequested);
        QSignalSpy reviews(&m_taskMenu, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        // One and a half hours are stored as 90, in minutes.
        entry(menu.get(), QStringLiteral("Set Duration/1,5 hours"))->trigger();
        entry(menu.get(), QStringLiteral("Color Marker/Blue"))->trigger();
        entry(menu.get(), QStringLiteral("Set Progress/50% - Half done"))->trigger();
        entry(menu.get(), QStringLiteral("Set Next Review/Tomorrow/05 PM"))->trigger();
        entry(menu.get(), QStringLiteral("Set Next Review/Someday"))->trigger();
        for (const char *uid : { "A", "B" }) {
            QCOMPARE(field(QStringLiteral("aiitems"), QLatin1String(uid), "duration"), QStringLiteral("90"));
            QCOMPARE(field(QStringLiteral("aiitems"), QLatin1String(uid), "consulted"), QStringLiteral("5"));
            QCOMPARE(field(QStringLiteral("aiitems"), QLatin1String(uid), "progresspercent"), QStringLiteral("50"));
        }
        // The signal comes once for the whole selection, not once per task, and carries the
        // minutes as text.
        QCOMPARE(durations.count(), 1);
        QCOMPARE(durations.at(0).at(0).toString(), QStringLiteral("90"));
        QCOMPARE(reviews.count(), 2);
        const QDateTime tomorrow = reviews.at(0).at(0).toDateTime();
        QCOMPARE(tomorrow.date(), QDate::currentDate().addDays(1));
        QCOMPARE(tomorrow.time(), QTime(17, 0));
        // "Someday" sends an invalid date-time, so a receiver has to take that as "no date" and
        // not as an error.
        QVERIFY(!reviews.at(1).at(0).toDateTime().isValid());
    }

    void reviewMenuSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("midnight");
        QTest::addColumn<QString>("fivePM");
        QTest::newRow("English") << QString() << "12 AM" << "05 PM";
        QTest::newRow("German") << "de" << "00:00" << "17:00";
        QTest::newRow("French") << "fr" << "00:00" << "17:00";
    }

    // The hours read as the language reads the clock, and the day entries begin with a capital
    // as the menu's other entries do, though French writes its day names small.
    void reviewMenuSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, midnight);
        QFETCH(QString, fivePM);
        // Being local, the translator is removed from the application when it is destroyed, so the
        // next row starts in English again. It has to be installed before the menu is made, since
        // the texts are translated as the entries are created.
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/i18n/plumdeck_") + language));
            QCoreApplication::installTranslator(&translator);
        }
        select({ QStringLiteral("A") });
        const std::unique_ptr<QMenu> menu = taskMenu(QStringLiteral("A"));
        // The menus are looked up by object name because their titles change with the language.
        const QMenu *review = menu->findChild<QMenu *>(QStringLiteral("nextReviewMenu"));
        QVERIFY(review);
        for (const char *name : { "nextReviewTomorrowMenu", "nextReviewPlus2DaysMenu" }) {
            const QMenu *day = review->findChild<QMenu *>(QLatin1String(name));
            QVERIFY(day);
            QVERIFY2(day->title().at(0).isUpper(), qPrintable(day->title()));
            const QStringList hours = entries(day);
            // There is one entry per hour, so the index is the hour: 0 is midnight and 17 is five
            // in the afternoon in every language.
            QCOMPARE(hours.size(), 24);
            QCOMPARE(hours.at(0), midnight);
            QCOMPARE(hours.at(17), fivePM);
        }
        QSignalSpy reviews(&m_taskMenu, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        // The path is put together from the menu's own text for its second entry, so it works in
        // each language. The time sent must be 17:00 however the hour was written.
        entry(review, QStringLiteral("%1/%2").arg(review->actions().at(1)->text(), fivePM))->trigger();
        QCOMPARE(reviews.count(), 1);
        QCOMPARE(reviews.at(0).at(0).toDateTime().time(), QTime(17, 0));
    }

    // An entry whose receiver deletes the menu (a nested dialog that closes it) ends cleanly.
    void menuDeletedByTheReceiver()
    {
        select({ QStringLiteral("A") });
        // A QPointer is used because the receiver deletes the menu, so a unique_ptr would delete
        // it a second time. It turns null on deletion, which is what the last check reads.
        QPointer<QMenu> menu = m_taskMenu.createContextMenuForIndex(m_model->indexForUID(QStringLiteral("A"), QString()),
                                                                    m_selection.get());
        connect(&m_taskMenu, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested, this,
                [&menu]() { delete menu.data(); });
        entry(menu, QStringLiteral("Set Next Review/Today/09 AM"))->trigger();
        QVERIFY(menu.isNull());
    }

    void libraryMenuEntries_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("expected");
        // The three entries for adding are the same for every row, so the expected lists are put
        // together around them.
        const QStringList adding { "Add Project", "Add Project from Template...", "Add Context" };
        QTest::newRow("trash") << 1 << "GLOBAL DELETED" << adding + QStringList { "-", "&Empty Trash" };
        QTest::newRow("completed") << 1 << "GLOBAL COMPLETED" << adding + QStringList { "-", "&Move all Completed to Trash" };
        // The inbox and the view in the next row have no row in the model to act on, so only the
        // adding entries appear.
        QTest::newRow("inbox: no row of its own") << 0 << "GLOBAL INBOX" << adding;
        QTest::newRow("a view without a row") << 1 << "INTERNAL REVIEW TODAY" << adding;
        QTest::newRow("a context") << 2 << "C1"
                                   << QStringList { "Rename", "-", "Color Marker", "-" } + adding
                                          + QStringList { "-", "&Delete Context", "-", "Properties..." };
        QTest::newRow("a project") << 1 << "P1"
                                   << QStringList { "Rename", "-" } + adding
                                          + QStringList { "-",    "Folder Type", "Status",        "Color Marker",
                                                          "-",    "Save as Template...", "-",     "&Delete Project",
                                                          "-",    "Properties..." };
    }

    void libraryMenuEntries()
    {
        QFETCH(int, modelType);
        QFETCH(QString, uid);
        QFETCH(QStringList, expected);
        // The model type selects which kind of library rows are loaded, so it has to fit the uid
        // of the row. Model, proxy and menu are declared in this order so that the menu goes first
        // and the model last.
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, modelType);
        AIProjectDockContextMenuProxy proxy;
        proxy.setModel(&model);
        const std::unique_ptr<QMenu> menu(proxy.createContextMenuForUID(uid));
        QCOMPARE(entries(menu.get()), expected);
        if (uid == QLatin1String("P1")) {
            QCOMPARE(checkedIn(entry(menu.get(), QStringLiteral("Folder Type"))->menu()), QStringList { "Meeting" });
            // Two entries of one submenu are marked at the same time, so the status entries do not
            // form a single exclusive group.
            QCOMPARE(checkedIn(entry(menu.get(), QStringLiteral("Status"))->menu()),
                     (QStringList { "Yellow", "Completed" }));
        }
    }

    void libraryRowWriters()
    {
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, 1);
        AIProjectDockContextMenuProxy proxy;
        proxy.setModel(&model);
        QSignalSpy changed(&proxy, &AIProjectDockContextMenuProxy::projectStatusChanged);
        std::unique_ptr<QMenu> menu(proxy.createContextMenuForUID(QStringLiteral("P1")));
        entry(menu.get(), QStringLiteral("Color Marker/Blue"))->trigger();
        // From 2642 the colour entry makes 2645, and "None" makes 2640. Only the last digit moves:
        // the other settings held in the same number have to survive a colour change.
        QCOMPARE(field(QStringLiteral("aiprojects"), QStringLiteral("P1"), "viewsettings"), QStringLiteral("2645"));
        entry(menu.get(), QStringLiteral("Color Marker/None"))->trigger();
        QCOMPARE(field(QStringLiteral("aiprojects"), QStringLiteral("P1"), "viewsettings"), QStringLiteral("2640"));
        entry(menu.get(), QStringLiteral("Folder Type/Flagged"))->trigger();
        QCOMPARE(field(QStringLiteral("aiprojects"), QStringLiteral("P1"), "flagged"), QStringLiteral("1"));
        entry(menu.get(), QStringLiteral("Status/On Hold"))->trigger();
        QCOMPARE(field(QStringLiteral("aiprojects"), QStringLiteral("P1"), "runstatus"), QStringLiteral("1"));
        // Four entries were triggered, and each announced its change exactly once.
        QCOMPARE(changed.count(), 4);
        // Without a model nothing is written, but the flag toggle still announces the row.
        proxy.setModel(nullptr);
        proxy.setSelectedFolderTypeToggleFlagging();
        QCOMPARE(changed.count(), 5);
    }
};

PLUMDECK_TEST_MAIN(TestContextMenus)
#include "tst_contextmenus.moc"
