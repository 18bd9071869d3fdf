/*
 * Checks where AIDesktopInfoViewer places its panel, and that a message is shown, cut to fit and
 * gone after its delay. The placement test passes fixed rectangles to panelGeometry(), while the
 * others show real panels with short delays. A panel deletes itself after fading, so the tests
 * hold it in a QPointer, which turns null at that moment, and do not delete it.
 */
#include "testenvironment.h"

#include "aidesktopinfoviewer.h"

#include <QLabel>
#include <QPointer>

class TestDesktopInfoViewer : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("panel");
        // The panel is centred vertically: (1080 - 100) / 2 = 490.
        QTest::newRow("1920 wide") << QRect(0, 0, 1920, 1080) << QRect(539, 490, 680, 100);
        // The left edge counts from the screen's own, 1920, so the panel stays on the second
        // screen.
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1920 + 260, 462, 680, 100);
    }

    void placement()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, panel);
        QCOMPARE(AIDesktopInfoViewer::panelGeometry(screen), panel);
    }

    // An empty message keeps the initial text; two messages are two panels, each gone after its
    // own delay and freed.
    void showsAndFades()
    {
        QPointer<AIDesktopInfoViewer> first = new AIDesktopInfoViewer(nullptr, QStringLiteral("Info Panel"));
        first->setFadeDelay(150);
        first->showToFade(QString());
        QCOMPARE(first->text(), QStringLiteral("Info Panel"));
        QVERIFY(first->isVisible());
        QVERIFY(first->windowFlags() & Qt::WindowStaysOnTopHint);
        // As plain text, markup in a task's name is shown as typed.
        QCOMPARE(first->findChild<QLabel *>()->textFormat(), Qt::PlainText);

        QPointer<AIDesktopInfoViewer> second = new AIDesktopInfoViewer(nullptr, QStringLiteral("Info Panel"));
        second->setFadeDelay(600);
        second->showToFade(QStringLiteral("Task added to Inbox"));
        QCOMPARE(second->text(), QStringLiteral("Task added to Inbox"));
        // QTRY_VERIFY runs the event loop while waiting, which the fading needs. The first panel's
        // 150 ms end well before the second's 600, so the second must still be visible afterwards.
        QTRY_VERIFY(!first);
        QVERIFY(second && second->isVisible());
        QTRY_VERIFY(!second);
    }

    // A long name is cut at its end, within the panel: what the message is about stays readable.
    void longTextFitsThePanel()
    {
        QPointer<AIDesktopInfoViewer> viewer = new AIDesktopInfoViewer(nullptr, QStringLiteral("Info Panel"));
        viewer->setLabelFont(QFont(QStringLiteral("Open Sans"), 18));
        viewer->setFadeDelay(50);
        const QString name = QStringLiteral("A project with a very long name ").repeated(200);
        viewer->showToFade(QStringLiteral("Added to ") + name);
        QLabel *label = viewer->findChild<QLabel *>();
        QVERIFY(label->text().startsWith(QStringLiteral("Added to A project")));
        QVERIFY(label->text().size() < name.size());
        // Measured in the label's own font, since the same text takes a different width in another
        // one.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= viewer->width(),
                 qPrintable(QString::number(QFontMetrics(label->font()).horizontalAdvance(label->text()))));
        QTRY_VERIFY(!viewer);
    }
};

PLUMDECK_TEST_MAIN(TestDesktopInfoViewer)
#include "tst_desktopinfoviewer.moc"
