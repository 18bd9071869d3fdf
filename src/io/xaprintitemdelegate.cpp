/*
 * Holds what the printed layouts share: reading a model row into plain values, turning a rectangle
 * into positions, and drawing the parts of a card. A subclass calls rowOf and frameOf first and
 * hands their results to the draw functions, which are static and work from their arguments and a
 * shared image cache. Contexts, attachment counts and project names come from a lookups object set
 * from outside; without one they are empty or zero, and the row can still be painted.
 */
#include "xaprintitemdelegate.h"

#include "actionmodel.h"
#include "xadbhelper.h"
#include "xahelper.h"
#include "xaprintlookups.h"

#include <QPainter>
#include <QImage>

namespace {

// Finds the value in the same row under the same parent, whichever column the given index is in; a
// value that is missing comes out as an empty string.
QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

struct Columns
{
    // The initialiser in columns() fills these by position, so the two lists must keep the same
    // order.
    int name, type, uid, project, priority, completed, flagged, delegatedto, comment, review;
};

const Columns &columns()
{
    // The names are searched once, at the first call, and the column numbers kept from then on;
    // painting a row costs no search.
    static const Columns c = [] {
        const auto column = [](const char *field) { return ActionModel::getColumnForFieldName(QLatin1String(field)); };
        return Columns { column("name"),      column("type"),        column("uid"),     column("aiprojects_uid"),
                         column("priority"),  column("completed_dt"), column("flagged"), column("delegatedto"),
                         column("comment"),   column("review_dt") };
    }();
    return c;
}

const char *const kPriorityImages[] = {
    ":/ICD/icons2/AIDelegate/Print/xaPreviewPriority0.png",
    ":/ICD/icons2/AIDelegate/Print/xaPreviewPriority1.png",
    ":/ICD/icons2/AIDelegate/Print/xaPreviewPriority2.png",
    ":/ICD/icons2/AIDelegate/Print/xaPreviewPriority3.png",
};

} // namespace

XAPrintItemDelegate::XAPrintItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

const QImage &XAPrintItemDelegate::image(const char *resource)
{
    // The key is the pointer and not the text behind it, so callers must pass strings that live as
    // long as the program, such as literals. An image that fails to load is kept as a null image
    // and not tried again.
    static QHash<const char *, QImage> cache;
    auto it = cache.find(resource);
    if (it == cache.end())
        it = cache.insert(resource, QImage(QLatin1String(resource)));
    return *it;
}

QSize XAPrintItemDelegate::printSizeHint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(20, 20);
}

XAPrintItemDelegate::Row XAPrintItemDelegate::rowOf(const QModelIndex &index)
{
    const Columns &c = columns();
    Row row;
    row.name = cell(index, c.name);
    row.type = cell(index, c.type);
    row.uid = cell(index, c.uid);
    row.projectUID = cell(index, c.project);
    // Empty or non-numeric text turns into 0, so such a row gets the image for priority 0.
    row.priority = cell(index, c.priority).trimmed().toInt();
    row.completed = cell(index, c.completed).trimmed();
    row.flagged = cell(index, c.flagged).trimmed().toInt() != 0;
    row.comment = cell(index, c.comment);
    // The one rule every reader of notes follows: imported and synced HTML has no mark.
    row.richNote = XADBHelper::noteIsRichText(row.comment, index.sibling(index.row(), c.delegatedto).data(Qt::EditRole));
    row.review = cell(index, c.review);
    return row;
}

XAPrintItemDelegate::Frame XAPrintItemDelegate::frameOf(const QRect &rect, qreal u)
{
    // With u = 4 and a rectangle at left 0 and 2400 wide, L is 28, T 176, E 2408, P 1808, F 2240
    // and Wt 1600. P and F are counted back from the right edge, so the title's width Wt takes up
    // what a narrower, nested row loses.
    Frame f;
    f.u = u;
    f.x = rect.left();
    f.y = rect.top();
    f.w = rect.width();
    f.L = f.x + 7 * u;
    f.T = f.L + 37 * u;
    f.E = f.x + f.w + 2 * u;
    f.P = f.E - 150 * u;
    f.F = f.E - 42 * u;
    f.Wt = f.P - f.T - 8 * u;
    f.Y0 = f.y + 3 * u;
    f.Y1 = f.Y0 + 17 * u;
    f.Yc = f.Y0 + 8 * u;
    f.Y2 = f.Y1 + 15 * u;
    return f;
}

QFont XAPrintItemDelegate::font(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Open Sans"), pointSize, bold ? QFont::Bold : QFont::Normal, false);
    return font;
}

void XAPrintItemDelegate::startPainting(QPainter *painter)
{
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing, true);
    painter->setOpacity(1.0);
}

int XAPrintItemDelegate::optionWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The option's own width wins. Without one the row's parents are counted: a row two levels
    // down gets 2400 - 28 = 2372 with the default fallback.
    if (option.rect.width() > 0)
        return option.rect.width();
    int levels = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++levels;
    return m_fallbackWidth - 14 * levels;
}

QList<QStringList> XAPrintItemDelegate::contextsOf(const Row &row) const
{
    return m_lookups ? m_lookups->contexts(row.uid) : QList<QStringList>();
}

int XAPrintItemDelegate::attachmentsOf(const Row &row) const
{
    return m_lookups ? m_lookups->attachmentCount(row.uid) : 0;
}

QString XAPrintItemDelegate::projectOf(const Row &row) const
{
    // A line of the name: it is elided into its label, and eliding measures all it is given.
    return m_lookups ? XAHelper::shownText(m_lookups->projectName(row.projectUID)) : QString();
}

void XAPrintItemDelegate::drawSectionHeader(QPainter *painter, const Frame &f, const QString &title, int pointSize)
{
    painter->setPen(Qt::black);
    const QFont headerFont = font(pointSize, true);
    painter->setFont(headerFont);
    // The same rectangle as the box of a checklist card, so the title is centred over the area a
    // card would fill.
    const QRect place(trunc(f.L), trunc(f.Y0), trunc(f.w - 12 * f.u), trunc(36 * f.u));
    // A sub-project's name on its one line, within the row: a further line would be drawn over
    // the rows around it.
    const QString shown =
        QFontMetrics(headerFont, painter->device()).elidedText(XAHelper::shownText(title), Qt::ElideRight, place.width());
    painter->drawText(place, Qt::AlignCenter, shown);
}

void XAPrintItemDelegate::drawCheckAndPriority(QPainter *painter, const Frame &f, const Row &row)
{
    const qreal u = f.u;
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(f.L + 5 * u, f.Yc, 20 * u, 21 * u),
                        image(row.completed.isEmpty() ? ":/ICD/icons2/AIDelegate/Print/ActionCheckboxTaskOff.png"
                                                       : ":/ICD/icons2/AIDelegate/Print/ActionCheckboxTaskOn.png"));
    // The range check also guards the index into the four images; a priority outside 0 to 3 is
    // drawn without one.
    if (row.priority >= 0 && row.priority <= 3)
        painter->drawImage(QRectF(f.L + 28 * u, f.Yc + 3 * u, 8 * u, 16 * u), image(kPriorityImages[row.priority]));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::Antialiasing, false);
    startPainting(painter);
    painter->setPen(Qt::black);
}

void XAPrintItemDelegate::drawTitle(QPainter *painter, const Frame &f, const Row &row, const QFont &titleFont,
                                    bool withContexts, int attachments, qreal dy, int height)
{
    const qreal u = f.u;
    // With u = 4 the title starts 8 below Y0 when pills follow beneath it, and 44 below when it
    // has the card to itself.
    const qreal top = withContexts ? f.Y0 + 2 * u : f.Y0 + 11 * u;
    qreal reserved = 0;
    if (attachments >= 1) {
        painter->drawImage(QRect(trunc(f.Wt + f.T - 14 * u + 4), trunc(f.Y0 + 11 * u), trunc(14 * u), trunc(14 * u)),
                            image(":/ICD/icons2/AIDelegate/PreviewAttachmentIconMono14px.png"));
        reserved = 14 * u;
    }
    // With the numbers T = 176, Wt = 1600 and u = 4, an attachment leaves 1536: the text runs from
    // 184 to 1720 and the image starts at 1724. Without one the text may run to 1776, the end of
    // the title's column.
    const int width = trunc(f.Wt - reserved - 2 * u);
    painter->setFont(titleFont);
    painter->setPen(QColor(0, 18, 44));
    // Its first line, as the list's rows show it: a further one would be drawn over the row below
    // the title, and only a line's worth is laid out.
    const QString elided =
        QFontMetrics(titleFont, painter->device()).elidedText(XAHelper::shownText(row.name), Qt::ElideRight, width);
    painter->drawText(QRect(trunc(f.T + 2 * u), trunc(dy + top), width, height), Qt::AlignLeft, elided);
}

void XAPrintItemDelegate::drawContextPills(QPainter *painter, const QRect &strip, const QFont &font,
                                           const QList<QStringList> &contexts)
{
    // The clip set next must not outlast the pills, or the dates and flag drawn afterwards would
    // be cut to the strip.
    painter->save();
    painter->setClipRect(strip);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const int unit = 4;
    qreal x = strip.left() + 16;
    for (const QStringList &entry : contexts) {
        if (x >= strip.right())
            break;
        // The subject is the third value of an entry. An entry without one is passed over before x
        // moves, so it leaves no gap.
        if (entry.size() < 3 || entry.at(2).isEmpty())
            continue;
        // One pill: the RACI letter in its badge, then a line of the subject, as the list's rows show it.
        const QRect place(trunc(x), strip.top(), trunc(strip.right() - x), strip.height());
        const int width = XAHelper::drawTaskBox(painter, font, place, entry.at(1).left(1),
                                                XAHelper::shownText(entry.at(2)), false, false, unit)
                              .width();
        // The pill's drawn width decides where the next one starts, 16 further on; once x reaches
        // the strip's right edge the loop stops.
        x += width + 16;
    }
    painter->restore();
}

void XAPrintItemDelegate::drawFlag(QPainter *painter, const Frame &f, const Row &row)
{
    if (!row.flagged)
        return;
    const QImage &flag = image(":/ICD/icons2/AIDelegate/Print/PreviewFlagNewOn.png");
    // The size follows the image's own pixels times the unit: a flag of 10 by 12 would cover 40 by
    // 48 at a unit of 4.
    painter->drawImage(QRectF(f.F, f.Y0, f.u * flag.width(), f.u * flag.height()), flag);
}
