#pragma once

#include "cardpart.h"

// The centred white title of a header card (project, context, inbox): fills the Text declared in
// QML under the object name "headerTitle" with the card's title and header font, without a
// binding per card.
class CardHeaderTitle : public CardPart
{
    Q_OBJECT
public:
    explicit CardHeaderTitle(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private slots:
    void showTitle();
    void showFont();
    void showRenderType();

private:
    QQuickItem *m_title = nullptr;
};
