#include "cardcontent.h"

#include "quickparts.h"

#include <QFont>
#include <QQmlComponent>

namespace {

QuickParts::PropertyWriter writeText { "text" };
QuickParts::PropertyWriter writeFont { "font" };
QuickParts::PropertyWriter writeColor { "color" };
QuickParts::PropertyWriter writeRenderType { "renderType" };
QuickParts::PropertyWriter writeMaximumLineCount { "maximumLineCount" };

// By part, in the order of CardContent::Part.
const char *const kPartNames[] = { "durationSegmentBorderTopLineRectangle", "durationSegmentBorderMidLineRectangle1",
                                   "durationHR", "progressHR", "dateSegmentBorderTopLineRectangle",
                                   "dateSegmentBorderMidLineRectangle1", "dateSegmentBorderMidLineRectangle2",
                                   "reviewDTSHR", "startDTSHR", "endDTSHR", "updateSegmentBorderTopLineRectangle",
                                   "updateSegmentBorderMidLineRectangle1", "pstartDTSHR", "pendDTSHR" };

} // namespace

CardContent::CardContent(QQuickItem *parent)
    : CardPart(parent)
{
}

void CardContent::componentComplete()
{
    CardPart::componentComplete();
    m_note = QuickParts::childNamed(this, QStringLiteral("note"));
    m_complete = true;
    if (!findCard() || !m_note) {
        qWarning("CardContent: a part of the card content is missing");
        return;
    }
    for (const char *property : { "pixelScaleFactor", "platform" })
        connectCard(property, "place()");
    connectCard("isTaskCard", "showKind()");
    connectCard("itemCompleted", "showOpacity()");
    connectCard("itemNotePreview", "showNote()");
    for (const char *property : { "layoutDisplayNotePreviewLines", "layoutPreviewFont", "layoutNotePreviewColor" })
        connectCard(property, "showNoteLook()");
    connectCard("itemDuration", "showDuration()");
    connectCard("itemProgress", "showProgress()");
    connectCard("itemReviewDTS", "showReview()");
    connectCard("itemStartDTS", "showStart()");
    connectCard("itemEndDTS", "showEnd()");
    for (const char *property : { "layoutFooterFont", "_globalFontRenderType" })
        connectCard(property, "showFooterFont()");
    showOpacity();
    showNote();
    showNoteLook();
    showKind();
}

void CardContent::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    CardPart::geometryChanged(newGeometry, oldGeometry);
    if (m_complete && newGeometry.size() != oldGeometry.size())
        place();
}

void CardContent::showKind()
{
    const bool task = cardValue("isTaskCard").toBool();
    if (m_footer && task == m_taskFooter)
        return;
    if (QQuickItem *old = m_footer) {
        old->setParentItem(nullptr);
        old->setParent(nullptr);
        old->deleteLater();
    }
    m_taskFooter = task;
    QQmlComponent *component = task ? m_taskFooterComponent : m_projectFooterComponent;
    m_footer = QuickParts::beginItem(component, this, this);
    for (int i = 0; i < PartCount; ++i)
        m_parts[i] = QuickParts::childNamed(m_footer, QLatin1String(kPartNames[i]));
    if (!m_footer)
        return;
    // Font and size before the texts: each text is then laid out once.
    showFooterFont();
    place();
    showDuration();
    showProgress();
    showReview();
    showStart();
    showEnd();
    component->completeCreate();
}

void CardContent::showOpacity()
{
    setOpacity(cardValue("itemCompleted").toBool() ? 0.7 : 1.0);
}

void CardContent::showNote()
{
    writeText(m_note, cardValue("itemNotePreview"));
}

void CardContent::showNoteLook()
{
    writeMaximumLineCount(m_note, qMax(1, cardValue("layoutDisplayNotePreviewLines").toInt()));
    writeFont(m_note, cardValue("layoutPreviewFont"));
    writeColor(m_note, cardValue("layoutNotePreviewColor"));
}

void CardContent::showDuration()
{
    const QString duration = cardValue("itemDuration").toString();
    writeText(m_parts[Duration], duration.isEmpty() ? QStringLiteral("-") : duration);
}

void CardContent::showProgress()
{
    writeText(m_parts[Progress], QString(QString::number(cardValue("itemProgress").toInt()) + QStringLiteral(" %")));
}

void CardContent::showReview()
{
    writeText(m_parts[Review], cardValue("itemReviewDTS"));
}

void CardContent::showStart()
{
    const QVariant start = cardValue("itemStartDTS");
    writeText(m_parts[Start], start);
    writeText(m_parts[HeaderStart], start);
}

void CardContent::showEnd()
{
    const QVariant end = cardValue("itemEndDTS");
    writeText(m_parts[End], end);
    writeText(m_parts[HeaderEnd], end);
}

void CardContent::showFooterFont()
{
    if (!m_footer)
        return;
    const QVariant font = cardValue("layoutFooterFont");
    const QVariant renderType = cardValue("_globalFontRenderType");
    for (Part text : { Duration, Progress, Review, Start, End, HeaderStart, HeaderEnd }) {
        if (m_parts[text]) {
            writeFont(m_parts[text], font);
            writeRenderType(m_parts[text], renderType);
        }
    }
}

void CardContent::place()
{
    if (!m_complete || !m_note)
        return;
    const qreal s = cardValue("pixelScaleFactor").toReal();
    const bool win = cardValue("platform").toString() == QLatin1String("WIN");
    const bool task = cardValue("isTaskCard").toBool();
    const qreal w = width();
    const qreal h = height();
    m_note->setPosition(QPointF(3 * s, 3 * s));
    m_note->setSize(QSizeF(w - 6 * s, h - 3 * s - (task ? 37 : 2) * s));
    QQuickItem *footer = m_footer;
    if (!footer)
        return;
    footer->setSize(QSizeF(w, h));
    // Bottom-anchored parts: set by their bottom margin.
    auto put = [&](Part part, qreal x, qreal bottomMargin, qreal width, qreal height) {
        if (QQuickItem *item = m_parts[part]) {
            item->setPosition(QPointF(x, h - bottomMargin - height));
            item->setSize(QSizeF(width, height));
        }
    };
    // Lines across the footer stop 1 short of each side but on Windows.
    const qreal inLeft = win ? 0 : 1;
    const qreal inRight = win ? 0 : 1 * s;
    const qreal dateBottom = win ? 0 : 1 * s;
    if (m_taskFooter) {
        put(TaskTopLine, inLeft, 35 * s, w - inLeft - inRight, 1 * s);
        put(TaskMidLine, w / 2, 18 * s, 1 * s, 17 * s);
        put(Duration, 2 * s, 18 * s, w / 2 - 2, 15 * s);
        put(Progress, w - (w / 2 - 2 * s), 18 * s, w / 2 - 2 * s, 15 * s);
        put(DateTopLine, inLeft, 17 * s, w - inLeft - inRight, 1 * s);
        put(DateMidLine1, w / 3, dateBottom, 1 * s, 17 * s);
        put(DateMidLine2, w - w / 3 - 1 * s, dateBottom, 1 * s, 17 * s);
        put(Review, 2 * s, 1 * s, w / 3 - 2 * s, 15 * s);
        put(Start, w / 3, 1 * s, w / 3 - 2 * s, 15 * s);
        put(End, w - (w / 3 - 2 * s), 1 * s, w / 3 - 2 * s, 15 * s);
    } else {
        put(HeaderTopLine, win ? 0 : 1 * s, 18 * s, w - (win ? 0 : 1 * s) - inRight, 1 * s);
        put(HeaderMidLine, w / 2, dateBottom, 1 * s, 17 * s);
        put(HeaderStart, 2 * s, 1 * s, w / 2 - 2 * s, 15 * s);
        put(HeaderEnd, w - (w / 2 - 2 * s), 1 * s, w / 2 - 2 * s, 15 * s);
    }
    // This one line's border follows the scale.
    if (m_parts[TaskMidLine]) {
        if (QObject *border = m_parts[TaskMidLine]->property("border").value<QObject *>())
            border->setProperty("width", 1 * s);
    }
}
