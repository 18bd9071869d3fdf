#include "xaquickitemswipehandler.h"

#include "uiscalefactor.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSGNode>
#include <QTimer>

namespace {
const int kLongPressMs = 500;
const int kDoubleClickMs = 400;
}

XAQuickItemSwipeHandler::XAQuickItemSwipeHandler(QQuickItem *parent)
    : QQuickItem(parent)
    , m_longPressTimer(new QTimer(this))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    m_lastRelease.start();
    m_longPressTimer->setSingleShot(true);
    connect(m_longPressTimer, &QTimer::timeout, this, &XAQuickItemSwipeHandler::longPressTriggered);
}

XAQuickItemSwipeHandler::~XAQuickItemSwipeHandler() = default;

void XAQuickItemSwipeHandler::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void XAQuickItemSwipeHandler::setMultiSelection(bool multiSelection)
{
    if (m_multiSelection == multiSelection)
        return;
    m_multiSelection = multiSelection;
    emit multiSelectionChanged();
}

void XAQuickItemSwipeHandler::setIndex(const QModelIndex &index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged();
}

void XAQuickItemSwipeHandler::setKeys(const QStringList &keys)
{
    if (m_keys == keys)
        return;
    m_keys = keys;
    emit keysChanged();
}

void XAQuickItemSwipeHandler::setMimeData(const QVariantMap &mimeData)
{
    if (m_mimeData == mimeData)
        return;
    m_mimeData = mimeData;
    emit mimeDataChanged();
}

void XAQuickItemSwipeHandler::setDragEnabled(bool enabled)
{
    if (m_dragEnabled == enabled)
        return;
    m_dragEnabled = enabled;
    emit dragEnabledChanged();
}

void XAQuickItemSwipeHandler::longPressTriggered()
{
    m_longPressTimer->stop();
    emit longPressDetected();
}

void XAQuickItemSwipeHandler::mousePressEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    QQuickItem::mousePressEvent(event);
    m_pressPoint = event->localPos();
    QPointer<XAQuickItemSwipeHandler> self(this);
    emit pressed(int(event->modifiers()));
    if (!self)
        return;
    event->accept();
    m_pressTime.start();
    m_longPressTimer->start(kLongPressMs);
}

void XAQuickItemSwipeHandler::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_longPressTimer->stop();
}

void XAQuickItemSwipeHandler::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    QPointer<XAQuickItemSwipeHandler> self(this);
    emit longPressReleased();
    // The QML may remove the row from its handler: nothing of this item may be touched then.
    if (!self)
        return;
    const double s = uiScaleFactor();
    m_pressPoint = QPointF(-20 * s, -20 * s);
    const bool click = m_lastRelease.elapsed() >= kDoubleClickMs;
    m_lastRelease.restart();
    if (click) {
        QQuickItem::mouseReleaseEvent(event);
        emit clicked(int(event->modifiers()));
    } else {
        emit doubleClicked(int(event->modifiers()));
    }
}

QSGNode *XAQuickItemSwipeHandler::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    delete oldNode;
    return nullptr;
}
