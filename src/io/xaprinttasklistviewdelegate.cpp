#include "xaprinttasklistviewdelegate.h"

#include "xadbhelper.h"
#include "xahelper.h"

#include <QPainter>

namespace {
// 0x1001: left-aligned, word-wrapped.
const int kWrapped = Qt::AlignLeft | Qt::TextWordWrap;
// One spare line below a measured note.
const QString kSpareLine = QStringLiteral("\nxxx");
// How much of a note is read for its printed lines.
const int kPrintedNoteSource = 64 * 1024;
}

XAPrintTasklistViewDelegate::XAPrintTasklistViewDelegate(QObject *parent)
    : XAPrintItemDelegate(parent)
{
}

QFont XAPrintTasklistViewDelegate::fontOf(FontKind kind) const
{
    const int base = m_fontSize == 0 ? 9 : m_fontSize == 2 ? 6 : 7;
    return font(kind == LabelFont ? base : base + 1);
}

QString XAPrintTasklistViewDelegate::noteText(const QModelIndex &index) const
{
    const Row row = rowOf(index);
    if (row.isSectionHeader())
        return QString();
    const int lines = m_noteSize == 0 ? 6 : m_noteSize == 1 ? 4 : m_noteSize == 2 ? 2 : 0;
    if (lines == 0)
        return QString();
    // A row prints a few lines: only the note's beginning is read, whatever its size.
    QString note = row.comment.left(kPrintedNoteSource).trimmed();
    if (row.richNote)
        note = XADBHelper::extractPlainTextFromHTML(note, true);
    return XAHelper::firstLinesOfText(note, lines).trimmed();
}

// The note is measured in the width it is drawn in, so a row is as high as its note.
QRect XAPrintTasklistViewDelegate::noteRect(const Frame &f, int height) const
{
    const qreal u = f.u;
    return QRect(trunc(f.T + 2 * u), trunc(f.Y2 + (m_fontSize == 0 ? 3 : 2) * u), trunc(f.w - 2 * (f.L - f.x + 31 * u)),
                 height);
}

QSize XAPrintTasklistViewDelegate::printSizeHint(QPainter *painter, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    const int width = optionWidth(option, index);
    const QString note = noteText(index);
    qreal extra = 0;
    if (!note.isEmpty() && painter) {
        QRect rect = option.rect;
        rect.setWidth(width);
        painter->setFont(fontOf(NoteFont));
        extra = painter->boundingRect(noteRect(frameOf(rect, m_unit), 2000), kWrapped, note + kSpareLine).height();
    }
    return QSize(width, trunc(42 * m_unit + extra));
}

void XAPrintTasklistViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const qreal u = m_unit;
    const int fs = m_fontSize;
    const Row row = rowOf(index);
    const Frame f = frameOf(option.rect, u);
    painter->save();
    startPainting(painter);

    // Separator above every row.
    painter->setPen(QPen(QColor(176, 180, 191), 1, Qt::SolidLine));
    painter->drawLine(QPointF(f.L, f.Y0), QPointF(f.x + f.w + 7 * u, f.Y0));
    if (row.isSectionHeader()) {
        drawSectionHeader(painter, f, row.name, fontOf(TitleFont).pointSize() + 1);
        painter->restore();
        return;
    }

    const qreal k = fs == 0 ? -1.5 : fs == 1 ? -1.1 : fs == 2 ? -0.1 : 0.0;
    const qreal dy = trunc(u * k);
    const QString note = noteText(index);
    painter->setFont(fontOf(NoteFont));
    const QRect measured = note.isEmpty() ? QRect()
                                          : painter->boundingRect(noteRect(f, 2000), kWrapped, note + kSpareLine);

    drawCheckAndPriority(painter, f, row);

    const QList<QStringList> contexts = contextsOf(row);
    drawTitle(painter, f, row, fontOf(TitleFont), !contexts.isEmpty(), attachmentsOf(row), dy,
              trunc((16 - dy) * u));
    if (!contexts.isEmpty()) {
        const qreal top = fs == 0 ? f.Y1 + 2 * u + 5 : fs == 2 ? f.Y1 + u : f.Y1 + 2 * u;
        drawContextPills(painter, QRect(trunc(f.T + u), trunc(top), trunc(f.Wt), trunc(16 * u)), font(7), contexts);
    }

    // Project and review date.
    startPainting(painter);
    painter->setPen(Qt::black);
    const QFont label = fontOf(LabelFont);
    painter->setFont(label);
    const qreal folderTop = fs == 0 ? f.Y0 + 16 : fs == 2 ? f.Y0 + 10 : f.Y0 + 3 * u;
    painter->drawImage(QRect(trunc(f.P), trunc(folderTop), trunc(14 * u), trunc(14 * u)),
                       image(":/ICD/icons2/AIDelegate/PreviewFolderMonoNew14px.png"));
    painter->drawText(QRect(trunc(f.P + 17 * u), trunc(f.Y0 + 3 * u + dy), trunc(128 * u), trunc((4 * u + 14 - dy) * u)),
                      Qt::AlignLeft,
                      QFontMetrics(label, painter->device()).elidedText(projectOf(row), Qt::ElideRight, trunc(128 * u)));
    const qreal clockTop = fs == 0 ? f.Y1 + 12 : f.Y1 + 5;
    const qreal dateTop = fs == 2 ? f.Y1 + 7 : f.Y1 + 5;
    painter->drawImage(QRectF(f.P - u, clockTop, 15 * u, 14 * u), image(":/ICD/icons2/AIDelegate/PreviewClockMono14px.png"));
    painter->drawText(QRect(trunc(f.P + 17 * u), trunc(dateTop), trunc(154 * u), trunc(u * (14 - dy))), Qt::AlignLeft,
                      XAHelper::sqlDateToLocaleString(row.review));
    drawFlag(painter, f, row);

    if (!note.isEmpty()) {
        painter->setPen(m_noteBlack ? QColor(Qt::black) : QColor(Qt::gray));
        painter->setFont(fontOf(NoteFont));
        painter->drawText(noteRect(f, trunc(u * measured.height() + 21 * u)), kWrapped, note);
    }
    painter->restore();
}
