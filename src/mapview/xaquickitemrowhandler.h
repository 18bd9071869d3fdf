/*
 * Gives row handlers a common set of properties and signals without any mouse handling: the class
 * stores the values, and a derived class such as XAQuickItemViewDrag emits the click, long-press
 * and drag signals from its event handlers.
 */
#pragma once

#include <QModelIndex>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>

// What the invisible row handlers of the QML lists share: the row's label, index, selection mode
// and drag data, and the click, long-press and drag signals.
class XAQuickItemRowHandler : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool multiSelection READ multiSelection WRITE setMultiSelection NOTIFY multiSelectionChanged)
    Q_PROPERTY(QModelIndex index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QVariantMap mimeData READ mimeData WRITE setMimeData NOTIFY mimeDataChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)
public:
    explicit XAQuickItemRowHandler(QQuickItem *parent = nullptr);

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
    void longPressDetected();
    // XAQuickItemViewDrag emits this on every release it handles, whether or not a long press was
    // detected before.
    void longPressReleased();
    void clicked(int modifiers);
    void doubleClicked(int modifiers);
    // Emitted just before mimeData is read for a drag: a handler must set mimeData during the
    // emission, as a queued one comes too late.
    void needsMimeDataForDrag();
    void dragStarted();
    void dragFinished(int dropAction);

private:
    QString m_label;
    bool m_multiSelection = false;
    // Not a persistent index: it does not follow rows that move in the model, so it has to be set
    // again after such a change.
    QModelIndex m_index;
    QStringList m_keys;
    QVariantMap m_mimeData;
    bool m_dragEnabled = true;
};
