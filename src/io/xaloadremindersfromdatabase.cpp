#include "xaloadremindersfromdatabase.h"

#include "dbhandler.h"
#include "logcategories.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xanotificationpopup.h"

#include <QAtomicInt>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {
int setting(const char *key, int defaultValue)
{
    return QSettings().value(QString::fromLatin1(key), defaultValue).toInt();
}

bool inWindow(const QDateTime &date, const QDateTime &from, const QDateTime &till)
{
    return date.isValid() && date > from && date <= till;
}

std::unique_ptr<ActionModel> dayReader(const QSqlDatabase &db, int mask)
{
    return std::make_unique<ActionModel>(db, QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(),
                                         QString(), 3, 0, 3, mask, -1, -1, 0, false, nullptr);
}
}

XALoadRemindersFromDatabase::XALoadRemindersFromDatabase(QObject *parent)
    : QObject(parent)
{
}

XALoadRemindersFromDatabase::~XALoadRemindersFromDatabase()
{
    if (m_apart) {
        m_apart->wait();
        delete m_apart;
    }
}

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
    const QDateTime since = m_lastLoad;
    const QDate previousDay = m_day;
    QSet<QString> decided;
    if (since.isValid())
        decided = showEventsDueBetween(since, start);

    const int mask = notificationMask();
    const QDateTime from = start.date().startOfDay();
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
        m_reader = dayReader(db, mask);
        m_queue = m_reader->notificationEventsForRows(m_reader->nextStepsRows(from, till));
    }
    // A new day's dates that passed before it was read (a reminder at midnight) come now, once.
    if (since.isValid() && previousDay.isValid() && previousDay != m_day)
        showEventsDueBetween(since, start, decided);
    // Dates that pass while the queue is read fall into the next firing's window.
    armFromQueue(start);
}

void XALoadRemindersFromDatabase::followChanges()
{
    if (m_apart) {
        m_followAfterApart = true;
        return;
    }
    const QDateTime start = now();
    if (!m_source && !m_reader && m_firstReadApart && readWholeDayApart())
        return;
    m_alsoApart = nullptr;
    if (m_source || !m_reader || m_day != start.date() || m_mask != notificationMask()) {
        registerNotifications();
        return;
    }
    ChangeLogCursor::Changes changes = m_cursor.take(m_reader->database(), changeLimit);
    // A project's name shows in the events of its tasks: those are read again. Which tasks are due
    // the day is told by their own fields alone, so no other comes or goes.
    if (!changes.readAll && changes.projects) {
        const QSet<QString> projects(changes.projectUIDs.cbegin(), changes.projectUIDs.cend());
        for (const ActionModel::NotificationEvent &event : qAsConst(m_queue)) {
            if (projects.contains(event.projectUID) && !changes.tasks.contains(event.uid))
                changes.tasks << event.uid;
        }
        changes.readAll = changes.tasks.size() > changeLimit;
    }
    if (changes.readAll) {
        registerNotifications();
        return;
    }
    m_readAll = false;
    if (!changes.tasks.isEmpty()) {
        const QSet<QString> written(changes.tasks.cbegin(), changes.tasks.cend());
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                     [&written](const ActionModel::NotificationEvent &event) {
                                         return written.contains(event.uid);
                                     }),
                      m_queue.end());
        m_queue += m_reader->notificationEventsForRows(
            m_reader->nextStepsRows(m_day.startOfDay(), QDateTime(m_day, QTime(23, 59)), changes.tasks));
    }
    // Shown from the tasks as they are stored now: a task renamed, given a note or ticked since
    // the latest update shows its present texts, or nothing.
    if (m_lastLoad.isValid())
        showEventsDueBetween(m_lastLoad, start);
    armFromQueue(start);
}

bool XALoadRemindersFromDatabase::readWholeDayApart()
{
    QSqlDatabase db = XADBHelper::masterDatabase();
    if (!XADBHelper::isSharedSQLiteFile(db))
        return false;
    const QDateTime start = now();
    const int mask = notificationMask();
    // Placed before the read: a write while it runs is read again at the next change.
    m_cursor.reset(db);
    auto events = std::make_shared<QList<ActionModel::NotificationEvent>>();
    auto read = std::make_shared<bool>(false);
    const QDateTime from = start.date().startOfDay();
    const QDateTime till(start.date(), QTime(23, 59));
    m_apart = QThread::create([events, read, from, till, mask, also = std::exchange(m_alsoApart, nullptr)]() {
        static QAtomicInt serial;
        const QString name = QStringLiteral("REMINDERS%1").arg(serial.fetchAndAddRelaxed(1));
        {
            QSqlDatabase apart = QSqlDatabase::cloneDatabase(QString::fromLatin1(XADBHelper::masterConnectionName()), name);
            // Only reads; a commit of the main connection meanwhile waits for the statement running.
            apart.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            if (apart.open()) {
                DBHandler::applyReadApartSettings(apart);
                const std::unique_ptr<ActionModel> reader = dayReader(apart, mask);
                *events = reader->notificationEventsForRows(reader->nextStepsRows(from, till));
                *read = true;
                if (also)
                    also(apart);
                apart.close();
            } else {
                qCWarning(lcModel) << "reminders: no second connection";
            }
        }
        QSqlDatabase::removeDatabase(name);
    });
    connect(m_apart, &QThread::finished, this, [this, events, read, start, mask]() {
        m_apart->deleteLater();
        m_apart = nullptr;
        const bool follow = std::exchange(m_followAfterApart, false);
        // The day was read on this thread meanwhile (a reload): that queue stands.
        if (m_reader || m_source) {
            if (follow)
                followChanges();
            emit readApartTakenOver();
            return;
        }
        // Unread, or the day or the settings changed meanwhile: read on this thread.
        if (!*read || start.date() != now().date() || mask != notificationMask()) {
            registerNotifications();
            emit readApartTakenOver();
            return;
        }
        m_day = start.date();
        m_mask = mask;
        m_readAll = true;
        m_reader = dayReader(XADBHelper::masterDatabase(), mask);
        m_queue = *events;
        // Dates passed while the queue was read fall into the next firing's window.
        armFromQueue(start);
        if (follow)
            followChanges();
        emit readApartTakenOver();
    });
    m_apart->setObjectName(QStringLiteral("reminders"));
    // The loader lives as long as the program: a quit during a long read must not go on without it.
    XADBHelper::waitForAtExit(m_apart);
    m_apart->start(QThread::LowPriority);
    return true;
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
    // Only changes of dates and counts update the queue as they happen; a title or a note written
    // since is read now, so the pop-up does not show what the task said before.
    if (!m_source && m_reader && !m_apart) {
        followChanges();
        return;
    }
    const QDateTime current = now();
    if (m_lastLoad.isValid())
        showEventsDueBetween(m_lastLoad, current);
    armFromQueue(current);
}

QSet<QString> XALoadRemindersFromDatabase::showEventsDueBetween(const QDateTime &from, const QDateTime &till,
                                                                 const QSet<QString> &skip)
{
    const int review = setting("notifyOnNextReviewDate", 1);
    const int start = setting("notifyOnStartDate", 1);
    const int due = setting("notifyOnDueDate", 1);
    QList<ActionModel::NotificationEvent> shown;
    QSet<QString> decided;
    for (const ActionModel::NotificationEvent &event : qAsConst(m_queue)) {
        if (skip.contains(event.uid))
            continue;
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
        decided.insert(event.uid);
        if (decidingSetting > 0)
            shown << event;
    }
    showNotifications(shown);
    return decided;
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
