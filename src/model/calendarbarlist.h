#pragma once

#include "calendarbarobject.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlListProperty>

// One strip of filter-bar buckets, computed once when made: type 0 the 13 date buckets of the
// moment of construction, type 1 the 9 duration buckets. The list owns the buckets it made.
class CalendarBarList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<CalendarBarObject> list READ list NOTIFY listChanged)
public:
    explicit CalendarBarList(int listType = 0, QObject *parent = nullptr);
    // The same, computed for the moment now (local time).
    CalendarBarList(int listType, const QDateTime &now, QObject *parent = nullptr);
    ~CalendarBarList() override;

    QQmlListProperty<CalendarBarObject> list();
    const QList<CalendarBarObject *> &buckets() const { return m_buckets; }
    int listType() const { return m_listType; }

signals:
    void listChanged();

private:
    void fill(const QDateTime &now);
    void add(const QString &title, const QString &action, bool smallDisplaySize, int number, const QDateTime &start,
             const QDateTime &end, int duration, int durationEnd, bool marker);

    static void appendBucket(QQmlListProperty<CalendarBarObject> *property, CalendarBarObject *bucket);
    static int bucketCount(QQmlListProperty<CalendarBarObject> *property);
    static CalendarBarObject *bucketAt(QQmlListProperty<CalendarBarObject> *property, int index);
    static void clearBuckets(QQmlListProperty<CalendarBarObject> *property);

    int m_listType;
    QList<CalendarBarObject *> m_buckets;
    QList<CalendarBarObject *> m_owned;
};
