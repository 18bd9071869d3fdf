#include "xagraphicslineitem.h"

// The segments are drawn once the map build creates connection lines; until then the item only
// carries its style.
XAGraphicsLineItem::XAGraphicsLineItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

XAGraphicsLineItem::~XAGraphicsLineItem() = default;

void XAGraphicsLineItem::setColor(const QColor &color)
{
    m_color = color;
    emit colorChanged();
}

void XAGraphicsLineItem::setLineStyle(int style)
{
    m_lineStyle = style;
    emit lineStyleChanged();
}
