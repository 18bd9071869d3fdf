#include "programondisplay.h"
#include "freedmemory.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

// The program on a real X display (CTest runs it under its own Xvfb server) with a list of 20 000
// tasks in the tree list: the map makes items only for the rows in and near the view, and what
// the user does with rows far down, or with rows that lose their items on the way, still holds.
// Rows: "Task 00000" to "Task 19999"; every hundredth heads the 99 after it, every seventh has a
// note.
class TestMapListOnDisplay : public QObject, private ProgramOnDisplay
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void lastRowShowsWithItsValues();
    void memoryGoesBackOnlyAfterRowsAreLetGo();
    void selectionOutlivesItsRow();
    void titleEditOutlivesScrolling();
    void dropOntoARowMadeAfterScrolling();
    void collapseAParentWhoseRowsHaveNoItems();
    void keysReachRowsWithoutItems();
    void selectAllReachesRowsWithoutItems();

private:
    static QString uidOf(int i) { return QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0')); }
    static QString titleOf(int i) { return QStringLiteral("Task %1").arg(i, 5, 10, QLatin1Char('0')); }
    // The row's item if the map made it; nothing is made for asking.
    static QQuickItem *shownItem(const QString &uid);
    static bool inView(const QQuickItem *item);
    void nextFrame();
    void scrollTo(int contentY);
    // Scrolls the row near the top of the view; returns its item.
    QQuickItem *scrollToRow(const QString &uid);
    // Scrolls to the row and selects it by a click; returns its item.
    QQuickItem *selectRow(const QString &uid);
    void click(QQuickItem *item, bool twice = false);
    void grab(const QString &name);
};

namespace {
const int kTasks = 20000;
}

void TestMapListOnDisplay::initTestCase()
{
    PLUMDECK_REQUIRE_X_DISPLAY();
    // A double click edits the title in place.
    QVERIFY(start(this, { { QStringLiteral("itemDefaultEditor"), 0 } }));
}

void TestMapListOnDisplay::init()
{
    map()->closeAllPickers();
    QSqlDatabase db = XADBHelper::masterDatabase();
    QSqlQuery query(db);
    for (const char *table : { "aiitems", "aiprojects", "aicontexts", "aiitemcontext" })
        QVERIFY(query.exec(QStringLiteral("delete from ") + QLatin1String(table)));
    QVERIFY(query.exec(QStringLiteral("insert into aiprojects (uid, name, type) values ('P1', 'Long list', 'P')")));
    QVERIFY(db.transaction());
    QVERIFY(query.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, priority, flagged, super_uid, "
                                         "comment, delegatedto) values (?, 'P1', ?, ?, ?, ?, ?, ?)")));
    for (int i = 0; i < kTasks; ++i) {
        const bool note = i % 7 == 0;
        query.addBindValue(uidOf(i));
        query.addBindValue(titleOf(i));
        query.addBindValue(1 + i % 3);
        query.addBindValue(i % 11 == 0 ? 1 : 0);
        query.addBindValue(i % 100 == 0 ? QVariant(QVariant::String) : QVariant(uidOf(i - i % 100)));
        query.addBindValue(note ? QVariant(QStringLiteral("<p>Note of task %1</p>").arg(i)) : QVariant(QVariant::String));
        query.addBindValue(note ? QVariant(1) : QVariant(QVariant::String));
        QVERIFY(query.exec());
    }
    QVERIFY(db.commit());
    AIActionDockWidget *list = globalMainWindowController()->taskListController();
    // The test screen is narrow: the docks make room for the rows beside the inspector.
    list->setLibraryVisible(false);
    list->setCalendarVisible(false);
    list->reloadItemsBySelection(QStringLiteral("P1"), true, 0, 0, 4, QString());
    list->viewAsListWithPreview();
    QTRY_COMPARE(map()->nodeCount(), kTasks + 1);
    QCOMPARE(map()->mapStyle(), int(AIActionMapWidget::XA_MapStyle_Tree));
    scrollTo(0);
    mainWindow()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow());
}

QQuickItem *TestMapListOnDisplay::shownItem(const QString &uid)
{
    for (QQuickItem *item : map()->nodes()) {
        if (item->property("itemUID").toString() == uid)
            return item;
    }
    return nullptr;
}

bool TestMapListOnDisplay::inView(const QQuickItem *item)
{
    QQuickItem *flickable = named("flickableItem");
    if (!item || !flickable || !item->isVisible())
        return false;
    const QRectF shown = item->mapRectToItem(flickable, QRectF(0, 0, item->width(), item->height()));
    return shown.top() >= 0 && shown.bottom() <= flickable->height();
}

void TestMapListOnDisplay::nextFrame()
{
    QSignalSpy frame(mainWindow(), &QQuickWindow::frameSwapped);
    mainWindow()->update();
    QVERIFY(frame.wait(5000));
}

void TestMapListOnDisplay::scrollTo(int contentY)
{
    QQuickItem *flickable = named("flickableItem");
    QVERIFY(flickable);
    const int end = int(flickable->property("contentHeight").toReal() - flickable->height());
    flickable->setProperty("contentY", qBound(0, contentY, qMax(0, end)));
    nextFrame();
}

QQuickItem *TestMapListOnDisplay::scrollToRow(const QString &uid)
{
    const int position = map()->nodePosition(uid);
    if (position < 0)
        return nullptr;
    scrollTo(map()->nodeGeometry(position).y() - 40);
    return shownItem(uid);
}

QQuickItem *TestMapListOnDisplay::selectRow(const QString &uid)
{
    QQuickItem *row = scrollToRow(uid);
    if (!row)
        return nullptr;
    click(row);
    if (!QTest::qWaitFor([uid]() { return map()->currentUID() == uid; }, 5000))
        return nullptr;
    return row;
}

void TestMapListOnDisplay::click(QQuickItem *item, bool twice)
{
    QVERIFY(item);
    nextFrame();
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (twice)
        QTest::mouseDClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    else
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centre);
}

void TestMapListOnDisplay::grab(const QString &name)
{
    const QString folder = qEnvironmentVariable("PLUMDECK_QML_GRABS");
    if (folder.isEmpty())
        return;
    nextFrame();
    mainWindow()->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TestMapListOnDisplay::lastRowShowsWithItsValues()
{
    // Only the rows in and near the view have items, however long the list.
    QVERIFY(map()->nodes().size() < 200);
    QVERIFY(!shownItem(uidOf(kTasks - 1)));
    scrollTo(1 << 30);
    QQuickItem *last = shownItem(uidOf(kTasks - 1));
    QVERIFY(last);
    QVERIFY(inView(last));
    QVERIFY(map()->nodes().size() < 200);
    QCOMPARE(last->property("itemTitle").toString(), titleOf(kTasks - 1));
    QCOMPARE(last->property("itemPriority").toInt(), 1 + (kTasks - 1) % 3);
    QCOMPARE(last->property("_itemLevel").toInt(), 2);
    auto *title = last->findChild<QQuickItem *>(QStringLiteral("itemTitlePreview"));
    QVERIFY(title && title->isVisible());
    QTRY_COMPARE(title->property("text").toString(), titleOf(kTasks - 1));
    // The last row ends where the map does: every row above it took the height its item has.
    QQuickItem *container = named("mapContainer");
    QVERIFY(container);
    QVERIFY(qAbs(container->height() - (last->y() + last->height())) <= 4 * map()->itemSpacingY());
    // The note preview rows above it have their items' heights too.
    const QString noted = uidOf(kTasks - 1 - (kTasks - 1) % 7);
    QQuickItem *note = shownItem(noted);
    QVERIFY(note);
    QCOMPARE(note->property("itemHasNote").toBool(), true);
    QCOMPARE(QRect(int(note->x()), int(note->y()), int(note->width()), int(note->height())),
             map()->nodeGeometry(map()->nodePosition(noted)));
    grab(QStringLiteral("longlist-end"));
}

// The allocator is asked to hand memory back only once rows were let go: a list coming up, or a
// refresh that makes rows and lets none go, leaves it alone.
void TestMapListOnDisplay::memoryGoesBackOnlyAfterRowsAreLetGo()
{
    scrollTo(0);
    const int asked = FreedMemory::releasesAsked();
    scrollTo(40);
    QCOMPARE(FreedMemory::releasesAsked(), asked);
    scrollTo(1 << 30);
    QVERIFY(FreedMemory::releasesAsked() > asked);
}

void TestMapListOnDisplay::selectionOutlivesItsRow()
{
    const QString uid = uidOf(15050);
    QPointer<QQuickItem> row = selectRow(uid);
    QVERIFY(row);
    QTRY_COMPARE(inspectorUID(), uid);
    QVERIFY(row->property("isSelected").toBool());

    // Far away the row has no item; the task stays selected and the inspector on it.
    scrollTo(0);
    QTRY_VERIFY(row.isNull());
    QCOMPARE(map()->currentUID(), uid);
    QCOMPARE(map()->selectionCount(), 1);
    QCOMPARE(inspectorUID(), uid);

    // Back again, its new item shows the selection.
    QQuickItem *again = scrollToRow(uid);
    QVERIFY(again);
    QVERIFY(again->property("isSelected").toBool());
    QVERIFY(!again->property("isPartOfMultiselection").toBool());
    QCOMPARE(inspectorUID(), uid);
    grab(QStringLiteral("longlist-selected"));
}

void TestMapListOnDisplay::titleEditOutlivesScrolling()
{
    const QString uid = uidOf(12020);
    QPointer<QQuickItem> row = selectRow(uid);
    QVERIFY(row);
    click(row, true);
    QTRY_VERIFY(row->property("isEditing").toBool());
    QQuickItem *editor = row->property("itemTitleInput").value<QQuickItem *>();
    QVERIFY(editor);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_End);
    for (const char key : QByteArray(" later"))
        QTest::keyClick(QGuiApplication::focusWindow(), key);
    QTRY_COMPARE(editor->property("text").toString(), titleOf(12020) + QStringLiteral(" later"));

    // Scrolled far away and back: the row being edited keeps its item and its text.
    scrollTo(0);
    nextFrame();
    QVERIFY(row);
    QVERIFY(row->property("isEditing").toBool());
    QCOMPARE(scrollToRow(uid), row.data());
    QCOMPARE(editor->property("text").toString(), titleOf(12020) + QStringLiteral(" later"));

    // Return stores it.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    QTRY_COMPARE(stored(QStringLiteral("select name from aiitems where uid=?"), { uid }).toString(),
                 titleOf(12020) + QStringLiteral(" later"));
    QTRY_VERIFY(!row || !row->property("isEditing").toBool());
}

void TestMapListOnDisplay::dropOntoARowMadeAfterScrolling()
{
    const QString dragged = uidOf(5);
    const QString target = uidOf(18001);
    QPointer<QQuickItem> source = scrollToRow(dragged);
    QVERIFY(source);
    QVERIFY(!shownItem(target));
    // As the row's drag sets it while the drag runs: the row keeps its item wherever the view goes.
    source->setProperty("inDragOperation", true);
    QQuickItem *onto = scrollToRow(target);
    QVERIFY(onto);
    QVERIFY(source);
    // Dropped on the lower half of the row: the task goes below it.
    const QPoint at(int(onto->x()) + 20, int(onto->y() + onto->height() * 0.75));
    map()->dropItemOnMap(at.x(), at.y(), source, dragged, QStringLiteral("P1"));
    if (source)
        source->setProperty("inDragOperation", false);
    QCOMPARE(stored(QStringLiteral("select super_uid from aiitems where uid=?"), { dragged }).toString(), target);
    // The list is read again with the task in its new place.
    QTRY_COMPARE(map()->nodePosition(dragged), map()->nodePosition(target) + 1);
    // One level deeper than the row it went below.
    const int targetX = map()->nodeGeometry(map()->nodePosition(target)).x();
    const int step = targetX - map()->nodeGeometry(map()->nodePosition(uidOf(18000))).x();
    QVERIFY(step > 0);
    QCOMPARE(map()->nodeGeometry(map()->nodePosition(dragged)).x(), targetX + step);
}

void TestMapListOnDisplay::collapseAParentWhoseRowsHaveNoItems()
{
    const QString parent = uidOf(10000);
    const QString next = uidOf(10100);
    QQuickItem *row = scrollToRow(parent);
    QVERIFY(row);
    // Its last rows lie beyond the view and its margin: they have no items.
    QVERIFY(!shownItem(uidOf(10099)));
    QVERIFY(!shownItem(next));
    QQuickItem *container = named("mapContainer");
    const qreal height = container->height();
    const QRect rows = map()->nodeGeometry(map()->nodePosition(uidOf(10099)));
    const int subtree = rows.bottom() - map()->nodeGeometry(map()->nodePosition(parent)).bottom();

    // The parent selected, "-" folds it, as its caret does.
    QCOMPARE(selectRow(parent), row);
    QTest::keyClick(QGuiApplication::focusWindow(), '-');
    QTRY_VERIFY(row->property("itemIsCollapsed").toBool());
    QCOMPARE(map()->nodeCount(), kTasks + 1 - 99);
    QCOMPARE(map()->nodePosition(next), map()->nodePosition(parent) + 1);
    // The row after the subtree follows right below the parent, with its item in view.
    QTRY_VERIFY(shownItem(next));
    QQuickItem *after = shownItem(next);
    QCOMPARE(int(after->y()), map()->nodeGeometry(map()->nodePosition(next)).y());
    const qreal gap = after->y() - (row->y() + row->height());
    QVERIFY2(gap >= 0 && gap < 10, qPrintable(QString::number(gap)));
    QVERIFY(inView(after));
    QTRY_COMPARE(int(container->height()), int(height) - subtree);
    grab(QStringLiteral("longlist-collapsed"));

    // Expanded again, the rows are back.
    QTest::keyClick(QGuiApplication::focusWindow(), '+');
    QTRY_COMPARE(map()->nodeCount(), kTasks + 1);
    QCOMPARE(map()->nodePosition(next), map()->nodePosition(parent) + 100);
}

void TestMapListOnDisplay::keysReachRowsWithoutItems()
{
    // The selected row's item goes far from the view; the keys still move the selection from it.
    QPointer<QQuickItem> row = selectRow(uidOf(15050));
    QVERIFY(row);
    scrollTo(0);
    QTRY_VERIFY(row.isNull());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
    QTRY_COMPARE(map()->currentUID(), uidOf(15051));
    QQuickItem *next = shownItem(uidOf(15051));
    QVERIFY(next);
    QTRY_VERIFY(inView(next));
    QVERIFY(next->property("isSelected").toBool());
    QTRY_COMPARE(inspectorUID(), uidOf(15051));
    QCOMPARE(map()->selectionCount(), 1);

    // Up from the first row goes round to the last, 20 000 rows down.
    QVERIFY(selectRow(uidOf(0)));
    QVERIFY(!shownItem(uidOf(kTasks - 1)));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Up);
    QTRY_COMPARE(map()->currentUID(), uidOf(kTasks - 1));
    QQuickItem *last = shownItem(uidOf(kTasks - 1));
    QVERIFY(last);
    QTRY_VERIFY(inView(last));
    QVERIFY(last->property("isSelected").toBool());
    QCOMPARE(last->property("itemTitle").toString(), titleOf(kTasks - 1));
    QTRY_COMPARE(inspectorUID(), uidOf(kTasks - 1));
    QVERIFY(map()->nodes().size() < 200);
}

void TestMapListOnDisplay::selectAllReachesRowsWithoutItems()
{
    QVERIFY(selectRow(uidOf(3)));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_A, Qt::ControlModifier);
    QTRY_COMPARE(map()->selectionCount(), kTasks);
    QPointer<QQuickItem> third = shownItem(uidOf(3));
    QVERIFY(third);
    QTRY_VERIFY(third->property("isPartOfMultiselection").toBool());

    // Rows made later show that they are one of many.
    scrollTo(1 << 30);
    QQuickItem *last = shownItem(uidOf(kTasks - 1));
    QVERIFY(last);
    QVERIFY(last->property("isSelected").toBool());
    QVERIFY(last->property("isPartOfMultiselection").toBool());
    grab(QStringLiteral("longlist-all-selected"));

    // A key selects one row near the top: the rows made after show no selection.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
    QTRY_COMPARE(map()->selectionCount(), 1);
    QVERIFY(map()->nodePosition(map()->currentUID()) < 3);
    QTRY_VERIFY(third.isNull() || !third->property("isSelected").toBool());
    QQuickItem *first = shownItem(map()->currentUID());
    QQuickItem *other = shownItem(uidOf(3));
    QVERIFY(first && other);
    QVERIFY(inView(first));
    QVERIFY(first->property("isSelected").toBool());
    QVERIFY(!first->property("isPartOfMultiselection").toBool());
    QVERIFY(!other->property("isSelected").toBool());
    QVERIFY(!other->property("isPartOfMultiselection").toBool());
}

PLUMDECK_TEST_MAIN(TestMapListOnDisplay)
#include "tst_maplistondisplay.moc"
