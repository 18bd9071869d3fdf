#include "headlessmainwindow.h"

#include "mainwindowqmlintegrated.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QUrl>

namespace {
QList<QPointer<QQmlApplicationEngine>> &startedEngines()
{
    static QList<QPointer<QQmlApplicationEngine>> engines;
    return engines;
}

// At the application object's end, as the program after its event loop: a window still loading
// on its engine's thread would otherwise go on while the process's exit takes Qt's globals down.
void releaseStartedEngines()
{
    for (const QPointer<QQmlApplicationEngine> &engine : startedEngines())
        XAStartup::releaseEngines(engine.data());
    startedEngines().clear();
}
}

MainWindowQMLIntegrated *HeadlessMainWindow::start(const std::function<void(MainWindowQMLIntegrated *)> &beforeRoot,
                                                   const std::function<void(MainWindowQMLIntegrated *)> &whileStarting)
{
    auto *engine = new QQmlApplicationEngine;
    if (startedEngines().isEmpty())
        qAddPostRoutine(releaseStartedEngines);
    startedEngines().append(engine);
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
