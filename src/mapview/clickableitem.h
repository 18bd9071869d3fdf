#pragma once

#include <QPointF>
#include <QQuickItem>

// Takes clicks of one button as a mouse area does: a press, then a release over the item. A
// second click in quick succession is another click, as no double click is handled.
class ClickableItem : public QQuickItem
{
    Q_OBJECT
public:
    ClickableItem(Qt::MouseButton button, QQuickItem *parent);

protected:
    // Where the button was let go, in this item.
    virtual void click(const QPointF &point) = 0;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    Qt::MouseButton m_button;
    bool m_pressed = false;
};
