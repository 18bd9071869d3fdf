#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

// A part of a map card that reads the card's values itself instead of through a binding per
// value, as a map holds thousands of cards. The card is the item above it with the card's values;
// it is found when the part is complete (its loader has placed it in the card by then).
class CardPart : public QQuickItem
{
    Q_OBJECT
public:
    explicit CardPart(QQuickItem *parent = nullptr);

protected:
    // Finds the card; false when there is none.
    bool findCard();
    QQuickItem *card() const { return m_card; }
    // A value of the card by its property name (a literal).
    QVariant cardValue(const char *property) const;
    // Calls this part's slot (a SLOT-less signature, "name()") when the card's property changes.
    void connectCard(const char *property, const char *slot);

private:
    QPointer<QQuickItem> m_card;
};
