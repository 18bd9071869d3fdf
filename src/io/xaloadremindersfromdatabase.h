#pragma once

#include "actionmodel.h"
#include "changelogcursor.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class QThread;
class QTimer;
class XAOfficePopupWindow;

// Shows a notification when a review, repeat, start or due date of one of the day's open tasks
// comes. It keeps the day's events from the latest load and one precise single-shot timer for the
// next of their dates; every event whose date falls after the previous check and not after now is
// shown once, also when it fell due while the queue was being read again. After a change of tasks
// only the events of the tasks the change log names are read again.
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
    // Where the events come from; by default the rows of the day's "next steps". With a source
    // set, every change reads the whole day again.
    void setEventSource(EventSource source);

    // The first reading of the day (the first change followed) runs on a connection of its own in a
    // thread of its own where the database allows it; the queue is taken over on this thread.
    void setFirstReadApart(bool apart) { m_firstReadApart = apart; }
    // Whether that reading is running.
    bool isReadingApart() const { return m_apart != nullptr; }
    // Work for the next such reading, done on its connection after the day's events (another count
    // of the day reads there instead of on this thread); dropped when the day is not read apart.
    void alsoReadApart(std::function<void(const QSqlDatabase &db)> work) { m_alsoApart = std::move(work); }

    // Beyond this many written tasks a change reads the whole day again.
    static constexpr int changeLimit = 500;

    QList<ActionModel::NotificationEvent> queue() const { return m_queue; }
    QDateTime lastLoad() const { return m_lastLoad; }
    // Whether the latest update read the whole day (not just the written tasks).
    bool lastUpdateReadAll() const { return m_readAll; }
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
    // The reading apart ended and its queue (or one read in its stead) is taken over.
    void readApartTakenOver();

public slots:
    // Reads the whole day again.
    void registerNotifications();
    // Reads again the events of the tasks written since the latest update, and of the day's tasks of
    // the projects written; the whole day when the day or the settings changed, or when the changes
    // cannot be told task by task.
    void followChanges();
    // The next followChanges reads the whole day: tasks were written without change-log rows.
    void readAllAtNextChange() { m_cursor.invalidate(); }
    void nextReminderTimerFired();
    void showNotification(ActionModel::NotificationEvent event);
    void showNotification(QString title, QString subtitle, QString content, QString taskuid = QString(),
                          QString projectuid = QString());
    void officePopupClicked(XAOfficePopupWindow *popup);

private:
    QDateTime now() const;
    static int notificationMask();
    // Shows the queue's events due after from and not after till, leaving out the tasks of skip;
    // returns the tasks whose dates decided.
    QSet<QString> showEventsDueBetween(const QDateTime &from, const QDateTime &till, const QSet<QString> &skip = {});
    void showNotifications(const QList<ActionModel::NotificationEvent> &events);
    // A pop-up for reminders that find no place of their own; a click opens the list.
    void showSummary(int more);
    void armFromQueue(const QDateTime &since);
    bool readWholeDayApart();

    Clock m_clock;
    EventSource m_source;
    QTimer *m_timer = nullptr;
    // Reads the rows of the day, loads nothing itself.
    std::unique_ptr<ActionModel> m_reader;
    ChangeLogCursor m_cursor;
    QDate m_day;
    int m_mask = -1;
    bool m_readAll = false;
    QList<ActionModel::NotificationEvent> m_queue;
    QDateTime m_lastLoad;
    QDateTime m_nextTrigger;
    bool m_firstReadApart = false;
    QThread *m_apart = nullptr;
    // Changes followed while the reading apart ran: followed again once it is taken over.
    bool m_followAfterApart = false;
    std::function<void(const QSqlDatabase &db)> m_alsoApart;
};
