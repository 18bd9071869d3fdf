#include "cardheadertitle.h"

#include "quickparts.h"
#include "xahelper.h"

namespace {

QuickParts::PropertyWriter writeText { "text" };
QuickParts::PropertyWriter writeFont { "font" };
QuickParts::PropertyWriter writeRenderType { "renderType" };

} // namespace

CardHeaderTitle::CardHeaderTitle(QQuickItem *parent)
    : CardPart(parent)
{
}

void CardHeaderTitle::componentComplete()
{
    CardPart::componentComplete();
    m_title = QuickParts::childNamed(this, QStringLiteral("headerTitle"));
    if (!findCard() || !m_title) {
        qWarning("CardHeaderTitle: a part of the header title is missing");
        return;
    }
    m_title->setSize(size());
    connectCard("itemTitle", "showTitle()");
    connectCard("headerFont", "showFont()");
    connectCard("headerFontSize", "showFont()");
    connectCard("_globalFontRenderType", "showRenderType()");
    showFont();
    showRenderType();
    showTitle();
}

void CardHeaderTitle::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    CardPart::geometryChanged(newGeometry, oldGeometry);
    if (m_title)
        m_title->setSize(newGeometry.size());
}

void CardHeaderTitle::showTitle()
{
    writeText(m_title, XAHelper::shownText(cardValue("itemTitle").toString()));
}

void CardHeaderTitle::showFont()
{
    writeFont(m_title, cardValue("headerFont"));
}

void CardHeaderTitle::showRenderType()
{
    writeRenderType(m_title, cardValue("_globalFontRenderType"));
}
