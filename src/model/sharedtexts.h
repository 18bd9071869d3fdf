#pragma once

#include <QString>
#include <QVector>

#include <cstring>
#include <string>
#include <utility>

inline QString numberText(qlonglong number)
{
    // Flags, priorities and levels repeat on every row: share their texts.
    static const QVector<QString> small = [] {
        QVector<QString> texts;
        for (int i = 0; i <= 1000; ++i)
            texts.append(QString::number(i));
        return texts;
    }();
    return number >= 0 && number <= 1000 ? small.at(int(number)) : QString::number(number);
}


// One text for every row that stores the same value in a column whose values come from a small
// set (project uids, rules, owners): the load converts and keeps each such text once instead of per
// row. Keyed by the stored UTF-8 bytes; lives for one statement.
class SharedTexts
{
public:
    QString text(const char *data, int size)
    {
        if (size <= 0)
            return QStringLiteral("");
        if ((m_used + 1) * 2 > m_slots.size())
            grow();
        const uint hash = qHashBits(data, size_t(size));
        const int mask = m_slots.size() - 1;
        for (int i = int(hash) & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (slot.text.isNull()) {
                slot.hash = hash;
                slot.bytes.assign(data, size_t(size));
                slot.text = QString::fromUtf8(data, size);
                ++m_used;
                return slot.text;
            }
            if (slot.hash == hash && slot.bytes.size() == size_t(size) && std::memcmp(slot.bytes.data(), data, size_t(size)) == 0)
                return slot.text;
        }
    }

private:
    struct Slot
    {
        uint hash = 0;
        std::string bytes;
        QString text; // null while the slot is free
    };

    void grow()
    {
        QVector<Slot> old(m_slots.isEmpty() ? 64 : m_slots.size() * 2);
        old.swap(m_slots);
        const int mask = m_slots.size() - 1;
        for (Slot &slot : old) {
            if (slot.text.isNull())
                continue;
            int i = int(slot.hash) & mask;
            while (!m_slots.at(i).text.isNull())
                i = (i + 1) & mask;
            m_slots[i] = std::move(slot);
        }
    }

    QVector<Slot> m_slots;
    int m_used = 0;
};

