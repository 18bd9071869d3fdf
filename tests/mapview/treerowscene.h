#pragma once

#include "aiactionmapwidget.h"
#include "xastartup.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A shown window with an engine and a map controller for rows and pills to live in, and what the
// window shows once what changed has been drawn.
struct PictureWindow
{
    std::unique_ptr<AIActionMapWidget> map;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    void start(const QColor &background)
    {
        Q_INIT_RESOURCE(plumdeckart);
        XAStartup::registerThemeSingleton();
        XAStartup::registerQmlTypes();
        engine.reset(new QQmlEngine);
        map.reset(new AIActionMapWidget);
        window.reset(new QQuickWindow);
        window->resize(720, 120);
        window->setColor(background);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QImage grab()
    {
        // Two frames, so that what changed has reached the scene graph; counted, not timed, as a
        // loaded machine (or a sanitizer build) draws slower.
        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        for (int frame = 1; frame <= 2; ++frame) {
            window->update();
            if (swapped.count() < frame && !swapped.wait(2000))
                break;
        }
        // Offscreen with the software renderer only the screen's copy holds pixels.
        return window->screen()->grabWindow(window->winId()).toImage();
    }
};

// A task row of the tree list, on a context of its own as the controller makes it, placed in the
// window at `at` with the list's style set. Returns nothing and sets `error` if it cannot be made.
inline std::unique_ptr<QQuickItem> makeTreeTaskRow(QQmlEngine *engine, QObject *handler, QQuickItem *window,
                                                   const QPointF &at, qreal scale, int nodeStyle, QString *error)
{
    auto *context = new QQmlContext(engine->rootContext());
    context->setContextProperties({
        { QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(handler) },
        { QStringLiteral("qtLayoutExpanded"), false },
        { QStringLiteral("qtLayoutDisplayNotePreviewLines"), 0 },
        { QStringLiteral("qtPlatformID"), QStringLiteral("WIN") },
        { QStringLiteral("qtCurrentProjectType"), 0 },
        { QStringLiteral("qtItemType"), QString() },
        { QStringLiteral("qtItemUID"), QStringLiteral("task-1") },
        { QStringLiteral("qtItemProjectUID"), QStringLiteral("P1") },
        { QStringLiteral("qtInputDisplayDateSetting"), 0 },
    });
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/ItemViewTree.qml")));
    std::unique_ptr<QQuickItem> row(qobject_cast<QQuickItem *>(component.create(context)));
    if (!row) {
        *error = component.errorString();
        delete context;
        return row;
    }
    context->setParent(row.get());
    row->setProperty("pixelScaleFactor", scale);
    row->setParentItem(window);
    row->setPosition(at);
    QMetaObject::invokeMethod(row.get(), "setMapStyle", Q_ARG(QVariant, 2));
    QMetaObject::invokeMethod(row.get(), "setNodeStyle", Q_ARG(QVariant, nodeStyle));
    QMetaObject::invokeMethod(row.get(), "setColorMarkerStyle", Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(row.get(), "setTitle", Q_ARG(QVariant, QStringLiteral("Renew the passport")));
    return row;
}
