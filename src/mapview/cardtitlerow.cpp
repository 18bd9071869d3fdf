#include "cardtitlerow.h"

#include "controlpictures.h"
#include "quickparts.h"
#include "treerowitem.h"
#include "xahelper.h"
#include "xatheme.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

using ControlPictures::centredTop;

namespace {

QuickParts::PropertyWriter writeText { "text" };
QuickParts::PropertyWriter writeFont { "font" };
QuickParts::PropertyWriter writeRenderType { "renderType" };
QuickParts::PropertyWriter writeActive { "active" };
QuickParts::PropertyWriter writeSourceComponent { "sourceComponent" };

// Width and height of a one-line Text in that font, as the live duration label takes them.
QSizeF textSize(const QFont &font, const QString &text)
{
    static QHash<QString, QSizeF> sizes;
    const QString key = font.key() + QLatin1Char('|') + text;
    auto it = sizes.constFind(key);
    if (it != sizes.constEnd())
        return *it;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QSizeF size(line.naturalTextWidth(), line.height());
    if (sizes.size() > 4096)
        sizes.clear();
    sizes.insert(key, size);
    return size;
}

const QColor kDurationGrey(QStringLiteral("#6d7783"));

} // namespace

CardTitleRow::CardTitleRow(QQuickItem *parent)
    : CardPart(parent)
{
    setFlag(ItemHasContents, true);
    // The pointer on the row makes its controls; the controls' own hover is left alone.
    setAcceptHoverEvents(true);
    // A press on a picture, with no pointer over the row first, goes to the control it shows.
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool CardTitleRow::isMobileOS() const
{
    return m_os == QLatin1String("android") || m_os == QLatin1String("ios");
}

bool CardTitleRow::controlsLive() const
{
    return m_mobile || m_hovered || m_selected || m_editing || m_tapped;
}

void CardTitleRow::componentComplete()
{
    CardPart::componentComplete();
    XATheme *theme = TreeRowItem::themeFor(this);
    m_os = theme ? theme->platformOS() : QString();
    m_titleArea = QuickParts::childNamed(this, QStringLiteral("itemTitleArea"));
    m_preview = QuickParts::childNamed(m_titleArea, QStringLiteral("itemTitlePreview"));
    m_controls = QuickParts::childNamed(this, QStringLiteral("controlsLoader"));
    m_complete = true;
    if (!findCard() || !m_titleArea || !m_preview || !m_controls) {
        qWarning("CardTitleRow: a part of the title row is missing");
        return;
    }
    // The controls' component goes in while the loader is off, so that it loads the moment it
    // is switched on.
    writeSourceComponent(m_controls, QVariant::fromValue(m_controlsComponent));
    connect(m_controls, SIGNAL(statusChanged()), this, SLOT(controlsStatusChanged()));
    connect(m_preview, &QQuickItem::heightChanged, this, &CardTitleRow::place);
    // A card moved by a fraction of a pixel puts its controls on other pixels.
    connect(card(), &QQuickItem::xChanged, this, &QQuickItem::update);
    connect(card(), &QQuickItem::yChanged, this, &QQuickItem::update);

    for (const char *property : { "pixelScaleFactor", "itemAttachmentCount", "itemHasNote", "itemProgress",
                                  "itemDuration", "layoutExpanded", "layoutDurationFont" })
        connectCard(property, "readLayout()");
    for (const char *property : { "itemCompleted", "itemPriority" })
        connectCard(property, "readPicture()");
    for (const char *property : { "isSelected", "isEditing", "mobileDragStyle" })
        connectCard(property, "readLive()");
    connectCard("itemTitle", "readTitle()");
    connectCard("layoutFont", "readFont()");
    connectCard("_globalFontRenderType", "readRenderType()");

    readPicture();
    readRenderType();
    readFont();
    readLayout();
    readLive();
    // The controller sets the title, the font and the width one after the other: the elided
    // title follows once all are in instead of being shaped at each step.
    readTitle();
}

void CardTitleRow::readLayout()
{
    Values &v = m_values;
    const qreal scale = cardValue("pixelScaleFactor").toReal();
    const bool scaleChanged = scale != v.scale;
    v.scale = scale;
    v.attachment = cardValue("itemAttachmentCount").toInt() > 0;
    v.note = cardValue("itemHasNote").toBool();
    v.progress = cardValue("itemProgress").toInt();
    v.duration = cardValue("itemDuration").toString();
    v.expanded = cardValue("layoutExpanded").toBool();
    v.durationFont = cardValue("layoutDurationFont").value<QFont>();
    place();
    update();
    if (scaleChanged)
        emit pixelScaleChanged();
}

void CardTitleRow::readPicture()
{
    m_values.completed = cardValue("itemCompleted").toBool();
    m_values.priority = cardValue("itemPriority").toInt();
    update();
}

void CardTitleRow::readTitle()
{
    if (m_titlePending)
        return;
    m_titlePending = true;
    QMetaObject::invokeMethod(this, &CardTitleRow::showTitle, Qt::QueuedConnection);
}

void CardTitleRow::showTitle()
{
    m_titlePending = false;
    // Only what the card can show is laid out, however long the stored title.
    const QString title = XAHelper::shownText(cardValue("itemTitle").toString());
    if (title == m_shownTitle)
        return;
    m_shownTitle = title;
    writeText(m_preview, title);
    emit shownTitleChanged();
}

void CardTitleRow::readFont()
{
    writeFont(m_preview, cardValue("layoutFont"));
}

void CardTitleRow::readRenderType()
{
    writeRenderType(m_preview, cardValue("_globalFontRenderType"));
}

void CardTitleRow::readLive()
{
    m_selected = cardValue("isSelected").toBool();
    m_editing = cardValue("isEditing").toBool();
    m_mobile = cardValue("mobileDragStyle").toBool();
    // A tapped row keeps its controls until the pointer leaves it or the card is deselected.
    if (!m_selected)
        m_tapped = false;
    updateControls();
}

void CardTitleRow::updateControls()
{
    const bool live = controlsLive();
    if (live == m_lastLive || !m_controls)
        return;
    m_lastLive = live;
    writeActive(m_controls, live);
    emit controlsLiveChanged();
}

void CardTitleRow::controlsStatusChanged()
{
    const bool shown = !m_controls || m_controls->property("status").toInt() != 1;
    if (shown == m_pictureShown)
        return;
    m_pictureShown = shown;
    update();
}

void CardTitleRow::hoverEnterEvent(QHoverEvent *event)
{
    m_hovered = true;
    updateControls();
    event->ignore();
}

void CardTitleRow::hoverLeaveEvent(QHoverEvent *event)
{
    m_hovered = false;
    m_tapped = false;
    updateControls();
    event->ignore();
}

void CardTitleRow::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
    if (controlsLive() || event->button() != Qt::LeftButton || !m_controls)
        return;
    const QPointF at = event->localPos();
    const auto drawn = pieces();
    if (std::none_of(drawn.cbegin(), drawn.cend(),
                     [&](const Piece &piece) { return piece.kind != Duration && piece.rect.contains(at); }))
        return;
    // The loader makes the controls at once; the one under the press takes it, as if the
    // pointer had come first.
    m_tapped = true;
    updateControls();
    auto *controls = qvariant_cast<QQuickItem *>(m_controls->property("item"));
    QQuickItem *target = controls ? QuickParts::topmostAt(controls, mapToItem(controls, at), [](const QQuickItem *item) {
        return bool(item->acceptedMouseButtons() & Qt::LeftButton);
    }) : nullptr;
    if (target) {
        QMouseEvent press(QEvent::MouseButtonPress, mapToItem(target, at), event->windowPos(), event->screenPos(),
                          event->button(), event->buttons(), event->modifiers(), Qt::MouseEventSynthesizedByApplication);
        press.setAccepted(false);
        QCoreApplication::sendEvent(target, &press);
        if (press.isAccepted()) {
            target->grabMouse();
            event->accept();
            return;
        }
    }
    // Nothing there takes it: the card does, and the pictures stay.
    m_tapped = false;
    updateControls();
}

qreal CardTitleRow::durationWidth() const
{
    return textSize(m_values.durationFont, m_values.duration).width();
}

qreal CardTitleRow::durationHeight() const
{
    return textSize(m_values.durationFont, m_values.duration).height();
}

QVector<CardTitleRow::Piece> CardTitleRow::pieces() const
{
    const Values &v = m_values;
    const qreal s = v.scale;
    const qreal w = width();
    const qreal h = height();
    QVector<Piece> out;
    const qreal iosShift = m_os == QLatin1String("ios") ? -1 * s : 0;
    out.append({ CheckBox, QRectF(5 * s, centredTop(h, 14 * s) + iosShift, qFloor(14 * s), 14 * s), v.completed ? 1 : 0 });
    const qreal priorityX = w - 4 * s - 6 * s;
    out.append({ Priority, QRectF(priorityX, centredTop(h, 17 * s), 6 * s, 17 * s), v.priority });

    // Right to left from the priority meter, 4 apart; a cell of 14 holds the note and progress
    // buttons centred.
    qreal right = priorityX - 4 * s;
    auto centredIn = [&](qreal cellWidth, qreal pieceWidth, qreal pieceHeight) {
        const qreal left = right - cellWidth;
        right = left - 4 * s;
        const qreal top = centredTop(h, 14 * s);
        return QRectF(left + centredTop(cellWidth, pieceWidth), top + centredTop(14 * s, pieceHeight), pieceWidth,
                      pieceHeight);
    };
    if (v.attachment) {
        out.append({ PaperClip, QRectF(right - 14 * s, centredTop(h, 13 * s), 14 * s, 13 * s), 0 });
        right -= 14 * s + 4 * s;
    }
    if (!v.expanded && v.note)
        out.append({ NoteBars, centredIn(14 * s, 12 * s, 8 * s), 0 });
    if (!v.expanded && v.progress > 0)
        out.append({ ProgressBar, centredIn(14 * s, 12 * s, 5 * s), v.progress });
    if (!v.expanded && !v.duration.isEmpty()) {
        const qreal tw = durationWidth();
        const qreal x = right - tw;
        const qreal left = qFloor(x);
        Piece piece { Duration, QRectF(left, centredTop(h, durationHeight()), qCeil(right) - left, durationHeight()),
                      0, v.duration };
        piece.shift = x - left;
        out.append(piece);
    }
    return out;
}

QVariantList CardTitleRow::pieceRects(int kind) const
{
    QVariantList rects;
    if (!m_pictureShown)
        return rects;
    for (const Piece &piece : pieces())
        if (piece.kind == kind)
            rects << piece.rect;
    return rects;
}

QImage CardTitleRow::render(const Piece &piece, qreal dpr, const QPointF &offset, Layer layer,
                            const QPointF &fraction) const
{
    const qreal s = m_values.scale;
    QRectF r(QPointF(0, 0), piece.rect.size());
    // The software renderer paints a Rectangle in a box of whole units: the bar's fill and frame
    // fill its height rounded.
    const bool software = ControlPictures::softwareScene(window());
    if (piece.kind == ProgressBar && software)
        r.setSize(QSizeF(qRound(r.width()), qRound(r.height())));
    const ControlPictures::Edges edges { !software, fraction, dpr };
    QImage image = ControlPictures::canvas(r.size().expandedTo(piece.rect.size())
                                               + QSizeF(offset.x() + fraction.x(), offset.y() + fraction.y()),
                                           dpr);
    QPainter p(&image);
    p.translate(offset);
    switch (piece.kind) {
    case CheckBox:
        ControlPictures::checkBox(p, r, s, qFloor(14 * s), QSizeF(qFloor(14 * s), qFloor(14 * s)), piece.value, edges);
        break;
    case Priority:
        ControlPictures::priority(p, r, s, piece.value);
        break;
    case PaperClip:
        ControlPictures::paperClip(p, r.translated(fraction), s, !software);
        break;
    case NoteBars:
        ControlPictures::noteBars(p, r, s, software, edges);
        break;
    case ProgressBar:
        if (layer != Frame)
            ControlPictures::progressFill(p, r, piece.value, edges);
        if (layer != Fill)
            ControlPictures::progressFrame(p, r, s, edges);
        break;
    case Duration: {
        const QFont &font = m_values.durationFont;
        p.setFont(font);
        p.setPen(kDurationGrey);
        p.drawText(QPointF(piece.shift, QFontMetricsF(font).ascent()), piece.text);
        break;
    }
    }
    return image;
}

QSGNode *CardTitleRow::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    QQuickWindow *win = window();
    if (!win || !m_pictureShown || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = ControlPictures::clearedRoot(oldNode);
    const qreal dpr = win->effectiveDevicePixelRatio();
    const bool software = ControlPictures::softwareScene(win);
    const QString look = QStringLiteral("card|%1|%2|").arg(m_values.scale).arg(dpr);
    for (const Piece &piece : pieces()) {
        const ControlPictures::Placement placed = ControlPictures::placement(
            this, piece.rect, piece.kind == Duration ? ControlPictures::Drawn::Text : ControlPictures::Drawn::Shape);
        QPointF origin = placed.origin;
        const QPointF offset = placed.offset;
        QString key = look + QString::number(int(piece.kind)) + QLatin1Char('|') + QString::number(piece.rect.width())
            + QLatin1Char('x') + QString::number(piece.rect.height()) + QLatin1Char('|') + QString::number(piece.value)
            + ControlPictures::offsetKey(offset);
        // Under GL a frame's or bar's edges round to pixels from where it lies, and an image is
        // sampled where it lies: from the pixel before, under a pixel to the left or above.
        QPointF fraction;
        if (!software && (piece.kind == CheckBox || piece.kind == PaperClip || piece.kind == NoteBars
                          || piece.kind == ProgressBar)) {
            const ControlPictures::Placement edged = ControlPictures::fromPixelBefore(placed, dpr);
            origin = edged.origin;
            fraction = edged.fraction;
            key += QStringLiteral("|gl") + ControlPictures::offsetKey(fraction);
        }
        if (piece.kind == Duration)
            key += QLatin1Char('|') + m_values.durationFont.key() + QLatin1Char('|')
                + QString::number(qRound(piece.shift * 16)) + QLatin1Char('|') + piece.text;
        // The live bar's fill and frame take a card's opacity one by one, so where they overlap
        // a single picture of both would show another colour.
        if (piece.kind != ProgressBar) {
            ControlPictures::addPicture(win, root, key, origin, [&] { return render(piece, dpr, offset, Whole, fraction); });
            continue;
        }
        ControlPictures::addPicture(win, root, key + QStringLiteral("|fill"), origin,
                                    [&] { return render(piece, dpr, offset, Fill, fraction); });
        ControlPictures::addPicture(win, root, key + QStringLiteral("|frame"), origin,
                                    [&] { return render(piece, dpr, offset, Frame, fraction); });
    }
    return root;
}

void CardTitleRow::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    CardPart::geometryChanged(newGeometry, oldGeometry);
    if (m_complete && newGeometry.size() != oldGeometry.size())
        place();
    // A move too: the pictures fall on the pixels of where the row is now.
    update();
}

void CardTitleRow::place()
{
    if (!m_complete || !m_titleArea || !m_preview || !m_controls)
        return;
    const Values &v = m_values;
    const qreal s = v.scale;
    const qreal w = width();
    const qreal h = height();
    m_controls->setSize(QSizeF(w, h));

    // The title runs from 2 right of the check box to 4 left of the last indicator, 1 short of
    // the row's top and bottom.
    qreal margin = 1 * s + 6 * s + 4 * s;
    if (v.attachment)
        margin += 14 * s + 4 * s;
    if (!v.expanded && v.note)
        margin += 14 * s + 4 * s;
    if (!v.expanded && v.progress > 0)
        margin += 14 * s + 4 * s;
    if (!v.expanded && !v.duration.isEmpty())
        margin += durationWidth() + 4 * s;
    const qreal left = 5 * s + qFloor(14 * s) + 2 * s;
    const QSizeF title(w - margin - left, h - 2 * s);
    m_titleArea->setPosition(QPointF(left, 1 * s));
    m_titleArea->setSize(title);
    const qreal previewLeft = qFloor(1 + 2 * s);
    m_preview->setX(previewLeft);
    m_preview->setWidth(title.width() - previewLeft - 2 * s);
    m_preview->setY(centredTop(title.height(), m_preview->height()));
    if (m_editor)
        m_editor->setSize(title);
}

void CardTitleRow::makeTitleEditor()
{
    if (m_editor || !m_titleArea || !m_titleEditorComponent)
        return;
    QQuickItem *editor = QuickParts::beginItem(m_titleEditorComponent, this, m_titleArea);
    if (!editor)
        return;
    editor->setSize(m_titleArea->size());
    m_titleEditorComponent->completeCreate();
    m_editor = editor;
    if (m_preview)
        m_preview->setVisible(false);
    emit titleInputChanged();
}
