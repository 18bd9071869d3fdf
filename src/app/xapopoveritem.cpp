#include "xapopoveritem.h"

#include <QPointF>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QVector>

namespace {

QSGGeometryNode *makeNode(const QVector<QPointF> &points, unsigned int drawingMode, const QColor &color)
{
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), points.size());
    geometry->setDrawingMode(drawingMode);
    geometry->setLineWidth(1);
    QSGGeometry::Point2D *vertex = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < points.size(); ++i)
        vertex[i].set(float(points.at(i).x()), float(points.at(i).y()));

    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    material->setFlag(QSGMaterial::Blending);

    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

// A filled rectangle as a strip of two triangles.
QSGGeometryNode *rectNode(qreal x, qreal y, qreal w, qreal h, const QColor &color)
{
    return makeNode({ { x, y }, { x + w, y }, { x, y + h }, { x + w, y + h } }, QSGGeometry::DrawTriangleStrip, color);
}

QSGGeometryNode *triangleNode(const QPointF &a, const QPointF &b, const QPointF &c, const QColor &color)
{
    return makeNode({ a, b, c }, QSGGeometry::DrawTriangleStrip, color);
}

qreal trunc(qreal value)
{
    return qreal(int(value));
}

} // namespace

XAPopOverItem::XAPopOverItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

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

QSGNode *XAPopOverItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    QSGNode *node = oldNode;
    if (node) {
        // Rebuilt from scratch on every paint; the old layers are freed, not kept.
        while (QSGNode *child = node->firstChild()) {
            node->removeChildNode(child);
            delete child;
        }
    } else {
        node = new QSGNode;
    }

    const qreal W = width();
    const qreal H = height();
    const qreal cx = W / 2;
    const qreal cy = H / 2;
    const QColor outline = outlineColor();

    if (!m_showHandle) {
        node->appendChildNode(rectNode(1, 1, W - 2, H - 2, m_color));
        node->appendChildNode(rectNode(0, 0, W, H, m_color));
        return node;
    }

    // Fill: the handle, then the body beside it. Top and left mirror bottom and right, so the
    // bubble is filled on every side.
    switch (m_direction) {
    case Right:
        node->appendChildNode(triangleNode({ W - 8, trunc(cy - 8) }, { W, cy }, { W - 8, trunc(cy + 8) }, m_color));
        node->appendChildNode(rectNode(0, 1, W - 8, H, m_color));
        break;
    case Bottom:
        node->appendChildNode(triangleNode({ trunc(cx - 8), H - 8 }, { cx, H }, { trunc(cx + 8), H - 8 }, m_color));
        node->appendChildNode(rectNode(0, 1, W - 1, H - 9, m_color));
        break;
    case Left:
        node->appendChildNode(triangleNode({ 8, trunc(cy - 8) }, { 0, cy }, { 8, trunc(cy + 8) }, m_color));
        node->appendChildNode(rectNode(8, 1, W - 8, H, m_color));
        break;
    case Top:
        node->appendChildNode(triangleNode({ trunc(cx - 8), 8 }, { cx, 0 }, { trunc(cx + 8), 8 }, m_color));
        node->appendChildNode(rectNode(0, 9, W - 1, H - 9, m_color));
        break;
    default:
        break;
    }

    QVector<QPointF> line;
    switch (m_direction) {
    case Right:
        line = { { 0, 1 }, { W - 8, 1 }, { W - 8, trunc(cy - 8) }, { W, cy }, { W - 8, trunc(cy + 8) }, { W - 8, H },
                 { 0, H }, { 0, 1 } };
        break;
    case Left:
        line = { { 8, 1 }, { W, 1 }, { W, H }, { 8, H }, { 8, trunc(cy + 8) }, { 0, cy }, { 8, trunc(cy - 8) },
                 { 8, 1 } };
        break;
    case Bottom:
        line = { { 0, 1 }, { W - 1, 1 }, { W - 1, H - 8 }, { trunc(cx + 8), H - 8 }, { cx, H }, { trunc(cx - 8), H - 8 },
                 { 0, H - 8 }, { 0, 1 } };
        break;
    case Top:
        line = { { 0, H }, { W - 1, H }, { W - 1, 8 }, { trunc(cx + 8), 8 }, { cx, 0 }, { trunc(cx - 8), 8 }, { 0, 8 },
                 { 0, H } };
        break;
    default:
        break;
    }
    if (!line.isEmpty())
        node->appendChildNode(makeNode(line, QSGGeometry::DrawLineStrip, outline));
    return node;
}
