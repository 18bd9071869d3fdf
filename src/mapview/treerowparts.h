#pragma once

#include "clickableitem.h"

#include <QBasicTimer>
#include <QMetaMethod>
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <functional>

class CardPicture;
class TreeRowItem;

// A signal of the items QML declares, found once per class: text and positioner items announce
// their implicit and painted sizes with signals of their own, not with the item's.
struct ItemSignal
{
    const char *signature;
    const QMetaObject *type = nullptr;
    QMetaMethod method;

    QMetaMethod of(const QObject *object)
    {
        if (object->metaObject() != type) {
            type = object->metaObject();
            method = type->method(type->indexOfSignal(signature));
        }
        return method;
    }
};

// Small native stand-ins for what each tree-list row would otherwise make as QML objects, which
// rows by the thousand pay for in creation and in every garbage collection of the script heap.

// Repeats every 50 ms while a drag of the row runs, so the list scrolls near its edges.
class TreeRowScrollTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(int interval READ interval CONSTANT)
    Q_PROPERTY(bool repeat READ repeat CONSTANT)
public:
    // tick, when given, runs on each trigger after the signal: the owner's own follow-up
    // without a connection of its own.
    explicit TreeRowScrollTimer(QObject *parent = nullptr, std::function<void()> tick = {});

    bool isRunning() const { return m_timer.isActive(); }
    int interval() const { return 50; }
    bool repeat() const { return true; }
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

signals:
    void triggered();
    void runningChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
    std::function<void()> m_tick;
};

// Takes right-button clicks on the row below its controls, for the context menu.
class TreeRowMenuArea : public ClickableItem
{
    Q_OBJECT
public:
    explicit TreeRowMenuArea(QQuickItem *parent = nullptr);

signals:
    void clicked(const QPointF &point);

protected:
    void click(const QPointF &point) override { emit clicked(point); }
};

// Folds and unfolds a row's subtree: the caret at the right end of the title line, tinted while
// the pointer is on it. Made by the row while it has children; follows the row's values itself.
class TreeRowCaret : public ClickableItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
public:
    TreeRowCaret(TreeRowItem *row, QQuickItem *frame);

    QColor color() const { return m_color; }
    void showImage();

signals:
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void click(const QPointF &point) override;

public slots:
    void place();

private:
    void setColor(const QColor &color);

    QPointer<TreeRowItem> m_row;
    QPointer<QObject> m_frameAnchors;
    CardPicture *m_image = nullptr;
    QColor m_color { Qt::transparent };
};
