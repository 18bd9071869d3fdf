#include "../model/actionmodelfixture.h"
#include "headlessmainwindow.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "xaqmlhelper.h"

#include <QSettings>
#include <QSignalSpy>

using namespace Fixture;

// Closing the program writes the notes that the task inspector and the note editor shown inside the
// main window still hold.
class TestClosingSave : public QObject
{
    Q_OBJECT

private slots:
    void inspectorNoteIsWrittenAtExit()
    {
        qRegisterMetaType<ActionModel *>();
        QVERIFY(!TestDatabase::openFreshSQLite("closingsave").isEmpty());
        QSettings settings;
        settings.setValue("updateCheckFrequency", 0);
        settings.setValue("enableWiFiServer", 0);
        settings.sync();
        XAQMLHelper::setNativeDialogFunction([](const XAQMLHelper::DialogTexts &) { return 0; });
        project("P1", "Garden");
        task("T1", "P1", { { "comment", "old" } });
        task("T2", "P1", { { "comment", "old in window" } });
        MainWindowQMLIntegrated *controller = HeadlessMainWindow::start();
        auto *dock = controller->findChild<AIActionDockWidget *>();
        QVERIFY(dock);
        QSignalSpy loaded(dock, &AIActionDockWidget::actionModelChanged);
        dock->reloadItemsBySelection("P1", true, 0, 0, 4, QString());
        QVERIFY(!loaded.isEmpty() || loaded.wait(2000));
        QTest::qWait(150);
        QTRY_VERIFY(!dock->mapWidget()->hasPendingWork());
        const QModelIndex row = dock->model()->indexForUID("T1", QString());
        dock->mapWidget()->cachedCommentChangedByIndex(row, "<p>typed</p>");
        QCOMPARE(TestDatabase::value("select comment from aiitems where uid='T1'").toString(), QString("old"));
        // The editor inside the window, with what the user typed into it.
        QObject loader(controller->rootObject());
        loader.setObjectName("applicationCommentInspector_");
        QObject editor;
        loader.setProperty("item", QVariant::fromValue<QObject *>(&editor));
        controller->loadAppCommentInspector("T2", 0);
        editor.setProperty("itemUID", "T2");
        editor.setProperty("itemType", 0);
        editor.setProperty("itemComment", "<p>typed in the window</p>");
        editor.setProperty("itemEdited", true);
        controller->closingAppWindow();
        QCOMPARE(TestDatabase::value("select comment from aiitems where uid='T2'").toString(),
                 QString("<p>typed in the window</p>"));
        QCOMPARE(TestDatabase::value("select comment from aiitems where uid='T1'").toString(), QString("<p>typed</p>"));
        QCOMPARE(TestDatabase::value("select delegatedto from aiitems where uid='T1'").toString(), QString("1"));
        XAQMLHelper::setNativeDialogFunction(nullptr);
    }
};

PLUMDECK_TEST_MAIN(TestClosingSave)
#include "tst_closingsave.moc"
