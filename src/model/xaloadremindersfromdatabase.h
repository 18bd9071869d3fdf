#pragma once

#include "actionmodel.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTimer;
class XAOfficePopupWindow;

// Shows a notification when a review, repeat, start or due date of one of the day's tasks comes.
// It keeps the day's events from the latest load and one precise single-shot timer for the next
// of their dates; every event whose date falls after the previous check and not after now is
// shown once, also when it fell due while the queue was being read again.
class XALoadRemindersFromDatabase : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    // Reads the events of the window from..till for the date-column mask (1 review, 2 start, 4 due).
    using EventSource = std::function<QList<ActionModel::NotificationEvent>(const QDateTime &from, const QDateTime &till,
                                                                            int dateColumnMask)>;

    explicit XALoadRemindersFromDatabase(QObject *parent = nullptr);
    ~XALoadRemindersFromDatabase() override;

    // The present local time; tests replace it.
    void setClock(Clock clock);
    // Where the events come from; by default a task model of the day's "next steps".
    void setEventSource(EventSource source);

    QList<ActionModel::NotificationEvent> queue() const { return m_queue; }
    // The task model of the latest load (none while an event source is set).
    ActionModel *taskModel() const { return m_model.get(); }
    QDateTime lastLoad() const { return m_lastLoad; }
    QDateTime nextTrigger() const { return m_nextTrigger; }
    bool isTimerActive() const;
    int timerInterval() const;
    // Time on screen for the setting notificationOnScreenTime; -1 stays until closed.
    static int msecsOnScreen(int setting);
    // Longest single wait; a later trigger is reached in steps.
    static constexpr int maximumInterval = 24 * 60 * 60 * 1000;

    void loadNextReminderTimerFromQueue();
    void setNextReminderTimer(const QDateTime &trigger);
    void registerReminderWithOS(const QDateTime &trigger, const ActionModel::NotificationEvent &event);

signals:
    void reminderPopupActivated(QString uid);

public slots:
    void registerNotifications();
    void nextReminderTimerFired();
    void showNotification(ActionModel::NotificationEvent event);
    void showNotification(QString title, QString subtitle, QString content, QString taskuid = QString(),
                          QString projectuid = QString());
    void officePopupClicked(XAOfficePopupWindow *popup);

private:
    QDateTime now() const;
    void showEventsDueBetween(const QDateTime &from, const QDateTime &till);
    void showNotifications(const QList<ActionModel::NotificationEvent> &events);
    // A pop-up for reminders that find no place of their own; a click opens the list.
    void showSummary(int more);
    void armFromQueue(const QDateTime &since);

    Clock m_clock;
    EventSource m_source;
    QTimer *m_timer = nullptr;
    std::unique_ptr<ActionModel> m_model;
    QList<ActionModel::NotificationEvent> m_queue;
    QDateTime m_lastLoad;
    QDateTime m_nextTrigger;
};
