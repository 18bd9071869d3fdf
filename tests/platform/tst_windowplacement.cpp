#include "xawindowplacement.h"

#include <QtTest>

Q_DECLARE_METATYPE(QMargins)

// A framed window on a small screen: its title bar and borders stay on the screen, the window
// giving up their room where they would not fit.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fittedWithFrame_data();
    void fittedWithFrame();
};

void TestWindowPlacement::fittedWithFrame_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // A title bar of 19 lines and thin borders, as a common window manager draws them.
    const QMargins frame(1, 20, 1, 5);
    const QRect screen(0, 0, 1366, 768);
    QTest::newRow("filling the screen") << screen << frame << screen << QRect(1, 20, 1364, 743);
    QTest::newRow("inside with its frame") << QRect(120, 59, 1126, 650) << frame << screen << QRect(120, 59, 1126, 650);
    QTest::newRow("title bar above the top") << QRect(300, 5, 800, 600) << frame << screen << QRect(300, 20, 800, 600);
    QTest::newRow("below a panel") << QRect(0, 32, 1366, 736) << frame << QRect(0, 32, 1366, 736)
                                   << QRect(1, 52, 1364, 711);
    QTest::newRow("screen at the left") << QRect(-1366, 0, 1366, 768) << frame << QRect(-1366, 0, 1366, 768)
                                        << QRect(-1365, 20, 1364, 743);
    // Qt's scale 1.5 on 1366 x 768: the window's units are the screen's 911 x 512.
    QTest::newRow("Qt's scale 1.5") << QRect(0, 0, 911, 512) << QMargins(1, 13, 1, 3) << QRect(0, 0, 911, 512)
                                    << QRect(1, 13, 909, 496);
    QTest::newRow("frameless") << screen << QMargins() << screen << screen;
}

void TestWindowPlacement::fittedWithFrame()
{
    QFETCH(QRect, wanted);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QRect place = XAWindowPlacement::fittedWithFrame(wanted, frame, available);
    QCOMPARE(place, expected);
    QVERIFY(available.contains(place.marginsAdded(frame)));
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
