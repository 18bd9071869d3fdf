/*
 * Puts unsaved text into four places at once, calls closingAppWindow a single time and then looks
 * for each text in the database or the settings. The task inspector's edit enters through the map
 * widget's cache and the in-window note editor is a plain QObject with the properties of one,
 * while the quick-add and settings windows are the program's own. Each text differs from the
 * others, so a failed comparison names the place whose text was lost.
 */
#include "../model/actionmodelfixture.h"
#include "headlessmainwindow.h"
#include "testenvironment.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aiquickaddinspector.h"
#include "mainwindowqmlintegrated.h"
#include "modernsettingsdialog.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>

using namespace Fixture;

// Closing the program writes the notes that the task inspector and the note editor shown inside the
// main window still hold, adds the task typed into the quick-add window on screen and stores the
// setting being typed.
class TestClosingSave : public QObject
{
    Q_OBJECT

    static QQuickItem *proxyAddressField(QQuickWindow *window)
    {
        // Walks the scene breadth first: items leave at the front of the list and their children
        // join at its end. The result is nullptr while no visible field matches, which lets the
        // caller poll.
        QList<QQuickItem *> pending { window->contentItem() };
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == "settingsInlineTextInput" && item->isVisible()) {
                QQuickItem *row = item->parentItem();
                // The field's object name does not say which setting it edits, so the nearest
                // ancestor with a settingsKey decides. An item without that property returns an
                // invalid QVariant and is passed over; row ends as null if no ancestor has one.
                while (row && !row->property("settingsKey").isValid())
                    row = row->parentItem();
                if (row && row->property("settingsKey").toString() == "networkManualProxyConnectionAddress")
                    return item;
            }
            pending += item->childItems();
        }
        return nullptr;
    }

private slots:
    void typedTextIsWrittenAtExit()
    {
        qRegisterMetaType<ActionModel *>();
        // The quick-add window's scene, as the program registers it.
        XAStartup::registerResources();
        Q_INIT_RESOURCE(plumdeckart);
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
        QVERIFY(!TestDatabase::openFreshSQLite("closingsave").isEmpty());
        QSettings settings;
        settings.setValue("updateCheckFrequency", 0);
        settings.setValue("enableWiFiServer", 0);
        // The proxy set up by hand, whose address field shows.
        settings.setValue("networkUseSystemProxy", 2);
        settings.sync();
        // Answers 0, as for a dialog that was not shown, so no message can hold up the close.
        XAQMLHelper::setNativeDialogFunction([](const XAQMLHelper::DialogTexts &) { return 0; });
        project("P1", "Garden");
        task("T1", "P1", { { "comment", "old" } });
        task("T2", "P1", { { "comment", "old in window" } });
        MainWindowQMLIntegrated *controller = HeadlessMainWindow::start();
        auto *dock = controller->findChild<AIActionDockWidget *>();
        QVERIFY(dock);
        // The spy is made before the reload because the signal may come during the call; the check
        // below accepts that as well as a later one.
        QSignalSpy loaded(dock, &AIActionDockWidget::actionModelChanged);
        dock->reloadItemsBySelection("P1", true, 0, 0, 4, QString());
        QVERIFY(!loaded.isEmpty() || loaded.wait(2000));
        QTest::qWait(150);
        QTRY_VERIFY(!dock->mapWidget()->hasPendingWork());
        // A QModelIndex holds only until the model changes, so it is taken after the map has
        // settled and used at once.
        const QModelIndex row = dock->model()->indexForUID("T1", QString());
        dock->mapWidget()->cachedCommentChangedByIndex(row, "<p>typed</p>");
        // The edit is only cached so far. Without this check, the new text found at the end could
        // have been written before the close.
        QCOMPARE(TestDatabase::value("select comment from aiitems where uid='T1'").toString(), QString("old"));
        // The editor inside the window, with what the user typed into it.
        QObject loader(controller->rootObject());
        loader.setObjectName("applicationCommentInspector_");
        QObject editor;
        loader.setProperty("item", QVariant::fromValue<QObject *>(&editor));
        controller->loadAppCommentInspector("T2", 0);
        // Set after the load, as typing would be; itemEdited marks the text as changed. Type 0 is
        // a task.
        editor.setProperty("itemUID", "T2");
        editor.setProperty("itemType", 0);
        editor.setProperty("itemComment", "<p>typed in the window</p>");
        editor.setProperty("itemEdited", true);
        // The quick-add window, typed into and not confirmed.
        AIQuickAddInspector *quickAdd = controller->quickAddWindow();
        QVERIFY(quickAdd);
        quickAdd->showForProject("P1", true, 0, 0, false);
        QTRY_VERIFY(quickAdd->isVisible());
        QObject *title = XAQMLHelper::findDescendant(quickAdd->rootObject(), "titleInput");
        QObject *note = XAQMLHelper::findDescendant(quickAdd->rootObject(), "commentInput");
        QVERIFY(title && note);
        // Only the fields are filled and nothing confirms them, so the task has to be added by the
        // close.
        title->setProperty("text", "Sow the beans");
        note->setProperty("text", "in rows");
        // The settings window's proxy address, typed into and not left.
        controller->preferences("NETWORK");
        QQuickWindow *settingsWindow = nullptr;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (auto *found = qobject_cast<ModernSettingsDialog *>(window))
                settingsWindow = found;
        }
        QVERIFY(settingsWindow);
        settingsWindow->requestActivate();
        QTRY_VERIFY(settingsWindow->isActive());
        QQuickItem *address = nullptr;
        // The assignment is intended: the macro evaluates it again on each try until the field
        // exists and is visible.
        QTRY_VERIFY(address = proxyAddressField(settingsWindow));
        QMetaObject::invokeMethod(address, "startEdit");
        QTRY_VERIFY(address->property("isEditing").toBool());
        for (const char key : QByteArray("proxy.example.org"))
            QTest::keyClick(settingsWindow, key);
        // Checked before the close, so that keys which never reached the field are not mistaken
        // for a setting that was not stored.
        QCOMPARE(address->property("typedText").toString(), QString("proxy.example.org"));
        controller->closingAppWindow();
        QCOMPARE(QSettings().value("networkManualProxyConnectionAddress").toString(), QString("proxy.example.org"));
        QCOMPARE(TestDatabase::value("select aiprojects_uid from aiitems where name='Sow the beans'").toString(),
                 QString("P1"));
        // Looks for the typed words only, since the stored note may have markup around them.
        QVERIFY(TestDatabase::value("select comment from aiitems where name='Sow the beans'").toString().contains("in rows"));
        QCOMPARE(TestDatabase::value("select comment from aiitems where uid='T2'").toString(),
                 QString("<p>typed in the window</p>"));
        QCOMPARE(TestDatabase::value("select comment from aiitems where uid='T1'").toString(), QString("<p>typed</p>"));
        // delegatedto holds the note's mark; "1" says the comment is markup, which has to be
        // written along with the text.
        QCOMPARE(TestDatabase::value("select delegatedto from aiitems where uid='T1'").toString(), QString("1"));
        XAQMLHelper::setNativeDialogFunction(nullptr);
    }
};

PLUMDECK_TEST_MAIN(TestClosingSave)
#include "tst_closingsave.moc"
