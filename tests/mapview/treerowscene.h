#pragma once

#include "aiactionmapwidget.h"
#include "shownframe.h"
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

    // What the window shows once what changed has been drawn; null when no frame came or the
    // picture kept changing. Some of a change shows a frame later (a canvas paints once it has
    // its size): frames are drawn until two in a row look the same.
    QImage grab()
    {
        QImage last;
        for (int frame = 0; frame < 10; ++frame) {
            if (!waitForShownFrame(window.get()))
                return QImage();
            // Offscreen with the software renderer only the screen's copy holds pixels.
            const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
            if (shown == last)
                return shown;
            last = shown;
        }
        qWarning("the window's picture kept changing");
        return QImage();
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
