#pragma once

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "uiscalesetting.h"
#include "xadbhelper.h"
#include "xaqmlhelper.h"
#include "xastartup.h"
#include "xaupdatemanager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlQuery>
#include <QVariantMap>
#include <QtTest>

// The whole program for the tests on a real X display: started as a user who has seen the first
// run, and the parts of it those tests look at. A struct, not a namespace: the resources are
// registered from its functions.
struct ProgramOnDisplay
{
    static QQuickWindow *mainWindow() { return qobject_cast<QQuickWindow *>(globalMainRootObject()); }
    static AIActionMapWidget *map() { return globalMainWindowController()->taskListController()->mapWidget(); }
    static QQuickItem *named(const char *name)
    {
        return qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(mainWindow(), QLatin1String(name)));
    }

    // The task the task panel shows; empty while the panel is hidden.
    static QString inspectorUID()
    {
        QQuickItem *inspector = named("mapExtInspector");
        return inspector && inspector->isVisible() ? inspector->property("itemUID").toString() : QString();
    }

    // The first value a query of the master database gives.
    static QVariant stored(const QString &sql, const QVariantList &binds = {})
    {
        QSqlQuery query(XADBHelper::masterDatabase());
        query.prepare(sql);
        for (const QVariant &bind : binds)
            query.addBindValue(bind);
        return query.exec() && query.next() ? query.value(0) : QVariant();
    }

    // Starts the program, with the settings given besides, owned by owner; true once its main
    // window is shown.
    static bool start(QObject *owner, const QVariantMap &settings = {})
    {
        Q_INIT_RESOURCE(plumdeckart);
        Q_INIT_RESOURCE(plumdeckartbig);
        // Nothing reaches the network, and no first-run overlay covers the list.
        XAUpdateManager::setServerBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
        {
            QSettings stored;
            stored.setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
            stored.setValue(QStringLiteral("enableWiFiServer"), 0);
            for (auto it = settings.cbegin(); it != settings.cend(); ++it)
                stored.setValue(it.key(), it.value());
        }
        UiScaleSetting::invalidate();
        auto *startup = new XAStartup(owner);
        if (startup->prepare() != 0)
            return false;
        // The engines live to the end of the process: a panel still compiling on their loader
        // thread when the test ends would be cut off by the process's own teardown.
        QObject::connect(owner, &QObject::destroyed, [] { deferredPanelsLoaded(); });
        return QTest::qWaitFor([startup]() { return !startup->splashView(); }, 10000) && mainWindow()
            && QTest::qWaitFor([]() { return mainWindow()->isVisible() && mainWindow()->isExposed(); }, 30000);
    }

    // Whether the panels the start-up loads after the window (a few seconds on) are made; waits
    // for them a while.
    static bool deferredPanelsLoaded()
    {
        return QTest::qWaitFor([]() {
            if (!mainWindow())
                return true;
            for (const char *name : { "sbrInspectorLoader_", "mapExtPSInspectorLoader_", "mapExtCSInspectorLoader_",
                                      "mapExtDashboardInspectorLoader_", "mapExtRibbonBackstageLoader_" }) {
                QObject *loader = XAQMLHelper::findDescendant(mainWindow(), QLatin1String(name));
                // Loader.Ready is 1, Loader.Error 3.
                const int status = loader ? loader->property("status").toInt() : 1;
                if (status != 1 && status != 3)
                    return false;
            }
            return true;
        }, 20000);
    }
};
