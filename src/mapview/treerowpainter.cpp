#include "treerowpainter.h"

#include "contextpillitem.h"
#include "controlpictures.h"
#include "quickparts.h"
#include "treerowparts.h"

#include "globaldefaultfont.h"
#include "xahelper.h"
#include "xatheme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QtMath>

#include <algorithm>

namespace {

const QColor kTagGrey(QStringLiteral("#6d7783"));
const QColor kPillGrey(QStringLiteral("#d0e3e3e6"));

using ControlPictures::centredTop;
using ControlPictures::drawImage;

} // namespace

TreeRowPainter::TreeRowPainter(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

QString TreeRowPainter::Piece::key() const
{
    return QString::number(int(kind)) + QLatin1Char('|') + QString::number(rect.width()) + QLatin1Char('x')
        + QString::number(rect.height()) + QLatin1Char('|') + QString::number(value) + QLatin1Char('|')
        + color.name(QColor::HexArgb) + QLatin1Char('|') + QString::number(qRound(shift * 16)) + QLatin1Char('|')
        + QString::number(qRound(cut * 16)) + QLatin1Char('|') + text;
}

void TreeRowPainter::componentComplete()
{
    QQuickItem::componentComplete();
    relayout();
}

bool TreeRowPainter::designMetrics() const
{
    // Texts not in the font's native rendering lay out by design metrics.
    return !m_row || m_row->m__globalFontRenderType != 1;
}

XATheme *TreeRowPainter::theme() const
{
    if (!m_theme)
        m_theme = TreeRowItem::themeFor(this);
    return m_theme;
}

QString TreeRowPainter::platform() const
{
    // The row's, read from the same theme when it was made.
    if (const TreeRowItem *row = m_row)
        return row->m_os;
    XATheme *t = theme();
    return t ? t->platformOS() : QString();
}

QFont TreeRowPainter::lightFont(int pixelSize) const
{
    return ControlPictures::lightFont(theme(), pixelSize);
}

qreal TreeRowPainter::textWidth(int pixelSize, const QString &text) const
{
    return ControlPictures::textWidth(theme(), pixelSize, text);
}

void TreeRowPainter::setRow(TreeRowItem *row)
{
    if (m_row == row)
        return;
    // The row calls relayout, relayoutTags, relayoutPills and repaint on the values that move
    // the tags, the pills and the title edge between them, or only change the picture, and
    // update when it moves: by a fraction of a pixel it puts its controls on other pixels.
    if (m_row && m_row->m_painter == this)
        m_row->m_painter = nullptr;
    m_row = row;
    if (row)
        row->m_painter = this;
    emit rowChanged();
    relayout();
}

void TreeRowPainter::setContextPillsRight(qreal right)
{
    if (qFuzzyCompare(m_contextPillsRight, right))
        return;
    m_contextPillsRight = right;
    repaint();
}

void TreeRowPainter::repaint()
{
    emit paintChanged();
    update();
}

void TreeRowPainter::relayout()
{
    m_scale = m_row ? m_row->m_pixelScaleFactor : 1.0;
    Values v;
    tagValues(v);
    pillValues(v);
    applyLayout(computeTagsWidth(v), computeInfoPillsWidth(v), titleMargin());
}

void TreeRowPainter::relayoutTags()
{
    Values v;
    tagValues(v);
    applyLayout(computeTagsWidth(v), m_infoPillsWidth, m_titleBottomMargin);
}

void TreeRowPainter::relayoutPills()
{
    Values v;
    pillValues(v);
    applyLayout(m_tagsWidth, computeInfoPillsWidth(v), titleMargin());
}

qreal TreeRowPainter::titleMargin() const
{
    // Either pill row hangs 1 above the title's bottom; touch screens leave 2 more.
    if (m_row && (m_row->hasInfoPills() || m_row->m_contextPillCount > 0))
        return (13 + pillAllowance() + 2) * m_scale;
    return 2 * m_scale;
}

void TreeRowPainter::applyLayout(qreal tags, qreal pills, qreal margin)
{
    if (tags != m_tagsWidth || pills != m_infoPillsWidth || margin != m_titleBottomMargin) {
        m_tagsWidth = tags;
        m_infoPillsWidth = pills;
        m_titleBottomMargin = margin;
        emit layoutChanged();
        // The task line places the title and the pills by these.
        if (TreeRowTaskLine *line = m_row ? m_row->m_taskLine.data() : nullptr)
            line->place();
    }
    update();
}

void TreeRowPainter::tagValues(Values &v) const
{
    const TreeRowItem *r = m_row;
    if (!r)
        return;
    v.attachment = r->m_itemAttachmentCount > 0;
    v.progress = r->m_itemProgress;
    v.duration = r->m_itemDuration;
    v.note = r->m_itemHasNote;
    v.aidType = r->m_itemProjectType > 0 ? r->m_itemAIDType : -1;
}

void TreeRowPainter::pillValues(Values &v) const
{
    const TreeRowItem *r = m_row;
    if (!r)
        return;
    // The lines the pill shows, as its own code cuts them: measured whole, a name of megabytes was
    // laid out in full and set the pills after it that far apart.
    v.projectPill = XAHelper::shownText(r->m_itemProjectName, 4);
    v.reviewPill = r->m_itemReviewDTS;
    // The row's own words, so the pills read as the live ones do.
    if (!r->m_itemStartDTS.isEmpty())
        v.startPill = QCoreApplication::translate("ItemViewTree", "Start ") + r->m_itemStartDTS;
    if (!r->m_itemEndDTS.isEmpty())
        v.duePill = QCoreApplication::translate("ItemViewTree", "Due ") + r->m_itemEndDTS;
    v.reviewOverdue = r->m_itemReviewDTSIsOverdue;
    v.startOverdue = r->m_itemStartDTSIsOverdue;
    v.dueOverdue = r->m_itemEndDTSIsOverdue;
}

TreeRowPainter::Values TreeRowPainter::values() const
{
    Values v;
    const TreeRowItem *r = m_row;
    if (!r)
        return v;
    v.completed = r->m_itemCompleted;
    v.priority = r->m_itemPriority;
    v.flagged = (r->m_itemIsFlagged & 1) != 0;
    tagValues(v);
    v.completedText = r->m_itemCompletedDTS;
    v.repeatText = r->m_itemRepeatReviewDTS;
    v.repeatIcon = r->m_itemRepeatReviewIcon;
    pillValues(v);
    return v;
}

qreal TreeRowPainter::durationCellWidth(const QString &duration) const
{
    const int size = int((platform() == QLatin1String("osx") ? 10 : 9) * m_scale);
    return textWidth(size, duration) + 4 * m_scale;
}

qreal TreeRowPainter::computeTagsWidth(const Values &v) const
{
    const qreal s = m_scale;
    qreal width = 0;
    int cells = 0;
    auto add = [&](qreal cell) {
        width += cell;
        ++cells;
    };
    if (v.attachment)
        add(16 * s);
    if (v.progress > 0)
        add(16 * s);
    if (!v.duration.isEmpty())
        add(durationCellWidth(v.duration));
    if (v.note)
        add(16 * s);
    if (v.aidType >= 0)
        add(18 * s);
    if (cells > 1)
        width += 2 * s * (cells - 1);
    return width;
}

int TreeRowPainter::pillAllowance() const
{
    const QString os = platform();
    return os == QLatin1String("android") || os == QLatin1String("ios") || os == QLatin1String("winrt") ? 2 : 0;
}

qreal TreeRowPainter::pillWidth(const QString &text) const
{
    const int size = int((platform() == QLatin1String("winrt") ? 10 : 9) * m_scale);
    return textWidth(size, text) + 14 * m_scale;
}

qreal TreeRowPainter::computeInfoPillsWidth(const Values &v) const
{
    qreal width = 0;
    int count = 0;
    for (const QString *text : { &v.projectPill, &v.reviewPill, &v.startPill, &v.duePill }) {
        if (text->isEmpty())
            continue;
        width += pillWidth(*text);
        ++count;
    }
    if (count > 1)
        width += 4 * m_scale * (count - 1);
    return width;
}

QVector<TreeRowPainter::Piece> TreeRowPainter::pieces() const
{
    const Values v = values();
    const qreal s = m_scale;
    const qreal w = width();
    const qreal h = height();
    QVector<Piece> out;

    // Where the live controls are, fraction and all (the pictures are placed on pixels by the
    // renderer's rule): a centre anchor puts both centres on whole pixels, edges go where they fall.
    // Check box and priority meter at the left, vertically centred.
    out.append({ CheckBox, QRectF(12 * s, centredTop(h, 22 * s), 25 * s, 22 * s), QString(), v.completed ? 1 : 0, {} });
    out.append({ Priority, QRectF(41 * s, centredTop(h, 20 * s), 6 * s, 20 * s), QString(), v.priority, {} });

    const int timeSize = int((platform() == QLatin1String("osx") ? 10 : 9) * s);
    const QFont timeFont = lightFont(timeSize);
    const qreal timeHeight = QFontMetricsF(timeFont).height();
    // A text piece starts on the whole unit left of the text and carries the fraction.
    auto textPiece = [](Kind kind, qreal x, qreal y, qreal textWidth, qreal height, const QString &text,
                        const QColor &colour) {
        const qreal left = qFloor(x);
        Piece piece { kind, QRectF(left, y, qCeil(x + textWidth) - left, height), text, 0, colour };
        piece.shift = x - left;
        return piece;
    };

    // The tag cells, a row packed against the strip's right end 40 in from the line's right edge,
    // each control centred in its cell.
    const qreal tagsTop = centredTop(h, 18 * s);
    qreal right = w - 40 * s;
    auto cell = [&](qreal cellWidth, qreal pieceWidth, qreal pieceHeight) {
        const qreal left = right - cellWidth;
        right = left - 2 * s;
        return QRectF(left + centredTop(cellWidth, pieceWidth), tagsTop + centredTop(18 * s, pieceHeight), pieceWidth,
                      pieceHeight);
    };
    if (v.aidType >= 0)
        out.append({ AidTag, cell(18 * s, 16 * s, 16 * s), QString(), v.aidType, {} });
    if (v.note)
        out.append({ NoteBars, cell(16 * s, 12 * s, 8 * s), QString(), 0, {} });
    if (!v.duration.isEmpty()) {
        const qreal tw = textWidth(timeSize, v.duration);
        const QRectF at = cell(durationCellWidth(v.duration), tw, timeHeight);
        out.append(textPiece(Duration, at.x(), at.y(), tw, qCeil(timeHeight), v.duration, {}));
    }
    if (v.progress > 0)
        out.append({ ProgressBar, cell(16 * s, 12 * s, 5 * s), QString(), v.progress, {} });
    if (v.attachment)
        out.append({ PaperClip, cell(16 * s, 14 * s, 13 * s), QString(), 0, {} });

    // Completion time at the top right; repeat rule and icon at the bottom right.
    if (v.completed && !v.completedText.isEmpty()) {
        const qreal tw = textWidth(timeSize, v.completedText);
        out.append(textPiece(CompletedLabel, w - 44 * s - tw, 1 * s, tw, qCeil(timeHeight), v.completedText, {}));
    }
    // Project and date pills under the title, 7 right of the priority meter.
    qreal left = 54 * s;
    // They hang 1 above the title's bottom, which leaves them 15 (17 on touch screens) at the bottom.
    const qreal pillTop = h - (16 + pillAllowance()) * s;
    QVarLengthArray<QPair<int, qreal>, 4> pillEnds;
    auto pill = [&](const QString &text, const QColor &colour) {
        if (text.isEmpty())
            return;
        const qreal pw = pillWidth(text);
        pillEnds.append({ int(out.size()), left + pw });
        out.append(textPiece(Pill, left, pillTop, pw, 13 * s, text, colour));
        left += pw + 4 * s;
    };
    pill(v.projectPill, kPillGrey);
    pill(v.reviewPill, v.reviewOverdue ? QColor(QStringLiteral("#30b52d30")) : kPillGrey);
    pill(v.startPill, v.startOverdue ? QColor(QStringLiteral("#306fc666")) : kPillGrey);
    pill(v.duePill, v.dueOverdue ? QColor(QStringLiteral("#30b52d30")) : kPillGrey);
    qreal pillsEnd = w;

    if (!v.repeatText.isEmpty()) {
        const qreal tw = textWidth(timeSize, v.repeatText);
        const qreal labelX = w - 4 * s - tw;
        // The label gives way to the pills under the title, the row's own and the context pills after them.
        const qreal pillsRight = qMax(left - 4 * s, m_contextPillsRight);
        const bool labelShown = pillsRight <= labelX - 20 * s;
        if (labelShown)
            out.append(textPiece(RepeatLabel, labelX, h - 3 * s - timeHeight, tw, qCeil(timeHeight), v.repeatText, {}));
        const qreal iconRight = labelShown ? labelX - 2 * s : w - 4 * s;
        if (v.repeatIcon >= 1 && v.repeatIcon <= 3) {
            out.append({ RepeatIcon, QRectF(iconRight - 16 * s, h - 1 * s - 16 * s, 16 * s, 16 * s), QString(),
                         v.repeatIcon, {} });
            pillsEnd = iconRight - 18 * s;
        }
    }
    // In a narrow line the pills share the width with the repeat icon: they are cut 2 before it
    // (or at the line's end), as the live pills are.
    for (int i = pillEnds.size() - 1; i >= 0; --i) {
        Piece &piece = out[pillEnds[i].first];
        const qreal start = piece.rect.x() + piece.shift;
        if (start >= pillsEnd) {
            out.remove(pillEnds[i].first);
        } else if (pillEnds[i].second > pillsEnd) {
            piece.cut = pillsEnd - start;
            piece.rect.setRight(qCeil(pillsEnd));
        }
    }

    // The flag, centred at the top of the 44 wide area at the top right.
    out.append({ Flag, QRectF(w - 44 * s + centredTop(44 * s, 18 * s), 0, 18 * s, 30 * s), QString(), v.flagged ? 1 : 0, {} });
    return out;
}

QRectF TreeRowPainter::pieceRect(int kind) const
{
    for (const Piece &piece : pieces())
        if (piece.kind == kind)
            return piece.rect;
    return QRectF();
}

QVariantList TreeRowPainter::pieceRects(int kind) const
{
    QVariantList rects;
    for (const Piece &piece : pieces())
        if (piece.kind == kind)
            rects << piece.rect;
    std::sort(rects.begin(), rects.end(),
              [](const QVariant &a, const QVariant &b) { return a.toRectF().x() < b.toRectF().x(); });
    return rects;
}

QImage TreeRowPainter::render(const Piece &piece, qreal dpr, const QPointF &offset, Layer layer,
                              const QPointF &fraction) const
{
    const qreal s = m_scale;
    const QSizeF size = piece.rect.size();
    const bool software = ControlPictures::softwareScene(window());
    // The software renderer paints a Rectangle in a box of whole units: the bar's fill and frame
    // fill its size rounded.
    const QSizeF bar = software ? QSizeF(qRound(size.width()), qRound(size.height())) : size;
    const ControlPictures::Edges edges { !software, fraction, dpr };
    QSizeF box = piece.kind == ProgressBar ? bar.expandedTo(size) : size;
    // A pill's box rounds to whole pixels apart from its place: one more pixel may be needed.
    if (piece.kind == Pill)
        box += QSizeF(1, 1);
    QImage image = ControlPictures::canvas(box + QSizeF(offset.x() + fraction.x(), offset.y() + fraction.y()), dpr);
    QPainter p(&image);
    p.translate(offset);
    const QRectF r(QPointF(0, 0), size);
    const QString hidpi = ControlPictures::hidpi(s);
    switch (piece.kind) {
    case CheckBox:
        ControlPictures::checkBox(p, r, s, qFloor(22 * s), QSizeF(qFloor(25 * s), qFloor(22 * s)), piece.value,
                                  edges);
        break;
    case Priority:
        ControlPictures::priority(p, r, s, piece.value);
        break;
    case Flag: {
        const QColor colour(piece.value ? QStringLiteral("#B32F34") : QStringLiteral("#C7C7CC"));
        const qreal fw = r.width(), fh = r.height();
        const qreal n = qFloor(fw / 2);
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(0, fh);
        path.lineTo(n, fh - n);
        path.lineTo(fw, fh);
        path.lineTo(fw, 0);
        path.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, colour);
        p.strokePath(path, QPen(colour, 1));
        break;
    }
    case PaperClip:
        ControlPictures::paperClip(p, r.translated(fraction), s, !software);
        break;
    case ProgressBar:
        if (layer != Frame)
            ControlPictures::progressFill(p, QRectF(QPointF(0, 0), bar), piece.value, edges);
        if (layer != Fill)
            ControlPictures::progressFrame(p, QRectF(QPointF(0, 0), bar), s, edges);
        break;
    case NoteBars:
        ControlPictures::noteBars(p, r, s, software, edges);
        break;
    case AidTag: {
        // A round Rectangle with the letter centred in it as a Text filling it lays it out.
        ControlPictures::drawRectangle(p, size, size.height(), Qt::white, 1, kTagGrey);
        const QString letter = QCoreApplication::translate("ItemViewTree", piece.value == 1 ? "I" : piece.value == 2 ? "D" : "A");
        const ContextPillItem::Label shaped = ContextPillItem::shape(
            theme(), int((platform() == QLatin1String("windows") ? 14 : 11) * s), designMetrics(), letter, size.width(),
            Qt::AlignHCenter);
        p.setPen(kTagGrey);
        for (const QGlyphRun &run : shaped.runs)
            p.drawGlyphRun(QPointF(0, (size.height() - shaped.height) / 2), run);
        break;
    }
    case Duration:
    case CompletedLabel:
    case RepeatLabel: {
        const int size = int((platform() == QLatin1String("osx") ? 10 : 9) * s);
        p.setPen(piece.kind == CompletedLabel ? QColor(QStringLiteral("#00aa3d")) : kTagGrey);
        // Laid out as the live text lays itself out: a right-aligned line may start off its
        // measured left edge.
        QTextLayout layout(piece.text, lightFont(size));
        layout.setTextOption(QTextOption(piece.kind == Duration ? Qt::AlignLeft : Qt::AlignRight));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(textWidth(size, piece.text));
        layout.endLayout();
        layout.draw(&p, QPointF(piece.shift, 0));
        break;
    }
    case RepeatIcon: {
        static const char *const names[] = { "PreviewRepeatInstanceButtonBlue16px", "PreviewRepeatTButtonBlue16px",
                                             "PreviewRepeatButtonBlue16px" };
        drawImage(p, r.translated(fraction), QStringLiteral(":/ICD/icons2/AIDelegate/") + QLatin1String(names[piece.value - 1]) + hidpi
                          + QStringLiteral(".png"));
        break;
    }
    case Pill: {
        // Drawn by the pill's own code, as the live pill draws itself, and cut to its box as the
        // live pill is: the software renderer rounds the box's place and size to whole pixels.
        const ContextPillItem::Look look = ContextPillItem::restingLook(theme(), s, piece.text, piece.color);
        const QPointF at = offset + QPointF(piece.shift, 0);
        QRect box(qRound(at.x() * dpr), qRound(at.y() * dpr), qRound(look.size.width() * dpr),
                  qRound(look.size.height() * dpr));
        if (piece.cut > 0)
            box.setRight(qMin(box.right(), qRound((at.x() + piece.cut) * dpr) - 1));
        p.resetTransform();
        p.setClipRect(QRectF(QPointF(box.topLeft()) / dpr, QSizeF(box.size()) / dpr));
        p.translate(at);
        ContextPillItem::paint(p, look);
        break;
    }
    }
    return image;
}

ControlPictures::Drawn TreeRowPainter::drawn(Kind kind)
{
    switch (kind) {
    case Duration:
    case CompletedLabel:
    case RepeatLabel:
    case Pill:
        return ControlPictures::Drawn::Text;
    case Flag:
        return ControlPictures::Drawn::Pixmap;

    default:
        return ControlPictures::Drawn::Shape;
    }
}

QSGNode *TreeRowPainter::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    QQuickWindow *win = window();
    if (!win || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = ControlPictures::clearedRoot(oldNode);
    const qreal dpr = win->effectiveDevicePixelRatio();
    const QString look = QLatin1Char('@') + QString::number(dpr) + QLatin1Char('|') + platform();
    const bool software = ControlPictures::softwareScene(win);
    for (const Piece &piece : pieces()) {
        if (piece.kind == Pill && !software) {
            addGlPill(root, piece, look);
            continue;
        }
        const ControlPictures::Placement placed = ControlPictures::placement(this, piece.rect, drawn(piece.kind));
        QString key = piece.key() + look + ControlPictures::offsetKey(placed.offset);
        // Under GL a bar's edges round to pixels from where it lies, and an image is sampled
        // where it lies.
        const bool edged = !software
            && (piece.kind == ProgressBar || piece.kind == NoteBars || piece.kind == CheckBox || piece.kind == PaperClip
                || piece.kind == RepeatIcon);
        QPointF fraction, origin = placed.origin;
        if (edged) {
            const ControlPictures::Placement fromBefore = ControlPictures::fromPixelBefore(placed, dpr);
            origin = fromBefore.origin;
            fraction = fromBefore.fraction;
            key += QStringLiteral("|gl") + ControlPictures::offsetKey(fraction);
        }
        // The live bar's fill and frame take a completed row's opacity one by one, so where they
        // overlap a single picture of both would show another colour.
        if (piece.kind != ProgressBar) {
            ControlPictures::addPicture(win, root, key, origin,
                                        [&] { return render(piece, dpr, placed.offset, Whole, fraction); });
            continue;
        }
        ControlPictures::addPicture(win, root, key + QStringLiteral("|fill"), origin,
                                    [&] { return render(piece, dpr, placed.offset, Fill, fraction); });
        ControlPictures::addPicture(win, root, key + QStringLiteral("|frame"), origin,
                                    [&] { return render(piece, dpr, placed.offset, Frame, fraction); });
    }
    return root;
}

void TreeRowPainter::addGlPill(QSGNode *root, const Piece &piece, const QString &look) const
{
    // Under GL the live pill is a picture of its own on whole pixels, cut to its box with each edge
    // rounded to the nearest pixel: this is that picture, cut the same.
    QQuickWindow *win = window();
    const qreal dpr = win->effectiveDevicePixelRatio();
    const ContextPillItem::Look pill = ContextPillItem::restingLook(theme(), m_scale, piece.text, piece.color);
    QRectF box(piece.rect.topLeft() + QPointF(piece.shift, 0), pill.size);
    if (piece.cut > 0)
        box.setWidth(qMin(box.width(), piece.cut));
    const QPointF origin = ControlPictures::placement(this, box).origin;
    const QPoint originPixel = (mapToScene(origin) * dpr).toPoint();
    const QRect kept = ControlPictures::glClip(this, box).translated(-originPixel);
    const QString key = piece.key() + look + QStringLiteral("|gl|%1,%2,%3,%4")
                                                 .arg(kept.x()).arg(kept.y()).arg(kept.width()).arg(kept.height());
    ControlPictures::addPicture(win, root, key, origin, [&] {
        QImage image = ControlPictures::canvas(pill.size, dpr);
        QPainter p(&image);
        ContextPillItem::paint(p, pill);
        p.resetTransform();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        const QRegion cut = QRegion(image.rect()).subtracted(kept);
        for (const QRect &r : cut)
            p.fillRect(r, Qt::transparent);
        return image;
    });
}

void TreeRowPainter::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // A move too: the pictures fall on the pixels of where the line is now.
    update();
}

namespace {

using QuickParts::PropertyWriter;
using QuickParts::childNamed;

PropertyWriter writeText { "text" };
PropertyWriter writeFont { "font" };
PropertyWriter writeRenderType { "renderType" };
PropertyWriter writeSpacing { "spacing" };
PropertyWriter writeActive { "active" };
PropertyWriter writeSourceComponent { "sourceComponent" };
PropertyWriter writeSource { "source" };
PropertyWriter writeEnabled { "enabled" };
PropertyWriter writeEditorText { "text" };
PropertyWriter writeEditorDefaultText { "defaultText" };

// The row a part of it belongs to: its loader has placed it in the row by now.
TreeRowItem *rowAbove(const QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (auto *row = qobject_cast<TreeRowItem *>(p))
            return row;
    return nullptr;
}

using ControlPictures::centredTop;

} // namespace

TreeRowTaskLine::TreeRowTaskLine(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void TreeRowTaskLine::componentComplete()
{
    QQuickItem::componentComplete();
    m_row = rowAbove(this);
    m_background = childNamed(this, QStringLiteral("displayAsTaskBackground"));
    m_painter = qobject_cast<TreeRowPainter *>(childNamed(m_background, QStringLiteral("taskLinePainter")));
    m_pills = childNamed(m_background, QStringLiteral("contextPillRect"));
    m_titleArea = childNamed(m_background, QStringLiteral("itemTitleArea"));
    m_preview = childNamed(m_titleArea, QStringLiteral("itemTitlePreview"));
    m_controls = childNamed(m_background, QStringLiteral("controlsLoader"));
    m_complete = true;
    TreeRowItem *row = m_row;
    if (!row || !m_background || !m_painter || !m_pills || !m_titleArea || !m_preview || !m_controls) {
        qWarning("TreeRowTaskLine: a part of the task line is missing");
        return;
    }
    m_painter->setRow(row);
    // The controls' component goes in while the loader is off, so that it loads the moment it
    // is switched on, by the row or by a caller.
    writeSourceComponent(m_controls, QVariant::fromValue(m_controlsComponent));
    {
        // Found once: each task line has a loader of its own.
        static ItemSignal statusChanged { "statusChanged()" };
        static const int slot = staticMetaObject.indexOfSlot("updatePainterShown()");
        QMetaObject::connect(m_controls, statusChanged.of(m_controls).methodIndex(), this, slot);
    }
    writeRenderType(m_preview, row->m__globalFontRenderType);

    // The row calls place, rescale, showTitleArea, showTitle, showFont, showRenderType,
    // updateControls and updateContent on its values' signals, the painter place on a new layout.
    row->m_taskLine = this;
    connect(m_preview, &QQuickItem::heightChanged, this, &TreeRowTaskLine::placePreview);
    connect(m_pills, &QQuickItem::implicitWidthChanged, this, &TreeRowTaskLine::placePillsEnd);

    m_titleArea->setVisible(!row->isRecentlyCompleted());
    showFont();
    showTitle();
    place();
    updateContent();
    if (row->controlsLive())
        updateControls();
}

void TreeRowTaskLine::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (m_complete && newGeometry.size() != oldGeometry.size())
        place();
}

void TreeRowTaskLine::place()
{
    TreeRowItem *row = m_row;
    if (!row || row->m_holdPlacing || !m_background || !m_painter || !m_pills || !m_titleArea || !m_preview || !m_controls)
        return;
    const qreal s = row->m_pixelScaleFactor;
    // The controller's values come one by one, and most of them move one part or none: each part
    // is placed when what it goes by has changed.
    Placed &placed = m_placed;
    // The line ends where the expand indicator starts, and above the note preview.
    const QSizeF line(width() - (row->m_isFlatModel ? 0 : row->indicatorWidth()),
                      height() - (row->m_layoutExpanded ? row->height() - row->m_titleHeight : 0));
    if (line != placed.line) {
        placed.line = line;
        m_background->setSize(line);
        m_painter->setSize(line);
        m_controls->setSize(line);
    }

    // The title runs from 4 right of the priority meter to the tags; pill rows under it lift its
    // bottom edge.
    const QRectF title(51 * s, 1 * s, line.width() - 51 * s - (40 * s + m_painter->tagsWidth()),
                       line.height() - 1 * s - m_painter->titleBottomMargin());
    if (title != placed.title) {
        placed.title = title;
        m_titleArea->setPosition(title.topLeft());
        m_titleArea->setSize(title.size());
        const qreal previewLeft = qFloor(1 + 2 * s);
        m_preview->setX(previewLeft);
        m_preview->setWidth(title.width() - previewLeft - 2 * s);
        placePreview();
        if (m_editor)
            m_editor->setSize(title.size());
    }

    // The controller's context pills: 4 right of the project and date pills, which start 54 in;
    // 72 short of the right end; 1 over the title's bottom edge. Hidden ones are placed when
    // they show.
    const bool pillsShown = row->m_contextPillCount > 0;
    bool pillsMoved = false;
    if (pillsShown != placed.pillsShown) {
        placed.pillsShown = pillsShown;
        m_pills->setVisible(pillsShown);
        pillsMoved = true;
    }
    if (pillsShown) {
        const qreal pillsX = (54 + 4) * s + m_painter->infoPillsWidth();
        const QRectF pills(pillsX, title.bottom() - 1 * s, line.width() - 72 * s - pillsX, 13 * s);
        if (pills != placed.pills) {
            placed.pills = pills;
            m_pills->setPosition(pills.topLeft());
            m_pills->setSize(pills.size());
            pillsMoved = true;
        }
        if (s != placed.pillsScale) {
            placed.pillsScale = s;
            writeSpacing(m_pills, 4 * s);
        }
    }
    if (pillsMoved)
        placePillsEnd();

    if (m_content) {
        const qreal top = row->m_titleHeight + 1 * s;
        const QRectF content(0, top, width(), height() - top);
        if (m_content != placed.content || content != placed.contentRect) {
            placed.content = m_content;
            placed.contentRect = content;
            m_content->setPosition(content.topLeft());
            m_content->setSize(content.size());
        }
    }
}

void TreeRowTaskLine::placePreview()
{
    if (m_preview && m_titleArea)
        m_preview->setY(centredTop(m_titleArea->height(), m_preview->height()));
}

void TreeRowTaskLine::placePillsEnd()
{
    // Asked of the row, not of the pills: in a hidden map they read as not visible.
    if (m_painter && m_pills)
        m_painter->setContextPillsRight(m_row && m_row->m_contextPillCount > 0 ? m_pills->x() + m_pills->implicitWidth() : -1);
}

void TreeRowTaskLine::rescale()
{
    place();
    emit pixelScaleChanged();
}

void TreeRowTaskLine::showTitleArea()
{
    if (m_row && m_titleArea)
        m_titleArea->setVisible(!m_row->isRecentlyCompleted());
}

void TreeRowTaskLine::showRenderType()
{
    if (m_row && m_preview)
        writeRenderType(m_preview, m_row->m__globalFontRenderType);
}

void TreeRowTaskLine::showTitle()
{
    if (m_row && m_preview)
        writeText(m_preview, m_row->shownTitle());
}

void TreeRowTaskLine::showTitleInEditor()
{
    QQuickItem *editor = m_editor;
    if (!editor || !m_row)
        return;
    const QString title = m_row->m_itemTitle;
    writeEditorText(editor, title);
    writeEditorDefaultText(editor, title);
}

void TreeRowTaskLine::showFont()
{
    if (m_row && m_preview)
        writeFont(m_preview, m_row->m_layoutFont);
}

void TreeRowTaskLine::updatePainterShown()
{
    if (m_painter && m_controls)
        m_painter->setVisible(m_controls->property("status").toInt() != 1);
}

void TreeRowTaskLine::updateControls()
{
    if (m_row && m_controls)
        writeActive(m_controls, m_row->controlsLive());
}

QQuickItem *TreeRowTaskLine::make(QQmlComponent *component, QQuickItem *parent)
{
    return QuickParts::beginItem(component, this, parent);
}

void TreeRowTaskLine::updateContent()
{
    const bool shown = m_row && m_row->m_layoutExpanded;
    if (!shown) {
        if (QQuickItem *content = m_content) {
            content->setParentItem(nullptr);
            content->setParent(nullptr);
            content->deleteLater();
            m_content = nullptr;
            m_placed.content = nullptr;
        }
        return;
    }
    if (m_content || !m_contentComponent)
        return;
    m_content = make(m_contentComponent, this);
    if (m_content) {
        place();
        m_contentComponent->completeCreate();
    }
}

void TreeRowTaskLine::makeTitleEditor()
{
    if (m_editor || !m_titleArea || !m_titleEditorComponent)
        return;
    QQuickItem *editor = make(m_titleEditorComponent, m_titleArea);
    if (!editor)
        return;
    editor->setSize(m_titleArea->size());
    m_titleEditorComponent->completeCreate();
    m_editor = editor;
    // Only a row with an editor follows later titles into it.
    if (m_row)
        connect(m_row, &TreeRowItem::itemTitleChanged, this, &TreeRowTaskLine::showTitleInEditor);
    if (m_preview)
        m_preview->setVisible(false);
    emit titleInputChanged();
}

TreeRowHeader::TreeRowHeader(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void TreeRowHeader::componentComplete()
{
    QQuickItem::componentComplete();
    m_row = rowAbove(this);
    m_frame = childNamed(this, QStringLiteral("recentlyCompletedSectionFrame"));
    m_frameBackground = childNamed(m_frame, QStringLiteral("recentlyCompletedSectionBackground"));
    m_frameArea = childNamed(m_frame, QStringLiteral("recentlyCompletedMouseArea"));
    m_icon = childNamed(this, QStringLiteral("itemProjectIcon"));
    m_badge = childNamed(m_icon, QStringLiteral("itemRunstatusImage"));
    m_label = childNamed(this, QStringLiteral("itemProjectLabel"));
    m_complete = true;
    TreeRowItem *row = m_row;
    if (!row || !m_frame || !m_frameBackground || !m_frameArea || !m_icon || !m_badge || !m_label) {
        qWarning("TreeRowHeader: a part of the header line is missing");
        return;
    }
    writeRenderType(m_label, row->m__globalFontRenderType);
    connect(row, &TreeRowItem::pixelScaleFactorChanged, this, &TreeRowHeader::place);
    connect(row, &TreeRowItem::kindChanged, this, &TreeRowHeader::showKind);
    connect(row, &TreeRowItem::itemIconPathSelectedChanged, this, &TreeRowHeader::showIcon);
    connect(row, &TreeRowItem::itemRunstatusChanged, this, &TreeRowHeader::showBadge);
    connect(row, &TreeRowItem::hidpiChanged, this, &TreeRowHeader::showBadge);
    connect(row, &TreeRowItem::itemTitleChanged, this, &TreeRowHeader::showTitle);
    connect(row, &TreeRowItem::buttonFontSizeChanged, this, &TreeRowHeader::showFont);
    connect(row, &TreeRowItem::_globalFontRenderTypeChanged, this,
            [this] { writeRenderType(m_label, m_row->m__globalFontRenderType); });
    // The frame of the recently completed label is as large as the label's text.
    connect(m_label, &QQuickItem::implicitWidthChanged, this, &TreeRowHeader::place);
    connect(m_label, &QQuickItem::implicitHeightChanged, this, &TreeRowHeader::place);
    showIcon();
    showBadge();
    showTitle();
    showFont();
    showKind();
}

void TreeRowHeader::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (m_complete && newGeometry.size() != oldGeometry.size())
        place();
}

void TreeRowHeader::showKind()
{
    if (!m_row || !m_frame)
        return;
    const bool recent = m_row->isRecentlyCompleted();
    m_frame->setVisible(recent);
    writeEnabled(m_frameArea, recent);
    m_icon->setVisible(!recent);
    place();
}

void TreeRowHeader::place()
{
    TreeRowItem *row = m_row;
    if (!row || !m_frame || !m_frameBackground || !m_frameArea || !m_icon || !m_badge || !m_label)
        return;
    const qreal s = row->m_pixelScaleFactor;
    const qreal h = height();
    const QSizeF frame(m_label->implicitWidth() + 24 * s, m_label->implicitHeight() + 12 * s);
    m_frame->setPosition(QPointF(0, centredTop(h, frame.height())));
    m_frame->setSize(frame);
    m_frameBackground->setSize(frame);
    m_frameArea->setSize(frame);

    m_icon->setSize(QSizeF(24 * s, 24 * s));
    m_icon->setPosition(QPointF(12 * s, centredTop(h, 24 * s)));
    m_badge->setSize(QSizeF(10 * s, 10 * s));
    m_badge->setPosition(QPointF(24 * s - 10 * s, 0));

    // The title starts 12 right of the icon, or of the left edge where the icon is hidden.
    // Asked of the row, not of the icon: an icon in a hidden map reads as not visible.
    const qreal left = (row->isRecentlyCompleted() ? 0 : 12 * s + 24 * s) + 12 * s;
    m_label->setPosition(QPointF(left, 0));
    m_label->setSize(QSizeF(width() - left, h));
}

void TreeRowHeader::showIcon()
{
    if (!m_row || !m_icon)
        return;
    const QUrl path(m_row->m_itemIconPathSelected);
    QQmlContext *context = qmlContext(this);
    writeSource(m_icon, context ? context->resolvedUrl(path) : path);
}

void TreeRowHeader::showBadge()
{
    if (!m_row || !m_badge)
        return;
    static const char *const names[] = { "RunStatusPause10px", "RunStatusStop10px", "RunStatusCompleted10px" };
    const int status = m_row->m_itemRunstatus;
    m_badge->setVisible(status > 0);
    QUrl source;
    if (status >= 1 && status <= 3)
        source = QUrl(QStringLiteral("qrc:/IC2/icons2/") + QLatin1String(names[status - 1]) + m_row->m_hidpi
                      + QStringLiteral(".png"));
    writeSource(m_badge, source);
}

void TreeRowHeader::showTitle()
{
    if (m_row && m_label)
        writeText(m_label, XAHelper::shownText(m_row->m_itemTitle));
}

void TreeRowHeader::showFont()
{
    if (!m_row || !m_label)
        return;
    XATheme *theme = TreeRowItem::themeFor(this);
    QFont font;
    if (theme) {
        font = theme->lightFont(m_row->m_buttonFontSize);
    } else {
        font.setPixelSize(m_row->m_buttonFontSize);
    }
    writeFont(m_label, font);
}
