#include "actionmodel.h"
#include "aicommentinspector.h"
#include "testenvironment.h"
#include "xawindowmover.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

// Dragging frameless windows by their title bar: position writes, or the compositor's own move where
// a client cannot place its windows.
class TestWindowMover : public QObject
{
    Q_OBJECT

private slots:
    void dragsTheWindow_data()
    {
        QTest::addColumn<int>("systemAnswer"); // -1 no system move, 0 refused, 1 taken over
        QTest::addColumn<QPoint>("afterFirstDrag");
        QTest::addColumn<int>("systemMovesAsked");

        QTest::newRow("position writes") << -1 << QPoint(140, 90) << 0;
        QTest::newRow("compositor refuses: position writes") << 0 << QPoint(140, 90) << 2;
        QTest::newRow("compositor takes the drag") << 1 << QPoint(100, 100) << 2;
    }

    void dragsTheWindow()
    {
        QFETCH(int, systemAnswer);
        QFETCH(QPoint, afterFirstDrag);
        QFETCH(int, systemMovesAsked);

        QWindow window;
        window.setGeometry(100, 100, 200, 100);
        XAWindowMover mover(&window);
        int asked = 0;
        if (systemAnswer < 0) {
            mover.setSystemMove(nullptr);
        } else {
            mover.setSystemMove([&](QWindow *target) {
                if (target == &window)
                    ++asked;
                return systemAnswer == 1;
            });
        }

        mover.start(10, 5);
        mover.move(10, 5); // no movement yet: nothing happens, nothing is handed over
        QCOMPARE(window.position(), QPoint(100, 100));
        QCOMPARE(asked, 0);
        mover.move(30, 0);
        mover.move(30, 0);
        QCOMPARE(window.position(), afterFirstDrag);

        // Each press may be handed over once more.
        mover.start(10, 5);
        mover.move(11, 5);
        QCOMPARE(asked, systemMovesAsked);
    }

    void waylandNeedsTheCompositor_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("needed");
        QTest::newRow("wayland") << "wayland" << true;
        QTest::newRow("wayland-egl") << "wayland-egl" << true;
        QTest::newRow("xcb") << "xcb" << false;
        QTest::newRow("offscreen") << "offscreen" << false;
        QTest::newRow("windows") << "windows" << false;
    }

    void waylandNeedsTheCompositor()
    {
        QFETCH(QString, platform);
        QFETCH(bool, needed);
        QCOMPARE(XAWindowMover::platformNeedsSystemMove(platform), needed);
    }

    // The floating note window's title bar: drag and close.
    void noteWindowTitleBar()
    {
        AICommentInspector inspector;
        QWindow window;
        window.setGeometry(50, 60, 200, 100);
        inspector.setWindow(&window);
        inspector.startMoveTrigger(20, 8);
        inspector.moveTrigger(25, 18);
        QCOMPARE(window.position(), QPoint(55, 70));

        inspector.showForTask(QStringLiteral("T1"), true);
        inspector.cachedCommentChanged(QStringLiteral("typed"));
        QSignalSpy closed(&inspector, &AICommentInspector::closeRequested);
        // Without a model the edit cannot be written: it stays pending and the window still closes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no model to write the note of"));
        inspector.hideCommentInspector();
        QVERIFY(!inspector.isVisible());
        QVERIFY(inspector.hasPendingEdit());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("T1"));
    }

    // Pop-overs in the note window keep inside the width of its root item.
    void noteWindowRootWidth()
    {
        AICommentInspector inspector;
        QCOMPARE(inspector.rootObjectWidth(), 0);

        QQuickView view;
        inspector.setWindow(&view);
        QCOMPARE(inspector.rootObjectWidth(), 0);
        QTemporaryDir dir;
        QFile page(dir.filePath(QStringLiteral("Page.qml")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("import QtQuick 2.15\nItem { width: 321; height: 40 }\n");
        page.close();
        view.setSource(QUrl::fromLocalFile(page.fileName()));
        QVERIFY(view.rootObject());
        QCOMPARE(inspector.rootObjectWidth(), 321);

        QWindow window;
        window.resize(260, 100);
        inspector.setWindow(&window);
        QCOMPARE(inspector.rootObjectWidth(), 260);
    }
};

PLUMDECK_TEST_MAIN(TestWindowMover)
#include "tst_windowmover.moc"
