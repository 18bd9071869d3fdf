#include "mapscene.h"
#include "testenvironment.h"

#include "localdragorigin.h"
#include "xaquickitemviewdrag.h"
#include "undoredoobject.h"

#include <QDrag>
#include <QDropEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QMimeData>
#include <QSignalSpy>
#include <QSqlQuery>

using namespace Fixture;

namespace {
QString stored(const QString &uid, const char *column)
{
    return storedTaskField(uid, column);
}

UndoRedoObject *record(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(0).value<UndoRedoObject *>();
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
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("mapdropmoves")).isEmpty());
    }

    void init()
    {
        for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext", "aisortorder" })
            runSQL(QStringLiteral("delete from ") + QLatin1String(table));
        project(QStringLiteral("P1"), QStringLiteral("Garden"));
        project(QStringLiteral("P2"), QStringLiteral("Roof"));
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
        runSQL(QStringLiteral("update aiitems set super_uid='B' where uid='T'"));
        MapScene scene;
        ModelParams view = projectList(QStringLiteral("P1"));
        view.sortOrder = sortOrder;
        scene.show(view, AIActionMapWidget::XA_MapStyle_Tree);
        QQuickItem *a = scene.node(QStringLiteral("A"));
        QVERIFY(a);
        QSignalSpy undo(scene.map.get(), &AIActionMapWidget::undoableActionTriggered);
        const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("T") });
        scene.map->dropItemOnMap(int(a->x()) + 5, int(a->y() + a->height() * fraction), nullptr, QStringLiteral("T"),
                                 QStringLiteral("P1"));
        QCOMPARE(stored(QStringLiteral("T"), "super_uid"), parent);
        QCOMPARE(undo.count(), 1);
        QCOMPARE(record(undo, 0)->action(), 8);
        QCOMPARE(record(undo, 0)->oldValue().toString(), QStringLiteral("B"));
        QCOMPARE(record(undo, 0)->newValue().toString(), parent);
    }

    void refusedDrops_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("ours");
        QTest::newRow("a drag of another program") << "T" << "A" << false;
        QTest::newRow("onto its own subtask") << "T" << "T1" << true;
        QTest::newRow("a task that does not exist") << "NOPE" << "A" << true;
    }

    void refusedDrops()
    {
        QFETCH(QString, uid);
        QFETCH(QString, target);
        QFETCH(bool, ours);
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        QQuickItem *node = scene.node(target);
        QVERIFY(node);
        QSignalSpy undo(scene.map.get(), &AIActionMapWidget::undoableActionTriggered);
        std::unique_ptr<LocalDragOrigin::Scope> scope;
        if (ours)
            scope = std::make_unique<LocalDragOrigin::Scope>(QStringList { uid });
        scene.map->dropItemOnMap(int(node->x()) + 5, int(node->y() + node->height() * 0.9), nullptr, uid,
                                 QStringLiteral("P1"));
        QCOMPARE(undo.count(), 0);
        QCOMPARE(stored(QStringLiteral("T"), "super_uid"), QString());
        QCOMPARE(stored(QStringLiteral("T1"), "super_uid"), QStringLiteral("T"));
    }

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
        QCOMPARE(lists, (QStringList { "P2", "P1" }));
    }

    // A subtask the list's level does not show is never moved unseen: the whole move is refused.
    void subtaskAboveTheLevelStopsTheMove()
    {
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
        QQuickItem *onto = target == QLatin1String("<root>") ? scene.map->nodes().value(0) : scene.node(target);
        if (!card || !onto)
            QSKIP("the list does not show both cards");
        const QPointF centre(onto->x() + onto->width() / 2, onto->y() + onto->height() / 2);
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
        const QStringList uids { QStringLiteral("A1"), QStringLiteral("B"), QStringLiteral("T1") };
        const LocalDragOrigin::Scope ours(uids);
        scene.map->dropMultiSelectionUIDsOnMap(-1, -1, QStringLiteral("3"), uids, QStringLiteral("P2"), 1);
        for (const QString &uid : uids) {
            QCOMPARE(stored(uid, "aiprojects_uid"), QStringLiteral("P2"));
            QCOMPARE(stored(uid, "super_uid"), QString());
        }
        QCOMPARE(undo.count(), 1);
        QCOMPARE(record(undo, 0)->action(), 9);
        QCOMPARE(record(undo, 0)->uid(), QStringLiteral("P2"));
        QCOMPARE(record(undo, 0)->oldValue().toStringList(), (QStringList { "A", "", "T" }));
        QCOMPARE(record(undo, 0)->newValue().toStringList(), uids);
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
        QTest::newRow("a day") << "INTERNAL REVIEW NEXT STEPS" << QDateTime(day, QTime(0, 0))
                               << QDateTime(day, QTime(23, 59)) << 0 << 0 << "review_dt" << nine << "15";
        QTest::newRow("someday clears the review date") << "INTERNAL REVIEW NEXT STEPS" << QDateTime() << QDateTime()
                                                        << 0 << 0 << "review_dt" << "" << "15";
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
        runSQL(QStringLiteral("update aiitems set review_dt=?, duration='15'"), { before });
        MapScene scene;
        ModelParams view;
        view.key = list;
        view.loadflag = 2;
        scene.show(view, AIActionMapWidget::XA_MapStyle_Tree);
        QSignalSpy undo(scene.map.get(), &AIActionMapWidget::undoableActionTriggered);
        const QStringList uids { QStringLiteral("A"), QStringLiteral("B") };
        const LocalDragOrigin::Scope ours(uids);
        scene.map->dropItemOnSidebar(start, end, duration, durationEnd, QStringLiteral("T"), QStringLiteral("P1"));
        scene.map->dropItemListOnSidebar(start, end, duration, durationEnd, uids, true);
        // The single task came from no drag of ours: untouched.
        QCOMPARE(stored(QStringLiteral("T"), "review_dt"), before);
        QCOMPARE(stored(QStringLiteral("T"), "duration"), QStringLiteral("15"));
        for (const QString &uid : uids) {
            QCOMPARE(stored(uid, "review_dt"), review == QLatin1String("<kept>") ? before : review);
            QCOMPARE(stored(uid, "duration"), minutes);
        }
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
        connect(scene.map.get(), &AIActionMapWidget::newItemDropped, this, [&](QDropEvent *event) {
            formats << event->mimeData()->formats().join(QLatin1Char(','));
            urls << event->mimeData()->urls();
        });
        scene.map->dropURLOnMap(0, 0, QStringLiteral("javascript:alert(1)\r\nhttps://example.org/a\r\n"),
                                QStringLiteral("Page"), QStringLiteral("C1"), 2);
        scene.map->dropContextOnMap(10, 10, QStringLiteral("C1"));
        QTRY_COMPARE(dropped.count(), 2);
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
        scene.map->dropMultiSelectionUIDsOnMap(5, 5, QStringLiteral("1"), { QStringLiteral("A") });
        QTest::qWait(30);
        QCOMPARE(dropped.count(), 0);
        const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("A") });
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
        QTest::addColumn<int>("logged");
        QTest::newRow("project: above a row") << "P1" << 0.1 << "E" << "" << QStringList { "A", "B", "C", "D", "T", "E" } << 4;
        QTest::newRow("project: onto the first row") << "P1" << 0.5 << "A" << "" << QStringList { "A", "T", "B", "C", "D", "E" } << 10;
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
        QStringList stored { "A", "B", "C", "D", "E", "T" };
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
        QVERIFY(runSQL(QStringLiteral("delete from aisynclog")));
        const LocalDragOrigin::Scope ours(QStringList { QStringLiteral("T") });
        scene.map->dropItemOnMap(int(node->x()) + 5, int(node->y() + node->height() * fraction), nullptr,
                                 QStringLiteral("T"), QStringLiteral("P1"));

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
            QCOMPARE(query.value(1).toInt(), n);
            rows << query.value(0).toString();
        }
        QCOMPARE(rows, order);
        QVERIFY(query.exec(QStringLiteral("select count(*) from aisynclog where tablename='aiitemsorting'")) && query.next());
        QCOMPARE(query.value(0).toInt(), logged);
    }

    // A tree row's drag, as the row runs it: its report of an accepted move asks for a reload. A
    // drop on the map has reloaded the list already, so the list is reset once per drop; a drop
    // taken by another view leaves the reload to that report; a scene reset during the drag loop
    // reaches no deleted row.
    void rowDragReloadsTheListOnce_data()
    {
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
        QPointer<XAQuickItemViewDrag> row = new XAQuickItemViewDrag(window.contentItem());
        row->setSize(QSizeF(300, 40));
        AIActionMapWidget *map = scene.map.get();
        connect(row.data(), &XAQuickItemViewDrag::dragFinished, map, [map](int action) {
            if (action == Qt::MoveAction)
                map->reloadAfterDrag();
        });
        const QPoint onA(int(a->x()) + 5, int(a->y() + a->height() * 0.9));
        XAQuickItemViewDrag::setDragExecutor([&](QDrag *) {
            if (dropOn == QLatin1String("none"))
                return Qt::IgnoreAction;
            if (dropOn != QLatin1String("other"))
                map->dropItemOnMap(onA.x(), onA.y(), row.data(), QStringLiteral("T"), QStringLiteral("P1"));
            if (dropOn == QLatin1String("rebuild"))
                delete row.data();
            return Qt::MoveAction;
        });
        QSignalSpy reset(scene.model.get(), &QAbstractItemModel::modelReset);
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
        QTest::mouseMove(&window, QPoint(70, 20));
        XAQuickItemViewDrag::setDragExecutor(nullptr);
        QCOMPARE(reset.count(), resets);
        QCOMPARE(stored(QStringLiteral("T"), "super_uid"), dropOn == QLatin1String("map") || dropOn == QLatin1String("rebuild")
                                                                 ? QStringLiteral("A") : QString());
        if (row)
            QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(70, 20));
        // The next drag's report reloads again.
        if (dropOn == QLatin1String("map")) {
            map->reloadAfterDrag();
            QCOMPARE(reset.count(), 2);
        }
    }
};

PLUMDECK_TEST_MAIN(TestMapDropMoves)
#include "tst_mapdropmoves.moc"
