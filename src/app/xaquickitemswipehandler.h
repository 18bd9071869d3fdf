#pragma once

#include <QElapsedTimer>
#include <QModelIndex>
#include <QPointF>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>

class QTimer;

// The press, long-press and click machinery of XAQuickItemViewDrag without position tracking
// and without dragging. It draws nothing.
class XAQuickItemSwipeHandler : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool multiSelection READ multiSelection WRITE setMultiSelection NOTIFY multiSelectionChanged)
    Q_PROPERTY(QModelIndex index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QVariantMap mimeData READ mimeData WRITE setMimeData NOTIFY mimeDataChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)
public:
    explicit XAQuickItemSwipeHandler(QQuickItem *parent = nullptr);
    ~XAQuickItemSwipeHandler() override;

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    bool multiSelection() const { return m_multiSelection; }
    void setMultiSelection(bool multiSelection);
    QModelIndex index() const { return m_index; }
    void setIndex(const QModelIndex &index);
    QStringList keys() const { return m_keys; }
    void setKeys(const QStringList &keys);
    QVariantMap mimeData() const { return m_mimeData; }
    void setMimeData(const QVariantMap &mimeData);
    bool dragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool enabled);

signals:
    void labelChanged();
    void multiSelectionChanged();
    void indexChanged();
    void keysChanged();
    void mimeDataChanged();
    void dragEnabledChanged();
    void pressed(int modifiers);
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
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QString m_label;
    bool m_multiSelection = false;
    QModelIndex m_index;
    QStringList m_keys;
    QVariantMap m_mimeData;
    bool m_dragEnabled = true;

    QElapsedTimer m_lastRelease;
    QElapsedTimer m_pressTime;
    QPointF m_pressPoint;
    QTimer *m_longPressTimer = nullptr;
};
