#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QModelIndex>
#include <QPixmap>
#include <QPointF>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QDrag;

// An invisible row handler for QML: press, position, click, double click and long press as
// signals, and a platform drag with QML-supplied data once the pointer moves far enough.
class XAQuickItemViewDrag : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool multiSelection READ multiSelection WRITE setMultiSelection NOTIFY multiSelectionChanged)
    Q_PROPERTY(bool inSwipeAction READ inSwipeAction WRITE setInSwipeAction NOTIFY inSwipeActionChanged)
    Q_PROPERTY(QModelIndex index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QVariantMap mimeData READ mimeData WRITE setMimeData NOTIFY mimeDataChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)
public:
    explicit XAQuickItemViewDrag(QQuickItem *parent = nullptr);
    ~XAQuickItemViewDrag() override;

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool multiSelection() const { return m_multiSelection; }
    void setMultiSelection(bool multiSelection);
    bool inSwipeAction() const { return m_inSwipeAction; }
    void setInSwipeAction(bool inSwipeAction);
    QModelIndex index() const { return m_index; }
    void setIndex(const QModelIndex &index);
    QStringList keys() const { return m_keys; }
    void setKeys(const QStringList &keys);
    QVariantMap mimeData() const { return m_mimeData; }
    void setMimeData(const QVariantMap &mimeData);
    bool dragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool enabled);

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
    void labelChanged();
    void multiSelectionChanged();
    void inSwipeActionChanged();
    void indexChanged();
    void keysChanged();
    void mimeDataChanged();
    void dragEnabledChanged();
    void pressDetected(int modifiers, int x, int y);
    void positionChangeDetected(int modifiers, int x, int y);
    void longPressDetected();
    void longPressReleased();
    void clicked(int modifiers);
    void doubleClicked(int modifiers);
    void needsMimeDataForDrag();
    void dragStarted();
    void dragFinished(int dropAction);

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

    QString m_label;
    bool m_multiSelection = false;
    bool m_inSwipeAction = false;
    QModelIndex m_index;
    QStringList m_keys;
    QVariantMap m_mimeData;
    bool m_dragEnabled = true;

    QElapsedTimer m_lastRelease;
    QElapsedTimer m_pressTime;
    QPointF m_pressPoint;
    QPointF m_lastPressPosition;
    bool m_dragInProgress = false;
    // A basic timer: rows come by the thousand, each would otherwise carry a timer object.
    QBasicTimer m_longPressTimer;
};
