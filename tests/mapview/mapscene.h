#pragma once

// The map controller on a recording scene: the fixture QML of tests/mapview/fixtures stands in for
// the main window and, through MapFixtureURLs, for every component the controller loads.

#include "../model/actionmodelfixture.h"
#include "mapfixtureurls.h"

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

// Every warning of a test (QML errors, binding loops, failed writes) is a fault.
class WarningCollector
{
public:
    WarningCollector()
    {
        s_messages.clear();
        s_previous = qInstallMessageHandler(collect);
    }
    ~WarningCollector() { qInstallMessageHandler(s_previous); }
    QStringList take()
    {
        const QStringList messages = s_messages;
        s_messages.clear();
        return messages;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            s_messages << message;
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList s_messages;
    static inline QtMessageHandler s_previous = nullptr;
};

struct MapScene
{
    QQmlApplicationEngine engine;
    MapFixtureURLs urls;
    QObject *root = nullptr;
    std::unique_ptr<AIActionMapWidget> map;
    std::unique_ptr<ActionModel> model;

    explicit MapScene(bool tinyScreen = false)
    {
        XAStartup::registerQmlTypes();
        engine.setUrlInterceptor(&urls);
        engine.load(QUrl(QStringLiteral("qrc:/mapfixtures/MapScene.qml")));
        root = engine.rootObjects().value(0);
        if (!root)
            qFatal("the map scene fixture did not load");
        root->setProperty("runsOnTinyScreen", tinyScreen);
        map = std::make_unique<AIActionMapWidget>();
        map->startupFinised();
        map->initSceneView(&engine, root);
        map->setReadOnly(false);
        XAQMLHelper::setRootObject(root);
    }
    ~MapScene()
    {
        XAQMLHelper::setRootObject(nullptr);
        map.reset();
    }

    QObject *item(const QString &name) const { return XAQMLHelper::findDescendant(root, name); }
    QStringList calls(const QString &name) const { return calls(item(name)); }
    static QStringList calls(const QObject *object)
    {
        return object ? object->property("calls").toStringList() : QStringList();
    }
    static void clearCalls(QObject *object)
    {
        if (object)
            object->setProperty("calls", QVariantList());
    }

    // Shows a list as the task list controller does: the list's key, then the model.
    ActionModel *show(const Fixture::ModelParams &view, AIActionMapWidget::XA_MapStyles style)
    {
        map->setMapStyle(style, false);
        map->setCurrentProjectUID(view.key, view.loadflag);
        std::unique_ptr<ActionModel> next = Fixture::makeModel(view);
        map->setModel(next.get());
        model = std::move(next);
        settle();
        return model.get();
    }

    // Lets the controller's 1 ms deferrals (the selection shown on the nodes) run. QTest::qWait
    // may sleep past a timer without processing it.
    static void settle()
    {
        QTest::qWait(2);
        QCoreApplication::processEvents();
    }

    QQuickItem *node(const QString &uid) const { return map->nodeForUID(uid); }
    // Every node of the map in build order, whether its item exists or not.
    QStringList nodeUIDs() const
    {
        QStringList uids;
        for (int i = 0; i < map->nodeCount(); ++i)
            uids << map->nodeUID(i);
        return uids;
    }
    QModelIndex indexOf(const QString &uid) const { return model->indexForUID(uid, QString()); }
};

// One stored column of a task, "<none>" when there is no such task.
inline QString storedTaskField(const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select ") + QLatin1String(column) + QStringLiteral(" from aiitems where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

inline Fixture::ModelParams projectList(const QString &key)
{
    Fixture::ModelParams view;
    view.key = key;
    view.loadflag = ActionModel::LoadByProjectUID;
    view.sortOrder = 4; // alphabetical: rows in the order the tests name them
    return view;
}
