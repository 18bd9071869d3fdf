#pragma once

#include "projectitem.h"

#include <QDateTime>
#include <memory>

class XAOutlookCalendar;

// The calendar deck: a header row per day of the preview period, each followed by the calendar's
// entries of that day, or one row saying that the calendar is disabled. Read-only.
class XACalendarModel : public ProjectItemListModel
{
    Q_OBJECT
public:
    enum Column {
        TitleColumn = 0,
        CalendarColumn,
        IdentifierColumn,
        ExternalIdentifierColumn,
        NotesColumn,
        LocationColumn,
        URLColumn,
        AllDayColumn,
        StartDateColumn,
        EndDateColumn,
        HasAlarmsColumn,
        TimezoneColumn,
        ColorColumn,
        LevelColumn,
        ColumnCount
    };
    enum Roles {
        SubjectRole = Qt::UserRole + 1,
        NameRole,
        DayRole,
        MonthRole,
        WeekdayRole,
        SubtitleRole,
        CalendarRole,
        LevelRole,
        UIDRole,
        IconPathRole,
        IconPathSelectedRole,
        RealColorMarkerRole,
        IsOpenedRole,
        HasChildrenRole
    };

    explicit XACalendarModel(QObject *parent = nullptr);
    // Reads entries from calendar (taken over); the platform's calendar when null.
    explicit XACalendarModel(XAOutlookCalendar *calendar, QObject *parent = nullptr);
    ~XACalendarModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row with the current period's days and entries.
    void setupModelDataFromCalendarStore();
    // Fills the model again.
    Q_INVOKABLE void reload();

    // Number of days the deck previews for the setting calsidebarPeriodeSelection.
    static int periodDays(int periodSelection);

signals:
    void calendarListDidReload();

private:
    QString subtitleForItem(const ProjectItem *item) const;
    QDate dateOfItem(const ProjectItem *item) const;

    std::unique_ptr<XAOutlookCalendar> m_calendar;
};
