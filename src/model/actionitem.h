#pragma once

#include <QAtomicInt>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <utility>

class ActionItem;

// Duration minutes and progress of rows, added up in 64-bit integers, so that a sum kept as rows
// come, go and change is exact whatever the order.
struct ActionItemSums
{
    qint64 duration = 0;       // minutes of every row
    qint64 timedMinutes = 0;   // minutes of the rows with a positive duration
    qint64 doneHundredths = 0; // those minutes times each row's progress percentage
    // Adds the node's own values (sign 1) or takes them off (sign -1).
    void add(const ActionItem &node, int sign);
};

// uid (column 2) -> the nodes that carry it, for every node attached below an indexed root. Nodes keep
// it up to date themselves when they are attached, detached, destroyed or get a new uid.
// One flat table of node pointers: a load of 100 000 rows allocates no entry of its own, and the key
// is read from the node instead of being kept a second time.
class ActionItemUIDIndex
{
public:
    void insert(const QString &uid, ActionItem *node);
    // Takes out the node's entry; uid is the one it was inserted with.
    void remove(const QString &uid, ActionItem *node);
    // The nodes that carry the uid, the last inserted first.
    QList<ActionItem *> values(const QString &uid) const;
    void clear();
    void reserve(int count);
    int size() const { return m_used; }
    // What the nodes listed add up to, kept as they are listed, taken out and change.
    const ActionItemSums &sums() const { return m_sums; }
    void addToSums(const ActionItem &node, int sign) { m_sums.add(node, sign); }

private:
    struct Slot
    {
        uint hash;
        ActionItem *node; // nullptr: free
    };
    void rehash(int slotCount);

    // Linear probing in a power-of-two table kept at most half full.
    QVector<Slot> m_slots;
    int m_used = 0;
    ActionItemSums m_sums;
};

// The values of a row, shared as a whole between nodes until one of them changes a value. Kept in
// one block: a column holding an empty text (most of a row's) takes no room, and values made from
// other values with one column changed (a repeat occurrence from its task) keep that column only and
// read the rest from the block they were made from.
class ActionItemValues
{
public:
    ActionItemValues() = default;
    explicit ActionItemValues(QVector<QVariant> values);
    // The values, moved out of the vector; it is left empty with its room kept for the next row.
    static ActionItemValues takeFrom(QVector<QVariant> &values);
    // Values of columns columns made from the ones that do not hold a plain empty text: held marks
    // them (every column from 64 on is held), heldValues has them in column order and is left empty
    // with its room kept for the next row.
    static ActionItemValues takeHeld(int columns, quint64 held, QVector<QVariant> &heldValues);
    ActionItemValues(const ActionItemValues &other);
    ActionItemValues &operator=(const ActionItemValues &other);
    ActionItemValues(ActionItemValues &&other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    ActionItemValues &operator=(ActionItemValues &&other) noexcept
    {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~ActionItemValues();

    int size() const { return m_block ? m_block->columns : 0; }
    // The value of the column; an invalid variant outside the columns.
    const QVariant &at(int column) const;
    // These values with the column set to value; the others are shared with these.
    ActionItemValues with(int column, const QVariant &value) const;
    void set(int column, const QVariant &value);
    QVector<QVariant> toVector() const;
    // Asks the processor to fetch the block ahead of a walk that reads it.
    void prefetch() const
    {
        if (m_block) {
            __builtin_prefetch(m_block);
            __builtin_prefetch(reinterpret_cast<const char *>(m_block) + 64);
        }
    }

private:
    struct Block
    {
        mutable QAtomicInt ref;
        quint16 columns;
        quint16 heldCount;
        quint64 held;     // columns 0-63 kept in this block; any column from 64 on always is
        const Block *base; // where the columns not held are read; nullptr: they hold an empty text
        QVariant *values() { return reinterpret_cast<QVariant *>(this + 1); }
        const QVariant *values() const { return reinterpret_cast<const QVariant *>(this + 1); }
        const QVariant *find(int column) const;
    };
    static Block *allocate(int columns, int heldCount, quint64 held, const Block *base);
    static void release(const Block *block);

    Block *m_block = nullptr;
};

// One node of an ActionModel tree: a task row, a computed repeat occurrence or a section row.
// The node owns its children.
class ActionItem
{
public:
    enum Kind : quint8 { TaskRow, OccurrenceRow, SectionRow };

    explicit ActionItem(QVector<QVariant> data, ActionItem *parent = nullptr, Kind kind = TaskRow);
    ActionItem(ActionItemValues data, ActionItem *parent, Kind kind = TaskRow);
    ~ActionItem();
    ActionItem(const ActionItem &) = delete;
    ActionItem &operator=(const ActionItem &) = delete;

    // Attaching a node makes this node its parent.
    void appendChild(ActionItem *child);
    void insertChild(int row, ActionItem *child);
    // Takes the first occurrence of the node out of the child list without deleting it.
    bool removeChild(ActionItem *child);
    ActionItem *takeChild(int row);
    // Empties the child list and hands the nodes over as they are (still attached to the index).
    QList<ActionItem *> takeAllChildren();

    ActionItem *child(int row) const;
    int childCount() const { return m_childItems.size(); }
    const QList<ActionItem *> &children() const { return m_childItems; }
    int columnCount() const { return m_itemData.size(); }
    QVariant data(int column) const { return m_itemData.at(column); }
    // The value as the row holds it, without a copy; an invalid variant outside the columns.
    const QVariant &value(int column) const { return m_itemData.at(column); }
    QString text(int column) const;
    // Whether the uid column holds the text, read in place.
    bool hasUID(const QString &uid) const;
    void setData(int column, const QVariant &value);
    const ActionItemValues &values() const { return m_itemData; }
    // Minutes of a stored duration: a number of minutes or a "d:h:m" text; 0 when unreadable.
    static int durationMinutes(const QString &text);

    // What a list reads of a row to place it, kept as the values change: a walk over a long list
    // reads these bits instead of the values.
    enum Trait : quint8 { HeaderRow = 1, HasNote = 2, NoteShows = 4 };
    int traits() const { return m_traits; }

    // Position in the parent's child list; 0 for a node without parent, -1 when the parent does not
    // list it.
    int row() const;
    ActionItem *parentItem() const { return m_parentItem; }

    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    bool isSection() const { return m_kind == SectionRow; }

    // Makes this node (and everything below it) report to the index; nullptr detaches.
    void setUIDIndex(ActionItemUIDIndex *index);
    // Forgets the index in the whole subtree without touching it (the owner clears it at once).
    void dropUIDIndex();

private:
    void registerSubtree(ActionItemUIDIndex *index);
    // The uid as stored when it is a text, else its text in holder.
    const QString &uidText(QString &holder) const;
    void renumberChildren() const;
    void updateTraits();

    QList<ActionItem *> m_childItems;
    ActionItemValues m_itemData;
    ActionItem *m_parentItem;
    ActionItemUIDIndex *m_index = nullptr;
    // Cached position in the parent; checked before use, refreshed for all siblings at once.
    mutable int m_rowHint = -1;
    Kind m_kind;
    quint8 m_traits = 0;
};
