/*
 * Lets a part find its card among its parents, then read and follow the card's properties by name.
 * findCard() has to succeed first: until then reads give an invalid QVariant and connections are
 * silently not made.
 */
#include "cardpart.h"

#include <QHash>
#include <QMetaProperty>

namespace {

// A property or slot of a class, found once per class; the names are literals, so their
// addresses stand for them.
int indexOf(const QMetaObject *type, const char *name, bool slot)
{
    static QHash<QPair<const char *, const char *>, int> indices;
    const QPair<const char *, const char *> key(type->className(), name);
    // A name the class lacks is kept as -1, so it is not searched for again either.
    auto it = indices.constFind(key);
    if (it == indices.constEnd())
        it = indices.insert(key, slot ? type->indexOfSlot(name) : type->indexOfProperty(name));
    return *it;
}

} // namespace

CardPart::CardPart(QQuickItem *parent)
    : QQuickItem(parent)
{
}

bool CardPart::findCard()
{
    for (QQuickItem *p = parentItem(); p; p = p->parentItem()) {
        // The nearest parent with this property wins, whatever its class.
        if (indexOf(p->metaObject(), "isTaskCard", false) >= 0) {
            m_card = p;
            return true;
        }
    }
    return false;
}

QVariant CardPart::cardValue(const char *property) const
{
    QQuickItem *item = m_card;
    if (!item)
        return QVariant();
    const QMetaObject *type = item->metaObject();
    const int index = indexOf(type, property, false);
    return index >= 0 ? type->property(index).read(item) : QVariant();
}

void CardPart::connectCard(const char *property, const char *slot)
{
    if (!m_card)
        return;
    const QMetaObject *type = m_card->metaObject();
    const int index = indexOf(type, property, false);
    // metaObject() is virtual, so this finds slots declared in the derived part, such as
    // CardTitleRow's "readLayout()".
    const int method = indexOf(metaObject(), slot, true);
    if (index >= 0 && method >= 0)
        QMetaObject::connect(m_card, type->property(index).notifySignalIndex(), this, method);
}
