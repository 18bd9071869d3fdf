#pragma once

#include "aiactionmapwidget.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtTest>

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

// What a test on a text scene keeps: a scene made for each test function from cleared settings,
// and released after it.
class TextSceneFixture
{
protected:
    void makeScene(const QByteArray &qml, bool publishHandler)
    {
        QSettings().clear();
        const QString error = makeMapScene(m_map, m_engine, m_root, qml, publishHandler);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void releaseScene()
    {
        m_map.reset();
        m_root.reset();
        m_engine.reset();
    }
    QObject *item(const char *name) const { return m_map->sceneBridge()->find(QLatin1String(name)); }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<AIActionMapWidget> m_map;
};
