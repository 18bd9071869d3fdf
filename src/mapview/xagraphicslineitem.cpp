/*
 * Draws a connection line as a small scene graph: a root node with one flat-coloured strip of two
 * points for each straight segment. A geometry change asks for a repaint; updatePaintNode() then
 * takes the item's corners, has segmentsFor() choose the segments and builds the child nodes anew.
 * The default line width is shared by the whole class, and each item reads it once, in its
 * constructor.
 */
#include "xagraphicslineitem.h"

#include "uiscalefactor.h"

#include <QSGGeometryNode>

namespace {
// Negative means not set yet: defaultLineWidth() then fetches the scale factor and keeps it.
double s_lineWidth = -1.0;
}

XAGraphicsLineItem::XAGraphicsLineItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    m_material.setColor(Qt::black);
    // Copied here, so a later setDefaultLineWidth() reaches only the lines made after it.
    m_lineWidth = float(defaultLineWidth());
}

XAGraphicsLineItem::~XAGraphicsLineItem() = default;

void XAGraphicsLineItem::setColor(const QColor &color)
{
    m_material.setColor(color);
    emit colorChanged();
}

void XAGraphicsLineItem::setLineStyle(int style)
{
    m_lineStyle = style;
    emit lineStyleChanged();
}

void XAGraphicsLineItem::remove()
{
    deleteLater();
}

void XAGraphicsLineItem::setDefaultLineWidth(double width)
{
    s_lineWidth = width;
}

double XAGraphicsLineItem::defaultLineWidth()
{
    if (s_lineWidth < 0)
        s_lineWidth = uiScaleFactor();
    return s_lineWidth;
}

void XAGraphicsLineItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    update();
}

QVector<QLineF> XAGraphicsLineItem::segmentsFor(int lineStyle, int left, int top, int right, int bottom)
{
    if (top == bottom)
        return { QLineF(left, top, right, bottom) };
    // Counted from the smaller side, so that a line running left or up also bends halfway: from 0
    // to -100, midX is -100 + 50 = -50.
    const int midX = qMin(left, right) + qAbs(right - left) / 2;
    const int midY = qMin(top, bottom) + qAbs(bottom - top) / 2;
    switch (lineStyle) {
    case 0:
        return { QLineF(left, top, midX, top), QLineF(midX, top, midX, bottom), QLineF(midX, bottom, right, bottom) };
    case 1:
        return { QLineF(left, top, left, midY), QLineF(left, midY, right, midY), QLineF(right, midY, right, bottom) };
    case 2:
        return { QLineF(left, top, left, bottom), QLineF(left, bottom, right, bottom) };
    default:
        break;
    }
    // An unknown style draws nothing, except for a level line, which has returned above.
    return {};
}

QSGNode *XAGraphicsLineItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    QSGNode *root = oldNode ? oldNode : new QSGNode;
    // The root shows exactly the segments of the current geometry and style.
    while (QSGNode *child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    const QRectF bounds = boundingRect();
    const QVector<QLineF> segments
        = segmentsFor(m_lineStyle, int(bounds.left()), int(bounds.top()), int(bounds.right()), int(bounds.bottom()));
    for (const QLineF &segment : segments) {
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 2);
        geometry->setDrawingMode(QSGGeometry::DrawLineStrip);
        geometry->setLineWidth(m_lineWidth);
        geometry->vertexDataAsPoint2D()[0].set(float(segment.x1()), float(segment.y1()));
        geometry->vertexDataAsPoint2D()[1].set(float(segment.x2()), float(segment.y2()));
        auto *material = new QSGFlatColorMaterial;
        // Each node owns and frees its material, so it gets one of its own with the colour copied;
        // m_material stays with the item.
        material->setColor(m_material.color());
        auto *node = new QSGGeometryNode;
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
        root->appendChildNode(node);
    }
    return root;
}
