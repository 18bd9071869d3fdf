#include "treerowitem.h"

TreeRowItem::TreeRowItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &TreeRowItem::itemTypeChanged, this, &TreeRowItem::updateKind);
    connect(this, &TreeRowItem::itemUIDChanged, this, &TreeRowItem::updateKind);
    for (auto signal : { &TreeRowItem::itemProjectNameChanged, &TreeRowItem::itemReviewDTSChanged,
                         &TreeRowItem::itemStartDTSChanged, &TreeRowItem::itemEndDTSChanged })
        connect(this, signal, this, &TreeRowItem::updateInfoPills);
}

void TreeRowItem::updateKind()
{
    const bool task = isTaskRow();
    const bool recent = isRecentlyCompleted();
    const bool internal = hasInternalUID();
    if (task == m_lastTaskRow && recent == m_lastRecentlyCompleted && internal == m_lastInternalUID)
        return;
    m_lastTaskRow = task;
    m_lastRecentlyCompleted = recent;
    m_lastInternalUID = internal;
    emit kindChanged();
}

void TreeRowItem::updateInfoPills()
{
    const bool shown = hasInfoPills();
    if (shown == m_lastInfoPills)
        return;
    m_lastInfoPills = shown;
    emit infoPillsChanged();
}
