/*
 * Turns a press and release of one mouse button into a single call of click(), with m_pressed
 * carrying the press over to the release.
 */
#include "clickableitem.h"

#include <QMouseEvent>

ClickableItem::ClickableItem(Qt::MouseButton button, QQuickItem *parent)
    : QQuickItem(parent)
    , m_button(button)
{
    setAcceptedMouseButtons(button);
}

void ClickableItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != m_button) {
        event->ignore();
        return;
    }
    m_pressed = true;
    event->accept();
}

void ClickableItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != m_button) {
        event->ignore();
        return;
    }
    m_pressed = false;
    event->accept();
    if (contains(event->localPos()))
        click(event->localPos());
}

void ClickableItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

// The grab was lost, as to a flicking list, so a later release is no click.
void ClickableItem::mouseUngrabEvent()
{
    m_pressed = false;
}
