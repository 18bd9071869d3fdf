#include "xamydayhandler.h"

#include "actionmodel.h"
#include "changelogcursor.h"
#include "aiactionmapwidget.h"
#include "dbtransaction.h"
#include "httpsonlynetworkfactory.h"
#include "logcategories.h"
#include "mainwindowqmlintegrated.h"
#include "projectlistmodel.h"
#include "uiscalefactor.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xahelper.h"
#include "xamydaytaskmodel.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlhelper.h"
#include "xastartup.h"
#include "xawindowplacement.h"

#include <QColor>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSqlQuery>

#include <algorithm>
#include <iterator>

#ifndef PLUMDECK_QUOTE_SERVER_URL
#define PLUMDECK_QUOTE_SERVER_URL ""
#endif

namespace {
QPointer<QQuickView> s_myDayView;
// Whether the window on screen was brought up by the user, rather than shown by the start-up,
// which leaves it behind the main window once that is up.
bool s_shownToUser = false;
// The window is on screen only as the start-up's load animation.
bool s_shownAsStartScreen = false;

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
    if (m_model)
        m_model->setPrivateCloudSyncController(controller);
}

ActionModel *XAMyDayHandler::model() const
{
    return m_model.data();
}

XAMyDayTaskModel *XAMyDayHandler::taskList() const
{
    return m_taskList.data();
}

QString XAMyDayHandler::quoteServerURL()
{
    return QStringLiteral(PLUMDECK_QUOTE_SERVER_URL);
}

void XAMyDayHandler::replaceModel(ActionModel *model, XAMyDayTaskModel *list)
{
    ActionModel *previous = m_model.data();
    XAMyDayTaskModel *previousList = m_taskList.data();
    m_model = model;
    m_taskList = list;
    if (m_model)
        m_model->setPrivateCloudSyncController(m_syncController.data());
    // Only models built here; the QML lets go of the old one once the new one is set. A list
    // owns its task model.
    if (previousList && previousList != list && previousList->QObject::parent() == this && !isTabList(previousList))
        previousList->deleteLater();
    if (previous && previous != model && previous->QObject::parent() == this)
        previous->deleteLater();
}

bool XAMyDayHandler::isWindowShown() const
{
    const QQuickWindow *window = m_rootItem ? m_rootItem->window() : nullptr;
    return window && window->isVisible();
}

void XAMyDayHandler::forgetTabLists()
{
    forgetTabListsBut(nullptr);
}

void XAMyDayHandler::forgetTabListsBut(const XAMyDayTaskModel *shown)
{
    for (TabList &kept : m_tabLists) {
        if (shown && kept.list == shown)
            continue;
        if (kept.list && kept.list != m_taskList && kept.list->QObject::parent() == this)
            kept.list->deleteLater();
        kept = TabList();
    }
}

bool XAMyDayHandler::isTabList(const XAMyDayTaskModel *list) const
{
    return std::any_of(std::begin(m_tabLists), std::end(m_tabLists), [list](const TabList &kept) { return kept.list == list; });
}

qlonglong XAMyDayHandler::changeLogEnd()
{
    QSqlQuery query(XADBHelper::masterDatabase());
    if (!XADBHelper::execQuery(query, QStringLiteral("select coalesce(max(id), 0) from aisynclog")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

void XAMyDayHandler::setRootObject(QQuickItem *item)
{
    m_rootItem = item;
    // Hidden, the window hears of no change (a sync writes no change log): its lists are read again.
    if (item && item->window())
        connect(item->window(), &QWindow::visibleChanged, this, &XAMyDayHandler::forgetTabLists, Qt::UniqueConnection);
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
    replaceModel(model);
}

void XAMyDayHandler::reloadModelRequested(QString modifiedTaskUID)
{
    qCDebug(lcApp) << "void XAMyDayHandler::reloadModelRequested(QString modifiedTaskUID)" << modifiedTaskUID;
    // A task changed in the main window that the list on screen neither shows nor would show.
    if (!modifiedTaskUID.isEmpty() && m_rootItem && isWindowShown() && !s_shownAsStartScreen
        && keepListForChanges(modifiedTaskUID == m_placedTask ? QStringList() : QStringList { modifiedTaskUID })) {
        forgetTabListsBut(m_taskList.data());
        return;
    }
    reloadModelRequested();
}

void XAMyDayHandler::reloadModelRequested()
{
    forgetTabLists();
    // A hidden window rebuilds once, when it shows again (showAsOverlay), not at every change; so
    // does the start-up's load animation, which shows no list.
    if (m_rootItem && (!isWindowShown() || s_shownAsStartScreen)) {
        m_modelDirty = true;
        return;
    }
    updateModelForMyDay();
}

void XAMyDayHandler::followChanges()
{
    // Hidden, it reads its list when it shows again.
    if (!m_rootItem || !isWindowShown() || s_shownAsStartScreen)
        return;
    // The list shown is kept while the change log stands where it was when the list was read, or
    // when what was written since leaves it as it is: a long list is not read again for a task
    // written elsewhere that it does not show.
    if (!keepListForChanges())
        updateModelForMyDay();
}

bool XAMyDayHandler::keepListForChanges(const QStringList &named)
{
    QObject *panel = XAQMLHelper::findDescendant(m_rootItem.data(), QStringLiteral("taskPanel_"));
    if (!panel || !m_taskList || !m_model)
        return false;
    const int tab = panel->property("selectedTab").toInt();
    TabList &kept = m_tabLists[tab == 1 || tab == 2 ? tab : 0];
    if (kept.list != m_taskList || kept.logEnd < 0 || kept.day != ActionModel::currentDateTime().date())
        return false;
    ChangeLogCursor cursor(kept.logEnd);
    ChangeLogCursor::Changes changes = cursor.take(m_model->database(), 100);
    // A task named by the notice counts as written, in the log or not; so does a task whose context
    // assignments, progress notes or attachments were written.
    for (const QString &uid : named + changes.linkedTasks) {
        if (!changes.tasks.contains(uid))
            changes.tasks << uid;
    }
    if (changes.readAll || changes.projects || changes.others || !cursor.isValid())
        return false;
    // The rows of written tasks it shows follow them in place; the others stay out, or come in
    // where a fresh read shows them (a task opened again, a delete undone).
    QStringList shown;
    QStringList unshown;
    for (const QString &uid : qAsConst(changes.tasks))
        (m_model->indexForUID(uid).isValid() ? shown : unshown) << uid;
    if (!m_model->followWrittenTaskRows(shown) || !m_model->placeWrittenTaskRows(unshown))
        return false;
    kept.logEnd = cursor.position();
    return true;
}

namespace {
// The window is sized from these at every start: the file is written only for a new size, as each
// write waits for the disk.
void storeWindowSize(const QString &key, int pixels)
{
    QSettings settings;
    if (settings.contains(key) && settings.value(key).toInt() == pixels)
        return;
    settings.setValue(key, pixels);
    XADBHelper::syncSettings(settings);
}
} // namespace

void XAMyDayHandler::windowPrefsWidthChanged(int width)
{
    storeWindowSize(QStringLiteral("XAMyDayHandlerWindowWidth"), width);
}

void XAMyDayHandler::windowPrefsHeightChanged(int height)
{
    storeWindowSize(QStringLiteral("XAMyDayHandlerWindowHeight"), height);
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

    QString key = QStringLiteral("INTERNAL REVIEW TODAY");
    int structureFlag = 0;
    // Today's list in the order of the times it shows.
    int sortOrder = 3;
    bool lastFlag = true;
    if (tab == 1) {
        key = QStringLiteral("GLOBAL INBOX");
        structureFlag = 1;
        lastFlag = false;
        sortOrder = 0;
    } else if (tab == 2) {
        key = QStringLiteral("INTERNAL REVIEW OVERDUE");
        structureFlag = 1;
        sortOrder = 6;
    }
    // Switching back to a tab shows its list again when nothing was written since it was read.
    TabList &kept = m_tabLists[tab == 1 || tab == 2 ? tab : 0];
    const qlonglong logEnd = changeLogEnd();
    const QDate day = ActionModel::currentDateTime().date();
    const bool shown = isWindowShown() && !s_shownAsStartScreen;
    if (kept.list && shown && logEnd >= 0 && kept.logEnd == logEnd && kept.day == day) {
        panel->setProperty("model", QVariant::fromValue<QObject *>(kept.list.data()));
        replaceModel(kept.list->taskModel(), kept.list);
        m_modelDirty = false;
        return;
    }
    if (kept.list && kept.list != m_taskList)
        kept.list->deleteLater();
    kept = TabList();
    auto *model = new ActionModel(XADBHelper::masterDatabase(), key, ActionModel::LoadByProjectUID, QString(),
                                  QDateTime(), QDateTime(), 7, 1, structureFlag, QString(), QString(), sortOrder, 0, 0,
                                  7, -1, -1, 0, lastFlag);
    auto *list = new XAMyDayTaskModel(model, this);
    panel->setProperty("model", QVariant::fromValue<QObject *>(list));
    replaceModel(model, list);
    m_modelDirty = false;
    if (shown && logEnd >= 0)
        kept = { list, logEnd, day };
    qCDebug(lcApp) << "MODEL UPDATED";
}

void XAMyDayHandler::instantiateModel()
{
    qCDebug(lcApp) << "void XAMyDayHandler::instantiateModel()";
    replaceModel(new ActionModel(XADBHelper::masterDatabase(), QString(), ActionModel::LoadByProjectUID, QString(),
                                 QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0, 0, 0, 7, -1, -1, 0, true,
                                 this));
}

bool XAMyDayHandler::hasOpenSubtasks(QString uid)
{
    return m_model && m_model->hasOpenSubtasks(uid);
}

QString XAMyDayHandler::reviewDateTextForTab(int tab, const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    QDateTime review;
    if (tab == 1)
        return QString();
    if (tab == 2)
        review = QDateTime(local.date().addDays(-1), QTime(9, 0));
    else
        review = QDateTime(local.date(), QTime(planningHourAfter(local.time().hour()), 0));
    return XABaseHelper::invariantText(review.toUTC(), QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

bool XAMyDayHandler::addTaskFromMyDay(QString task)
{
    if (!m_rootItem)
        return false;
    if (!m_model)
        instantiateModel();
    if (!m_model)
        return false;
    QObject *panel = XAQMLHelper::findDescendant(m_rootItem.data(), QStringLiteral("taskPanel_"));
    if (!panel)
        return false;
    const int tab = panel->property("selectedTab").toInt();
    const QString review = reviewDateTextForTab(tab, ActionModel::currentDateTime());
    AIActionMapWidget *map = m_mainWindowController ? m_mainWindowController->findChild<AIActionMapWidget *>() : nullptr;
    // The Inbox's count follows the new task instead of counting the Inbox again.
    const ProjectListModel::TaskChange change(map ? map->projectModel() : nullptr);

    // The list on screen takes the new row in place while it stands as a fresh read would give it:
    // nothing written since it was read, or nothing that touches it. Any other list is read again.
    TabList &kept = m_tabLists[tab == 1 || tab == 2 ? tab : 0];
    const bool current = m_taskList && kept.list == m_taskList && m_taskList->taskModel() == m_model
        && isWindowShown() && !s_shownAsStartScreen && kept.logEnd >= 0
        && kept.day == ActionModel::currentDateTime().date() && (kept.logEnd == changeLogEnd() || keepListForChanges());
    // No target project: the model files it by its own key, which is the inbox on every tab.
    const QString uid = m_model->appendRowAsSibling(-1, QModelIndex(), 0, task, QString(), review, QString(), false);
    // Refused: the model told the user and nothing changed.
    if (uid.isEmpty())
        return false;
    const bool placed = current && m_model->placeTaskRowInPlace(uid);
    if (placed)
        kept.logEnd = changeLogEnd();
    else
        updateModelForMyDay();
    // The new task is shown where it landed in the list, however long the list is.
    if (m_taskList) {
        const QModelIndex row = m_model ? m_model->indexForUID(uid) : QModelIndex();
        QMetaObject::invokeMethod(panel, "showRow", Q_ARG(QVariant, row.isValid() && !row.parent().isValid() ? row.row() : -1));
    }
    // The main window's notices of this add come back here naming the task the list has taken.
    if (placed)
        m_placedTask = uid;
    emit invalidateProject(QStringLiteral("GLOBAL INBOX"));
    emit invalidateTask(uid, true);
    // The list shown may take the row in place or leave it out: the Inbox's count is told apart.
    if (map)
        map->updateInboxCounter();
    m_placedTask.clear();
    return true;
}

bool XAMyDayHandler::setCompletedStateForUID(bool completed, QString uid)
{
    if (!m_model)
        return false;
    // A repeating task's row stands for its occurrence of the day shown (its first one from the
    // start of today on), ticked or not, as the list shows it after every rebuild: a tick completes
    // exactly that one, stored as a task of its own, and the series goes on. With none left, the task.
    static const int repeatColumn = ActionModel::getColumnForFieldName(QStringLiteral("repeat"));
    const qlonglong logBefore = changeLogEnd();
    AIActionMapWidget *map = m_mainWindowController ? m_mainWindowController->findChild<AIActionMapWidget *>() : nullptr;
    const ProjectListModel::TaskChange change(map ? map->projectModel() : nullptr, uid);
    const QModelIndex row = m_model->indexForUID(uid);
    const bool repeating = row.isValid() && !row.siblingAtColumn(repeatColumn).data(Qt::EditRole).toString().isEmpty();
    // A repeating task's stored occurrences are its subtasks: they hold back none of its rows.
    // Open subtasks hold back completing only; a reopen goes through, as in the main list.
    bool read = true;
    if (completed && !repeating && m_model->hasOpenSubtasks(uid, &read))
        return false;
    // Unread subtasks are no missing ones: the task stays as it is and the user hears why.
    if (!read) {
        qCWarning(lcApp) << "tick not taken: the task's open subtasks could not be read";
        ActionModel::tellSubtasksNotRead();
        return !completed;
    }
    const QString occurrence =
        XAMyDayTaskModel::dayOccurrenceOfRow(row, ActionModel::currentDateTime().date().startOfDay());

    QString task = uid;
    bool written = false;
    if (!occurrence.isEmpty() && completed) {
        // Stored completed, or not at all; one stored open beforehand is completed.
        const bool outermost = DBTransaction::depth(m_model->database()) == 0;
        {
            DBTransaction transaction(m_model->database());
            const QString instance = m_model->storeRepeatInstance(uid, occurrence);
            written = !instance.isEmpty() && m_model->completeItem(instance, QString()) && transaction.commit();
            if (written)
                task = instance;
        }
        // The writes inside the transaction leave the telling to it (a read-only task is no refusal).
        if (!written && outermost && !m_model->isTaskReadOnly(uid))
            ActionModel::tellWriteFailed();
    } else if (!occurrence.isEmpty()) {
        // The tick taken back reopens the stored occurrence.
        QSqlQuery query(m_model->database());
        if (XADBHelper::execQuery(query,
                                  QStringLiteral("select uid from aiitems where repeat_super_uid=? and repeat_dt=? and ")
                                      + XADBHelper::liveCondition(QString()),
                                  { uid, occurrence })) {
            // Not stored: the occurrence is open already.
            written = true;
            if (query.next()) {
                task = query.value(0).toString();
                written = m_model->uncompleteItem(task);
            }
        } else {
            // Unread, the occurrence stays ticked: the user hears that the tick was not taken back.
            qCWarning(lcApp) << "the stored occurrence to reopen could not be read";
            ActionModel::tellWriteFailed();
        }
    } else {
        written = completed ? m_model->completeItem(uid, QString()) : m_model->uncompleteItem(uid);
    }
    // The row shows this write itself, its tick to be taken back: the list stays as it is.
    for (TabList &kept : m_tabLists) {
        if (kept.list && kept.list == m_taskList && logBefore >= 0 && kept.logEnd == logBefore)
            kept.logEnd = changeLogEnd();
    }
    emit invalidateProject(QStringLiteral("GLOBAL INBOX"));
    emit invalidateTask(task, task != uid);
    // The task may be in no list of the main window: the library counts its project (the Inbox
    // too) and its contexts all the same.
    if (map && written) {
        map->updateProjectCounterForUID(m_model->getProjectUIDForUID(task));
        for (const QString &context : m_model->getContextUIDListForItemUID(task, QStringLiteral("ALL")))
            map->updateContextCounterForUID(context);
    }
    // The row shows what is stored: a refused write (read-only shared task) leaves the old state.
    return written ? completed : !completed;
}

QString XAMyDayHandler::dayMarkupFromDateTime(QDateTime dt)
{
    if (!dt.isValid())
        return QString();
    const QDateTime local = dt.toLocalTime();
    if (local.date() == ActionModel::currentDateTime().date())
        return XAHelper::shortTimeText(local.time(), QLocale());
    return QLocale().toString(local.date(), QLocale::ShortFormat);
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
    // The first opening is wide enough for the clock, which the narrow arrangement leaves out.
    const int width = QSettings().value(QStringLiteral("XAMyDayHandlerWindowWidth"), scaledPixels(s, 560)).toInt();
    return qMax(width, minimum);
}

int XAMyDayHandler::windowPrefsHeight()
{
    const double s = uiScaleFactor();
    const int height = QSettings().value(QStringLiteral("XAMyDayHandlerWindowHeight"), scaledPixels(s, 460)).toInt();
    return qMax(height, scaledPixels(s, 260));
}

QRect XAMyDayHandler::windowRectFor(int width, int height, const QRect &available, double scale)
{
    const int w = std::min(width, available.width());
    const int h = std::min(height, available.height());
    const int x = std::max(available.left(), int(available.right() - w - 100 * scale));
    const int y = std::min(int(available.top() + 100 * scale), available.top() + available.height() - h);
    return QRect(x, y, w, h);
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
    view->rootContext()->setContextProperty(QStringLiteral("qtQuoteServerURL"), XAMyDayHandler::quoteServerURL());
    // The quote's request may be redirected anywhere: each step must stay on https.
    HttpsOnlyNetworkFactory::installOn(view->engine());

    const QUrl source(QStringLiteral("qrc:///QMLUI/XAMyDayOverlay.qml"));
    qCDebug(lcApp) << "LOADING XAMyDayOverlay FROM " << source;
    XAQMLHelper::setAppImportPath(view->engine());
    view->setSource(source);
    if (!view->errors().isEmpty())
        qCWarning(lcApp) << "MY DAY ERROR ++++++++++++" << view->errors().first().toString();

    view->setFlags(Qt::Tool);
    // Shown for the start's load animation and then mostly hidden: a hidden window gives its
    // scene graph and drawing context back.
    view->setPersistentSceneGraph(false);
    view->setPersistentOpenGLContext(false);
    QCoreApplication::processEvents();

    const double s = uiScaleFactor();
    if (QQuickItem *root = view->rootObject()) {
        root->setProperty("pixelScaleFactor", s);
        root->setProperty("baseColor", QColor(QStringLiteral("#e2000000")));
    }
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    QRect available(0, 0, 1024, 768);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry();
    view->setMinimumHeight(std::min(scaledPixels(s, 260), available.height()));
    view->setMinimumWidth(std::min(scaledPixels(s, 320), available.width()));

    QObject::connect(view, &QWindow::widthChanged, handler, &XAMyDayHandler::windowPrefsWidthChanged);
    QObject::connect(view, &QWindow::heightChanged, handler, &XAMyDayHandler::windowPrefsHeightChanged);

    const QRect rect = XAMyDayHandler::windowRectFor(handler->windowPrefsWidth(), handler->windowPrefsHeight(),
                                                     available, s);
    qCDebug(lcApp) << "LOADING MY DAY AT " << rect;
    view->setGeometry(rect);
    XAWindowPlacement::keepFrameOnScreenWhenShown(view);

    handler->setRootObject(view->rootObject());

    if (MainWindowQMLIntegrated *controller = globalMainWindowController()) {
        QObject::connect(handler, &XAMyDayHandler::invalidateProject, controller,
                         &MainWindowQMLIntegrated::projectWithUIDInvalidated);
        QObject::connect(handler, &XAMyDayHandler::invalidateTask, controller,
                         qOverload<QString, bool>(&MainWindowQMLIntegrated::taskWithUIDInvalidated));
        // A task ticked or added here may be in no list of the main window: the reminders and
        // the badge read the change all the same (a ticked task's reminder still came).
        QObject::connect(handler, &XAMyDayHandler::invalidateTask, controller,
                         &MainWindowQMLIntegrated::updateAppBadge);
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

void globalShowMyDayView(const QString &preloadTaskList, bool activate)
{
    if (!viewAndHandlerExist())
        return;
    s_shownAsStartScreen = false;
    s_myDayView->show();
    if (activate) {
        s_myDayView->raise();
        s_myDayView->requestActivate();
        s_shownToUser = true;
    }
    globalMyDayHandler()->setVibrancy(nullptr);
    if (QQuickItem *root = s_myDayView->rootObject())
        QMetaObject::invokeMethod(root, "showAsOverlay", Q_ARG(QVariant, preloadTaskList));
}

void globalShowMyDayStartScreen()
{
    if (!viewAndHandlerExist())
        return;
    // Without the keyboard, and without its list: the load animation stands where the list goes,
    // and the list is read when the window is shown for itself.
    s_myDayView->show();
    globalMyDayHandler()->setVibrancy(nullptr);
    if (QQuickItem *root = s_myDayView->rootObject())
        QMetaObject::invokeMethod(root, "showAsStartScreen");
    s_shownAsStartScreen = true;
}

void globalToggleMyDayView(const QString &preloadTaskList)
{
    if (!viewAndHandlerExist())
        return;
    // The window the start-up showed sits behind the main window: the first toggle brings it up.
    if (s_myDayView->isVisible() && s_shownToUser)
        globalHideMyDayView();
    else
        globalShowMyDayView(preloadTaskList);
}

void globalHideMyDayView()
{
    if (viewAndHandlerExist() && s_myDayView->isVisible())
        s_myDayView->hide();
    s_shownToUser = false;
}

void globalCommitMyDayLine()
{
    if (!viewAndHandlerExist() || !s_myDayView->rootObject())
        return;
    QObject *line = XAQMLHelper::findDescendant(s_myDayView->rootObject(), QStringLiteral("addInput_"));
    if (!line || line->property("text").toString().isEmpty())
        return;
    if (QObject *panel = XAQMLHelper::findDescendant(s_myDayView->rootObject(), QStringLiteral("quickAddPanel_")))
        QMetaObject::invokeMethod(panel, "addTask");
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
    // Left mapped behind the main window, it would rebuild its list at every change of a task.
    if (s_shownAsStartScreen) {
        s_shownAsStartScreen = false;
        globalHideMyDayView();
    }
}
