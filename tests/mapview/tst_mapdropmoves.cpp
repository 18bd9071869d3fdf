/*
 * Calls the map's drop methods directly, then compares the database, the undo records, the model
 * and the nodes with what the drop must leave. A drop counts as the program's own only while a
 * LocalDragOrigin::Scope naming its uids is alive, so the scope has to be opened before the call.
 * Two comparisons recur: the model against one freshly read from the database, and the nodes
 * against the same map after a reload. Part of the work is put off, so a check of places or of
 * silence first waits until hasPendingWork is false.
 */
#include "mapscene.h"
#include "testenvironment.h"

#include "localdragorigin.h"
#include "refusedread.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaquickitemviewdrag.h"
#include "undoredoobject.h"
#include "xagraphicslineitem.h"

#include <QDrag>
#include <QDropEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QMimeData>
#include <QSignalSpy>
#include <QSqlQuery>

using namespace Fixture;

namespace {
// Gives a task's column as text. Fixture::stored, used further down with its qualifier, is another
// function: it takes a date and gives the text under which it is stored.
QString stored(const QString &uid, const char *column)
{
    return storedTaskField(uid, column);
}

// The record is the first argument of undoableActionTriggered. The index must be below the spy's
// count, so callers compare the count first.
UndoRedoObject *record(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(0).value<UndoRedoObject *>();
}

// The tasks of a level of the list in its order (sections left out).
QStringList levelOf(ActionModel &model, const QString &level)
{
    // An empty level means the top of the list, which a Qt model addresses by the invalid index.
    const QModelIndex parent = level.isEmpty() ? QModelIndex() : model.indexForUID(level, QString());
    QStringList uids;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        // Column 2 holds the uid. A section is told from a task by a uid beginning with INTERNAL.
        const QString uid = model.index(row, 2, parent).data().toString();
        if (!uid.startsWith(QLatin1String("INTERNAL")))
            uids << uid;
    }
    return uids;
}

// The stored places of a level in their order; each place must be the one after the last.
QStringList storedLevel(const QString &key, const QString &level)
{
    QSqlQuery query(TestDatabase::master());
    // The top level may be stored with a null or an empty super_uid, and coalesce makes both match
    // the empty text. The id as second key gives rows with the same place a fixed order.
    query.prepare(QStringLiteral("select itemuid, sorting from aiitemsorting where aiprojects_uid=? and "
                                 "coalesce(super_uid, '')=? order by sorting, id"));
    query.addBindValue(key);
    // A null QString would be bound as SQL null, which equals nothing, so the top level would seem
    // to have no rows.
    query.addBindValue(level.isNull() ? QStringLiteral("") : level);
    QStringList rows;
    // A failed query must not look like an empty level, which some tests expect, so it answers
    // with an entry that is no task's uid.
    if (!query.exec())
        return { QStringLiteral("<failed>") };
    // The row count n has to equal the stored place. Places 0, 1 and 3 give two uids and then
    // "<place 2>", and a doubled place 0 gives "<place 1>", so a gap or a duplicate fails the
    // comparison with a list of uids.
    for (int n = 0; query.next(); ++n)
        rows << (query.value(1).toInt() == n ? query.value(0).toString() : QStringLiteral("<place %1>").arg(n));
    return rows;
}

// The nodes of the map with the places of their items, to hold against a build of the same rows.
QStringList nodePlaces(const MapScene &scene)
{
    // The uid list comes first and then one entry for each item with its y, such as A@40. A wrong
    // order shows in the first part, an item left at its old height in the second.
    QStringList places = scene.nodeUIDs();
    for (QQuickItem *item : scene.map->nodes())
        places << item->property("itemUID").toString() + QLatin1Char('@') + QString::number(item->y());
    return places;
}

// Every node of the map with its level and place, the items and lines made, and the scene's extent:
// what a change followed in place must leave as a build of the same rows would.
QStringList placement(const MapScene &scene)
{
    QStringList places;
    // The map's own rectangle for a node and the item shown for it are listed apart, since a
    // change could move one and leave the other behind.
    for (int i = 0; i < scene.map->nodeCount(); ++i) {
        const QRect node = scene.map->nodeGeometry(i);
        places << QStringLiteral("%1 %2,%3 %4x%5")
                      .arg(scene.map->nodeUID(i))
                      .arg(node.x())
                      .arg(node.y())
                      .arg(node.width())
                      .arg(node.height());
    }
    for (QQuickItem *item : scene.map->nodes()) {
        places << QStringLiteral("item %1 %2,%3 %4x%5")
                      .arg(item->property("itemUID").toString())
                      .arg(item->x())
                      .arg(item->y())
                      .arg(item->width())
                      .arg(item->height());
    }
    // Lines have no uid and are listed in the order the map holds them, so the same lines in
    // another order also count as a difference.
    for (const XAGraphicsLineItem *line : scene.map->connections())
        places << QStringLiteral("line %1,%2 %3x%4").arg(line->x()).arg(line->y()).arg(line->width()).arg(line->height());
    const QObject *container = scene.item(QStringLiteral("mapContainer"));
    places << QStringLiteral("extent %1x%2").arg(container->property("width").toReal()).arg(container->property("height").toReal());
    return places;
}

// A drop of the task's row on a point of another's, as the list hands it over.
bool dropOnRow(MapScene &scene, const QString &uid, const QString &target, double fraction)
{
    // The fraction is the height within the target's row: for a row at y 100 of height 40, 0.1
    // gives 104, near the upper edge, and 0.9 gives 136, near the lower one. False means that the
    // target has no node and nothing was dropped.
    QQuickItem *node = scene.node(target);
    if (!node)
        return false;
    // The scope ends with the function, so it covers this one drop and none that follows.
    const LocalDragOrigin::Scope ours(QStringList { uid });
    scene.map->dropItemOnMap(int(node->x()) + 5, int(node->y() + node->height() * fraction), nullptr, uid, QString());
    return true;
}
} // namespace

// Tasks dropped on the map, on library rows and on filter bar buckets: moves, undo records and the
// drops handed on to the task list controller.
class TestMapDropMoves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done before the first spy is made: a QSignalSpy keeps arguments as QVariant and needs
        // the pointer's type to be known.
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("mapdropmoves")).isEmpty());
    }

    void init()
    {
        // The table aiitemsorting is not among these, so a slot that compares stored places has to
        // empty it first.
        for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aisortorder" })
            runSQL(QStringLiteral("delete from ") + QLatin1String(table));
        project(QStringLiteral("P1"), QStringLiteral("Garden"));
        project(QStringLiteral("P2"), QStringLiteral("Roof"));
        // P1 holds A with A1 below it, B, and T with T1 below it; P2 holds R alone. The expected
        // parents and projects in the tables below rest on this tree.
        task(QStringLiteral("A"), QStringLiteral("P1"));
        task(QStringLiteral("A1"), QStringLiteral("P1"), { { "super_uid", "A" } });
        task(QStringLiteral("B"), QStringLiteral("P1"));
        task(QStringLiteral("T"), QStringLiteral("P1"));
        task(QStringLiteral("T1"), QStringLiteral("P1"), { { "super_uid", "T" } });
        task(QStringLiteral("R"), QStringLiteral("P2"));
    }

    // T dropped on a point of A's row, in a tree list of P1.
    void dropOnRowSetsParent_data()
    {
        // The parent is the one T must have afterwards. A is at the top level, so a drop that
        // makes T its sibling leaves an empty parent, and only the lower part of the row gives
        // "A".
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("parent");
        QTest::newRow("manual: lower quarter makes a first subtask") << 5 << 0.9 << "A";
        QTest::newRow("manual: middle half makes a sibling") << 5 << 0.5 << "";
        QTest::newRow("manual: upper quarter makes a sibling") << 5 << 0.1 << "";
        QTest::newRow("sorted: upper half makes a sibling") << 4 << 0.25 << "";
        QTest::newRow("sorted: lower half makes a subtask") << 4 << 0.9 << "A";
    }

    void dropOnRowSetsParent()
    {
        QFETCH(int, sortOrder);
        QFETCH(double, fraction);
        QFETCH(QString, parent);
        // T starts below B, so its parent changes in each case, also where it ends at the top
        // level, and the undo record has an old value to show.
        runSQL(QStringLiteral("update aiitems set super_uid='B' where uid='T'"));
        MapScene scene;
        ModelParams view = projectList(QStringLiteral("P1"));
        view.sortOrder = sortOrder;
        scene.show(view, AIActionMapWidget::XA_MapStyle_Tree);
        QQuickItem *a = scene.node(QStringLiteral("A"));
        QVERIFY(a);
        QSignalSpy undo(scene.map.get(), &AIActionMapWidget::undoableActionTriggered);
        // Without this scope the drop would be refused as one from another program; refusedDrops
        // makes the call that way.
        const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("T") });
        scene.map->dropItemOnMap(int(a->x()) + 5, int(a->y() + a->height() * fraction), nullptr, QStringLiteral("T"),
                                 QStringLiteral("P1"));
        QCOMPARE(stored(QStringLiteral("T"), "super_uid"), parent);
        QCOMPARE(undo.count(), 1);
        // A single task's new parent is recorded as action 8, with the former parent B as the old
        // value and the stored one as the new.
        QCOMPARE(record(undo, 0)->action(), 8);
        QCOMPARE(record(undo, 0)->oldValue().toString(), QStringLiteral("B"));
        QCOMPARE(record(undo, 0)->newValue().toString(), parent);
    }

    void refusedDrops_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<bool>("unread"); // the target's parents cannot be read: the user is told
        QTest::newRow("a drag of another program") << "T" << "A" << false << false;
        QTest::newRow("onto its own subtask") << "T" << "T1" << true << false;
        QTest::newRow("onto its own subtask, the parents unread") << "T" << "T1" << true << true;
        QTest::newRow("a task that does not exist") << "NOPE" << "A" << true << false;
    }

    void refusedDrops()
    {
        QFETCH(QString, uid);
        QFETCH(QString, target);
        QFETCH(bool, ours);
        QFETCH(bool, unread);
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QQuickItem *node = scene.node(target);
        QVERIFY(node);
        QSignalSpy undo(scene.map.get(), &AIActionMapWidget::undoableActionTriggered);
        // Held by pointer because only some of the rows open a scope, and declared out here so
        // that it is still open when the drop is made.
        std::unique_ptr<LocalDragOrigin::Scope> scope;
        if (ours)
            scope = std::make_unique<LocalDragOrigin::Scope>(QStringList { uid });
        {
            // The refusal ends with this block, because the checks below read super_uid
            // themselves.
            std::unique_ptr<RefusedRead> refused;
            if (unread)
                refused = std::make_unique<RefusedRead>("aiitems", "super_uid");
            // At 0.9 the drop asks for a subtask, as in dropOnRowSetsParent. For T on T1 that
            // would put T below its own child and close a loop.
            scene.map->dropItemOnMap(int(node->x()) + 5, int(node->y() + node->height() * 0.9), nullptr, uid,
                                     QStringLiteral("P1"));
        }
        QCOMPARE(undo.count(), 0);
        // T and T1 are compared in each row, also where NOPE was dragged: a refused drop leaves
        // the tree as init stored it.
        QCOMPARE(stored(QStringLiteral("T"), "super_uid"), QString());
        QCOMPARE(stored(QStringLiteral("T1"), "super_uid"), QStringLiteral("T"));
        const auto told = [&scene] {
            const QStringList dialogs = scene.root->property("dialogs").toStringList();
            return dialogs.filter(QStringLiteral("The move was not made.|")).size();
        };
        // A message may appear after the drop has returned, so a due one is waited for. Where none
        // is due the count is read at once.
        if (unread)
            QTRY_COMPARE(told(), 1);
        else
            QCOMPARE(told(), 0);
    }

    // T1 is not named in the drop. It has to follow T into P2 and keep T as its parent.
    void dropOnAnotherProjectTakesSubtasksAlong()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QSignalSpy counts(scene.map.get(), &AIActionMapWidget::itemCountInListChanged);
        const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("T") });
        // A library project row: no point, the row's own uid.
        scene.map->dropItemOnMap(-1, -1, nullptr, QStringLiteral("T"), QStringLiteral("P2"), 1);
        QCOMPARE(stored(QStringLiteral("T"), "aiprojects_uid"), QStringLiteral("P2"));
        QCOMPARE(stored(QStringLiteral("T1"), "aiprojects_uid"), QStringLiteral("P2"));
        QCOMPARE(stored(QStringLiteral("T1"), "super_uid"), QStringLiteral("T"));
        QStringList lists;
        for (const QList<QVariant> &signal : counts)
            lists << signal.at(1).toString();
        // The second argument of each signal is the list's uid. The receiving project is reported
        // first and the one the task left second, and the comparison holds them to that order.
        QCOMPARE(lists, (QStringList { "P2", "P1" }));
    }

    // A library row names the project a dragged task goes to, whichever list it was dragged from: from
    // a view or a context list the drop stored nothing.
    void libraryRowTakesTheTaskFromEveryList_data()
    {
        // The loadflag says how the key is read: 0 as a project, 1 as a context, 2 as a view.
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<QString>("key");
        QTest::newRow("a project") << 0 << "P1";
        QTest::newRow("a context") << 1 << "C1";
        QTest::newRow("a view") << 2 << "INTERNAL REVIEW FLAGGED";
    }

    void libraryRowTakesTheTaskFromEveryList()
    {
        QFETCH(int, loadflag);
        QFETCH(QString, key);
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
        assign(QStringLiteral("T"), QStringLiteral("C1"));
        // T is flagged as well as assigned to the context in each row, so all three lists show it;
        // the check for its node below makes sure of that before the drop.
        runSQL(QStringLiteral("update aiitems set flagged='1' where uid='T'"));
        MapScene scene;
        ModelParams view;
        view.key = key;
        view.loadflag = loadflag;
        scene.show(view, AIActionMapWidget::XA_MapStyle_Tree);
        QVERIFY(scene.node(QStringLiteral("T")));
        QSignalSpy undo(scene.map.get(), &AIActionMapWidget::undoableActionTriggered);
        const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("T") });
        scene.map->dropItemOnMap(-1, -1, nullptr, QStringLiteral("T"), QStringLiteral("P2"), 1);
        QCOMPARE(stored(QStringLiteral("T"), "aiprojects_uid"), QStringLiteral("P2"));
        QCOMPARE(stored(QStringLiteral("T"), "super_uid"), QString());
        QCOMPARE(stored(QStringLiteral("T1"), "aiprojects_uid"), QStringLiteral("P2"));
        QCOMPARE(stored(QStringLiteral("T1"), "super_uid"), QStringLiteral("T"));
        // T and T1 both changed project, yet the user gets one step to undo.
        QCOMPARE(undo.count(), 1);
        // The row shows the project it went to.
        QTRY_VERIFY(scene.node(QStringLiteral("T")));
        // The model must name the new project too, not just the database.
        QCOMPARE(scene.map->model()->getProjectUIDForUID(QStringLiteral("T")), QStringLiteral("P2"));
    }

    // A subtask the list's level does not show is never moved unseen: the whole move is refused.
    void subtaskAboveTheLevelStopsTheMove()
    {
        // T itself is shown and could move, but that would leave T1 behind in P1, parted from its
        // parent. So both keep their project.
        runSQL(QStringLiteral("update aiitems set protectionlevel=4 where uid='T1'"));
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("T") });
        scene.map->dropItemOnMap(-1, -1, nullptr, QStringLiteral("T"), QStringLiteral("P2"), 1);
        QCOMPARE(stored(QStringLiteral("T"), "aiprojects_uid"), QStringLiteral("P1"));
        QCOMPARE(stored(QStringLiteral("T1"), "aiprojects_uid"), QStringLiteral("P1"));
    }

    void cardDrops_data()
    {
        // The target "<root>" means the map's first node, which is no task. Parent and project are
        // what T must have afterwards: only the drop on R changes them, while a drop on its own
        // subtask or on the root of a context or view leaves T at the top of P1.
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("project");
        QTest::newRow("on a task of another project") << 1 << "C1" << "R" << "R" << "P2";
        QTest::newRow("on its own subtask") << 0 << "P1" << "T1" << "" << "P1";
        QTest::newRow("on the root of a context list") << 1 << "C1" << "<root>" << "" << "P1";
        QTest::newRow("on the root of a view") << 2 << "INTERNAL REVIEW FLAGGED" << "<root>" << "" << "P1";
    }

    void cardDrops()
    {
        QFETCH(int, loadflag);
        QFETCH(QString, key);
        QFETCH(QString, target);
        QFETCH(QString, parent);
        QFETCH(QString, project);
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
        // Both tasks are assigned to the context, and flagged below, so that one map can show the
        // two cards although their projects differ.
        for (const char *uid : { "T", "R" })
            assign(QLatin1String(uid), QStringLiteral("C1"));
        runSQL(QStringLiteral("update aiitems set flagged='1' where uid in ('T','R')"));
        MapScene scene;
        ModelParams view;
        view.key = key;
        view.loadflag = loadflag;
        view.sortOrder = 4;
        scene.show(view, AIActionMapWidget::XA_MapStyle_Map);
        QQuickItem *card = scene.node(QStringLiteral("T"));
        // The root is the first of the nodes; value(0) gives null where the map has none, and the
        // check below catches it.
        QQuickItem *onto = target == QLatin1String("<root>") ? scene.map->nodes().value(0) : scene.node(target);
        // A row whose list lacks one of the cards is skipped, so it then says nothing about the
        // drop.
        if (!card || !onto)
            QSKIP("the list does not show both cards");
        const QPointF centre(onto->x() + onto->width() / 2, onto->y() + onto->height() / 2);
        // The point is given relative to the dragged card, so the card's own place is taken off
        // the target's centre: a card at x 100 and a centre at 260 give 160. No drag scope is
        // opened, as this call moves a card of the map itself.
        scene.map->dropNodeAt(card, int(centre.x() - card->x()), int(centre.y() - card->y()));
        QCOMPARE(stored(QStringLiteral("T"), "super_uid"), parent);
        QCOMPARE(stored(QStringLiteral("T"), "aiprojects_uid"), project);
        QCOMPARE(stored(QStringLiteral("T1"), "aiprojects_uid"), project);
    }

    void libraryRowTakesAListInOneRecord()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QSignalSpy undo(scene.map.get(), &AIActionMapWidget::undoableActionTriggered);
        // A1 and T1 are subtasks whose parents stay in P1, and B is at the top level. Once moved,
        // none of the three may point to a parent in the project it left, so each ends with an
        // empty one.
        const QStringList uids { QStringLiteral("A1"), QStringLiteral("B"), QStringLiteral("T1") };
        const LocalDragOrigin::Scope ours(uids);
        // The point -1, -1 means that there is none, as for the single task dropped on a library
        // row. The number of uids is passed as text before the list.
        scene.map->dropMultiSelectionUIDsOnMap(-1, -1, QStringLiteral("3"), uids, QStringLiteral("P2"), 1);
        for (const QString &uid : uids) {
            QCOMPARE(stored(uid, "aiprojects_uid"), QStringLiteral("P2"));
            QCOMPARE(stored(uid, "super_uid"), QString());
        }
        QCOMPARE(undo.count(), 1);
        // A whole list is recorded once, as action 9 under the receiving project's uid. The old
        // value lists the former parents in the order of the uids, so "A", "", "T" belong to A1, B
        // and T1; without the empty entry for B the later parents would shift to the wrong task.
        QCOMPARE(record(undo, 0)->action(), 9);
        QCOMPARE(record(undo, 0)->uid(), QStringLiteral("P2"));
        QCOMPARE(record(undo, 0)->oldValue().toStringList(), (QStringList { "A", "", "T" }));
        QCOMPARE(record(undo, 0)->newValue().toStringList(), uids);
    }

    // A drop whose writes the database refuses moves nothing, offers no undo and is told once.
    void refusedDropIsTold_data()
    {
        // The refusal is the middle of a create trigger statement and names the write that must
        // fail. An empty one means that the stored places cannot be read instead.
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("sortOrder");
        // Only the write to T1 is refused. T must not stay moved without it, so the whole drop has
        // to leave both where they were.
        QTest::newRow("a task onto another project, its subtask refused")
            << "task" << "before update on aiitems when old.uid='T1'" << 0;
        QTest::newRow("a card onto a task of another project, its subtask refused")
            << "card" << "before update on aiitems when old.uid='T1'" << 0;
        // Here the tasks themselves could be written, but the change log could not. A move that
        // cannot be logged must not stand.
        QTest::newRow("a selection onto another project, refused") << "selection" << "before insert on aisynclog" << 0;
        QTest::newRow("a row placed by hand, its place refused") << "row" << "before insert on aiitemsorting" << 5;
        QTest::newRow("a row placed by hand, the places unread") << "row" << "" << 5;
    }

    void refusedDropIsTold()
    {
        QFETCH(QString, drop);
        QFETCH(QString, refusal);
        QFETCH(int, sortOrder);
        // Places left by an earlier slot would break the check below that the level has none.
        QVERIFY(runSQL(QStringLiteral("delete from aiitemsorting")));
        ModelParams list = projectList(QStringLiteral("P1"));
        list.sortOrder = sortOrder;
        MapScene scene;
        if (drop == "card") {
            // A context's map shows tasks of both projects side by side.
            context(QStringLiteral("C1"), QStringLiteral("Anna"));
            for (const char *uid : { "T", "R" })
                assign(QLatin1String(uid), QStringLiteral("C1"));
            list.key = QStringLiteral("C1");
            list.loadflag = ActionModel::LoadByContextUID;
            scene.show(list, AIActionMapWidget::XA_MapStyle_Map);
        } else {
            scene.show(list, AIActionMapWidget::XA_MapStyle_Tree);
        }
        // Project and parent of all five tasks of P1, taken before and after the drop, so that a
        // move made in part shows as well.
        const auto footprint = [] {
            QStringList rows;
            for (const char *uid : { "A", "A1", "B", "T", "T1" })
                rows << stored(QLatin1String(uid), "aiprojects_uid") + QLatin1Char('/') + stored(QLatin1String(uid), "super_uid");
            return rows;
        };
        const QStringList before = footprint();
        // Without a refusal the stored places cannot be read.
        std::unique_ptr<RefusedRead> unread;
        // In SQLite raise(abort) takes back only the statement that fired the trigger; earlier
        // ones of the same transaction stay. An unchanged footprint therefore means that the drop
        // itself undid what it had written before the refusal.
        if (refusal.isEmpty())
            unread = std::make_unique<RefusedRead>("aiitemsorting", "uid");
        else
            QVERIFY(runSQL(QStringLiteral("create trigger refuseDrop ") + refusal
                           + QStringLiteral(" begin select raise(abort, 'refused'); end")));
        // Runs however the slot is left, also when a failed check returns early. A trigger left
        // behind would refuse writes in the slots that follow.
        const auto dropTrigger = qScopeGuard([] { runSQL(QStringLiteral("drop trigger if exists refuseDrop")); });
        QSignalSpy undo(scene.map.get(), &AIActionMapWidget::undoableActionTriggered);
        if (drop == "task") {
            const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("T") });
            scene.map->dropItemOnMap(-1, -1, nullptr, QStringLiteral("T"), QStringLiteral("P2"), 1);
            QCOMPARE(undo.count(), 0);
        } else if (drop == "card") {
            QQuickItem *card = scene.node(QStringLiteral("T"));
            QQuickItem *onto = scene.node(QStringLiteral("R"));
            QVERIFY(card && onto);
            // As in cardDrops, the point is the centre of R's card relative to T's own place.
            scene.map->dropNodeAt(card, int(onto->x() + onto->width() / 2 - card->x()),
                                  int(onto->y() + onto->height() / 2 - card->y()));
        } else if (drop == "selection") {
            const QStringList uids { QStringLiteral("B"), QStringLiteral("T") };
            const LocalDragOrigin::Scope ours(uids);
            scene.map->dropMultiSelectionUIDsOnMap(-1, -1, QStringLiteral("2"), uids, QStringLiteral("P2"), 1);
            QCOMPARE(undo.count(), 0);
        } else {
            QVERIFY(dropOnRow(scene, QStringLiteral("B"), QStringLiteral("A"), 0.1));
            // Reading is allowed again before storedLevel queries the same table. In the row that
            // uses a trigger the pointer is empty and this does nothing.
            unread.reset();
            // No place may be stored for any row of the level, not just for the dragged one.
            QCOMPARE(storedLevel(QStringLiteral("P1"), QString()), QStringList());
        }
        QCOMPARE(footprint(), before);
        const auto told = [&scene] {
            return scene.root->property("dialogs").toStringList().filter(QStringLiteral("The change could not be saved.|"));
        };
        // The dialog may come after the drop has returned, so it is waited for.
        QTRY_COMPARE(told().size(), 1);
        // Nor told again by what the drop put off.
        QTRY_VERIFY_WITH_TIMEOUT(!scene.map->hasPendingWork(), 5000);
        MapScene::settle();
        QCOMPARE(told().size(), 1);
    }

    void bucketDrops_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("durationEnd");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("review");
        QTest::addColumn<QString>("minutes");
        const QDate day(2026, 5, 4);
        const QString nine = Fixture::stored(QDateTime(day, QTime(9, 0)));
        // The bucket runs from 00:00 to 23:59 of one day, and the tasks get nine o'clock of that
        // day rather than either end. Their 15 minutes stay.
        QTest::newRow("a day") << "INTERNAL REVIEW NEXT STEPS" << QDateTime(day, QTime(0, 0))
                               << QDateTime(day, QTime(23, 59)) << 0 << 0 << "review_dt" << nine << "15";
        // Start and end are invalid dates here, and the stored review date becomes empty.
        QTest::newRow("someday clears the review date") << "INTERNAL REVIEW NEXT STEPS" << QDateTime() << QDateTime()
                                                        << 0 << 0 << "review_dt" << "" << "15";
        // Of the range 31 to 60 the upper end is stored, and of the open range 0 to 0 it is 0. The
        // text "<kept>" marks a review date that must still be the one set before the drop.
        QTest::newRow("a duration up to an hour") << "INTERNAL REVIEW DURATION" << QDateTime() << QDateTime() << 31
                                                  << 60 << "duration" << "<kept>" << "60";
        QTest::newRow("the open duration") << "INTERNAL REVIEW DURATION" << QDateTime() << QDateTime() << 0 << 0
                                           << "duration" << "<kept>" << "0";
    }

    void bucketDrops()
    {
        QFETCH(QString, list);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(int, duration);
        QFETCH(int, durationEnd);
        QFETCH(QString, field);
        QFETCH(QString, review);
        QFETCH(QString, minutes);
        const QString before = Fixture::stored(QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
        // There is no where clause, so all tasks start with the same date and 15 minutes, and an
        // untouched field can be told from a changed one.
        runSQL(QStringLiteral("update aiitems set review_dt=?, duration='15'"), { before });
        MapScene scene;
        ModelParams view;
        view.key = list;
        view.loadflag = 2;
        scene.show(view, AIActionMapWidget::XA_MapStyle_Tree);
        QSignalSpy undo(scene.map.get(), &AIActionMapWidget::undoableActionTriggered);
        const QStringList uids { QStringLiteral("A"), QStringLiteral("B") };
        const LocalDragOrigin::Scope ours(uids);
        // The scope names A and B only, so T, dropped by itself, is refused, and the list dropped
        // after it is taken.
        scene.map->dropItemOnSidebar(start, end, duration, durationEnd, QStringLiteral("T"), QStringLiteral("P1"));
        scene.map->dropItemListOnSidebar(start, end, duration, durationEnd, uids, true);
        // The single task came from no drag of ours: untouched.
        QCOMPARE(stored(QStringLiteral("T"), "review_dt"), before);
        QCOMPARE(stored(QStringLiteral("T"), "duration"), QStringLiteral("15"));
        for (const QString &uid : uids) {
            QCOMPARE(stored(uid, "review_dt"), review == QLatin1String("<kept>") ? before : review);
            QCOMPARE(stored(uid, "duration"), minutes);
        }
        // Two tasks dropped on a bucket give two records, where a list dropped on a project gives
        // one. The refused T adds none.
        QCOMPARE(undo.count(), 2);
        QCOMPARE(record(undo, 0)->field(), field);
        QCOMPARE(record(undo, 0)->action(), 7);
    }

    // Each drop handed on keeps its own overrides; one within the delay of another is not lost.
    void deferredDropsAreAllHandedOn()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QSignalSpy dropped(scene.map.get(), &AIActionMapWidget::newItemDropped);
        QStringList formats;
        QList<QList<QUrl>> urls;
        // Formats and urls are copied while the signal is being delivered. The spy keeps just the
        // pointer to the event, and the event need not outlive the signal.
        connect(scene.map.get(), &AIActionMapWidget::newItemDropped, this, [&](QDropEvent *event) {
            formats << event->mimeData()->formats().join(QLatin1Char(','));
            urls << event->mimeData()->urls();
        });
        // The text holds two addresses on lines of their own, and only the https one may be passed
        // on. The context drop follows without a return to the event loop, so both drops are
        // waiting at the same time.
        scene.map->dropURLOnMap(0, 0, QStringLiteral("javascript:alert(1)\r\nhttps://example.org/a\r\n"),
                                QStringLiteral("Page"), QStringLiteral("C1"), 2);
        scene.map->dropContextOnMap(10, 10, QStringLiteral("C1"));
        QTRY_COMPARE(dropped.count(), 2);
        // Arguments 1 and 2 are each drop's own overrides: true and GLOBAL INBOX for the address,
        // false and no list for the context. If the two shared one set of values, the later drop
        // would overwrite those of the earlier.
        QCOMPARE(dropped.at(0).at(1).toBool(), true);
        QCOMPARE(dropped.at(0).at(2).toString(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(urls.at(0), (QList<QUrl> { QUrl(QStringLiteral("https://example.org/a")) }));
        QCOMPARE(dropped.at(1).at(1).toBool(), false);
        QCOMPARE(dropped.at(1).at(2).toString(), QString());
        QVERIFY(formats.at(1).contains(QLatin1String("quillcrest/aicontexts_uid")));
    }

    void foreignTaskListsAreNotRepacked()
    {
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QSignalSpy dropped(scene.map.get(), &AIActionMapWidget::newItemDropped);
        // No scope is open, so the uids count as coming from elsewhere, although A is a task of
        // this list.
        scene.map->dropMultiSelectionUIDsOnMap(5, 5, QStringLiteral("1"), { QStringLiteral("A") });
        // The signal is sent with a delay, so a count of zero means something only after the
        // put-off work has run.
        QTRY_VERIFY_WITH_TIMEOUT(!scene.map->hasPendingWork(), 5000);
        QCOMPARE(dropped.count(), 0);
        const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("A") });
        // The same call with a scope does send the signal, which shows that the silence before was
        // due to the origin and not to the arguments.
        scene.map->dropMultiSelectionUIDsOnMap(5, 5, QStringLiteral("1"), { QStringLiteral("A") });
        QTRY_COMPARE(dropped.count(), 1);
    }

    // A drop in a hand-sorted list: a fresh read of the list shows the new order, the level's
    // stored rows are one per task in that order, and only the rows whose place changed are
    // deleted and written again (a change-log row each), not every row of the level.
    void handSortedDropRewritesOnlyChangedPlaces_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("order");
        // Counts the change-log rows: a place that changed costs two, a deletion and an insertion,
        // and a row that had no place before costs one insertion.
        QTest::addColumn<int>("logged");
        // T goes from place 5 to 4 and E from 4 to 5. Two changed places, deleted and written
        // again, make 4 log rows; A to D keep theirs.
        QTest::newRow("project: above a row") << "P1" << 0.1 << "E" << "" << QStringList { "A", "B", "C", "D", "T", "E" } << 4;
        // T goes to place 1 and B, C, D and E each move down by one. Five changed places make 10
        // log rows, and only A keeps its own.
        QTest::newRow("project: onto the first row") << "P1" << 0.5 << "A" << "" << QStringList { "A", "T", "B", "C", "D", "E" } << 10;
        // T's place at the top level was the last one, so its removal moves no other row: one
        // deletion. Below A neither T nor A1 had a place, which adds two insertions, 3 in all.
        QTest::newRow("project: below a row, its first subtask")
            << "P1" << 0.9 << "A" << "A" << QStringList { "T", "A1" } << 3;
        // A view's rows are flat: the subtasks without a stored place get theirs at the end.
        QTest::newRow("view: above a row") << "INTERNAL REVIEW EVERYTHING" << 0.1 << "E" << ""
                                           << QStringList { "A", "B", "C", "D", "T", "E", "R", "A1", "T1" } << 6;
    }

    void handSortedDropRewritesOnlyChangedPlaces()
    {
        QFETCH(QString, key);
        QFETCH(double, fraction);
        QFETCH(QString, target);
        QFETCH(QString, level);
        QFETCH(QStringList, order);
        QFETCH(int, logged);
        for (const char *uid : { "C", "D", "E" })
            task(QLatin1String(uid), QStringLiteral("P1"));
        const bool view = key.startsWith(QLatin1String("INTERNAL"));
        // This local list hides the helper of the same name for the rest of the slot. Its order
        // gives the places: A has 0 and T has 5.
        QStringList stored { "A", "B", "C", "D", "E", "T" };
        // A view spans the projects, so R of P2 has a place as well, after T. A1 and T1 are given
        // none.
        if (view)
            stored << QStringLiteral("R");
        QVERIFY(runSQL(QStringLiteral("delete from aiitemsorting")));
        for (int n = 0; n < stored.size(); ++n) {
            QVERIFY(runSQL(QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, super_uid, itemuid, "
                                          "sorting) values (?, ?, ?, '', ?, ?)"),
                           { QStringLiteral("so%1").arg(n), view ? QStringLiteral("I") : QStringLiteral("P"), key,
                             stored.at(n), n }));
        }
        ModelParams list = projectList(key);
        list.sortOrder = 5;
        MapScene scene;
        scene.show(list, AIActionMapWidget::XA_MapStyle_Tree);
        QQuickItem *node = scene.node(target);
        QVERIFY(node);
        // The cloud controller beside the list (no account): each logged change is queued as well.
        XAPrivateCloudSyncController sync;
        scene.model->setPrivateCloudSyncController(&sync);
        // Both tables are emptied after the list is shown and right before the drop, so that the
        // rows counted below are the drop's own.
        QVERIFY(runSQL(QStringLiteral("delete from aisynclog")));
        QVERIFY(runSQL(QStringLiteral("delete from aisyncdispatch")));
        const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("T") });
        scene.map->dropItemOnMap(int(node->x()) + 5, int(node->y() + node->height() * fraction), nullptr,
                                 QStringLiteral("T"), QStringLiteral("P1"));

        // A second model reads the list from the database, so this checks the order that was
        // stored and not the one the shown list holds in memory.
        const std::unique_ptr<ActionModel> fresh = makeModel(list);
        const QModelIndex parent = level.isEmpty() ? QModelIndex() : fresh->indexForUID(level, QString());
        QStringList shown;
        for (int row = 0; row < fresh->rowCount(parent); ++row)
            shown << fresh->index(row, 2, parent).data().toString();
        QCOMPARE(shown, order);
        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.exec(QStringLiteral("select itemuid, sorting from aiitemsorting where aiprojects_uid='%1' and "
                                          "coalesce(super_uid, '')='%2' order by sorting")
                               .arg(key, level)));
        QStringList rows;
        for (int n = 0; query.next(); ++n) {
            // The places must run 0, 1, 2 and so on, without a gap or a duplicate.
            QCOMPARE(query.value(1).toInt(), n);
            rows << query.value(0).toString();
        }
        QCOMPARE(rows, order);
        QVERIFY(query.exec(QStringLiteral("select count(*) from aisynclog where tablename='aiitemsorting'")) && query.next());
        // In the view T and E change places, which makes 4. R keeps place 6, and A1 and T1 get 7
        // and 8 for the first time, one insertion each: 6 in all.
        QCOMPARE(query.value(0).toInt(), logged);
        // Gives each row as its first two columns joined by a colon, in the order written, so that
        // the log and the queue can be compared entry by entry.
        const auto changes = [&query](const QString &sql) {
            QStringList rows;
            if (query.exec(sql)) {
                while (query.next())
                    rows << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString();
            }
            return rows;
        };
        const QStringList log = changes(QStringLiteral("select changetype, uid from aisynclog where tablename='aiitemsorting' order by id"));
        QCOMPARE(log.size(), logged);
        // The queue must hold the same changes in the same order as the log, though the kind of
        // change is called action in one table and changetype in the other.
        QCOMPARE(changes(QStringLiteral("select action, uid from aisyncdispatch where tablename='aiitemsorting' order by id")), log);
    }

    // Drops in a hand-sorted list, never sorted before and then again: the list shows what a fresh
    // read of it shows, followed in place where only rows of one level move and read again
    // elsewhere; the map's nodes stand where a build of the list puts them; the level's stored
    // places are one per task, in the list's order.
    void handSortedDropsFollowTheList_data()
    {
        // The targets are dropped on one after another in the same scene, so the second drop
        // starts from the places the first one stored. The resets are counted over all of them: 0
        // means that the model followed each drop by moving rows.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<int>("inPlace");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("resets");
        const QString everything = QStringLiteral("INTERNAL REVIEW EVERYTHING");
        // B goes above E and then above A. Apart from the row that stores a place beforehand, the
        // first drop meets a level never sorted by hand and the second one that has its places.
        const QStringList downAndUp { "E", "A" };
        QTest::newRow("view: a row down and up again") << everything << 0 << 0 << "T" << QStringList { "D", "B" } << 0.1 << "" << 0;
        QTest::newRow("project: past a row with subtasks") << "P1" << 0 << 0 << "B" << downAndUp << 0.1 << "" << 0;
        QTest::newRow("project: among subtasks") << "P1" << 0 << 0 << "A3" << QStringList { "A1", "A2" } << 0.1 << "A" << 0;
        QTest::newRow("project with a subproject's section") << "P1" << 0 << 1 << "B" << downAndUp << 0.1 << "" << 0;
        // The lower edge makes B a subtask of A. It changes level and not just its place, so the
        // list is read again, once.
        QTest::newRow("project: onto a row's lower edge, a subtask") << "P1" << 0 << 0 << "B" << QStringList { "A" } << 0.9 << "A" << 1;
        QTest::newRow("context: a row down and up again") << "C1" << 1 << 0 << "B" << downAndUp << 0.1 << "" << 0;
        QTest::newRow("context with a subcontext's section") << "C1" << 1 << 2 << "B" << downAndUp << 0.1 << "" << 0;
        // The context's places of the section's rows go with the first drop: the list is read again.
        QTest::newRow("context, a section's row placed") << "C1" << 1 << 2 << "B" << downAndUp << 0.1 << "" << 1;
    }

    void handSortedDropsFollowTheList()
    {
        QFETCH(QString, key);
        QFETCH(int, loadflag);
        QFETCH(int, inPlace);
        QFETCH(QString, dragged);
        QFETCH(QStringList, targets);
        QFETCH(double, fraction);
        QFETCH(QString, level);
        QFETCH(int, resets);
        QVERIFY(runSQL(QStringLiteral("delete from aiitemsorting")));
        for (const char *uid : { "C", "D", "E" })
            task(QLatin1String(uid), QStringLiteral("P1"));
        for (const char *uid : { "A2", "A3" })
            task(QLatin1String(uid), QStringLiteral("P1"), { { "super_uid", "A" } });
        // P3 below P1 and, further down, C2 below C1 both lead to S. They supply the section in
        // the rows that set inPlace to 1 or 2.
        project(QStringLiteral("P3"), QStringLiteral("Shed"), QStringLiteral("P1"));
        task(QStringLiteral("S"), QStringLiteral("P3"));
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
        context(QStringLiteral("C2"), QStringLiteral("Ben"), QStringLiteral("C1"));
        for (const char *uid : { "A", "B", "C", "D", "E", "T" })
            assign(QLatin1String(uid), QStringLiteral("C1"));
        assign(QStringLiteral("S"), QStringLiteral("C2"));
        // The setup depends on the row's name: only the one containing "placed" gives S a stored
        // place in C1. Renaming that row would turn it into a copy of the one before, with the
        // wrong number of resets.
        if (QByteArray(QTest::currentDataTag()).contains("placed")) {
            QVERIFY(runSQL(QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, super_uid, itemuid, "
                                          "sorting) values ('soS', 'C', 'C1', '', 'S', 0)")));
        }
        ModelParams list = projectList(key);
        list.loadflag = loadflag;
        list.inPlace = inPlace;
        list.sortOrder = 5;
        MapScene scene;
        scene.show(list, AIActionMapWidget::XA_MapStyle_Tree);
        QSignalSpy reset(scene.model.get(), &QAbstractItemModel::modelReset);
        for (const QString &target : qAsConst(targets)) {
            // The counters are noted before each drop, so that each round tells by itself whether
            // the list was read again and whether the map was built.
            const int readBefore = reset.count();
            const quint64 builds = scene.map->taskmapBuilds();
            QVERIFY(scene.node(dragged));
            // Read after the dragged node has been looked up, so that an index built for that call
            // is not charged to the drop.
            const quint64 lookups = scene.map->nodeIndexBuilds();
            QVERIFY(dropOnRow(scene, dragged, target, fraction));
            // Compared at once, before any put-off work has run: the model has to be right as soon
            // as the drop returns, and only the nodes may lag behind.
            QCOMPARE(dump(*scene.model), dump(*makeModel(list)));
            // The map is built again a moment after a change it could not follow, a second after
            // the list was read again: the nodes are held against a build once that has run.
            QTRY_VERIFY_WITH_TIMEOUT(!scene.map->hasPendingWork(), 5000);
            // A list that was read again must have led to a new build; otherwise the nodes would
            // still be those of the former rows.
            if (reset.count() > readBefore)
                QVERIFY(scene.map->taskmapBuilds() > builds);
            // Each task is found at its own node; a move followed in place kept the lookup by uid.
            for (int i = 1; i < scene.map->nodeCount(); ++i) {
                // Node 0 is the map's root, so the loop starts at 1.
                const QString uid = scene.map->nodeUID(i);
                QQuickItem *node = scene.node(uid);
                QVERIFY2(node && node->property("itemUID").toString() == uid, qPrintable(uid));
            }
            // Without a build the move was followed in place, and the lookups just made for each
            // task must then have used the index that was there before.
            if (scene.map->taskmapBuilds() == builds)
                QCOMPARE(scene.map->nodeIndexBuilds(), lookups);
            // The places are noted before the reload, since a build would put a misplaced node
            // right and hide the difference.
            const QStringList followed = nodePlaces(scene);
            scene.map->reload();
            QCOMPARE(followed, nodePlaces(scene));
        }
        QCOMPARE(reset.count(), resets);
        // A context's places are stored under its own key at any level. In the other lists the top
        // level is stored under the list's key, but the level below a task under that task's
        // project, P1.
        QCOMPARE(storedLevel(loadflag == 1 ? key : level.isEmpty() ? key : QStringLiteral("P1"), level),
                 levelOf(*scene.model, level));
    }

    // A change the map follows without a build places every node, item and line where a build of
    // the rows would, and leaves the same extent: in each style, for a row moved within its level,
    // a row dropped onto another (a subtask) and a row collapsed and expanded.
    void changesPlaceNodesAsABuild_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("change");
        const QList<QPair<const char *, AIActionMapWidget::XA_MapStyles>> styles {
            { "list", AIActionMapWidget::XA_MapStyle_Tree },
            { "mind map", AIActionMapWidget::XA_MapStyle_Map },
            { "work breakdown", AIActionMapWidget::XA_MapStyle_WBS },
        };
        // Three styles with five changes each give fifteen rows, named like "mind map: collapse".
        for (const auto &style : styles) {
            for (const char *change : { "down", "up", "subtask", "collapse", "expand" })
                QTest::addRow("%s: %s", style.first, change) << int(style.second) << QString::fromLatin1(change);
        }
    }

    void changesPlaceNodesAsABuild()
    {
        QFETCH(int, style);
        QFETCH(QString, change);
        QVERIFY(runSQL(QStringLiteral("delete from aiitemsorting")));
        for (const char *uid : { "C", "D", "E" })
            task(QLatin1String(uid), QStringLiteral("P1"));
        task(QStringLiteral("A2"), QStringLiteral("P1"), { { "super_uid", "A" } });
        ModelParams list = projectList(QStringLiteral("P1"));
        list.sortOrder = 5;
        MapScene scene;
        scene.show(list, AIActionMapWidget::XA_MapStyles(style));
        // At 0.1 the row stays at the top level and only its place changes: B goes down to D, and
        // in the next case E goes up to B.
        if (change == QLatin1String("down")) {
            QVERIFY(dropOnRow(scene, QStringLiteral("B"), QStringLiteral("D"), 0.1));
        } else if (change == QLatin1String("up")) {
            QVERIFY(dropOnRow(scene, QStringLiteral("E"), QStringLiteral("B"), 0.1));
        } else if (change == QLatin1String("subtask")) {
            // B has no subtask before this, so besides C moving a level in, B turns from a leaf
            // into a parent.
            QVERIFY(dropOnRow(scene, QStringLiteral("C"), QStringLiteral("B"), 0.9));
        } else {
            // The collapse is carried through, with its put-off work, before the row is expanded.
            // The expansion is then a change of its own and starts from a map that shows the row
            // closed.
            scene.map->collapseItem(QStringLiteral("A"), QStringLiteral("P1"));
            QTRY_VERIFY_WITH_TIMEOUT(!scene.map->hasPendingWork(), 5000);
            if (change == QLatin1String("expand"))
                scene.map->expandItem(QStringLiteral("A"), QStringLiteral("P1"));
        }
        // The builds a change sets off (a second after a list read again) are done.
        QTRY_VERIFY_WITH_TIMEOUT(!scene.map->hasPendingWork(), 5000);
        // Taken before the reload, which places everything anew.
        const QStringList followed = placement(scene);
        scene.map->reload();
        MapScene::settle();
        QCOMPARE(followed, placement(scene));
    }

    // The stored places the last drop wrote are taken as the list's only while nothing else stored
    // a place since: a row stored meanwhile (a pull from another device) is read with the level.
    void placeStoredMeanwhileIsReadWithTheLevel()
    {
        QVERIFY(runSQL(QStringLiteral("delete from aiitemsorting")));
        for (const char *uid : { "C", "D", "E" })
            task(QLatin1String(uid), QStringLiteral("P1"));
        const QString key = QStringLiteral("INTERNAL REVIEW EVERYTHING");
        ModelParams list = projectList(key);
        list.sortOrder = 5;
        MapScene scene;
        scene.show(list, AIActionMapWidget::XA_MapStyle_Tree);
        // This first drop gives each row of the level its place, E included.
        QVERIFY(dropOnRow(scene, QStringLiteral("T"), QStringLiteral("D"), 0.1));
        // Written straight to the table, past the model. E now has two stored rows, and place 0 is
        // taken twice.
        QVERIFY(runSQL(QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, super_uid, itemuid, "
                                      "sorting) values ('pulled', 'I', ?, '', 'E', 0)"),
                       { key }));
        QVERIFY(dropOnRow(scene, QStringLiteral("T"), QStringLiteral("B"), 0.1));
        QCOMPARE(dump(*scene.model), dump(*makeModel(list)));
        // The second drop must leave one row per task again. Had it gone by the places of the
        // first drop alone, the extra row would still stand here as an additional entry.
        QCOMPARE(storedLevel(key, QString()), levelOf(*scene.model, QString()));
    }

    // A drop whose places cannot be stored leaves the stored order as it was, and the list as a
    // fresh read shows it.
    void unstoredDropReadsTheListAgain()
    {
        QVERIFY(runSQL(QStringLiteral("delete from aiitemsorting")));
        ModelParams list = projectList(QStringLiteral("P1"));
        list.sortOrder = 5;
        MapScene scene;
        scene.show(list, AIActionMapWidget::XA_MapStyle_Tree);
        const QString before = dump(*scene.model);
        QVERIFY(runSQL(QStringLiteral("create trigger refusePlaces before insert on aiitemsorting "
                                      "begin select raise(abort, 'refused'); end")));
        QSignalSpy reset(scene.model.get(), &QAbstractItemModel::modelReset);
        // The result is kept and checked only after the trigger is gone: a failing QVERIFY returns
        // at once and would leave the trigger in the database for the next slots.
        const bool dropped = dropOnRow(scene, QStringLiteral("B"), QStringLiteral("A"), 0.1);
        QVERIFY(runSQL(QStringLiteral("drop trigger refusePlaces")));
        QVERIFY(dropped);
        // The new order was not stored, so the list is read again, once, instead of keeping the
        // moved row.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(dump(*scene.model), before);
        // The table was emptied at the start, so the order as it was means no stored place at all.
        QCOMPARE(storedLevel(QStringLiteral("P1"), QString()), QStringList());
    }

    // A row drag whose drop the list followed in place: the row's report of the move after the
    // drag loop reads nothing again either.
    void rowDragFollowedInPlaceIsNotReadAgain()
    {
        ModelParams list = projectList(QStringLiteral("P1"));
        list.sortOrder = 5;
        MapScene scene;
        scene.show(list, AIActionMapWidget::XA_MapStyle_Tree);
        QQuickItem *a = scene.node(QStringLiteral("A"));
        QVERIFY(a);
        // The drag is started by mouse events, which need an exposed window. The row lives in this
        // window, apart from the map's scene.
        QQuickWindow window;
        window.resize(300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *row = new XAQuickItemViewDrag(window.contentItem());
        row->setSize(QSizeF(300, 40));
        AIActionMapWidget *map = scene.map.get();
        // Only an accepted move asks the map to reload; any other outcome of the drag leaves the
        // list alone.
        connect(row, &XAQuickItemViewDrag::dragFinished, map, [map](int action) {
            if (action == Qt::MoveAction)
                map->reloadAfterDrag();
        });
        // The executor runs in place of the system's drag loop. It drops B on the upper edge of A
        // while the drag is still under way and then reports a move.
        XAQuickItemViewDrag::setDragExecutor([&](QDrag *) {
            map->dropItemOnMap(int(a->x()) + 5, int(a->y() + a->height() * 0.1), row, QStringLiteral("B"), QString());
            return Qt::MoveAction;
        });
        QSignalSpy reset(scene.model.get(), &QAbstractItemModel::modelReset);
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
        // Moving 20 pixels away from the press starts the drag, and the executor runs within this
        // call.
        QTest::mouseMove(&window, QPoint(70, 20));
        // The executor is set for the class and refers to locals of this slot, so it has to be
        // taken away before they go.
        XAQuickItemViewDrag::setDragExecutor(nullptr);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(70, 20));
        // B now stands before A, so the drop did take effect and the missing reset is not that of
        // a drop refused.
        QCOMPARE(levelOf(*scene.model, QString()).mid(0, 2), (QStringList { "B", "A" }));
        // Nor later, once what the drop and the report put off has run.
        QTRY_VERIFY_WITH_TIMEOUT(!map->hasPendingWork(), 5000);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(dump(*scene.model), dump(*makeModel(list)));
    }

    // A tree row's drag, as the row runs it: its report of an accepted move asks for a reload. A
    // drop on the map has reloaded the list already, so the list is reset once per drop; a drop
    // taken by another view leaves the reload to that report; a scene reset during the drag loop
    // reaches no deleted row.
    void rowDragReloadsTheListOnce_data()
    {
        // The resets are those up to the end of the drag. On the map the drop causes the one and
        // the report adds none; in another view the drop touches nothing here and the report
        // causes it; without a move nobody asks for a reload.
        QTest::addColumn<QString>("dropOn");
        QTest::addColumn<int>("resets");
        QTest::newRow("the map") << "map" << 1;
        QTest::newRow("another view") << "other" << 1;
        QTest::newRow("nothing") << "none" << 0;
        QTest::newRow("the map, rebuilt during the drag") << "rebuild" << 1;
    }

    void rowDragReloadsTheListOnce()
    {
        QFETCH(QString, dropOn);
        QFETCH(int, resets);
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QQuickItem *a = scene.node(QStringLiteral("A"));
        QVERIFY(a);
        QQuickWindow window;
        window.resize(300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The pointer turns null when the executor deletes the row, and the mouse release at the
        // end is sent only if the row is still there.
        QPointer<XAQuickItemViewDrag> row = new XAQuickItemViewDrag(window.contentItem());
        row->setSize(QSizeF(300, 40));
        AIActionMapWidget *map = scene.map.get();
        connect(row.data(), &XAQuickItemViewDrag::dragFinished, map, [map](int action) {
            if (action == Qt::MoveAction)
                map->reloadAfterDrag();
        });
        // Worked out before the drag begins, as the drop reloads the list and A's item may be
        // replaced by then.
        const QPoint onA(int(a->x()) + 5, int(a->y() + a->height() * 0.9));
        XAQuickItemViewDrag::setDragExecutor([&](QDrag *) {
            if (dropOn == QLatin1String("none"))
                return Qt::IgnoreAction;
            if (dropOn != QLatin1String("other"))
                map->dropItemOnMap(onA.x(), onA.y(), row.data(), QStringLiteral("T"), QStringLiteral("P1"));
            // Deletes the row while its own mouse handling is still waiting for the drag to
            // return, so whatever runs after the executor must not touch the row again.
            if (dropOn == QLatin1String("rebuild"))
                delete row.data();
            return Qt::MoveAction;
        });
        QSignalSpy reset(scene.model.get(), &QAbstractItemModel::modelReset);
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
        QTest::mouseMove(&window, QPoint(70, 20));
        XAQuickItemViewDrag::setDragExecutor(nullptr);
        // The report comes within the mouse move, so the resets can be counted without waiting.
        QCOMPARE(reset.count(), resets);
        // Only two of the cases call the map's drop. In the one with another view the executor
        // reports a move although T was never handed to this map, so its parent stays empty.
        QCOMPARE(stored(QStringLiteral("T"), "super_uid"), dropOn == QLatin1String("map") || dropOn == QLatin1String("rebuild")
                                                                 ? QStringLiteral("A") : QString());
        if (row)
            QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(70, 20));
        // The next drag's report reloads again.
        if (dropOn == QLatin1String("map")) {
            // A drop on the map makes up for one report only. This second report has no drop
            // before it, so it reads the list again and the count goes from 1 to 2.
            map->reloadAfterDrag();
            QCOMPARE(reset.count(), 2);
        }
    }
};

PLUMDECK_TEST_MAIN(TestMapDropMoves)
#include "tst_mapdropmoves.moc"
