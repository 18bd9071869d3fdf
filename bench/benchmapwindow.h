#pragma once
// The program's map container in a window of its own, for the benchmarks that draw or walk it.

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "xastartup.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSqlDatabase>
#include <QUrl>

#include <cstdlib>
#include <memory>

namespace BenchSupport {

// Map components the program lacks come from the recording fixtures of the map tests.
class MissingFromFixtures : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType) override
    {
        static const QString prefix = QStringLiteral("/QMLUI/Map/");
        if (url.scheme() != QLatin1String("qrc") || !url.path().startsWith(prefix)
            || QFile::exists(QLatin1Char(':') + url.path()))
            return url;
        const QString fixture = QStringLiteral("/mapfixtures/") + url.path().mid(prefix.size());
        if (!QFile::exists(QLatin1Char(':') + fixture))
            return url;
        QUrl mapped(url);
        mapped.setPath(fixture);
        return mapped;
    }
};

inline const char *mapWindowQml(bool shown)
{
    return shown ? R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/QMLUI/Map"
Window {
    width: 1280
    height: 800
    visible: true
    MapExtContainer { anchors.fill: parent }
}
)"
                 : R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/QMLUI/Map"
Window {
    width: 1280
    height: 800
    visible: false
    MapExtContainer { anchors.fill: parent }
}
)";
}

// The map container in its window with the real map controller, showing the project of 1 000
// tasks as a tree list. A window not shown draws no frames, for benchmarks of the work alone.
struct MapWindow
{
    QQmlApplicationEngine engine;
    MissingFromFixtures urls;
    QObject applicationHandler;
    QObject *root = nullptr;
    QObject *container = nullptr;
    std::unique_ptr<AIActionMapWidget> map;
    std::unique_ptr<ActionModel> model;

    explicit MapWindow(const QString &name, bool shown = true)
    {
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
        engine.setUrlInterceptor(&urls);
        map = std::make_unique<AIActionMapWidget>();
        engine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), map.get());
        engine.rootContext()->setContextProperty(QStringLiteral("QtApplicationHandler"), &applicationHandler);
        engine.loadData(mapWindowQml(shown), QUrl(QStringLiteral("qrc:/QMLUI/") + name + QStringLiteral(".qml")));
        root = engine.rootObjects().value(0);
        if (!root)
            std::abort();
        container = root->findChild<QObject *>(QStringLiteral("mapLayoutItem"));
        map->startupFinised();
        map->initSceneView(&engine, root);
        map->setReadOnly(false);
        model = std::make_unique<ActionModel>(QSqlDatabase::database(QStringLiteral("MASTER")), QStringLiteral("P1000"),
                                              ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1,
                                              0, QString(), QString(), 4, 2, 0, 7, -1, -1, 0, false);
        map->setMapStyle(AIActionMapWidget::XA_MapStyle_Tree, false);
        map->setCurrentProjectUID(model->selectedProjectUID(), ActionModel::LoadByProjectUID);
        map->setModel(model.get());
    }
};

} // namespace BenchSupport
