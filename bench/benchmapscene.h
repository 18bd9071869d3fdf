#pragma once
// The scene of the map tests with the map controller on it, shared by the map benchmarks: on the
// recording fixtures of the map tests, or on the program's own node items.

#include "../tests/mapview/mapfixtureurls.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "xafileselectorinterceptor.h"
#include "xastartup.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSqlDatabase>

#include <cstdlib>
#include <memory>

namespace BenchSupport {

// The scene of the map tests with a controller on it; one for the whole run. With realItems the
// controller makes the program's own node, line and pill items (the program's resources, artwork
// and theme must then be linked and registered) and the engine resolves URLs as the program's;
// otherwise the recording fixtures stand in.
struct Scene
{
    QQmlApplicationEngine engine;
    MapFixtureURLs urls;
    QObject *root = nullptr;
    QQuickItem *container = nullptr;
    std::unique_ptr<AIActionMapWidget> map;

    explicit Scene(bool realItems = false)
    {
        XAStartup::registerQmlTypes();
        if (realItems)
            XAFileSelectorInterceptor::install(&engine);
        else
            engine.setUrlInterceptor(&urls);
        engine.load(QUrl(QStringLiteral("qrc:/mapfixtures/MapScene.qml")));
        root = engine.rootObjects().value(0);
        if (!root)
            std::abort();
        map = std::make_unique<AIActionMapWidget>();
        map->startupFinised();
        map->initSceneView(&engine, root);
        map->setReadOnly(false);
        container = root->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
    }
};

inline Scene &scene()
{
    static Scene *instance = new Scene;
    return *instance;
}

inline Scene &realItemScene()
{
    static Scene *instance = new Scene(true);
    return *instance;
}

inline std::unique_ptr<ActionModel> modelFor(int size)
{
    return std::make_unique<ActionModel>(QSqlDatabase::database(QStringLiteral("MASTER")),
                                         QStringLiteral("P%1").arg(size), ActionModel::LoadByProjectUID, QString(),
                                         QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 4, 2, 0, 7, -1, -1, 0,
                                         false);
}

} // namespace BenchSupport
