#pragma once

// The main window controller without its QML, over a fresh SQLite file of the test's own, with
// every question of the program answered by a stand-in that records it. A test class derives
// from QObject and this.

#include "../model/actionmodelfixture.h"
#include "headlessmainwindow.h"
#include "testdatabase.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "xaqmlhelper.h"

#include <QItemSelectionModel>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <initializer_list>

class ControllerFixture
{
protected:
    // In initTestCase, before anything the controller must find at its start: the database, no
    // update check, no Wi-Fi server, and the question stand-in.
    void prepareController(const char *database)
    {
        QVERIFY(!TestDatabase::openFreshSQLite(QLatin1String(database)).isEmpty());
        QSettings settings;
        settings.setValue("updateCheckFrequency", 0);
        settings.setValue("enableWiFiServer", 0);
        settings.sync();
        XAQMLHelper::setNativeDialogFunction([this](const XAQMLHelper::DialogTexts &texts) {
            m_asked << texts;
            if (m_whileAsking)
                m_whileAsking();
            return m_answers.isEmpty() ? m_answer : m_answers.takeFirst();
        });
    }

    void startController()
    {
        m_controller = HeadlessMainWindow::start();
        QVERIFY(dock());
    }

    // In cleanupTestCase.
    static void releaseQuestions() { XAQMLHelper::setNativeDialogFunction(nullptr); }

    // In init: no question asked yet, every one cancelled.
    void resetQuestions()
    {
        m_asked.clear();
        m_answers.clear();
        m_answer = XAQMLHelper::CancelButton;
        m_whileAsking = nullptr;
    }

    static bool emptyTables(std::initializer_list<const char *> tables)
    {
        for (const char *table : tables) {
            if (!TestDatabase::run(QStringLiteral("delete from ") + QLatin1String(table)))
                return false;
        }
        return true;
    }

    AIActionDockWidget *dock() const { return m_controller->findChild<AIActionDockWidget *>(); }
    AIActionMapWidget *map() const { return dock()->mapWidget(); }
    ActionModel *model() const { return dock()->model(); }
    QModelIndex row(const QString &uid) const { return model()->indexForUID(uid, QString()); }

    // Loads a list and waits for its model; null when none came.
    ActionModel *showList(const QString &key, int loadflag, int aid, int sortOrder, const QString &dateText)
    {
        QSignalSpy loaded(dock(), &AIActionDockWidget::actionModelChanged);
        dock()->reloadItemsBySelection(key, true, loadflag, aid, sortOrder, dateText);
        if (loaded.isEmpty() && !loaded.wait(2000))
            return nullptr;
        QTest::qWait(150);
        // On a busy machine the map's build the load put off may still run after that span.
        if (!QTest::qWaitFor([this] { return !map()->hasPendingWork(); }, 5000))
            return nullptr;
        return model();
    }

    ActionModel *show(const QString &key, int loadflag = 0) { return showList(key, loadflag, 0, 4, QString()); }

    // Selects the rows of the shown list, the first one current; none clears the selection.
    void select(const QStringList &uids)
    {
        QItemSelectionModel *selection = map()->selectionModel();
        selection->clear();
        if (uids.isEmpty())
            return;
        for (const QString &uid : uids)
            selection->select(row(uid), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->setCurrentIndex(row(uids.first()), QItemSelectionModel::NoUpdate);
    }

    MainWindowQMLIntegrated *m_controller = nullptr;
    QList<XAQMLHelper::DialogTexts> m_asked;
    // The answers to the next questions in turn; once they are used up, m_answer.
    QList<int> m_answers;
    int m_answer = XAQMLHelper::CancelButton;
    std::function<void()> m_whileAsking; // runs inside the question, as the dialog's nested loop may
};
