/*
 * Holds the values of one history entry and announces each change to them. The constructor fills
 * in everything at once, and later changes go through setters that skip equal values, store the
 * new one and then emit. The entry only stores these values; it does not interpret or combine
 * them.
 */
#include "historyobject.h"

// The initializers follow the order in which the header declares the members, which is the order
// C++ uses whatever is written here.
HistoryObject::HistoryObject(const QString &selectionUID, int loadflag, int aidfilterPreset, int order,
                             const QDateTime &start, const QDateTime &end, int durationStart, int durationEnd,
                             QObject *parent)
    : QObject(parent),
      m_selectionUID(selectionUID),
      m_loadflag(loadflag),
      m_aidfilterPreset(aidfilterPreset),
      m_order(order),
      m_start(start),
      m_end(end),
      m_durationStart(durationStart),
      m_durationEnd(durationEnd)
{
}

QString HistoryObject::selectionUID() const
{
    return m_selectionUID;
}

void HistoryObject::setSelectionUID(const QString &selectionUID)
{
    // An equal value returns before the signal, so restoring the same selection does not make
    // bound views update again.
    if (m_selectionUID == selectionUID)
        return;
    m_selectionUID = selectionUID;
    emit selectionUIDChanged();
}

int HistoryObject::loadflag() const
{
    return m_loadflag;
}

void HistoryObject::setLoadflag(int loadflag)
{
    if (m_loadflag == loadflag)
        return;
    m_loadflag = loadflag;
    emit loadflagChanged();
}

int HistoryObject::aidfilterPreset() const
{
    return m_aidfilterPreset;
}

void HistoryObject::setAidfilterPreset(int aidfilterPreset)
{
    if (m_aidfilterPreset == aidfilterPreset)
        return;
    m_aidfilterPreset = aidfilterPreset;
    emit aidfilterPresetChanged();
}

int HistoryObject::order() const
{
    return m_order;
}

void HistoryObject::setOrder(int order)
{
    if (m_order == order)
        return;
    m_order = order;
    emit orderChanged();
}

QDateTime HistoryObject::start() const
{
    return m_start;
}

void HistoryObject::setStart(const QDateTime &start)
{
    // QDateTime compares moments, not their notation: 12:00 UTC and 13:00 at UTC+1 are equal, so
    // the stored value then keeps its old time zone.
    if (m_start == start)
        return;
    m_start = start;
    emit startChanged();
}

QDateTime HistoryObject::end() const
{
    return m_end;
}

void HistoryObject::setEnd(const QDateTime &end)
{
    if (m_end == end)
        return;
    m_end = end;
    emit endChanged();
}

int HistoryObject::durationStart() const
{
    return m_durationStart;
}

// The two duration bounds are stored independently. Moving a range from 1..2 to 5..6 takes two
// calls and emits two signals, and listeners to the first see 5..2 if the start is set first.
void HistoryObject::setDurationStart(int durationStart)
{
    if (m_durationStart == durationStart)
        return;
    m_durationStart = durationStart;
    emit durationStartChanged();
}

int HistoryObject::durationEnd() const
{
    return m_durationEnd;
}

void HistoryObject::setDurationEnd(int durationEnd)
{
    if (m_durationEnd == durationEnd)
        return;
    m_durationEnd = durationEnd;
    emit durationEndChanged();
}
