#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QMetaObject;
class QObject;
class QPointF;
class QQmlComponent;
class QQuickItem;

// For native items that place and fill the parts QML declares for them, by the thousand.
namespace QuickParts {

// Writes a property found once per class and name: items by the thousand share the lookup.
struct PropertyWriter
{
    const char *name;
    // The tables of the last item's type: an item's own meta-object goes with the item.
    const void *layout = nullptr;
    const void *strings = nullptr;
    int index = -1;

    void operator()(QObject *object, const QVariant &value);
};

// Reads a property found once per class and name, as the writer above.
struct PropertyReader
{
    const char *name;
    const void *layout = nullptr;
    const void *strings = nullptr;
    int index = -1;

    QVariant operator()(const QObject *object);
};

// The direct child item of that object name.
QQuickItem *childNamed(const QQuickItem *parent, const QString &name);

// An item's anchors, read as its property is, without the variant a read by name makes of it.
QObject *anchorsOf(QQuickItem *item);

// Anchors item to fill target, as "anchors.fill: target" in QML does, without resolving the
// dotted name anew for each item.
void fill(QQuickItem *item, QQuickItem *target);

// Begins an item of the component as a child of parent, in the component's own context (or
// owner's); the caller completes it. Null when the component makes no item.
QQuickItem *beginItem(QQmlComponent *component, QObject *owner, QQuickItem *parent);

// The topmost shown, enabled item under point (in root's coordinates) that is what wanted asks
// for, root included; items outside a clipping parent are not under it.
QQuickItem *topmostAt(QQuickItem *root, const QPointF &point, const std::function<bool(const QQuickItem *)> &wanted);

} // namespace QuickParts
