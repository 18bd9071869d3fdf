/*
 * Paints a pop-over's background from three properties whose setters ask for a repaint. outline()
 * computes the bubble with its handle, and paint() fills and strokes it, or falls back to a plain
 * rectangle when no handle is wanted.
 */
#include "xapopoveritem.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// Drops the fraction, so the handle's base corners lie on whole coordinates: 22.5 becomes 22.
qreal trunc(qreal value)
{
    return qreal(int(value));
}

} // namespace

XAPopOverItem::XAPopOverItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

// Unlike the other two setters, this one repaints and signals even when the value is unchanged.
void XAPopOverItem::setColor(const QColor &color)
{
    m_color = color;
    // Repainted at once: a colour or handle change must not wait for the next resize.
    update();
    emit colorChanged();
}

void XAPopOverItem::setDirection(int direction)
{
    if (m_direction == direction)
        return;
    m_direction = direction;
    update();
    emit directionChanged();
}

void XAPopOverItem::setShowHandle(bool show)
{
    if (m_showHandle == show)
        return;
    m_showHandle = show;
    update();
    emit showHandleChanged();
}

// Each shape ends on its first point, because drawPolyline() does not close a line itself. For
// Right at 200 by 61, cy is 30.5 and the handle runs from (192, 22) over its tip (200, 30.5) to
// (192, 38).
QPolygonF XAPopOverItem::outline() const
{
    if (!m_showHandle)
        return {};
    const qreal W = width();
    const qreal H = height();
    const qreal cx = W / 2;
    const qreal cy = H / 2;
    switch (m_direction) {
    case Right:
        return QVector<QPointF>{ { 0, 1 }, { W - 8, 1 }, { W - 8, trunc(cy - 8) }, { W, cy }, { W - 8, trunc(cy + 8) },
                                 { W - 8, H }, { 0, H }, { 0, 1 } };
    case Left:
        return QVector<QPointF>{ { 8, 1 }, { W, 1 }, { W, H }, { 8, H }, { 8, trunc(cy + 8) }, { 0, cy },
                                 { 8, trunc(cy - 8) }, { 8, 1 } };
    case Bottom:
        return QVector<QPointF>{ { 0, 1 }, { W - 1, 1 }, { W - 1, H - 8 }, { trunc(cx + 8), H - 8 }, { cx, H },
                                 { trunc(cx - 8), H - 8 }, { 0, H - 8 }, { 0, 1 } };
    case Top:
        return QVector<QPointF>{ { 0, H }, { W - 1, H }, { W - 1, 8 }, { trunc(cx + 8), 8 }, { cx, 0 },
                                 { trunc(cx - 8), 8 }, { 0, 8 }, { 0, H } };
    // The property is a plain int, so numbers outside the enum can arrive here.
    default:
        return {};
    }
}

void XAPopOverItem::paint(QPainter *painter)
{
    const QPolygonF line = outline();
    if (line.isEmpty()) {
        // An empty outline with the handle switched on means an unknown direction; nothing is
        // painted then.
        if (!m_showHandle)
            painter->fillRect(QRectF(0, 0, width(), height()), m_color);
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawPolygon(line);
    // The outline's far edges lie on the item's width and height: drawn on its last pixels.
    QPolygonF stroke = line;
    // Only the copy is pulled in, so the fill keeps the full size: at width 200 a point at x 200
    // is stroked at 199.
    for (QPointF &point : stroke) {
        point.setX(std::min(point.x(), width() - 1));
        point.setY(std::min(point.y(), height() - 1));
    }
    painter->setPen(QPen(outlineColor(), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(stroke);
}
