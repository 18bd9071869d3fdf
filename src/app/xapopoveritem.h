#pragma once

#include <QColor>
#include <QPolygonF>
#include <QQuickPaintedItem>

// The frame of a pop-over: a filled bubble with a thin outline and, optionally, a small handle
// on one side pointing at the control that opened it. Painted with QPainter, which every scene
// graph backend shows (the software one draws no custom geometry).
class XAPopOverItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(bool showHandle READ showHandle WRITE setShowHandle NOTIFY showHandleChanged)
public:
    // Side of the handle.
    enum Direction { Top = 1, Bottom = 2, Left = 3, Right = 4 };

    explicit XAPopOverItem(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int direction() const { return m_direction; }
    void setDirection(int direction);
    bool showHandle() const { return m_showHandle; }
    void setShowHandle(bool show);

    static QColor outlineColor() { return QColor(QStringLiteral("#6c7784")); }

    void paint(QPainter *painter) override;

    // The outline of the bubble with its handle in item coordinates; empty without a handle (the
    // bubble is then the plain rectangle of the item, without outline).
    QPolygonF outline() const;

signals:
    void colorChanged();
    void directionChanged();
    void showHandleChanged();

private:
    QColor m_color = QColor(QStringLiteral("#f0ffffff"));
    int m_direction = Left;
    bool m_showHandle = false;
};
