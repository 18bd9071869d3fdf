// A storm of width changes of the map's scroll view (dock grip, window resize, side-bar
// animation) fits the map once for the last size, and not at all while a side-bar transition runs.

#include "testenvironment.h"
#include "mapscene.h"

#include <QElapsedTimer>

class TestMapResize : public QObject
{
    Q_OBJECT

private:
    static int layouts(MapScene &scene)
    {
        return scene.item(QStringLiteral("mapScrollView"))->property("readjustingWrites").toList().size() / 2;
    }
    static void waitForQuiet(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

private slots:
    void widthStormGivesOneLayout_data()
    {
        QTest::addColumn<bool>("inTransition");
        QTest::addColumn<int>("expected");
        QTest::newRow("grip drag") << false << 1;
        QTest::newRow("side-bar transition") << true << 0;
    }

    void widthStormGivesOneLayout()
    {
        QFETCH(bool, inTransition);
        QFETCH(int, expected);
        MapScene scene;
        scene.map->setMapStyle(AIActionMapWidget::XA_MapStyle_Tree, false);
        QObject *scrollView = scene.item(QStringLiteral("mapScrollView"));
        const int before = layouts(scene);
        scene.map->setSideBarTransitionRunning(inTransition);
        for (int i = 0; i < 60; ++i) {
            scrollView->setProperty("viewportWidth", 800 + i);
            scene.map->mapSizeChanged();
            QCoreApplication::processEvents();
        }
        waitForQuiet(150);
        QCOMPARE(layouts(scene) - before, expected);
        if (inTransition) {
            // The transition's end asks once more and gets the layout.
            scene.map->setSideBarTransitionRunning(false);
            scene.map->mapSizeChanged();
            waitForQuiet(150);
            QCOMPARE(layouts(scene) - before, 1);
        }
        QCOMPARE(scene.map->maxX(), 859 - 12);
    }
};

PLUMDECK_TEST_MAIN(TestMapResize)
#include "tst_mapresize.moc"
