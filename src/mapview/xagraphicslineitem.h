#pragma once

#include <QColor>
#include <QQuickItem>

// One connection line of the map, from a parent node to a child node, drawn inside the item's
// rectangle from its top-left to its bottom-right corner in the shape of lineStyle.
class XAGraphicsLineItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)
public:
    explicit XAGraphicsLineItem(QQuickItem *parent = nullptr);
    ~XAGraphicsLineItem() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int lineStyle() const { return m_lineStyle; }
    void setLineStyle(int style);

signals:
    void colorChanged();
    void lineStyleChanged();

private:
    QColor m_color = Qt::black;
    int m_lineStyle = 0;
};
