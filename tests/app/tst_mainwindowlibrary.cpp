/*
 * Checks that sort orders, the paused-projects option, collapsing and item counts driven through
 * the main window arrive in the project and context models, which map() reaches through the
 * window's dock widget. One window serves all the tests; initTestCase() starts it after the
 * settings and rows are in place. Rows stay from test to test, so the counter test relies on P1
 * holding just task A when it begins.
 */
#include "../model/actionmodelfixture.h"
#include "headlessmainwindow.h"
#include "testenvironment.h"

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "projectlistmodel.h"
#include "xaqmlhelper.h"

#include <QSettings>
#include <QtTest>

using namespace Fixture;

// The library commands of the main window reach the library models through the map controller.
class TestMainWindowLibrary : public QObject
{
    Q_OBJECT

    MainWindowQMLIntegrated *m_window = nullptr;
    AIActionMapWidget *map() const { return m_window->findChild<AIActionDockWidget *>()->mapWidget(); }

private slots:
    void initTestCase()
    {
        QVERIFY(!TestDatabase::openFreshSQLite(QStringLiteral("mainwindowlibrary")).isEmpty());
        QSettings settings;
        settings.setValue(QStringLiteral("updateCheckFrequency"), 0);
        settings.setValue(QStringLiteral("enableWiFiServer"), 0);
        // Installed before the window starts, so that a question asked during startup is answered
        // with 0 as well.
        XAQMLHelper::setNativeDialogFunction([](const XAQMLHelper::DialogTexts &) { return 0; });
        // P1 and C1 each get a child, which gives the collapse test a parent row to look for. P2
        // carries runstatus 1 and is the row that the paused-projects option hides and shows.
        project(QStringLiteral("P1"), QStringLiteral("Garden"));
        project(QStringLiteral("P1a"), QStringLiteral("Beds"), QStringLiteral("P1"));
        project(QStringLiteral("P2"), QStringLiteral("Roof"), QString(), 0, { { "runstatus", 1 } });
        context(QStringLiteral("C1"), QStringLiteral("Anna"));
        context(QStringLiteral("C1a"), QStringLiteral("Ben"), QStringLiteral("C1"));
        task(QStringLiteral("A"), QStringLiteral("P1"));
        m_window = HeadlessMainWindow::start();
        QVERIFY(map() && map()->projectModel() && map()->contextModel());
    }

    void cleanupTestCase() { XAQMLHelper::setNativeDialogFunction(nullptr); }

    void sortOrdersAndLoadOptions()
    {
        QSettings settings;
        settings.setValue(QStringLiteral("libraryProjectsSortOrder"), 2);
        settings.setValue(QStringLiteral("libraryContextsSortOrder"), 7);
        settings.setValue(QStringLiteral("libraryShowPausedProjects"), 0);
        m_window->reloadLibraryWithViewOptions(true, true);
        QCOMPARE(map()->projectModel()->projectSortOrder(), 2);
        QCOMPARE(map()->contextModel()->contextSortOrder(), 7);
        QVERIFY(!map()->projectModel()->indexForUID(QStringLiteral("P2")).isValid());
        settings.setValue(QStringLiteral("libraryShowPausedProjects"), 1);
        // The new value is stored before the call, and the call must then bring P2 back into the
        // model.
        m_window->toggleToggleShowPausedProjects();
        QVERIFY(map()->projectModel()->indexForUID(QStringLiteral("P2")).isValid());
    }

    void collapsing()
    {
        m_window->projectTreeCollapseAll();
        QVERIFY(map()->projectModel()->collapsedProjectList().contains(QStringLiteral("P1")));
        m_window->projectTreeExpandAll();
        QVERIFY(map()->projectModel()->collapsedProjectList().isEmpty());
        m_window->contextTreeCollapseAll();
        QVERIFY(map()->contextModel()->collapsedContextList().contains(QStringLiteral("C1")));
        m_window->contextTreeExpandAll();
        QVERIFY(map()->contextModel()->collapsedContextList().isEmpty());
    }

    void countersFollowItemChanges()
    {
        QCOMPARE(map()->projectCounterForUID(QStringLiteral("P1")), 1);
        task(QStringLiteral("B"), QStringLiteral("P1"));
        // The count is compared again once the window has been told that P1 changed: 1 with task
        // A, then 2 with B.
        m_window->itemCountInCurrentListChanged(QString(), QStringLiteral("P1"));
        QCOMPARE(map()->projectCounterForUID(QStringLiteral("P1")), 2);
    }
};

PLUMDECK_TEST_MAIN(TestMainWindowLibrary)
#include "tst_mainwindowlibrary.moc"
