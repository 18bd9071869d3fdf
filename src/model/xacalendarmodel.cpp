/*
 * Builds a flat list of the coming days' calendar entries: for each day a header row, then that
 * day's events, appended to the root item. setupModelDataFromCalendarStore() reads the period from
 * the settings, asks the calendar day by day and replaces the rows; the constructor and reload()
 * both go through it. All kinds of rows share the same fourteen columns, and the level column
 * tells them apart: -2 for a day header, 0 for an event, -3 for the notice that the calendar is
 * disabled. data() derives its roles from these columns on request.
 */
#include "xacalendarmodel.h"

#include "calendaritem.h"
#include "logcategories.h"
#include "xahelper.h"
#include "xaoutlookcalendar.h"

#include <QColor>
#include <QIcon>
#include <QSettings>
#include <QSize>

namespace {
// One value per column, in the order in which the rows are filled: twelve texts, a colour and a
// level. A new column has to be added here, in both literal rows of the loader and in its copy of
// the events.
QVector<QVariant> headers()
{
    return { QStringLiteral("title"),    QStringLiteral("calendar"), QStringLiteral("itemIdentifier"),
             QStringLiteral("itemExternalIdentifier"), QStringLiteral("notes"), QStringLiteral("location"),
             QStringLiteral("URL"),      QStringLiteral("allDayEvent"), QStringLiteral("startDate"),
             QStringLiteral("endDate"),  QStringLiteral("hasAlarms"), QStringLiteral("timezone"), QColor(),
             QStringLiteral("-1") };
}

QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// Date-time of a row's start or end: header rows hold local date-times, entries stored texts.
QDateTime rowDateTime(const QVariant &value)
{
    if (value.type() == QVariant::DateTime)
        return value.toDateTime();
    return XAHelper::sqlStringToDateTime(text(value));
}
}

XACalendarModel::XACalendarModel(QObject *parent)
    : XACalendarModel(nullptr, parent)
{
}

// Without a calendar the model creates one. The load runs before the constructor returns, so a
// caller cannot yet be connected to the calendarListDidReload it emits.
XACalendarModel::XACalendarModel(XAOutlookCalendar *calendar, QObject *parent)
    : ProjectItemListModel(headers(), parent)
    , m_calendar(calendar ? calendar : new XAOutlookCalendar)
{
    setupModelDataFromCalendarStore();
}

XACalendarModel::~XACalendarModel() = default;

// The setting is a choice number, not a count of days: 1 to 4 mean one to four weeks, while 0, the
// value when nothing is stored, and unlisted numbers mean five days.
int XACalendarModel::periodDays(int periodSelection)
{
    switch (periodSelection) {
    case 1:
        return 7;
    case 2:
        return 14;
    case 3:
        return 21;
    case 4:
        return 28;
    default:
        return 5;
    }
}

void XACalendarModel::setupModelDataFromCalendarStore()
{
    // The rows are replaced, not reordered: the views hear of it as a reset.
    beginResetModel();
    ProjectItem *root = rootItem();
    root->deleteChildren();
    if (m_calendar->hasEventStore()) {
        const int days = periodDays(QSettings().value(QStringLiteral("calsidebarPeriodeSelection"), 0).toInt());
        // Read once, so the header dates all count from the same day even if midnight passes
        // during the load.
        const QDate today = QDate::currentDate();
        for (int offset = 0; offset < days; ++offset) {
            const QDate day = today.addDays(offset);
            QString label;
            QString key;
            if (offset == 0) {
                label = tr("TODAY");
                key = QStringLiteral("INTERNAL REVIEW TODAY");
            } else if (offset == 1) {
                label = tr("TOMORROW");
                key = QStringLiteral("INTERNAL REVIEW TOMORROW");
            } else {
                label = XAHelper::getWeekdayNameForDate(day).toUpper();
                // The third day, offset 2, gets "INTERNAL REVIEW DAY 3". The prefix matters:
                // data() gives no icon to rows whose identifier starts with INTERNAL.
                key = QStringLiteral("INTERNAL REVIEW DAY ") + QString::number(offset + 1);
            }
            const QDateTime start(day, QTime(0, 0));
            // Built from the next date rather than by adding 24 hours, so the range still ends at
            // midnight on a day when the clocks change.
            const QDateTime end(day.addDays(1), QTime(0, 0));
            root->appendChild(new CalendarItem({ QString(QString::number(day.day()) + QLatin1Char(' ') + label), QString(), key, key,
                                                 QString(), QString(), QString(), QString(), start, end, QString(),
                                                 QString(), QColor(), -2 }));
            const QList<CalendarItem *> entries = m_calendar->calendarEventList(start, end);
            // The loop copies the values into new rows, and the returned items are deleted
            // afterwards. Columns up to the time zone are stored as texts, which is why the date
            // readers accept texts as well as date-times.
            for (CalendarItem *entry : entries) {
                QVector<QVariant> values;
                for (int column = TitleColumn; column <= TimezoneColumn; ++column)
                    values.append(text(entry->data(column)));
                const QVariant color = entry->data(ColorColumn);
                // Kept as a QColor, not a text, because the marker role reads it back as one; a
                // value that is no colour becomes an invalid QColor.
                values.append(color.canConvert<QColor>() ? color.value<QColor>() : QColor());
                values.append(0);
                root->appendChild(new CalendarItem(values));
            }
            qDeleteAll(entries);
        }
    } else {
        root->appendChild(new CalendarItem({ tr("Calendar disabled."), QString(), QStringLiteral("INTERNAL REVIEW FAILURE"),
                                             QStringLiteral("INTERNAL REVIEW FAILURE"), QString(), QString(), QString(),
                                             QString(), QString(), QString(), QString(), QString(), QColor(), -3 }));
    }
    endResetModel();
    // Sent after the reset has ended, so receivers find the new rows in place.
    emit calendarListDidReload();
}

void XACalendarModel::reload()
{
    setupModelDataFromCalendarStore();
}

// Header rows hold a date-time, event rows a text whose first ten characters must be the date:
// "2024-03-05 14:00:00" gives 5 March 2024. The disabled notice has no start, so its date is
// invalid and its day number 0.
QDate XACalendarModel::dateOfItem(const ProjectItem *item) const
{
    const QVariant start = item->data(StartDateColumn);
    if (start.type() == QVariant::DateTime)
        return start.toDateTime().date();
    return QDate::fromString(text(start).left(10), QStringLiteral("yyyy-MM-dd"));
}

QString XACalendarModel::subtitleForItem(const ProjectItem *item) const
{
    const QDateTime start = rowDateTime(item->data(StartDateColumn));
    const QDateTime end = rowDateTime(item->data(EndDateColumn));
    if (!start.isValid() || !end.isValid())
        return QString();
    const QString startText = XAHelper::toStoredDateTimeText(start);
    const QString endText = XAHelper::toStoredDateTimeText(end);
    auto time = [](const QString &stored) { return XAHelper::sqlDateToLocaleString(stored, true, false); };
    auto dateAndTime = [](const QString &stored) { return XAHelper::sqlDateToLocaleString(stored, false, false); };
    // Counts changes of date, not hours: 22:00 to 01:00 is 1 day and, as the times differ, falls
    // through to the last line, which shows date and time on both sides.
    const qint64 days = start.date().daysTo(end.date());
    if (days == 0) {
        if (start.time() == end.time())
            return time(startText);
        return time(startText) + QStringLiteral(" - ") + time(endText);
    }
    // Day headers run from midnight to the next midnight, so they end up here as well.
    if (days == 1 && start.time() == end.time())
        return tr("All Day", "Calendar View");
    if (days >= 2 && start.time() == QTime(0, 0) && end.time() == QTime(0, 0))
        return XAHelper::sqlDateToShortDateString(startText) + QStringLiteral(" - ") + XAHelper::sqlDateToShortDateString(endText);
    return dateAndTime(startText) + QStringLiteral(" - ") + dateAndTime(endText);
}

QVariant XACalendarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ProjectItem *item = itemForIndex(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->data(index.column());
    case Qt::DecorationRole: {
        if (text(item->data(IdentifierColumn)).startsWith(QLatin1String("INTERNAL")))
            return QIcon();
        const qreal scale = XAHelper::uiScaleFactor();
        // Any scale other than 1.0 takes the @2x picture; at 1.5 the side is 24 × 1.5 = 36.
        const QString suffix = (qFuzzyCompare(scale, 1.0) ? QString() : QStringLiteral("@2x")) + QStringLiteral(".png");
        const int side = int(24 * scale);
        QIcon icon;
        icon.addFile(QStringLiteral(":/ISB/icons/Icon Set Black/isbReviewNextSteps") + suffix, QSize(side, side), QIcon::Normal);
        icon.addFile(QStringLiteral(":/ISB/icons/Icon Set White/isbReviewNextStepsWhite") + suffix, QSize(side, side),
                     QIcon::Selected);
        return icon;
    }
    case Qt::ForegroundRole:
        return QColor(item->parentItem() == rootItem() ? Qt::darkGray : Qt::black);
    case Qt::FontRole:
        // The last argument is true for events alone, as headers and the notice have negative
        // levels.
        return XAHelper::fontForCalendar(false, 1, item->data(LevelColumn).toInt() == 0);
    case Qt::SizeHintRole:
        return QSize(-1, item->parentItem() == rootItem() ? 28 : 21);
    case SubjectRole:
    case NameRole:
        return item->data(TitleColumn);
    case DayRole:
        return dateOfItem(item).day();
    case MonthRole:
        return XAHelper::getMonthNameForDate(dateOfItem(item)).toUpper();
    case WeekdayRole:
        return XAHelper::getWeekdayNameForDate(dateOfItem(item)).toUpper();
    case SubtitleRole:
        return subtitleForItem(item);
    case CalendarRole:
        return item->data(CalendarColumn);
    case LevelRole:
        return item->data(LevelColumn);
    case UIDRole:
        return item->data(IdentifierColumn);
    case IconPathRole:
    case IconPathSelectedRole:
        return XAHelper::qmlIconPathForItem(text(item->data(IdentifierColumn)), text(item->data(CalendarColumn)),
                                            text(item->data(NotesColumn)), text(item->data(LocationColumn)), false, true);
    case RealColorMarkerRole: {
        // An empty text stands for no colour, as on header rows, which store an invalid one.
        // name() gives #rrggbb, so partial transparency is dropped.
        const QColor color = item->data(ColorColumn).value<QColor>();
        if (!color.isValid() || color.alpha() == 0)
            return QString();
        return color.name();
    }
    // Events follow their day header as rows of the same list, not as its children, so there is
    // nothing to open.
    case IsOpenedRole:
    case HasChildrenRole:
        return false;
    default:
        return QVariant();
    }
}

Qt::ItemFlags XACalendarModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Names under which QML delegates reach the roles of data(); subject and name both give the title
// column.
QHash<int, QByteArray> XACalendarModel::roleNames() const
{
    return { { SubjectRole, "subject" },
             { NameRole, "name" },
             { DayRole, "day" },
             { MonthRole, "month" },
             { WeekdayRole, "weekday" },
             { SubtitleRole, "subtitle" },
             { LevelRole, "level" },
             { UIDRole, "uid" },
             { IconPathRole, "iconpath" },
             { IconPathSelectedRole, "iconpathSelected" },
             { RealColorMarkerRole, "realColorMarker" },
             { IsOpenedRole, "isOpened" },
             { HasChildrenRole, "hasChildren" } };
}
