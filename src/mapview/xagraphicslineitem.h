#pragma once

#include <QColor>
#include <QLineF>
#include <QVector>
#include <QQuickItem>
#include <QSGFlatColorMaterial>

// One connection line of the map, from a parent node to a child node, drawn inside the item's
// rectangle from its top-left to its bottom-right corner in the shape of lineStyle: 0 an elbow
// across (mind map), 1 an elbow down to a column head, 2 down and then right (work-breakdown
// structure). Width and height may be negative; the line then runs left or up. A level line is
// one straight segment whatever the style.
class XAGraphicsLineItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)
public:
    explicit XAGraphicsLineItem(QQuickItem *parent = nullptr);
    ~XAGraphicsLineItem() override;

    QColor color() const { return m_material.color(); }
    void setColor(const QColor &color);
    int lineStyle() const { return m_lineStyle; }
    void setLineStyle(int style);

    // The segments of a style between two corners, as pairs of points.
    static QVector<QLineF> segmentsFor(int lineStyle, int left, int top, int right, int bottom);
    // Lines are as wide as the UI scale factor; the map sets it before each build, so that the
    // render thread never reads the settings.
    static void setDefaultLineWidth(double width);
    static double defaultLineWidth();

    // Deletes the line once the event at hand is done.
    Q_INVOKABLE void remove();

signals:
    void colorChanged();
    void lineStyleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QSGFlatColorMaterial m_material;
    int m_lineStyle = 0;
    float m_lineWidth = 1.0f;
};
