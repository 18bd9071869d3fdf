#include "xaloadremindersfromdatabase.h"

#include "logcategories.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xanotificationpopup.h"

#include <QSet>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {
int setting(const char *key, int defaultValue)
{
    return QSettings().value(QString::fromLatin1(key), defaultValue).toInt();
}

bool inWindow(const QDateTime &date, const QDateTime &from, const QDateTime &till)
{
    return date.isValid() && date > from && date <= till;
}
}

XALoadRemindersFromDatabase::XALoadRemindersFromDatabase(QObject *parent)
    : QObject(parent)
{
}

XALoadRemindersFromDatabase::~XALoadRemindersFromDatabase() = default;

void XALoadRemindersFromDatabase::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void XALoadRemindersFromDatabase::setEventSource(EventSource source)
{
    m_source = std::move(source);
}

QDateTime XALoadRemindersFromDatabase::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool XALoadRemindersFromDatabase::isTimerActive() const
{
    return m_timer && m_timer->isActive();
}

int XALoadRemindersFromDatabase::timerInterval() const
{
    return m_timer ? m_timer->interval() : -1;
}

int XALoadRemindersFromDatabase::notificationMask()
{
    int mask = 0;
    if (setting("notifyOnNextReviewDate", 1) > 0)
        mask |= 1;
    if (setting("notifyOnStartDate", 1) > 0)
        mask |= 2;
    if (setting("notifyOnDueDate", 1) > 0)
        mask |= 4;
    return mask;
}

void XALoadRemindersFromDatabase::registerNotifications()
{
    const QDateTime start = now();
    // Whatever came due since the previous check belongs to the old queue: show it before the
    // queue is replaced, so a reload (or a day break) in front of the timer loses nothing.
    if (m_lastLoad.isValid())
        showEventsDueBetween(m_lastLoad, start);

    const int mask = notificationMask();
    const QDateTime from(start.date(), QTime(0, 0));
    const QDateTime till(start.date(), QTime(23, 59));
    m_day = start.date();
    m_mask = mask;
    m_readAll = true;
    if (m_source) {
        m_reader.reset();
        m_queue = m_source(from, till, mask);
    } else {
        QSqlDatabase db = XADBHelper::masterDatabase();
        // Placed before the read: a write while it runs is read again at the next change.
        m_cursor.reset(db);
        m_reader = std::make_unique<ActionModel>(db, QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                                                 QString(), QString(), 3, 0, 3, mask, -1, -1, 0, false, nullptr);
        m_queue = m_reader->notificationEventsForRows(m_reader->nextStepsRows(from, till));
    }
    // Dates that pass while the queue is read fall into the next firing's window.
    armFromQueue(start);
}

void XALoadRemindersFromDatabase::followChanges()
{
    const QDateTime start = now();
    if (m_source || !m_reader || m_day != start.date() || m_mask != notificationMask()) {
        registerNotifications();
        return;
    }
    const ChangeLogCursor::Changes changes = m_cursor.take(m_reader->database(), changeLimit);
    if (changes.readAll || changes.projects) {
        registerNotifications();
        return;
    }
    m_readAll = false;
    if (m_lastLoad.isValid())
        showEventsDueBetween(m_lastLoad, start);
    if (!changes.tasks.isEmpty()) {
        const QSet<QString> written(changes.tasks.cbegin(), changes.tasks.cend());
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                     [&written](const ActionModel::NotificationEvent &event) {
                                         return written.contains(event.uid);
                                     }),
                      m_queue.end());
        m_queue += m_reader->notificationEventsForRows(
            m_reader->nextStepsRows(QDateTime(m_day, QTime(0, 0)), QDateTime(m_day, QTime(23, 59)), changes.tasks));
    }
    armFromQueue(start);
}

void XALoadRemindersFromDatabase::loadNextReminderTimerFromQueue()
{
    armFromQueue(now());
}

void XALoadRemindersFromDatabase::armFromQueue(const QDateTime &since)
{
    QDateTime earliest;
    auto compete = [&earliest](const QDateTime &date) {
        if (!earliest.isValid() || date < earliest)
            earliest = date;
    };
    for (const ActionModel::NotificationEvent &event : qAsConst(m_queue)) {
        QDateTime main;
        if (event.repeatDate.isValid() && event.repeatDate > since)
            main = event.repeatDate;
        else if (event.reviewDate.isValid() && event.reviewDate > since)
            main = event.reviewDate;
        if (main.isValid()) {
            registerReminderWithOS(main, event);
            compete(main);
        }
        if (event.startDate.isValid() && event.startDate > since)
            compete(event.startDate);
        if (event.endDate.isValid() && event.endDate > since)
            compete(event.endDate);
    }
    m_lastLoad = since;
    if (earliest.isValid())
        setNextReminderTimer(earliest);
}

void XALoadRemindersFromDatabase::setNextReminderTimer(const QDateTime &trigger)
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &XALoadRemindersFromDatabase::nextReminderTimerFired);
    }
    // A trigger weeks ahead is reached in steps; each step finds nothing due and waits again.
    const qint64 interval = qBound<qint64>(0, now().msecsTo(trigger), maximumInterval);
    m_nextTrigger = trigger;
    qCDebug(lcModel) << "Next Reminder Timer in " << interval << " ms";
    m_timer->start(int(interval));
}

void XALoadRemindersFromDatabase::nextReminderTimerFired()
{
    if (m_timer)
        m_timer->stop();
    const QDateTime current = now();
    if (m_lastLoad.isValid())
        showEventsDueBetween(m_lastLoad, current);
    armFromQueue(current);
}

void XALoadRemindersFromDatabase::showEventsDueBetween(const QDateTime &from, const QDateTime &till)
{
    const int review = setting("notifyOnNextReviewDate", 1);
    const int start = setting("notifyOnStartDate", 1);
    const int due = setting("notifyOnDueDate", 1);
    QList<ActionModel::NotificationEvent> shown;
    for (const ActionModel::NotificationEvent &event : qAsConst(m_queue)) {
        // The first date in the window decides, so each task shows at most once per check.
        int decidingSetting;
        if (inWindow(event.repeatDate, from, till) || inWindow(event.reviewDate, from, till))
            decidingSetting = review;
        else if (inWindow(event.startDate, from, till))
            decidingSetting = start;
        else if (inWindow(event.endDate, from, till))
            decidingSetting = due;
        else
            continue;
        if (decidingSetting > 0)
            shown << event;
    }
    showNotifications(shown);
}

void XALoadRemindersFromDatabase::showNotifications(const QList<ActionModel::NotificationEvent> &events)
{
    // One pop-up each while they fit; the last place says how many more there are.
    ManagerPopup &popups = ManagerPopup::instance();
    int next = 0;
    for (; next < events.size(); ++next) {
        const int free = popups.freeSlots();
        if (popups.summaryPopup() || free == 0 || (free == 1 && events.size() - next > 1))
            break;
        showNotification(events.at(next));
    }
    if (next < events.size())
        showSummary(events.size() - next);
}

void XALoadRemindersFromDatabase::showSummary(int more)
{
    ManagerPopup &popups = ManagerPopup::instance();
    XAOfficePopupWindow *summary = popups.summaryPopup();
    if (!summary && popups.freeSlots() == 0) {
        // The newest pop-up gives its place to the summary, which counts it.
        const QList<QPointer<XAOfficePopupWindow>> shown = popups.popups();
        for (int i = shown.size() - 1; i >= 0; --i) {
            if (shown.at(i)) {
                shown.at(i)->closePopup();
                ++more;
                break;
            }
        }
    }
    const QString content = tr("Click to open the list of your reminders.");
    if (summary) {
        more += summary->summaryCount();
    } else {
        summary = XAOfficePopupWindow::showNotificationPopup(QIcon(QStringLiteral(":/IC/icons/DialogIcon72px.png")),
                                                             QString(), QString(), content,
                                                             msecsOnScreen(setting("notificationOnScreenTime", 1)), true);
        connect(summary, &XAOfficePopupWindow::popupClicked, this, &XALoadRemindersFromDatabase::officePopupClicked);
    }
    summary->setSummaryCount(more);
    summary->setTexts(more == 1 ? tr("1 more reminder") : tr("%1 more reminders").arg(more), tr("Due now"), content);
}

void XALoadRemindersFromDatabase::registerReminderWithOS(const QDateTime &trigger,
                                                         const ActionModel::NotificationEvent &event)
{
    // Reminders live only while the program runs: nothing is handed to the system.
    qCDebug(lcModel) << "reminder at" << XAHelper::toStoredDateTimeText(trigger) << "for" << event.uid;
}

int XALoadRemindersFromDatabase::msecsOnScreen(int setting)
{
    switch (setting) {
    case 0:
        return -1;
    case 1:
        return 600 * 1000;
    case 2:
        return 300 * 1000;
    case 3:
        return 120 * 1000;
    case 4:
        return 60 * 1000;
    case 5:
        return 30 * 1000;
    case 6:
        return 10 * 1000;
    case 7:
        return 5 * 1000;
    default:
        return 200 * 1000;
    }
}

void XALoadRemindersFromDatabase::showNotification(ActionModel::NotificationEvent event)
{
    showNotification(event.name.isEmpty() ? tr("untitled") : event.name,
                     event.projectName.isEmpty() ? tr("No project assigned.") : event.projectName,
                     event.comment.isEmpty() ? tr("No description available.") : event.comment, event.uid,
                     event.projectUID);
}

void XALoadRemindersFromDatabase::showNotification(QString title, QString subtitle, QString content, QString taskuid,
                                                   QString projectuid)
{
    Q_UNUSED(projectuid)
    XAOfficePopupWindow *popup = XAOfficePopupWindow::showNotificationPopup(
        QIcon(QStringLiteral(":/IC/icons/DialogIcon72px.png")), title, subtitle, content,
        msecsOnScreen(setting("notificationOnScreenTime", 1)), true);
    popup->setObjectName(taskuid);
    connect(popup, &XAOfficePopupWindow::popupClicked, this, &XALoadRemindersFromDatabase::officePopupClicked);
}

void XALoadRemindersFromDatabase::officePopupClicked(XAOfficePopupWindow *popup)
{
    if (!popup)
        return;
    const QString uid = popup->objectName();
    popup->close();
    emit reminderPopupActivated(uid);
}
