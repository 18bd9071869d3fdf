/*
 * Checks the answers the tree list gives while something is dragged over it, with no drag running:
 * which part of a node a point falls on, what a multi-selection would carry, and which indent
 * levels a row held over a gap may take. The slots are data driven: each _data method fills the
 * table that the slot of the same name then reads row by row. Each slot builds a MapScene of its
 * own and stores what it needs before the scene is shown.
 */
#include "mapscene.h"
#include "testenvironment.h"

#include <QQmlComponent>

using namespace Fixture;

// Dragging on the map: the part of a node a point falls on and the multi-selection payload.
class TestMapDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("mapdrag")).isEmpty()); }

    // Qt Test calls this before each data row, not just once per slot, so the subtask and the
    // context links that one row stores are gone when the next begins.
    void init()
    {
        for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext" })
            QVERIFY(runSQL(QStringLiteral("delete from ") + QLatin1String(table)));
        project(QStringLiteral("P1"), QStringLiteral("Garden"));
        task(QStringLiteral("A"), QStringLiteral("P1"), { { "name", "A" } });
        task(QStringLiteral("B"), QStringLiteral("P1"), { { "name", "B" } });
        task(QStringLiteral("C"), QStringLiteral("P1"), { { "name", "C" } });
    }

    // A node of height 40 at y = 100.
    void dropSegment_data()
    {
        // With sortOrder 5 the node is cut at one quarter and three quarters of its height: 100 to
        // 109 gives 1, 110 to 129 gives 0, and 131 onward gives 2. With sortOrder 4 there is a
        // single cut at half: 100 to 119 gives 0 and 121 onward gives 2. Exactly on the last cut,
        // at 130 or 120, the answer is -1.
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("segment");
        QTest::newRow("manual: above the node") << 5 << 99 << -1;
        QTest::newRow("manual: top quarter") << 5 << 100 << 1;
        QTest::newRow("manual: end of top quarter") << 5 << 109 << 1;
        QTest::newRow("manual: middle") << 5 << 110 << 0;
        QTest::newRow("manual: end of middle") << 5 << 129 << 0;
        QTest::newRow("manual: the gap") << 5 << 130 << -1;
        QTest::newRow("manual: bottom quarter") << 5 << 131 << 2;
        QTest::newRow("manual: far below") << 5 << 500 << 2;
        QTest::newRow("sorted: top half") << 4 << 100 << 0;
        QTest::newRow("sorted: end of top half") << 4 << 119 << 0;
        QTest::newRow("sorted: the gap") << 4 << 120 << -1;
        QTest::newRow("sorted: bottom half") << 4 << 121 << 2;
    }

    void dropSegment()
    {
        QFETCH(int, sortOrder);
        QFETCH(int, y);
        QFETCH(int, segment);
        MapScene scene;
        ModelParams view = projectList(QStringLiteral("P1"));
        view.sortOrder = sortOrder;
        scene.show(view, AIActionMapWidget::XA_MapStyle_Tree);
        // A bare item with its place set by hand gives round bounds, 100 to 140, whatever height
        // the list gives its own rows.
        QQuickItem node;
        node.setY(100);
        node.setHeight(40);
        QCOMPARE(scene.map->getDropSegmentForNode(&node, 0, y), segment);
        // A null node gives -1, the same answer as a point in the gap.
        QCOMPARE(scene.map->getDropSegmentForNode(nullptr, 0, y), -1);
    }

    void multiSelectionPayload_data()
    {
        // The numbers are Qt::DropAction bits, copy being 1 and move 2: 3 allows both with move
        // preferred, and a read-only map is left with 1 for both.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("supported");
        QTest::addColumn<int>("preferred");
        QTest::newRow("writable") << false << 3 << 2;
        QTest::newRow("read-only offers copy only") << true << 1 << 1;
    }

    void multiSelectionPayload()
    {
        QFETCH(bool, readOnly);
        QFETCH(int, supported);
        QFETCH(int, preferred);
        MapScene scene;
        scene.show(projectList(QStringLiteral("P1")), AIActionMapWidget::XA_MapStyle_Tree);
        scene.map->setReadOnly(readOnly);
        QItemSelectionModel *selection = scene.map->selectionModel();
        QVERIFY(selection);
        // Select adds to what is selected already, so after three calls A, B and C are selected
        // together; ClearAndSelect would leave only C.
        for (const char *uid : { "A", "B", "C" })
            selection->select(scene.indexOf(QLatin1String(uid)), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QStringList keys = scene.map->multiSelectionDragKeys();
        QCOMPARE(keys, (QStringList { "quillcrest/drag/source/type", "xa-action", "xa-uidcount", "xa-uid-0", "xa-uid-1",
                                      "xa-uid-2" }));
        const QVariantMap data = scene.map->multiSelectionDragData();
        QCOMPARE(data.value("xa-uidcount").toInt(), 3);
        QCOMPARE(data.value("xa-action").toString(), QStringLiteral("MOVE TASKS"));
        QCOMPARE(data.value("quillcrest/drag/source/type").toInt(), 0);
        QCOMPARE((QStringList { data.value("xa-uid-0").toString(), data.value("xa-uid-1").toString(),
                                data.value("xa-uid-2").toString() }),
                 (QStringList { "A", "B", "C" }));
        QCOMPARE(scene.map->multiSelectionDragSupportedActions(), supported);
        QCOMPARE(scene.map->multiSelectionDragPreferredAction(), preferred);
        // A changed selection drops the prepared payload; the next request rebuilds it.
        selection->select(scene.indexOf(QStringLiteral("C")), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        // The selection model was changed directly, so the test has the map take the change over
        // and settle before it asks for the keys again.
        scene.map->syncDisplayWithSelectionModel();
        MapScene::settle();
        // Three fixed keys and one for each uid: 3 + 3 = 6 before, 3 + 2 = 5 with C gone.
        QCOMPARE(scene.map->multiSelectionDragKeys().size(), 5);
    }
    // A dragged tree row's marker over the gap above C (A, B, C top level, B with a child when asked).
    void indentLevelsOfADraggedRow_data()
    {
        // Over the gap above C a row can become a sibling of C, level 1, or a child of B, level 2,
        // and without sideways movement it takes the deeper one. Once B has a child, the gap
        // tested lies between B and B1, where only level 2 fits.
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<bool>("bHasChild");
        QTest::addColumn<int>("leftward"); // in double indent steps
        QTest::addColumn<QList<int>>("levels"); // min, max, current
        QTest::newRow("between two rows") << 0 << false << 0 << QList<int> { 1, 2, 2 };
        QTest::newRow("two steps to the left") << 0 << false << 1 << QList<int> { 1, 2, 1 };
        QTest::newRow("far to the left stays at the least") << 0 << false << 20 << QList<int> { 1, 2, 1 };
        QTest::newRow("under a row with children") << 0 << true << 0 << QList<int> { 2, 2, 2 };
        QTest::newRow("a context list is flat") << 1 << false << 0 << QList<int> { 1, 1, 1 };
    }

    void indentLevelsOfADraggedRow()
    {
        QFETCH(int, loadflag);
        QFETCH(bool, bHasChild);
        QFETCH(int, leftward);
        QFETCH(QList<int>, levels);
        if (bHasChild)
            task(QStringLiteral("B1"), QStringLiteral("P1"), { { "name", "B1" }, { "super_uid", "B" } });
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
        for (const char *uid : { "A", "B", "C" })
            assign(QLatin1String(uid), QStringLiteral("C1"));
        MapScene scene;
        ModelParams view = projectList(QStringLiteral("P1"));
        if (loadflag == 1) {
            view.key = QStringLiteral("C1");
            view.loadflag = 1;
        }
        scene.show(view, AIActionMapWidget::XA_MapStyle_Tree);
        QQuickItem *c = scene.node(QStringLiteral("C"));
        QVERIFY(c);
        QQmlComponent component(&scene.engine);
        // The marker declares the properties the drag code works on by name. Start and current x
        // both begin at 100, so the sideways movement is zero until the test shifts the second.
        component.setData("import QtQuick 2.15\nItem { property var myItemView: null; property string mySuperUID; "
                          "property real _mobileDragInsetStartX: 100; property real _mobileDragInsetCurrentX: 100; "
                          "property int _mobileDragInsetLevelMin; property int _mobileDragInsetLevelMax; "
                          "property int _mobileDragInsetLevelDefault; property int _mobileDragInsetLevelCurrent }",
                          QUrl());
        std::unique_ptr<QObject> marker(component.create());
        QVERIFY(marker);
        // With 1 the current x lies two spacings to the left, enough to go from level 2 to 1; with
        // 20 it lies forty to the left and the level still stops at the minimum.
        marker->setProperty("_mobileDragInsetCurrentX", 100 - leftward * 2 * scene.map->treeItemSpacingX());
        // B's child row lies between B and C when B has one.
        QQuickItem *gap = bHasChild ? scene.node(QStringLiteral("B1")) : c;
        // One unit below the row's top edge, the point is just past the gap above it.
        scene.map->updateDragNode(int(c->x()) + 5, int(gap->y()) + 1, qobject_cast<QQuickItem *>(marker.get()));
        QCOMPARE((QList<int> { marker->property("_mobileDragInsetLevelMin").toInt(),
                               marker->property("_mobileDragInsetLevelMax").toInt(),
                               marker->property("_mobileDragInsetLevelCurrent").toInt() }),
                 levels);
    }
};

PLUMDECK_TEST_MAIN(TestMapDrag)
#include "tst_mapdrag.moc"
