/*
 * Drives a real AIAlertViewer and checks the results through its window state, its answered signal
 * and the properties of its QML root object. Each test builds its own viewer, so the only setup
 * they share is the theme registration done once at the start. A function ending in _data supplies
 * rows to the test of the same name, which runs once per row. Tests that press Escape first wait
 * for the window to become active, so they need a platform that can activate windows.
 */
#include "testenvironment.h"

#include "aialertviewer.h"
#include "xastartup.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

// The alert window: its page, the notice it shows, the drag by the title bar and Escape.
class TestAlertViewer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the registration is in place before any
    // viewer is created.
    void initTestCase() { XAStartup::registerThemeSingleton(); }

    void createdHiddenWithItsPage()
    {
        AIAlertViewer viewer;
        QVERIFY(viewer.rootObject());
        QVERIFY(!viewer.isVisible());
        QCOMPARE(viewer.size(), QSize(300, 140));
        // The window type is a multi-bit field, so the mask extracts it whole for an exact
        // comparison with Qt::Tool. Flags outside the mask are ignored.
        QCOMPARE(viewer.flags() & (Qt::WindowType_Mask | Qt::WindowStaysOnTopHint), Qt::Tool | Qt::WindowStaysOnTopHint);
        QCOMPARE(viewer.rootContext()->contextProperty("QtHandler").value<QObject *>(), &viewer);
        QCOMPARE(viewer.rootContext()->contextProperty("QtWindow").value<QObject *>(), &viewer);
        QCOMPARE(viewer.rootObject()->property("alertTitle").toString(), QStringLiteral("Alert"));
    }

    void showsTheNoticeAndEscapeHidesIt()
    {
        AIAlertViewer viewer;
        viewer.resize(320, 150);
        viewer.showAlertWithMessage(QStringLiteral("New Sync Partner"),
                                    QStringLiteral("To authorize the new sync partner enter the confirmation code: 4711"));
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        // Showing a notice must keep the size set beforehand and not fall back to the initial 300
        // by 140.
        QCOMPARE(viewer.size(), QSize(320, 150));
        QCOMPARE(viewer.rootObject()->property("alertTitle").toString(), QStringLiteral("New Sync Partner"));
        QVERIFY(viewer.rootObject()->property("alertMessage").toString().endsWith(QLatin1String("4711")));

        QTest::keyClick(&viewer, Qt::Key_Escape);
        QTRY_VERIFY(!viewer.isVisible());

        // A later notice shows the same window again, and Escape still closes it.
        viewer.showAlertWithMessage(QStringLiteral("New Sync Partner"), QStringLiteral("Code: 0815"));
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QTest::keyClick(&viewer, Qt::Key_Escape);
        QTRY_VERIFY(!viewer.isVisible());
    }

    void questionIsAnsweredOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<bool>>("answers");
        QTest::newRow("allowed") << "allow" << QList<bool>{ true };
        QTest::newRow("refused") << "refuse" << QList<bool>{ false };
        QTest::newRow("closed without an answer") << "escape" << QList<bool>{ false };
        // The empty list means no signal at all, whereas Escape counts as one refusal.
        QTest::newRow("withdrawn") << "withdraw" << QList<bool>();
    }

    void questionIsAnsweredOnce()
    {
        QFETCH(QString, how);
        QFETCH(QList<bool>, answers);
        AIAlertViewer viewer;
        // The spy has to be attached before the question is asked, or an early answer would go
        // unrecorded.
        QSignalSpy answered(&viewer, &AIAlertViewer::answered);
        viewer.askWithMessage(QStringLiteral("New Sync Partner"), QStringLiteral("Anna's phone"), QStringLiteral("Allow"),
                              QStringLiteral("Refuse"));
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QVERIFY(viewer.isAsking());
        QCOMPARE(viewer.rootObject()->property("asking").toBool(), true);
        if (how == "allow" || how == "refuse")
            viewer.answerQuestion(how == "allow");
        else if (how == "escape")
            QTest::keyClick(&viewer, Qt::Key_Escape);
        else
            viewer.withdrawQuestion();
        QTRY_VERIFY(!viewer.isVisible());
        QVERIFY(!viewer.isAsking());
        // Collecting every emission in order checks the number of answers as well as their values:
        // allowing twice would give { true, true } and fail against { true }.
        QList<bool> given;
        for (const QList<QVariant> &arguments : answered)
            given << arguments.at(0).toBool();
        QCOMPARE(given, answers);

        // A later notice is no question: hiding it answers nothing.
        viewer.showAlertWithMessage(QStringLiteral("New Sync Partner"), QStringLiteral("Code: 0815"));
        QCOMPARE(viewer.rootObject()->property("asking").toBool(), false);
        viewer.hide();
        QCOMPARE(answered.count(), answers.size());
    }

    void dragMovesTheWindow_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("shift");
        // The shift is pointer minus press: (150, 30) - (150, 9) = (0, 21).
        QTest::newRow("down only") << QPoint(150, 9) << QPoint(150, 30) << QPoint(0, 21);
        QTest::newRow("left only") << QPoint(150, 9) << QPoint(100, 9) << QPoint(-50, 0);
        QTest::newRow("both") << QPoint(20, 5) << QPoint(25, 15) << QPoint(5, 10);
        QTest::newRow("not moved") << QPoint(20, 5) << QPoint(20, 5) << QPoint(0, 0);
    }

    void dragMovesTheWindow()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, shift);
        AIAlertViewer viewer;
        viewer.setPosition(200, 100);
        // The press point must be set first because the move is measured from it. In the row
        // "both" the window goes from (200, 100) to (205, 110).
        viewer.startMoveTrigger(press.x(), press.y());
        viewer.moveTrigger(pointer.x(), pointer.y());
        QCOMPARE(viewer.position(), QPoint(200, 100) + shift);
    }
};

PLUMDECK_TEST_MAIN(TestAlertViewer)
#include "tst_alertviewer.moc"
