#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QRect>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "xaprivatecloudsynccontroller.h"

class ActionModel;
class QPlatformWindow;
class XAMyDayTaskModel;

// The native side of the My Day window (QtMyDayHandler): the task panel's model per tab, tasks
// typed into My Day, completion, and the way back into the main window.
class XAMyDayHandler : public QObject
{
    Q_OBJECT
public:
    explicit XAMyDayHandler(QObject *parent = nullptr);

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    XAPrivateCloudSyncController *privateCloudSyncController() const { return m_syncController.data(); }
    ActionModel *model() const;
    // The list the task panel shows: the rows of model() with their open-subtask state.
    XAMyDayTaskModel *taskList() const;
    // True while changes wait for the hidden window to show again.
    bool isModelDirty() const { return m_modelDirty; }

    // The quote server's base URL, from the build (empty: no quotes, the greeting only).
    static QString quoteServerURL();

    void instantiateModel();
    bool isMyDayOverlayVisible();
    int windowPrefsWidth();
    int windowPrefsHeight();
    // Where the window opens: near the top right of the available area, and inside it whatever
    // size was stored (a size kept from a larger scale or another screen gives way).
    static QRect windowRectFor(int width, int height, const QRect &available, double scale);

    // The planning hour of a task typed on the Today tab at the given local hour.
    static int planningHourAfter(int hour);
    // The review date (stored UTC text) of a task typed on a tab at the local time now: none on
    // the Inbox tab (1), yesterday 09:00 on the Overdue tab (2), today's next planning hour on
    // the Today tab (any other).
    static QString reviewDateTextForTab(int tab, const QDateTime &now);

signals:
    void invalidateProject(QString projectUID);
    void invalidateTask(QString taskUID, bool fullReloadIfNotFound);
    void processDropURLOnMap(int x, int y, QString uri, QString urlname, QString projectUID, int modelType,
                             QString comment);
    void goToProject(QString projectUID);

public slots:
    void setRootObject(QQuickItem *item);
    void setMainWindowController(QObject *item);
    void setVibrancy(QPlatformWindow *window);
    void setModel(ActionModel *model);
    void reloadModelRequested(QString modifiedTaskUID);
    void reloadModelRequested();
    // Any change the main window made: the list on screen is read again when a write came since.
    void followChanges();
    void windowPrefsWidthChanged(int width);
    void windowPrefsHeightChanged(int height);
    void activateApp();
    void activateInbox();
    void activateReviewToday();
    void activateReviewTomorrow();
    void activateReviewOverdue();
    void bringAppToFront();
    void dropURLOnMap(int x, int y, QString uri = QString(), QString urlname = QString(),
                      QString projectUID = QString(), QString modelTypeTag = QStringLiteral("P"),
                      QString comment = QString());

public:
    Q_INVOKABLE void updateModelForMyDay();
    Q_INVOKABLE bool hasOpenSubtasks(QString uid);
    // False when the task was not stored (the user is told).
    Q_INVOKABLE bool addTaskFromMyDay(QString task);
    // Completes or reopens the task of a row; a repeating task's row completes or reopens its
    // occurrence of the day, stored as a task of its own. Returns the state the row shows.
    Q_INVOKABLE bool setCompletedStateForUID(bool completed, QString uid);
    Q_INVOKABLE QString dayMarkupFromDateTime(QDateTime dt);
    Q_INVOKABLE int lastQOTDIndex();
    Q_INVOKABLE void setLastQOTDIndex(int index);

private:
    void activateView(const QString &key);
    // Makes model the task model (and list the panel's list); replaced ones the handler built are deleted.
    void replaceModel(ActionModel *model, XAMyDayTaskModel *list = nullptr);
    // Whether the window that shows the panel is on screen.
    bool isWindowShown() const;
    // The lists kept for the tabs are read again at their next showing.
    void forgetTabLists();
    bool isTabList(const XAMyDayTaskModel *list) const;
    // The last row of the change log, -1 when it cannot be read.
    static qlonglong changeLogEnd();
    // Whether the list shown stands as it is after what was written since it was read, and the
    // tasks named.
    bool keepListForChanges(const QStringList &named = QStringList());
    // The lists of the other tabs go; they are read again when shown.
    void forgetTabListsBut(const XAMyDayTaskModel *shown);

    QPointer<QQuickItem> m_rootItem;
    QPointer<QObject> m_mainWindowController;
    QPointer<XAPrivateCloudSyncController> m_syncController;
    QPointer<ActionModel> m_model;
    QPointer<XAMyDayTaskModel> m_taskList;
    bool m_modelDirty = false;
    // The list each tab (today, inbox, overdue) showed last: shown again while nothing was written
    // since it was read (the change log ends where it ended), on the same day, the window on
    // screen all along.
    struct TabList
    {
        QPointer<XAMyDayTaskModel> list;
        qlonglong logEnd = -1;
        QDate day;
    };
    TabList m_tabLists[3];
    // The task added here and placed in the list on screen, while the main window hears of it.
    QString m_placedTask;
};

// The My Day window of the process (made once, right after the database opened).
void initMyDayView();
// Shows the My Day window; asked for by the user (activate), it comes to the front with the keyboard.
void globalShowMyDayView(const QString &preloadTaskList, bool activate = true);
// Shows the My Day window as the start-up's load animation, without the keyboard; it goes again
// with the animation (globalEndLoadAnimation) unless the user asked for My Day meanwhile.
void globalShowMyDayStartScreen();
void globalToggleMyDayView(const QString &preloadTaskList);
void globalHideMyDayView();
// Adds the task typed on My Day's line and not yet confirmed, as leaving the line would.
void globalCommitMyDayLine();
bool globalIsMyDayViewVisible();
XAMyDayHandler *globalMyDayHandler();
void globalStartLoadAnimation();
// Ends the load animation and hides the My Day window shown only for it.
void globalEndLoadAnimation();
