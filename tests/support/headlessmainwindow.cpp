#include "headlessmainwindow.h"

#include "mainwindowqmlintegrated.h"
#include "xaqmlhelper.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

MainWindowQMLIntegrated *HeadlessMainWindow::start(const std::function<void(MainWindowQMLIntegrated *)> &beforeRoot,
                                                   const std::function<void(MainWindowQMLIntegrated *)> &whileStarting)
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
    if (whileStarting)
        whileStarting(controller);
    controller->_finalizeStartup();
    // What the start leaves to the event loop's next turn (the hot key, the library counts) is
    // done before the test goes on, as it is before a user can act.
    QCoreApplication::processEvents();
    return controller;
}
