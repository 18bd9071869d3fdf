#pragma once

#include "xaquickitemrowhandler.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointF>
#include <functional>

class QDrag;

// An invisible row handler for QML: press, position, click, double click and long press as
// signals, and a platform drag with QML-supplied data once the pointer moves far enough.
class XAQuickItemViewDrag : public XAQuickItemRowHandler
{
    Q_OBJECT
    Q_PROPERTY(bool inSwipeAction READ inSwipeAction WRITE setInSwipeAction NOTIFY inSwipeActionChanged)
public:
    explicit XAQuickItemViewDrag(QQuickItem *parent = nullptr);
    ~XAQuickItemViewDrag() override;

    bool inSwipeAction() const { return m_inSwipeAction; }
    void setInSwipeAction(bool inSwipeAction);

    bool isDragging() const { return m_dragInProgress; }
    // Where the last press was, in this item; kept through the release and its click.
    Q_INVOKABLE QPointF lastPressPosition() const { return m_lastPressPosition; }

    // Numbers the drags of all rows: the one whose platform drag loop runs, and the one whose
    // dragFinished is being emitted; 0 when there is none.
    static int runningDragSerial();
    static int finishingDragSerial();

    // The drag image: a card with the label, a second card peeking out below for n > 1.
    static QPixmap composeDragIconForLabel(const QString &label, int numberOfItems);

    // Runs the platform drag (QDrag::exec with the move action); tests put a stand-in here.
    using DragExecutor = std::function<Qt::DropAction(QDrag *drag)>;
    static void setDragExecutor(DragExecutor executor);

signals:
    void inSwipeActionChanged();
    void pressDetected(int modifiers, int x, int y);
    void positionChangeDetected(int modifiers, int x, int y);

public slots:
    void longPressTriggered();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void resetPressPoint();

    bool m_inSwipeAction = false;

    QElapsedTimer m_lastRelease;
    QElapsedTimer m_pressTime;
    QPointF m_pressPoint;
    QPointF m_lastPressPosition;
    bool m_dragInProgress = false;
    // A basic timer: rows come by the thousand, each would otherwise carry a timer object.
    QBasicTimer m_longPressTimer;
};
