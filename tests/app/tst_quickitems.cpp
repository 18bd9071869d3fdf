/*
 * Checks, with simulated mouse input, when the two row items report presses, clicks, double
 * clicks, long presses and drags, and checks the pop-over by its outline polygon and its pixels.
 * For each test init() builds a new window and installs a drag executor that records the drag and
 * returns at once, so a drag begins and ends inside a single moveTo(); cleanup() takes both away
 * again. The mouse helpers take points local to the row item and rely on it standing at (20, 20)
 * in the window. Click tests depend on real time: a release less than 400 ms after the previous
 * one makes a double click, so waits of 450 ms or more separate the cases.
 */
#include "testenvironment.h"

#include "xapopoveritem.h"
#include "xaquickitemswipehandler.h"
#include "xaquickitemviewdrag.h"

#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QQuickWindow>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// The pop-over as its painter leaves it on a transparent image.
QImage painted(XAPopOverItem &item)
{
    QImage image(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; the check for alpha 0 beside the handle means something
    // only after this fill.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}
}

// The drag and swipe row handlers and the pop-over frame, driven through a real (offscreen)
// Quick window.
class TestQuickItems : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragStartsAfterTenPixels_data();
    void dragStartsAfterTenPixels();
    void dragCarriesTheQmlDataAndImage();
    void noSecondDragWithoutNewPress();
    void itemDeletedDuringItsDragIsNotTouched();
    void itemDeletedInItsReleaseHandlerIsNotTouched();
    void clicksLongPressAndSwipeState();
    void firstReleaseOfANewItemIsAClick();
    void settersSignalOnlyChanges();
    void swipeHandlerPressesAndClicks();
    void swipeHandlerDeletedInItsReleaseHandler();

    void popOverGeometry_data();
    void popOverGeometry();
    void popOverWithoutHandleIsAPlainRectangle();
    void popOverShowsInTheSoftwareRenderer();

private:
    XAQuickItemViewDrag *makeDragItem();
    void press(const QPointF &local);
    void moveTo(const QPointF &local);
    void release(const QPointF &local);
    // The first press and release, then 300 ms later a press and release at (50, 20): the second
    // release within the double-click time (400 ms) of the first. A pair the test was held up in
    // past that time is made again (the spies cleared), once the next release is a click; false
    // when none came within it.
    bool releaseTwiceWithinDoubleClickTime(const std::function<void()> &first, const QList<QSignalSpy *> &spies);

    std::unique_ptr<QQuickWindow> m_window;
    // Becomes null by itself when the item is deleted, which is how the deletion tests see that
    // the row is gone.
    QPointer<QQuickItem> m_item;
    int m_drags = 0;
    // Not owned here: it turns null once the drag object is destroyed, which
    // dragCarriesTheQmlDataAndImage() waits for. The formats and image size below are copies, so
    // they stay readable after that.
    QPointer<QDrag> m_lastDrag;
    QByteArray m_lastDragFormats;
    QSize m_lastDragImage;
};

void TestQuickItems::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(400, 200);
    m_window->show();
    // Mouse events and screen grabs need a window that is really up. If this check fails, Qt Test
    // skips the test function itself.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // One TestQuickItems object runs all the tests, so the count of the previous one would
    // otherwise carry over.
    m_drags = 0;
    m_lastDrag = nullptr;
    // Stands in for the platform's drag loop, which would block until a real drop. The returned
    // action is what the item should hand on through dragFinished.
    XAQuickItemViewDrag::setDragExecutor([this](QDrag *drag) {
        ++m_drags;
        m_lastDrag = drag;
        m_lastDragFormats = drag->mimeData()->formats().join(',').toUtf8();
        m_lastDragImage = drag->pixmap().size();
        return Qt::MoveAction;
    });
}

void TestQuickItems::cleanup()
{
    // The executor captures this, and in one test also local variables, so it must not outlast the
    // test that set it.
    XAQuickItemViewDrag::setDragExecutor(nullptr);
    m_window.reset();
}

XAQuickItemViewDrag *TestQuickItems::makeDragItem()
{
    // The content item as parent puts the row into the window's scene, where mouse events reach
    // it, and lets it go with the window unless a test deletes it first.
    auto *item = new XAQuickItemViewDrag(m_window->contentItem());
    // The same offset is written into press(), moveTo() and release(); change them together. The
    // swipe handler tests place their item here too.
    item->setPosition(QPointF(20, 20));
    item->setSize(QSizeF(300, 40));
    m_item = item;
    return item;
}

void TestQuickItems::press(const QPointF &local)
{
    // Local to window coordinates: (50, 20) in the item is pressed at (70, 40) in the window.
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, (local + QPointF(20, 20)).toPoint());
}

void TestQuickItems::moveTo(const QPointF &local)
{
    QTest::mouseMove(m_window.get(), (local + QPointF(20, 20)).toPoint());
}

void TestQuickItems::release(const QPointF &local)
{
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, (local + QPointF(20, 20)).toPoint());
}

bool TestQuickItems::releaseTwiceWithinDoubleClickTime(const std::function<void()> &first, const QList<QSignalSpy *> &spies)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Longer than the 400 ms double-click time, so the first release of the new pair can't
        // pair up with the last release of the failed one.
        if (attempt > 0)
            QTest::qWait(450);
        // Drops what a failed attempt recorded, so callers can compare exact counts whichever
        // attempt succeeded.
        for (QSignalSpy *spy : spies)
            spy->clear();
        QElapsedTimer pair;
        // Started before the first press, so the measured time is at least the gap between the two
        // releases. With a wait of 300 ms, a reading under 400 proves the second release came in
        // time; a wait that overran to 420 ms leads to another attempt.
        pair.start();
        first();
        QTest::qWait(300);
        press(QPointF(50, 20));
        release(QPointF(50, 20));
        if (pair.elapsed() < 400)
            return true;
    }
    return false;
}

void TestQuickItems::dragStartsAfterTenPixels_data()
{
    QTest::addColumn<QPointF>("pressAt");
    QTest::addColumn<QPointF>("moveBy");
    QTest::addColumn<bool>("swipe");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("drags");
    // The threshold holds for each axis alone: this move is about 12.7 pixels long, yet neither
    // axis reaches 10. The next rows show that exactly 10 is enough and that the sign doesn't
    // matter.
    QTest::newRow("9 right and 9 down") << QPointF(50, 20) << QPointF(9, 9) << false << true << false;
    QTest::newRow("10 right") << QPointF(50, 20) << QPointF(10, 0) << false << true << true;
    QTest::newRow("10 down") << QPointF(50, 10) << QPointF(0, 10) << false << true << true;
    QTest::newRow("10 left") << QPointF(50, 20) << QPointF(-10, 0) << false << true << true;
    // A press at x = 0 never starts a drag, even though the 30 pixel move is well past the
    // threshold.
    QTest::newRow("pressed at x = 0") << QPointF(0, 20) << QPointF(30, 0) << false << true << false;
    QTest::newRow("in a swipe") << QPointF(50, 20) << QPointF(30, 0) << true << true << false;
    QTest::newRow("drag disabled") << QPointF(50, 20) << QPointF(30, 0) << false << false << false;
}

void TestQuickItems::dragStartsAfterTenPixels()
{
    QFETCH(QPointF, pressAt);
    QFETCH(QPointF, moveBy);
    QFETCH(bool, swipe);
    QFETCH(bool, enabled);
    QFETCH(bool, drags);

    XAQuickItemViewDrag *item = makeDragItem();
    item->setInSwipeAction(swipe);
    item->setDragEnabled(enabled);
    QSignalSpy positions(item, &XAQuickItemViewDrag::positionChangeDetected);
    QSignalSpy finished(item, &XAQuickItemViewDrag::dragFinished);

    press(pressAt);
    moveTo(pressAt + moveBy);
    // The move is reported in every row, also where a swipe or the disabled flag holds the drag
    // back.
    QCOMPARE(positions.size(), 1);
    // Can be checked right away, since the executor has already returned within moveTo().
    QCOMPARE(m_drags, drags ? 1 : 0);
    QCOMPARE(finished.size(), drags ? 1 : 0);
    if (drags)
        QCOMPARE(finished.at(0).at(0).toInt(), int(Qt::MoveAction));
    release(pressAt + moveBy);
}

void TestQuickItems::dragCarriesTheQmlDataAndImage()
{
    XAQuickItemViewDrag *item = makeDragItem();
    item->setLabel("Buy milk");
    QSignalSpy started(item, &XAQuickItemViewDrag::dragStarted);
    // The data is filled in only on request: nothing is set before the drag, so the formats
    // checked below prove that the signal comes before the executor runs.
    connect(item, &XAQuickItemViewDrag::needsMimeDataForDrag, item, [item] {
        item->setMimeData({ { "quillcrest/aiitems_id", 42 }, { "xa-action", "MOVE TASKS" } });
    });

    press(QPointF(50, 20));
    moveTo(QPointF(70, 20));
    QCOMPARE(m_drags, 1);
    QCOMPARE(started.size(), 1);
    QCOMPARE(m_lastDragFormats, QByteArray("quillcrest/aiitems_id,xa-action"));
    // The picture has its own size and isn't a copy of the 300 x 40 row.
    QCOMPARE(m_lastDragImage, QSize(180, 32));
    release(QPointF(70, 20));

    // A multi-selection drag shows a stack of two cards.
    item->setMultiSelection(true);
    press(QPointF(50, 20));
    moveTo(QPointF(70, 20));
    QCOMPARE(m_drags, 2);
    // The second card adds 12 pixels each way: 180 + 12 = 192 and 32 + 12 = 44.
    QCOMPARE(m_lastDragImage, QSize(192, 44));
    release(QPointF(70, 20));
    // The drag object is released after its loop, not leaked.
    QTRY_VERIFY(m_lastDrag.isNull());
}

void TestQuickItems::noSecondDragWithoutNewPress()
{
    makeDragItem();
    press(QPointF(50, 20));
    moveTo(QPointF(70, 20));
    QCOMPARE(m_drags, 1);
    // The button is still down, but the press was used up by the finished drag.
    moveTo(QPointF(100, 20));
    // Both moves go far past 10 pixels from the press at x = 50, so only the used-up press keeps
    // the count at 1.
    moveTo(QPointF(130, 30));
    QCOMPARE(m_drags, 1);
    release(QPointF(130, 30));
    press(QPointF(50, 20));
    moveTo(QPointF(70, 20));
    QCOMPARE(m_drags, 2);
    release(QPointF(70, 20));
}

void TestQuickItems::itemDeletedDuringItsDragIsNotTouched()
{
    XAQuickItemViewDrag *item = makeDragItem();
    QSignalSpy finished(item, &XAQuickItemViewDrag::dragFinished);
    // Carries the result out of the executor: QVERIFY leaves its function with a plain return,
    // which a lambda that returns a drop action can't do.
    bool dragAliveAfterDeletion = false;
    // The QML removes the row while the platform's drag loop runs.
    XAQuickItemViewDrag::setDragExecutor([&](QDrag *drag) {
        // Watches the drag across the deletion; it would turn null if the drag were destroyed
        // along with the row.
        QPointer<QDrag> guard(drag);
        delete m_item.data();
        dragAliveAfterDeletion = !guard.isNull();
        ++m_drags;
        return Qt::MoveAction;
    });
    press(QPointF(50, 20));
    moveTo(QPointF(70, 20));
    QCOMPARE(m_drags, 1);
    QVERIFY(m_item.isNull());
    // The drag survived its source and nothing was reported by the deleted item.
    QVERIFY(dragAliveAfterDeletion);
    // The spy outlives the item it watches and keeps its count, so it can still be asked here.
    QCOMPARE(finished.size(), 0);
    release(QPointF(70, 20));
    // Whatever is moved afterwards reaches no deleted item.
    moveTo(QPointF(90, 20));
}

void TestQuickItems::itemDeletedInItsReleaseHandlerIsNotTouched()
{
    XAQuickItemViewDrag *item = makeDragItem();
    QSignalSpy clicked(item, &XAQuickItemViewDrag::clicked);
    // longPressReleased has to come before clicked on a release. The row is deleted between the
    // two, and the item must notice that before it emits anything more.
    connect(item, &XAQuickItemViewDrag::longPressReleased, this, [this] { delete m_item.data(); });
    press(QPointF(50, 20));
    release(QPointF(50, 20));
    QVERIFY(m_item.isNull());
    QCOMPARE(clicked.size(), 0);
}

void TestQuickItems::firstReleaseOfANewItemIsAClick()
{
    // A rebuild replaces the rows right before a person clicks one.
    XAQuickItemViewDrag *item = makeDragItem();
    // There is deliberately no wait before the first click: an item without an earlier release
    // must not take its own creation for one. The second release follows at once and is the double
    // click.
    QSignalSpy clicked(item, &XAQuickItemViewDrag::clicked);
    QSignalSpy doubleClicked(item, &XAQuickItemViewDrag::doubleClicked);
    press(QPointF(50, 20));
    release(QPointF(50, 20));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(doubleClicked.size(), 0);
    press(QPointF(50, 20));
    release(QPointF(50, 20));
    QCOMPARE(doubleClicked.size(), 1);
}

void TestQuickItems::clicksLongPressAndSwipeState()
{
    XAQuickItemViewDrag *item = makeDragItem();
    QSignalSpy pressed(item, &XAQuickItemViewDrag::pressDetected);
    QSignalSpy clicked(item, &XAQuickItemViewDrag::clicked);
    QSignalSpy doubleClicked(item, &XAQuickItemViewDrag::doubleClicked);
    QSignalSpy longPress(item, &XAQuickItemViewDrag::longPressDetected);
    QSignalSpy longReleased(item, &XAQuickItemViewDrag::longPressReleased);
    QTest::qWait(420);

    // Two releases 300 ms apart: a click, then a double click.
    QVERIFY(releaseTwiceWithinDoubleClickTime([this] {
        press(QPointF(50, 20));
        release(QPointF(50, 20));
    }, { &pressed, &clicked, &doubleClicked, &longPress, &longReleased }));
    QCOMPARE(pressed.size(), 2);
    // The second signal argument is the x position local to the item: 50, not the 70 of the
    // window.
    QCOMPARE(pressed.at(0).at(1).toInt(), 50);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(doubleClicked.size(), 1);

    // 500 ms apart: two clicks.
    QTest::qWait(500);
    press(QPointF(50, 20));
    release(QPointF(50, 20));
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(doubleClicked.size(), 1);

    // Held 500 ms: a long press, then the release and a click.
    QTest::qWait(450);
    press(QPointF(50, 20));
    QTRY_COMPARE_WITH_TIMEOUT(longPress.size(), 1, 2000);
    release(QPointF(50, 20));
    // Four releases so far: two from the pair, one after the 500 ms pause and this one. A long
    // press doesn't suppress the click that follows it.
    QCOMPARE(longReleased.size(), 4);
    QCOMPARE(clicked.size(), 3);

    // A move cancels a pending long press.
    press(QPointF(50, 20));
    // Two pixels are enough to cancel the long press, though far too few for a drag.
    moveTo(QPointF(52, 20));
    // Longer than the 500 ms hold, so a long press that was still pending would have fired by now.
    QTest::qWait(650);
    QCOMPARE(longPress.size(), 1);
    release(QPointF(52, 20));

    // During a swipe a release reports only the end of the press.
    QTest::qWait(450);
    item->setInSwipeAction(true);
    // Clicks and double clicks are added up, so the check holds whichever kind the earlier
    // releases produced.
    const int clicks = clicked.size() + doubleClicked.size();
    press(QPointF(50, 20));
    release(QPointF(50, 20));
    // The four from before, the release after the cancelled long press, and the one in the swipe.
    QCOMPARE(longReleased.size(), 6);
    QCOMPARE(clicked.size() + doubleClicked.size(), clicks);
}

void TestQuickItems::settersSignalOnlyChanges()
{
    XAQuickItemViewDrag *item = makeDragItem();
    QSignalSpy label(item, &XAQuickItemViewDrag::labelChanged);
    QSignalSpy mime(item, &XAQuickItemViewDrag::mimeDataChanged);
    item->setLabel("A");
    item->setLabel("A");
    item->setMimeData({ { "k", 1 } });
    // A separately built map with equal content must count as unchanged.
    item->setMimeData({ { "k", 1 } });
    QCOMPARE(label.size(), 1);
    QCOMPARE(mime.size(), 1);

    XAPopOverItem popOver;
    QSignalSpy direction(&popOver, &XAPopOverItem::directionChanged);
    QSignalSpy color(&popOver, &XAPopOverItem::colorChanged);
    popOver.setDirection(3);
    // No signal, because 3 (left) is the direction a new pop-over starts with.
    QCOMPARE(direction.size(), 0);
    popOver.setDirection(2);
    QCOMPARE(direction.size(), 1);
    popOver.setColor(popOver.color());
    // Unlike the other setters here, setColor() signals even when given the colour it already has.
    QCOMPARE(color.size(), 1);
}

void TestQuickItems::swipeHandlerPressesAndClicks()
{
    auto *handler = new XAQuickItemSwipeHandler(m_window->contentItem());
    handler->setPosition(QPointF(20, 20));
    handler->setSize(QSizeF(300, 40));
    QSignalSpy pressed(handler, &XAQuickItemSwipeHandler::pressed);
    QSignalSpy clicked(handler, &XAQuickItemSwipeHandler::clicked);
    QSignalSpy doubleClicked(handler, &XAQuickItemSwipeHandler::doubleClicked);
    QSignalSpy longPress(handler, &XAQuickItemSwipeHandler::longPressDetected);
    QSignalSpy dragStarted(handler, &XAQuickItemSwipeHandler::dragStarted);
    // Lets the double-click time pass before the first measured pair.
    QTest::qWait(420);

    // A swipe's release and a tap 300 ms later: a click, then a double click.
    QVERIFY(releaseTwiceWithinDoubleClickTime([this] {
        press(QPointF(50, 20));
        // Moves 70 pixels, which would start a drag on the other item. This handler starts none,
        // and its release still counts as a click.
        moveTo(QPointF(120, 20));
        release(QPointF(120, 20));
    }, { &pressed, &clicked, &doubleClicked, &longPress, &dragStarted }));
    QCOMPARE(pressed.size(), 2);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(doubleClicked.size(), 1);
    QCOMPARE(dragStarted.size(), 0);
    QCOMPARE(m_drags, 0);

    QTest::qWait(450);
    press(QPointF(50, 20));
    QTRY_COMPARE_WITH_TIMEOUT(longPress.size(), 1, 2000);
    release(QPointF(50, 20));
    QCOMPARE(clicked.size(), 2);
}

void TestQuickItems::swipeHandlerDeletedInItsReleaseHandler()
{
    QPointer<XAQuickItemSwipeHandler> handler = new XAQuickItemSwipeHandler(m_window->contentItem());
    handler->setPosition(QPointF(20, 20));
    handler->setSize(QSizeF(300, 40));
    QSignalSpy clicked(handler.data(), &XAQuickItemSwipeHandler::clicked);
    // The lambda holds a reference to the local pointer, which is valid because the signal arrives
    // inside release() below.
    connect(handler.data(), &XAQuickItemSwipeHandler::longPressReleased, this, [&handler] { delete handler.data(); });
    press(QPointF(50, 20));
    release(QPointF(50, 20));
    QVERIFY(handler.isNull());
    QCOMPARE(clicked.size(), 0);
}

void TestQuickItems::popOverGeometry_data()
{
    using Points = QVector<QPointF>;
    // The handle is 8 deep and 16 wide at its base, centred on its side. For "right" at 200 x 100
    // the body ends at x = 200 - 8 = 192, the base runs from y = 50 - 8 = 42 to 58, and the tip is
    // (200, 50). Each polygon repeats its first point to close.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<Points>("outline");
    // A point inside the handle near its tip, one beside the handle outside the bubble, one on
    // the outline away from the handle.
    QTest::addColumn<QPoint>("inHandle");
    QTest::addColumn<QPoint>("besideHandle");
    QTest::addColumn<QPoint>("onOutline");

    QTest::newRow("right") << 4 << QSizeF(200, 100)
                           << Points{ { 0, 1 }, { 192, 1 }, { 192, 42 }, { 200, 50 }, { 192, 58 }, { 192, 100 },
                                      { 0, 100 }, { 0, 1 } }
                           << QPoint(196, 50) << QPoint(196, 10) << QPoint(100, 1);
    // With an odd width the tip keeps the half pixel, 101 / 2 = 50.5, while the base corners 42.5
    // and 58.5 are cut to 42 and 58.
    QTest::newRow("bottom, odd width") << 2 << QSizeF(101, 60)
                                       << Points{ { 0, 1 }, { 100, 1 }, { 100, 52 }, { 58, 52 }, { 50.5, 60 },
                                                  { 42, 52 }, { 0, 52 }, { 0, 1 } }
                                       << QPoint(50, 56) << QPoint(10, 56) << QPoint(50, 1);
    QTest::newRow("left") << 3 << QSizeF(200, 100)
                          << Points{ { 8, 1 }, { 200, 1 }, { 200, 100 }, { 8, 100 }, { 8, 58 }, { 0, 50 }, { 8, 42 },
                                     { 8, 1 } }
                          << QPoint(4, 50) << QPoint(3, 10) << QPoint(100, 1);
    // The far edge lies at y = 100, just past the last row of a 100 pixel high image, so the
    // outline is sampled at y = 99.
    QTest::newRow("top") << 1 << QSizeF(200, 100)
                         << Points{ { 0, 100 }, { 199, 100 }, { 199, 8 }, { 108, 8 }, { 100, 0 }, { 92, 8 }, { 0, 8 },
                                    { 0, 100 } }
                         << QPoint(100, 5) << QPoint(10, 4) << QPoint(100, 99);
}

// The bubble with its handle: filled inside the outline, the outline drawn, nothing beside the handle.
void TestQuickItems::popOverGeometry()
{
    using Points = QVector<QPointF>;
    QFETCH(int, direction);
    QFETCH(QSizeF, size);
    QFETCH(Points, outline);
    QFETCH(QPoint, inHandle);
    QFETCH(QPoint, besideHandle);
    QFETCH(QPoint, onOutline);

    XAPopOverItem item;
    item.setSize(size);
    item.setDirection(direction);
    item.setShowHandle(true);
    item.setColor(Qt::red);
    QCOMPARE(item.outline(), QPolygonF(outline));
    const QImage image = painted(item);
    QCOMPARE(image.pixelColor(inHandle), QColor(Qt::red));
    QCOMPARE(image.pixelColor(besideHandle).alpha(), 0);
    QCOMPARE(image.pixelColor(onOutline), XAPopOverItem::outlineColor());
    // The centre belongs to the body in every direction, so it shows the fill colour.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
}

void TestQuickItems::popOverWithoutHandleIsAPlainRectangle()
{
    for (int direction : { 1, 2, 3, 4 }) {
        XAPopOverItem item;
        item.setSize(QSizeF(120, 80));
        item.setDirection(direction);
        item.setColor(Qt::red);
        // setShowHandle() isn't called, so this also pins that a new pop-over has no handle.
        QVERIFY(item.outline().isEmpty());
        const QImage image = painted(item);
        // The last pixel of each side is included, which shows that the fill reaches the edges and
        // no border is drawn, whatever the direction.
        for (const QPoint &corner : { QPoint(0, 0), QPoint(119, 0), QPoint(0, 79), QPoint(119, 79), QPoint(60, 40) })
            QCOMPARE(image.pixelColor(corner), QColor(Qt::red));
    }
}

// The software scene graph (the tests' backend) shows the bubble: what it draws is on screen.
void TestQuickItems::popOverShowsInTheSoftwareRenderer()
{
    auto *item = new XAPopOverItem(m_window->contentItem());
    item->setPosition(QPointF(40, 40));
    item->setSize(QSizeF(200, 100));
    item->setDirection(XAPopOverItem::Right);
    item->setShowHandle(true);
    item->setColor(Qt::red);
    // White shows through wherever the item paints nothing, which the last check uses beside the
    // handle.
    m_window->setColor(Qt::white);
    QImage frame;
    // Rendering happens some time after the setters, so the window is grabbed again until the
    // handle appears. The grab that passed stays in frame, and the remaining checks read that same
    // picture.
    QTRY_VERIFY((frame = m_window->screen()->grabWindow(m_window->winId()).toImage()).pixelColor(40 + 196, 40 + 50)
                == QColor(Qt::red));
    QCOMPARE(frame.pixelColor(40 + 100, 40 + 50), QColor(Qt::red));
    QCOMPARE(frame.pixelColor(40 + 100, 40 + 1), XAPopOverItem::outlineColor());
    QCOMPARE(frame.pixelColor(40 + 196, 40 + 10), QColor(Qt::white));
}

PLUMDECK_TEST_MAIN(TestQuickItems)
#include "tst_quickitems.moc"
