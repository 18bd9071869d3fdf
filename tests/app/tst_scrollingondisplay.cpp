#include "testenvironment.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>
#include <memory>

// Scrolling a long list on a real X display, with wheel events entering through the window system
// as a mouse or touchpad sends them and keys as the keyboard does: a list of 2 000 rows of the
// program's wheel scroller and scroll bar must show its last row after the number of notches,
// pages or keys a platform list needs, and its scroll bar while it moves.
class TestScrollingOnDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void wheelReachesTheLastRow_data();
    void wheelReachesTheLastRow();
    void keysReachTheEnds();
    void scrollBarShowsWhileScrolling();

private:
    QQuickItem *list() const { return m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("list")); }
    double contentY() const { return list()->property("contentY").toDouble(); }
    double lastScrollY() const { return list()->property("contentHeight").toDouble() - list()->height(); }
    void wheel(const QPoint &angle, const QPoint &pixels = QPoint());

    QTemporaryDir m_folder;
    std::unique_ptr<QQuickView> m_view;
    static constexpr int kRows = 2000;
    static constexpr int kRowHeight = 30;
};

void TestScrollingOnDisplay::initTestCase()
{
    PLUMDECK_REQUIRE_X_DISPLAY();
    QCOMPARE(QGuiApplication::styleHints()->wheelScrollLines(), 3);
}

void TestScrollingOnDisplay::init()
{
    m_view = std::make_unique<QQuickView>();
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    QFile file(m_folder.filePath(QStringLiteral("scrolling.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArrayLiteral(R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/QMLUI/Map"
Item {
    width: 400; height: 600
    ListView {
        id: list
        objectName: "list"
        anchors.fill: parent
        model: 2000
        focus: true
        delegate: Rectangle { width: ListView.view.width; height: 30; color: index % 2 ? "#eeeeee" : "white"
                              Text { text: "Row " + (index + 1) } }
        ScrollBar.vertical: XAScrollBar { objectName: "bar" }
        Keys.onPressed: if (scroller.handleKey(event)) event.accepted = true
    }
    XAWheelScroller { id: scroller; objectName: "scroller"; anchors.fill: list; flickable: list }
}
)"));
    file.close();
    m_view->setSource(QUrl::fromLocalFile(file.fileName()));
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
    m_view->setGeometry(100, 100, 400, 600);
    m_view->show();
    m_view->requestActivate();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    QCOMPARE(list()->property("count").toInt(), kRows);
}

void TestScrollingOnDisplay::wheel(const QPoint &angle, const QPoint &pixels)
{
    const QPointF local(200, 300);
    QWindowSystemInterface::handleWheelEvent(m_view.get(), local, m_view->mapToGlobal(local.toPoint()), pixels, angle);
    QCoreApplication::processEvents();
}

void TestScrollingOnDisplay::wheelReachesTheLastRow_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<double>("step");
    // A notch of a plain wheel scrolls three rows; a high-resolution wheel sends an eighth of a
    // notch at a time; a touchpad sends pixels.
    QTest::newRow("wheel notches") << QPoint(0, -120) << QPoint() << 3.0 * kRowHeight;
    QTest::newRow("high-resolution wheel") << QPoint(0, -15) << QPoint() << 3.0 * kRowHeight / 8;
    QTest::newRow("touchpad") << QPoint(0, -15) << QPoint(0, -45) << 45.0;
}

void TestScrollingOnDisplay::wheelReachesTheLastRow()
{
    QFETCH(QPoint, angle);
    QFETCH(QPoint, pixels);
    QFETCH(double, step);
    const int needed = int(std::ceil(lastScrollY() / step));
    // Every event counts, however quickly they come: none is lost to a flick's velocity.
    for (int i = 1; i < needed; ++i) {
        wheel(angle, pixels);
        QCOMPARE(contentY(), std::min(lastScrollY(), i * step));
    }
    wheel(angle, pixels);
    QCOMPARE(contentY(), lastScrollY());
    // The last row lies wholly inside the view.
    QQuickItem *last = nullptr;
    QVERIFY(QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, last), Q_ARG(int, kRows - 1)));
    QVERIFY(last);
    QVERIFY(last->y() >= contentY() && last->y() + last->height() <= contentY() + list()->height());
    // Past the end nothing moves, and back up is the same way.
    wheel(angle, pixels);
    QCOMPARE(contentY(), lastScrollY());
    wheel(-angle, -pixels);
    QCOMPARE(contentY(), lastScrollY() - step);
}

void TestScrollingOnDisplay::keysReachTheEnds()
{
    const double page = list()->height() - kRowHeight;
    const int pages = int(std::ceil(lastScrollY() / page));
    for (int i = 1; i <= pages; ++i) {
        QTest::keyClick(m_view.get(), Qt::Key_PageDown);
        QCOMPARE(contentY(), std::min(lastScrollY(), i * page));
    }
    QTest::keyClick(m_view.get(), Qt::Key_Home);
    QCOMPARE(contentY(), 0.0);
    QTest::keyClick(m_view.get(), Qt::Key_End);
    QCOMPARE(contentY(), lastScrollY());
    QTest::keyClick(m_view.get(), Qt::Key_PageUp);
    QCOMPARE(contentY(), lastScrollY() - page);
}

void TestScrollingOnDisplay::scrollBarShowsWhileScrolling()
{
    auto *bar = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("bar"));
    QVERIFY(bar);
    auto *handle = bar->property("contentItem").value<QQuickItem *>();
    QVERIFY(handle);
    QTRY_COMPARE(handle->opacity(), 0.0);
    wheel(QPoint(0, -120));
    QTRY_VERIFY(handle->opacity() > 0.5);
    // Wide enough to see and to grab, and gone again a moment after.
    QVERIFY(handle->width() >= 6);
    QTRY_COMPARE_WITH_TIMEOUT(handle->opacity(), 0.0, 5000);
    // The pointer over the bar brings it back.
    const QPoint over = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2)).toPoint();
    QTest::mouseMove(m_view.get(), over);
    QTRY_VERIFY(handle->opacity() > 0.5);
}

PLUMDECK_TEST_MAIN(TestScrollingOnDisplay)
#include "tst_scrollingondisplay.moc"
