#include "xamydayhandler.h"

#include "logcategories.h"
#include "mainwindowqmlintegrated.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QColor>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>

namespace {
QPointer<QQuickView> s_myDayView;

bool viewAndHandlerExist()
{
    return s_myDayView && globalMyDayHandler();
}
}

XAMyDayHandler::XAMyDayHandler(QObject *parent)
    : QObject(parent)
{
}

void XAMyDayHandler::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    m_syncController = controller;
}

void XAMyDayHandler::setRootObject(QQuickItem *item)
{
    m_rootItem = item;
}

void XAMyDayHandler::setMainWindowController(QObject *item)
{
    m_mainWindowController = item;
}

void XAMyDayHandler::setVibrancy(QPlatformWindow *window)
{
    Q_UNUSED(window)
}

void XAMyDayHandler::setModel(ActionModel *model)
{
    // Handing the sync controller to the model comes with the task model's issue.
    m_model = model;
}

void XAMyDayHandler::reloadModelRequested(QString modifiedTaskUID)
{
    qCDebug(lcApp) << "void XAMyDayHandler::reloadModelRequested(QString modifiedTaskUID)" << modifiedTaskUID;
    updateModelForMyDay();
}

void XAMyDayHandler::reloadModelRequested()
{
    updateModelForMyDay();
}

void XAMyDayHandler::windowPrefsWidthChanged(int width)
{
    QSettings settings;
    settings.setValue(QStringLiteral("XAMyDayHandlerWindowWidth"), width);
    XADBHelper::syncSettings(settings);
}

void XAMyDayHandler::windowPrefsHeightChanged(int height)
{
    QSettings settings;
    settings.setValue(QStringLiteral("XAMyDayHandlerWindowHeight"), height);
    XADBHelper::syncSettings(settings);
}

void XAMyDayHandler::activateApp()
{
    qCDebug(lcApp) << "void XAMyDayHandler::activateApp()";
    bringAppToFront();
}

void XAMyDayHandler::activateView(const QString &key)
{
    bringAppToFront();
    emit goToProject(key);
}

void XAMyDayHandler::activateInbox()
{
    activateView(QStringLiteral("GLOBAL INBOX"));
}

void XAMyDayHandler::activateReviewToday()
{
    activateView(QStringLiteral("INTERNAL REVIEW TODAY"));
}

void XAMyDayHandler::activateReviewTomorrow()
{
    activateView(QStringLiteral("INTERNAL REVIEW TOMORROW"));
}

void XAMyDayHandler::activateReviewOverdue()
{
    activateView(QStringLiteral("INTERNAL REVIEW OVERDUE"));
}

void XAMyDayHandler::bringAppToFront()
{
    if (auto *controller = qobject_cast<MainWindowQMLIntegrated *>(m_mainWindowController.data()))
        controller->bringToFront();
}

void XAMyDayHandler::dropURLOnMap(int x, int y, QString uri, QString urlname, QString projectUID,
                                  QString modelTypeTag, QString comment)
{
    int modelType = 1;
    if (modelTypeTag == QLatin1String("F"))
        modelType = 0;
    else if (modelTypeTag == QLatin1String("C"))
        modelType = 2;
    emit processDropURLOnMap(x, y, uri, urlname, projectUID, modelType, comment);
}

void XAMyDayHandler::updateModelForMyDay()
{
    if (!m_rootItem) {
        qCDebug(lcApp) << "NO ROOT OBJECT - BAILING OUT";
        return;
    }
    QObject *panel = XAQMLHelper::findDescendant(m_rootItem.data(), QStringLiteral("taskPanel_"));
    if (!panel)
        return;
    const int tab = panel->property("selectedTab").toInt();
    // The task model per tab is built by the My Day issue on top of the task model.
    qCDebug(lcApp) << "My Day tab" << tab << "- task models not built yet";
}

void XAMyDayHandler::instantiateModel()
{
    qCDebug(lcApp) << "void XAMyDayHandler::instantiateModel() - task models not built yet";
}

bool XAMyDayHandler::hasOpenSubtasks(QString uid)
{
    Q_UNUSED(uid)
    // Without a task model there is nothing to ask.
    return false;
}

void XAMyDayHandler::addTaskFromMyDay(QString task)
{
    if (!m_rootItem)
        return;
    if (!m_model)
        instantiateModel();
    if (!m_model) {
        qCDebug(lcApp) << "no task model for My Day, task not added:" << task.size() << "characters";
        return;
    }
}

bool XAMyDayHandler::setCompletedStateForUID(bool completed, QString uid)
{
    Q_UNUSED(completed)
    Q_UNUSED(uid)
    // Without a task model nothing is completed.
    return false;
}

QString XAMyDayHandler::dayMarkupFromDateTime(QDateTime dt)
{
    if (!dt.isValid())
        return QString();
    const QDateTime local = dt.toLocalTime();
    if (local.date() == QDate::currentDate())
        return QLocale::system().toString(local.time(), QLocale::ShortFormat);
    return QLocale::system().toString(local.date(), QLocale::ShortFormat);
}

int XAMyDayHandler::lastQOTDIndex()
{
    return QSettings().value(QStringLiteral("lastQOTDIndex"), 0).toInt();
}

void XAMyDayHandler::setLastQOTDIndex(int index)
{
    QSettings settings;
    settings.setValue(QStringLiteral("lastQOTDIndex"), index);
    XADBHelper::syncSettings(settings);
}

bool XAMyDayHandler::isMyDayOverlayVisible()
{
    if (!m_rootItem) {
        qCDebug(lcApp) << "NO ROOT OBJECT - BAILING OUT";
        return false;
    }
    return m_rootItem->property("visible").toBool();
}

int XAMyDayHandler::windowPrefsWidth()
{
    const double s = uiScaleFactor();
    const int minimum = scaledPixels(s, 320);
    const int width = QSettings().value(QStringLiteral("XAMyDayHandlerWindowWidth"), minimum).toInt();
    return qMax(width, minimum);
}

int XAMyDayHandler::windowPrefsHeight()
{
    const double s = uiScaleFactor();
    const int height = QSettings().value(QStringLiteral("XAMyDayHandlerWindowHeight"), scaledPixels(s, 460)).toInt();
    return qMax(height, scaledPixels(s, 260));
}

int XAMyDayHandler::planningHourAfter(int hour)
{
    if (hour < 9)
        return 9;
    if (hour < 12)
        return 12;
    if (hour < 17)
        return 17;
    if (hour < 20)
        return 20;
    return 22;
}

// ---------------------------------------------------------------------------------------------
// The My Day window of the process

void initMyDayView()
{
    XAMyDayHandler *handler = globalMyDayHandler();
    if (s_myDayView || !handler)
        return;

    auto *view = new QQuickView;
    s_myDayView = view;
    view->rootContext()->setContextProperty(QStringLiteral("xaGlobalsHandler"), globalXAGlobalsHandler());
    view->rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), handler);

    const QUrl source(QStringLiteral("qrc:///QMLUI/XAMyDayOverlay.qml"));
    qCDebug(lcApp) << "LOADING XAMyDayOverlay FROM " << source;
    XAQMLHelper::setAppImportPath(view->engine());
    view->setSource(source);
    if (!view->errors().isEmpty())
        qCWarning(lcApp) << "MY DAY ERROR ++++++++++++" << view->errors().first().toString();

    view->setFlags(Qt::Tool);
    QCoreApplication::processEvents();

    const double s = uiScaleFactor();
    if (QQuickItem *root = view->rootObject()) {
        root->setProperty("pixelScaleFactor", s);
        root->setProperty("baseColor", QColor(QStringLiteral("#e2000000")));
    }
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setMinimumHeight(scaledPixels(s, 260));
    view->setMinimumWidth(scaledPixels(s, 320));

    QObject::connect(view, &QWindow::widthChanged, handler, &XAMyDayHandler::windowPrefsWidthChanged);
    QObject::connect(view, &QWindow::heightChanged, handler, &XAMyDayHandler::windowPrefsHeightChanged);

    const int w = handler->windowPrefsWidth();
    const int h = handler->windowPrefsHeight();
    QRect available(0, 0, 1024, 768);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry();
    const int x = int(available.right() - w - 100 * s);
    const int y = int(available.top() + 100 * s);
    qCDebug(lcApp) << "LOADING MY DAY AT " << x << y << w << h;
    view->setGeometry(x, y, w, h);

    handler->setRootObject(view->rootObject());

    if (MainWindowQMLIntegrated *controller = globalMainWindowController()) {
        QObject::connect(handler, &XAMyDayHandler::invalidateProject, controller,
                         &MainWindowQMLIntegrated::projectWithUIDInvalidated);
        QObject::connect(handler, &XAMyDayHandler::invalidateTask, controller,
                         qOverload<QString, bool>(&MainWindowQMLIntegrated::taskWithUIDInvalidated));
        QObject::connect(controller, &MainWindowQMLIntegrated::propagateChangesToTask, handler,
                         qOverload<QString>(&XAMyDayHandler::reloadModelRequested));
        QObject::connect(controller, &MainWindowQMLIntegrated::propagateChangesToAllProjects, handler,
                         qOverload<>(&XAMyDayHandler::reloadModelRequested));
        handler->setMainWindowController(controller);
        QObject::connect(handler, &XAMyDayHandler::processDropURLOnMap, controller,
                         &MainWindowQMLIntegrated::dropURLOnMap);
        QObject::connect(handler, &XAMyDayHandler::goToProject, controller, &MainWindowQMLIntegrated::goToProject);
    }
    qCDebug(lcApp) << "initMyDayView().";
}

void globalShowMyDayView(const QString &preloadTaskList)
{
    if (!viewAndHandlerExist())
        return;
    s_myDayView->show();
    globalMyDayHandler()->setVibrancy(nullptr);
    if (QQuickItem *root = s_myDayView->rootObject())
        QMetaObject::invokeMethod(root, "showAsOverlay", Q_ARG(QVariant, preloadTaskList));
}

void globalToggleMyDayView(const QString &preloadTaskList)
{
    if (!viewAndHandlerExist())
        return;
    if (s_myDayView->isVisible())
        s_myDayView->hide();
    else
        globalShowMyDayView(preloadTaskList);
}

void globalHideMyDayView()
{
    if (viewAndHandlerExist() && s_myDayView->isVisible())
        s_myDayView->hide();
}

bool globalIsMyDayViewVisible()
{
    return viewAndHandlerExist() && s_myDayView->isVisible();
}

void globalStartLoadAnimation()
{
    if (s_myDayView && s_myDayView->rootObject())
        s_myDayView->rootObject()->setProperty("showLoadAnimation", QStringLiteral("true"));
}

void globalEndLoadAnimation()
{
    if (s_myDayView && s_myDayView->rootObject())
        s_myDayView->rootObject()->setProperty("showLoadAnimation", QStringLiteral("false"));
}
