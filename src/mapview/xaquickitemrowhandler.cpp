/*
 * Holds the values QML binds to a list row. Each setter returns early on an equal value, so a
 * change signal goes out only for a real change and bindings that write back the same value come
 * to rest.
 */
#include "xaquickitemrowhandler.h"

XAQuickItemRowHandler::XAQuickItemRowHandler(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Other buttons are not taken here, so a right click goes on to the items below.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void XAQuickItemRowHandler::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void XAQuickItemRowHandler::setMultiSelection(bool multiSelection)
{
    if (m_multiSelection == multiSelection)
        return;
    m_multiSelection = multiSelection;
    emit multiSelectionChanged();
}

void XAQuickItemRowHandler::setIndex(const QModelIndex &index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged();
}

void XAQuickItemRowHandler::setKeys(const QStringList &keys)
{
    if (m_keys == keys)
        return;
    m_keys = keys;
    emit keysChanged();
}

void XAQuickItemRowHandler::setMimeData(const QVariantMap &mimeData)
{
    if (m_mimeData == mimeData)
        return;
    m_mimeData = mimeData;
    emit mimeDataChanged();
}

void XAQuickItemRowHandler::setDragEnabled(bool enabled)
{
    if (m_dragEnabled == enabled)
        return;
    m_dragEnabled = enabled;
    emit dragEnabledChanged();
}
