/*
 * Holds the rows of the task tree: each ActionItem has its column values, its children and a
 * cached position among its siblings. The values live in reference-counted blocks that copies
 * share and that leave out empty texts. Nodes of an indexed tree are also filed by uid in an
 * ActionItemUIDIndex, which keeps running sums of duration and progress. Tree changes pass through
 * registerSubtree() and value changes through setData(), so that index, sums and traits stay in
 * step with the rows.
 */
#include "actionitem.h"

#include "actionmodel.h"
#include "treewalk.h"
#include "xadbhelper.h"
#include "xahelper.h"

namespace {
const int kUIDColumn = 2;

// The columns are looked up by field name once, when traitColumns() is first called, and not again
// for each row.
struct TraitColumns
{
    int type = ActionModel::getColumnForFieldName(QStringLiteral("type"));
    int comment = ActionModel::getColumnForFieldName(QStringLiteral("comment"));
    int noteMark = ActionModel::getColumnForFieldName(QStringLiteral("delegatedto"));
    int duration = ActionModel::getColumnForFieldName(QStringLiteral("duration"));
    int progress = ActionModel::getColumnForFieldName(QStringLiteral("progresspercent"));
};

const TraitColumns &traitColumns()
{
    static const TraitColumns columns;
    return columns;
}
}

namespace {
// An empty text that is not a null one: what a row holds for an empty or NULL field.
bool isPlainEmptyText(const QVariant &value)
{
    if (value.userType() != QMetaType::QString)
        return false;
    const auto *text = static_cast<const QString *>(value.constData());
    // A null text does not count: it is stored, since reading it back as the shared empty text
    // would lose its being null.
    return text->isEmpty() && !text->isNull();
}

// Read for every value of every row: no guard of a local static on the way.
const QVariant g_invalidValue;
// at() returns references, so the value for columns left out of a block must outlive every caller.
const QVariant g_emptyTextValue { QStringLiteral("") };

// Bits set, inline: the builtin is a library call on the baseline instruction set.
inline int bitCount(quint64 bits)
{
    // Counts in pairs, then in groups of four, then in bytes: 1011 becomes the pair counts 1 and
    // 2, then 3.
    bits -= (bits >> 1) & 0x5555555555555555ULL;
    bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    // The multiplication adds up all eight byte counts in the top byte; the sum is at most 64, so
    // it cannot overflow.
    return int((bits * 0x0101010101010101ULL) >> 56);
}
}

// Makes header and values in one piece of memory. The values are still raw: the caller must
// construct exactly heldCount of them, as release() destroys that many. The block starts with one
// reference, the caller's, and holds one on its base.
ActionItemValues::Block *ActionItemValues::allocate(int columns, int heldCount, quint64 held, const Block *base)
{
    static_assert(sizeof(Block) % alignof(QVariant) == 0, "the values follow the block's header");
    void *memory = ::operator new(sizeof(Block) + size_t(heldCount) * sizeof(QVariant));
    auto *block = new (memory) Block;
    block->ref.storeRelaxed(1);
    block->columns = quint16(columns);
    block->heldCount = quint16(heldCount);
    block->held = held;
    block->base = base;
    if (base)
        base->ref.ref();
    return block;
}

// Drops one reference. When it was the last, the block goes, and with it its reference on the
// base, so the loop goes on there.
void ActionItemValues::release(const Block *block)
{
    while (block && !block->ref.deref()) {
        const Block *base = block->base;
        auto *owned = const_cast<Block *>(block);
        QVariant *values = owned->values();
        for (int i = 0; i < owned->heldCount; ++i)
            values[i].~QVariant();
        owned->~Block();
        ::operator delete(owned);
        block = base;
    }
}

ActionItemValues::ActionItemValues(QVector<QVariant> values)
{
    *this = takeFrom(values);
}

// Empties the given vector into a block that stores only what is not an empty text. For "7", "",
// "abc" held is 101 in binary and two values are stored. Columns from 64 on have no bit and are
// always stored. No columns at all give no block.
ActionItemValues ActionItemValues::takeFrom(QVector<QVariant> &values)
{
    ActionItemValues made;
    const int columns = values.size();
    if (columns == 0)
        return made;
    quint64 held = 0;
    for (int column = 0; column < columns && column < 64; ++column) {
        if (!isPlainEmptyText(values.at(column)))
            held |= quint64(1) << column;
    }
    const int heldCount = bitCount(held) + qMax(0, columns - 64);
    made.m_block = allocate(columns, heldCount, held, nullptr);
    // Values nobody else holds are moved, not copied.
    const bool own = values.isDetached();
    QVariant *out = made.m_block->values();
    for (int column = 0; column < columns; ++column) {
        if (column < 64 && !(held & (quint64(1) << column)))
            continue;
        if (own)
            new (out++) QVariant(std::move(values[column]));
        else
            new (out++) QVariant(values.at(column));
    }
    values.clear();
    return made;
}

// Expects the values in column order: those of the set bits first, then those of the columns from
// 64 on. Surplus values are dropped.
ActionItemValues ActionItemValues::takeHeld(int columns, quint64 held, QVector<QVariant> &heldValues)
{
    ActionItemValues made;
    if (columns <= 0) {
        heldValues.clear();
        return made;
    }
    // Bits beyond the last column would reserve values nobody reads; for 3 columns the mask is
    // 111. With 64 or more all bits are valid, and a shift by 64 would be undefined.
    if (columns < 64)
        held &= (quint64(1) << columns) - 1;
    const int heldCount = bitCount(held) + qMax(0, columns - 64);
    made.m_block = allocate(columns, heldCount, held, nullptr);
    QVariant *out = made.m_block->values();
    // A value the caller did not give reads as an empty text.
    for (int i = 0; i < heldCount; ++i) {
        if (i >= heldValues.size())
            new (out + i) QVariant(QStringLiteral(""));
        else
            new (out + i) QVariant(std::move(heldValues[i]));
    }
    heldValues.clear();
    return made;
}

ActionItemValues::ActionItemValues(const ActionItemValues &other)
    : m_block(other.m_block)
{
    if (m_block)
        m_block->ref.ref();
}

ActionItemValues &ActionItemValues::operator=(const ActionItemValues &other)
{
    // Taken before the old block is released, so that assigning an object to itself does not free
    // its block.
    if (other.m_block)
        other.m_block->ref.ref();
    release(m_block);
    m_block = other.m_block;
    return *this;
}

ActionItemValues::~ActionItemValues()
{
    release(m_block);
}

// A value's place is the number of held bits below its column: with held 101, column 2 has one
// below it and is the second value. A column this block does not hold is looked for in its base;
// null means no block holds it. Blocks with a base have at most 64 columns, so from column 64 on
// the first block has the answer.
inline const QVariant *ActionItemValues::Block::find(int column) const
{
    for (const Block *block = this; block; block = block->base) {
        if (column >= 64)
            return block->values() + bitCount(block->held) + (column - 64);
        const quint64 bit = quint64(1) << column;
        if (block->held & bit)
            return block->values() + bitCount(block->held & (bit - 1));
    }
    return nullptr;
}

// A column out of range gives an invalid value, one that no block holds an empty text. A reference
// into the block is good only until the values are changed or released.
const QVariant &ActionItemValues::at(int column) const
{
    if (!m_block || column < 0 || column >= m_block->columns)
        return g_invalidValue;
    const QVariant *value = m_block->find(column);
    return value ? *value : g_emptyTextValue;
}

QVector<QVariant> ActionItemValues::toVector() const
{
    QVector<QVariant> values;
    values.reserve(size());
    for (int column = 0; column < size(); ++column)
        values.append(at(column));
    return values;
}

// Gives a copy that differs in one column. It stores just that value and shares the rest with this
// object's block, which it keeps alive.
ActionItemValues ActionItemValues::with(int column, const QVariant &value) const
{
    if (!m_block || column < 0 || column >= m_block->columns)
        return *this;
    // Made from a block of its own only, and only below column 64: a lookup goes down one step.
    if (m_block->base || m_block->columns > 64) {
        QVector<QVariant> values = toVector();
        values[column] = value;
        return ActionItemValues(std::move(values));
    }
    ActionItemValues made;
    made.m_block = allocate(m_block->columns, 1, quint64(1) << column, m_block);
    // Held even when it is an empty text; otherwise the lookup would go down to the old value in
    // the base.
    new (made.m_block->values()) QVariant(value);
    return made;
}

void ActionItemValues::set(int column, const QVariant &value)
{
    if (!m_block || column < 0 || column >= m_block->columns)
        return;
    // A reload sets every column again: the values stay shared where nothing changed.
    const QVariant &current = at(column);
    // Type and null state are compared too, because QVariant finds the number 1 and the text "1"
    // equal.
    if (current.userType() == value.userType() && current.isNull() == value.isNull() && current == value)
        return;
    // Writes in place only if nobody shares the block and it holds the column itself; a value
    // found in the base belongs to others too.
    if (m_block->ref.loadRelaxed() == 1 && (column >= 64 || (m_block->held & (quint64(1) << column)))) {
        *const_cast<QVariant *>(m_block->find(column)) = value;
        return;
    }
    QVector<QVariant> values = toVector();
    values[column] = value;
    *this = ActionItemValues(std::move(values));
}

// Files all entries again in a table of slotCount slots, which must be a power of two for the
// masks to work. The stored hashes are reused, so no uid is read.
void ActionItemUIDIndex::rehash(int slotCount)
{
    QVector<Slot> old(slotCount, Slot { 0, nullptr });
    old.swap(m_slots);
    if (old.isEmpty())
        return;
    const int oldMask = old.size() - 1;
    // From a free slot on: no run of entries is split, so the nodes of one uid keep their order.
    int start = 0;
    // Ends because reserve() keeps at least half of the slots free.
    while (old.at(start).node)
        ++start;
    const int mask = slotCount - 1;
    for (int n = 0; n < old.size(); ++n) {
        const Slot &slot = old.at((start + n) & oldMask);
        if (!slot.node)
            continue;
        int i = int(slot.hash) & mask;
        while (m_slots.at(i).node)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

void ActionItemUIDIndex::reserve(int count)
{
    int slotCount = m_slots.isEmpty() ? 16 : m_slots.size();
    // At most half full: a ninth entry needs 18 slots, so 16 become 32. Probing relies on finding
    // a free slot.
    while (slotCount < count * 2)
        slotCount *= 2;
    if (slotCount != m_slots.size())
        rehash(slotCount);
}

// Files the node in the first free slot from its uid's home slot on and adds it to the sums. Nodes
// with equal uids each get a slot; the same node must not be filed twice, as nothing checks for
// it.
void ActionItemUIDIndex::insert(const QString &uid, ActionItem *node)
{
    reserve(m_used + 1);
    const uint hash = qHash(uid);
    const int mask = m_slots.size() - 1;
    int i = int(hash) & mask;
    while (m_slots.at(i).node)
        i = (i + 1) & mask;
    m_slots[i] = { hash, node };
    ++m_used;
    m_sums.add(*node, 1);
}

// Searches by node from the home slot of the uid, so uid must be the one the node was filed under,
// not a newer one. The sums are lowered by the node's present values, which must therefore be
// those that were added.
void ActionItemUIDIndex::remove(const QString &uid, ActionItem *node)
{
    if (m_slots.isEmpty())
        return;
    const uint hash = qHash(uid);
    const int mask = m_slots.size() - 1;
    int i = int(hash) & mask;
    while (m_slots.at(i).node && m_slots.at(i).node != node)
        i = (i + 1) & mask;
    if (!m_slots.at(i).node)
        return;
    --m_used;
    m_sums.add(*node, -1);
    // The entries behind it move up where their probe allows, so that no search stops early.
    for (int j = (i + 1) & mask;; j = (j + 1) & mask) {
        const Slot next = m_slots.at(j);
        if (!next.node)
            break;
        const int home = int(next.hash) & mask;
        // An entry may fill the gap at i unless its home lies after i and up to j, around the end
        // of the table if need be. With the gap at 3 and j at 5, home 3 moves and home 4 stays;
        // with the gap at 15 and j at 1, home 15 moves and home 0 stays.
        const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
        if (movable) {
            m_slots[i] = next;
            i = j;
        }
    }
    m_slots[i] = { 0, nullptr };
}

QList<ActionItem *> ActionItemUIDIndex::values(const QString &uid) const
{
    QList<ActionItem *> nodes;
    if (m_slots.isEmpty())
        return nodes;
    const uint hash = qHash(uid);
    const int mask = m_slots.size() - 1;
    for (int i = int(hash) & mask; m_slots.at(i).node; i = (i + 1) & mask) {
        const Slot &slot = m_slots.at(i);
        // The stored hash rules out most other entries before any text is compared. Prepending
        // puts the node filed last first.
        if (slot.hash == hash && slot.node->hasUID(uid))
            nodes.prepend(slot.node);
    }
    return nodes;
}

// The nodes still point to this index afterwards; dropUIDIndex() clears that side.
void ActionItemUIDIndex::clear()
{
    m_slots.clear();
    m_used = 0;
    m_sums = ActionItemSums();
}

bool ActionItem::hasUID(const QString &uid) const
{
    QString holder;
    return uidText(holder) == uid;
}

// Returns the stored text itself where there is one and uses holder only for a converted value, so
// the result lasts no longer than holder and the unchanged row.
const QString &ActionItem::uidText(QString &holder) const
{
    const QVariant &value = m_itemData.at(kUIDColumn);
    if (value.userType() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    holder = value.toString();
    return holder;
}

QString ActionItem::text(int column) const
{
    const QVariant &value = m_itemData.at(column);
    if (value.userType() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    return value.toString();
}

ActionItem::ActionItem(QVector<QVariant> data, ActionItem *parent, Kind kind)
    : ActionItem(ActionItemValues(std::move(data)), parent, kind)
{
}

// Sets only the link up to the parent; the parent's list gets the node through appendChild() or
// insertChild().
ActionItem::ActionItem(ActionItemValues data, ActionItem *parent, Kind kind)
    : m_itemData(std::move(data))
    , m_parentItem(parent)
    , m_kind(kind)
{
    updateTraits();
}

namespace {
// Whether a value reads as an empty text, without copying it: this runs for every loaded row.
bool isEmptyText(const ActionItemValues &values, int column)
{
    const QVariant &value = values.at(column);
    if (value.userType() == QMetaType::QString)
        return static_cast<const QString *>(value.constData())->isEmpty();
    return value.toString().isEmpty();
}
}

// A text with a colon goes to the helper, a plain number counts as minutes: "90" gives 90.
// Anything unreadable gives 0.
int ActionItem::durationMinutes(const QString &text)
{
    if (text.contains(QLatin1Char(':')))
        return XAHelper::durationInMinutes(text);
    bool ok = false;
    const int minutes = text.toInt(&ok);
    return ok ? minutes : 0;
}

// Adds a row with sign 1 and takes it out with -1. 60 minutes at 50 percent add 60 to timedMinutes
// and 3000 to doneHundredths; 3000 / 60 gives the 50 back, so over many rows the quotient is a
// progress weighted by duration.
void ActionItemSums::add(const ActionItem &node, int sign)
{
    const TraitColumns &col = traitColumns();
    // Most rows have no duration: their empty text is not copied and parsed.
    if (isEmptyText(node.values(), col.duration))
        return;
    const int minutes = ActionItem::durationMinutes(node.text(col.duration));
    duration += qint64(sign) * minutes;
    if (minutes > 0) {
        timedMinutes += qint64(sign) * minutes;
        doneHundredths += qint64(sign) * minutes * node.text(col.progress).toInt();
    }
}

// Caches what the type and note columns say, so it must run again whenever one of them changes, as
// setData() does. NoteShows is set only together with HasNote.
void ActionItem::updateTraits()
{
    const TraitColumns &col = traitColumns();
    quint8 traits = 0;
    if (!isEmptyText(m_itemData, col.type))
        traits |= HeaderRow;
    if (!isEmptyText(m_itemData, col.comment)) {
        traits |= HasNote;
        if (XADBHelper::noteShowsText(data(col.comment).toString(), data(col.noteMark)))
            traits |= NoteShows;
    }
    m_traits = traits;
}

ActionItem::~ActionItem()
{
    // Children first; each takes itself out of the index.
    TreeWalk::deleteSubtrees(takeAllChildren(),
                             [](ActionItem *node) -> QList<ActionItem *> & { return node->m_childItems; });
    // The values still exist here, and remove() needs them for the uid and the sums. The index
    // must outlive its nodes unless dropUIDIndex() has cut them off first.
    if (m_index) {
        QString holder;
        m_index->remove(uidText(holder), this);
    }
}

// Moves the node and all below it from their present index to the given one; null only takes them
// out.
void ActionItem::registerSubtree(ActionItemUIDIndex *index)
{
    if (m_childItems.isEmpty()) {
        // The common case of a leaf, without the walk.
        if (m_index == index)
            return;
        QString holder;
        const QString &uid = uidText(holder);
        if (m_index)
            m_index->remove(uid, this);
        m_index = index;
        if (index)
            index->insert(uid, this);
        return;
    }
    // Explicit stack: deep trees must not exhaust the call stack.
    QVector<ActionItem *> stack { this };
    while (!stack.isEmpty()) {
        ActionItem *node = stack.takeLast();
        // Skips the whole subtree: children have the same index as their parent, which
        // appendChild() and insertChild() see to.
        if (node->m_index == index)
            continue;
        QString holder;
        const QString &uid = node->uidText(holder);
        if (node->m_index)
            node->m_index->remove(uid, node);
        node->m_index = index;
        if (index)
            index->insert(uid, node);
        for (ActionItem *child : node->m_childItems)
            stack.append(child);
    }
}

void ActionItem::setUIDIndex(ActionItemUIDIndex *index)
{
    registerSubtree(index);
}

// Makes the nodes forget their index without removing them one by one. The index keeps its
// entries, so it has to be cleared or discarded as a whole as well.
void ActionItem::dropUIDIndex()
{
    QVector<ActionItem *> stack { this };
    while (!stack.isEmpty()) {
        ActionItem *node = stack.takeLast();
        node->m_index = nullptr;
        for (ActionItem *child : node->m_childItems)
            stack.append(child);
    }
}

// Takes over the child, which must have left its former parent's list first: only the new link is
// set here. An indexed tree files the child's whole subtree; a tree without an index takes it out
// of its old one.
void ActionItem::appendChild(ActionItem *child)
{
    if (!child)
        return;
    child->m_parentItem = this;
    child->m_rowHint = m_childItems.size();
    m_childItems.append(child);
    if (m_index || child->m_index)
        child->registerSubtree(m_index);
}

void ActionItem::insertChild(int row, ActionItem *child)
{
    if (!child)
        return;
    row = qBound(0, row, m_childItems.size());
    child->m_parentItem = this;
    m_childItems.insert(row, child);
    // The siblings behind now have hints one too low; row() notices and repairs them when asked.
    child->m_rowHint = row;
    if (m_index || child->m_index)
        child->registerSubtree(m_index);
}

bool ActionItem::removeChild(ActionItem *child)
{
    const int row = m_childItems.indexOf(child);
    if (row < 0)
        return false;
    takeChild(row);
    return true;
}

// Hands the child to the caller, who then owns it, and takes its subtree out of the index. Until
// it has a parent's list again, row() gives -1 for it.
ActionItem *ActionItem::takeChild(int row)
{
    if (row < 0 || row >= m_childItems.size())
        return nullptr;
    ActionItem *child = m_childItems.takeAt(row);
    child->m_rowHint = -1;
    if (child->m_index)
        child->registerSubtree(nullptr);
    return child;
}

// Unlike takeChild(), leaves the children in the index, where the destructor has each node take
// itself out.
QList<ActionItem *> ActionItem::takeAllChildren()
{
    QList<ActionItem *> children;
    children.swap(m_childItems);
    return children;
}

ActionItem *ActionItem::child(int row) const
{
    if (row < 0 || row >= m_childItems.size())
        return nullptr;
    return m_childItems.at(row);
}

void ActionItem::setData(int column, const QVariant &value)
{
    if (column < 0 || column >= m_itemData.size())
        return;
    if (column == kUIDColumn) {
        // Kept before the write, because the index can find the node only under the uid it was
        // filed with.
        const QString oldUID = text(kUIDColumn);
        m_itemData.set(column, value);
        if (m_index && oldUID != text(kUIDColumn)) {
            m_index->remove(oldUID, this);
            m_index->insert(text(kUIDColumn), this);
        }
        // An occurrence that gets a uid of its own has become a stored task.
        if (m_kind == OccurrenceRow && oldUID != text(kUIDColumn))
            m_kind = TaskRow;
        return;
    }
    const TraitColumns &col = traitColumns();
    // The row's share of the sums is taken out with the old values and put back with the new: at
    // 50 percent, going from 60 to 90 minutes takes out 3000 hundredths and adds 4500.
    const bool summed = m_index && (column == col.duration || column == col.progress);
    if (summed)
        m_index->addToSums(*this, -1);
    m_itemData.set(column, value);
    if (summed)
        m_index->addToSums(*this, 1);
    if (column == col.type || column == col.comment || column == col.noteMark)
        updateTraits();
}

void ActionItem::renumberChildren() const
{
    for (int i = 0; i < m_childItems.size(); ++i)
        m_childItems.at(i)->m_rowHint = i;
}

// Trusts the cached position only if this node really is there, which saves a search through the
// siblings. With X inserted before A and B, B's hint 1 now points at A, so all are numbered anew
// and later calls for the siblings need no search.
int ActionItem::row() const
{
    if (!m_parentItem)
        return 0;
    const QList<ActionItem *> &siblings = m_parentItem->m_childItems;
    if (m_rowHint >= 0 && m_rowHint < siblings.size() && siblings.at(m_rowHint) == this)
        return m_rowHint;
    // One pass fixes the positions of every sibling after an insertion or removal.
    m_parentItem->renumberChildren();
    if (m_rowHint >= 0 && m_rowHint < siblings.size() && siblings.at(m_rowHint) == this)
        return m_rowHint;
    // Not in the parent's list at all, as after takeChild().
    m_rowHint = -1;
    return -1;
}
