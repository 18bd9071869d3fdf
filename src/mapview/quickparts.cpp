/*
 * Looks up, creates, places and hit-tests QML items while keeping the cost per item low. Property
 * indexes outlive a call: the writer and reader hold theirs while the meta-object tables stay the
 * same, and the anchor functions hold theirs in statics and go straight through
 * QMetaObject::metacall. An item begun here has its parents but is unfinished until the caller
 * completes it on the same component.
 */
#include "quickparts.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace QuickParts {

namespace {

// Each item declared in QML with properties of its own has a meta-object of its own, copied from
// its type's: the same tables, so a property's index found on one holds for all. Only the tables
// are kept, never the meta-object, which is freed with its item.
int slotFor(const QMetaObject *meta, const char *name, const void *&layout, const void *&strings, int index)
{
    if (meta->d.data == layout && meta->d.stringdata == strings)
        return index;
    // The caller's own fields are updated through these references. A miss is remembered as -1
    // too, so items of a type without the property cost no second search.
    layout = meta->d.data;
    strings = meta->d.stringdata;
    return meta->indexOfProperty(name);
}

} // namespace

void PropertyWriter::operator()(QObject *object, const QVariant &value)
{
    if (!object)
        return;
    const QMetaObject *meta = object->metaObject();
    index = slotFor(meta, name, layout, strings, index);
    if (index >= 0)
        meta->property(index).write(object, value);
}

QVariant PropertyReader::operator()(const QObject *object)
{
    if (!object)
        return QVariant();
    const QMetaObject *meta = object->metaObject();
    index = slotFor(meta, name, layout, strings, index);
    return index >= 0 ? meta->property(index).read(object) : QVariant();
}

QQuickItem *childNamed(const QQuickItem *parent, const QString &name)
{
    if (!parent)
        return nullptr;
    const auto children = parent->childItems();
    for (QQuickItem *child : children)
        if (child->objectName() == name)
            return child;
    return nullptr;
}

QObject *anchorsOf(QQuickItem *item)
{
    static const int index = QQuickItem::staticMetaObject.indexOfProperty("anchors");
    if (!item || index < 0)
        return nullptr;
    QObject *anchors = nullptr;
    QVariant unused;
    int status = -1;
    int flags = 0;
    // The read stores the pointer through the first entry, so anchors stays null if nothing
    // answers.
    void *argv[] = { &anchors, &unused, &status, &flags };
    QMetaObject::metacall(item, QMetaObject::ReadProperty, index, argv);
    return anchors;
}

void fill(QQuickItem *item, QQuickItem *target)
{
    QObject *anchors = anchorsOf(item);
    if (!anchors)
        return;
    // Every item's anchors are of one native class: its property is found once.
    static const int index = anchors->metaObject()->indexOfProperty("fill");
    if (index < 0)
        return;
    QVariant unused;
    int status = -1;
    int flags = 0;
    // The first entry is the address of the pointer, not the pointer itself: a property write
    // reads its value from there.
    void *argv[] = { &target, &unused, &status, &flags };
    QMetaObject::metacall(anchors, QMetaObject::WriteProperty, index, argv);
}

QQuickItem *beginItem(QQmlComponent *component, QObject *owner, QQuickItem *parent)
{
    if (!component)
        return nullptr;
    QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(owner);
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        return nullptr;
    }
    // The QObject parent owns the item, the parent item shows it; neither call does the other's
    // work.
    item->setParent(parent);
    item->setParentItem(parent);
    return item;
}

QQuickItem *topmostAt(QQuickItem *root, const QPointF &point, const std::function<bool(const QQuickItem *)> &wanted)
{
    const auto children = root->childItems();
    // Last to first, since at equal z a later sibling is painted over earlier ones.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QQuickItem *child = *it;
        if (!child->isVisible() || !child->isEnabled())
            continue;
        const QPointF at = root->mapToItem(child, point);
        // Without clipping the search goes on even outside the child, whose own children may reach
        // beyond its bounds.
        if (child->clip() && !child->contains(at))
            continue;
        if (QQuickItem *found = topmostAt(child, at, wanted))
            return found;
    }
    // Reached only when no descendant matched, so the deepest match wins over its ancestors.
    return root->contains(point) && wanted(root) ? root : nullptr;
}

} // namespace QuickParts
