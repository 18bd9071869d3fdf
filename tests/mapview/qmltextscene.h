#pragma once

#include "aiactionmapwidget.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

// A fresh map controller with a scene made from QML text and handed to it. QtHandler is published
// only where the scene's QML calls the controller. Returns what went wrong, or nothing.
inline QString makeMapScene(std::unique_ptr<AIActionMapWidget> &map, std::unique_ptr<QQmlEngine> &engine,
                            std::unique_ptr<QObject> &root, const QByteArray &qml, bool publishHandler)
{
    map.reset(new AIActionMapWidget);
    engine.reset(new QQmlEngine);
    if (publishHandler)
        engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), map.get());
    QQmlComponent component(engine.get());
    component.setData(qml, QUrl());
    root.reset(component.create());
    if (!root)
        return component.errorString();
    map->initSceneView(nullptr, root.get());
    return map->sceneRoot() ? QString() : QStringLiteral("the controller found no scene root");
}
