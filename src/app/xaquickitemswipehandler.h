#pragma once

#include "xaquickitemrowhandler.h"

#include <QElapsedTimer>
#include <QPointF>

class QTimer;

// The press, long-press and click machinery of XAQuickItemViewDrag without position tracking
// and without dragging. It draws nothing.
class XAQuickItemSwipeHandler : public XAQuickItemRowHandler
{
    Q_OBJECT
public:
    explicit XAQuickItemSwipeHandler(QQuickItem *parent = nullptr);
    ~XAQuickItemSwipeHandler() override;

signals:
    void pressed(int modifiers);

public slots:
    void longPressTriggered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QElapsedTimer m_lastRelease;
    QElapsedTimer m_pressTime;
    QPointF m_pressPoint;
    QTimer *m_longPressTimer = nullptr;
};
