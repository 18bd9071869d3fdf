/*
 * Paints one row of the printed checklist and tells how tall it is. The row's values are read once
 * and the layout positions derived from the option's rectangle; then either a section title is
 * drawn and painting ends, or a boxed card is built from the base class's pieces. Row height and
 * card are scaled by the same m_unit, so a change to the proportions of one has to be matched in
 * the other.
 */
#include "xaprintchecklistviewdelegate.h"

#include "xahelper.h"

#include <QPainter>

XAPrintChecklistViewDelegate::XAPrintChecklistViewDelegate(QObject *parent)
    : XAPrintItemDelegate(parent)
{
}

QSize XAPrintChecklistViewDelegate::printSizeHint(QPainter *, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    // With a unit of 4 a row is 168 high: the card's box takes 144 of it and starts 12 below the
    // top, which leaves 12 under it.
    return QSize(optionWidth(option, index), 42 * m_unit);
}

void XAPrintChecklistViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const qreal u = m_unit;
    const Row row = rowOf(index);
    const Frame f = frameOf(option.rect, u);
    painter->save();
    startPainting(painter);
    if (row.isSectionHeader()) {
        drawSectionHeader(painter, f, row.name, 10);
        // This early way out needs its own restore, or the header's pen and font would carry over
        // into the next row.
        painter->restore();
        return;
    }

    painter->setPen(QPen(QColor(QStringLiteral("gray")), 1, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRect(trunc(f.L), trunc(f.Y0), trunc(f.w - 12 * u), trunc(36 * u)), 3, 3);
    drawCheckAndPriority(painter, f, row);

    const QList<QStringList> contexts = contextsOf(row);
    // Whether there are contexts decides where the title sits: with pills below it moves up to
    // make room for them.
    drawTitle(painter, f, row, font(9, true), !contexts.isEmpty(), attachmentsOf(row), 0, trunc(14 * u));
    if (!contexts.isEmpty())
        drawContextPills(painter, QRect(trunc(f.T + u), trunc(f.Y1 + 2 * u), trunc(f.Wt), trunc(13 * u)), font(8),
                         contexts);

    // Project and review date.
    painter->setPen(Qt::black);
    const QFont small = font(7);
    painter->setFont(small);
    const QFontMetrics metrics(small, painter->device());
    painter->drawImage(QRectF(f.P, f.Y0 + 2 * u, 14 * u, 14 * u),
                        image(":/ICD/icons2/AIDelegate/PreviewFolderMonoNew14px.png"));
    painter->drawText(QRect(trunc(f.P + 17 * u), trunc(f.Y0 + 3 * u), trunc(128 * u), trunc(14 * u)), Qt::AlignLeft,
                      metrics.elidedText(projectOf(row), Qt::ElideRight, trunc(128 * u)));
    painter->drawImage(QRectF(f.P - u, f.Y1 + u, 15 * u, 14 * u),
                        image(":/ICD/icons2/AIDelegate/PreviewClockMono14px.png"));
    painter->drawText(QRect(trunc(f.P + 17 * u), trunc(f.Y1 + 2 * u), trunc(154 * u), trunc(14 * u)), Qt::AlignLeft,
                      XAHelper::sqlDateToLocaleString(row.review));
    drawFlag(painter, f, row);
    painter->restore();
}
