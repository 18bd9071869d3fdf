#include "headlessmainwindow.h"

#include "mainwindowqmlintegrated.h"
#include "xaqmlhelper.h"

#include <QQmlApplicationEngine>
#include <QUrl>

MainWindowQMLIntegrated *HeadlessMainWindow::start(const std::function<void(MainWindowQMLIntegrated *)> &beforeRoot)
{
    auto *engine = new QQmlApplicationEngine;
    auto *root = new QObject;
    root->setObjectName(QStringLiteral("applicationWindow"));
    auto *controller = new MainWindowQMLIntegrated;
    controller->setEngine(engine);
    if (beforeRoot)
        beforeRoot(controller);
    controller->mainQMLObjectCreated(root, QUrl(QStringLiteral("qrc:///QMLUI/mainWindows.qml")));
    XAQMLHelper::setRootObject(nullptr);
    controller->_finalizeStartup();
    return controller;
}
