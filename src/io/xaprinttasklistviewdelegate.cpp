#include "xaprinttasklistviewdelegate.h"

#include "xadbhelper.h"
#include "xahelper.h"

#include <QPainter>
#include <QTextLayout>

namespace {
// Left-aligned, word-wrapped; a word longer than a line (a web address) breaks inside it
// rather than run off the page.
const int kWrapped = Qt::AlignLeft | Qt::TextWordWrap | Qt::TextWrapAnywhere;
// One spare line below a measured note.
const QString kSpareLine = QStringLiteral("\nxxx");
// How much of a note is read for its printed lines.
const int kPrintedNoteSource = 64 * 1024;
// How much of one paragraph is laid out for a printed line: far more than a line of the page holds.
const int kCharsPerPrintedLine = 1024;

// The lines of text wrapped as drawText wraps, at most maxLines of them; cut tells whether text was
// left over.
QStringList wrappedLines(const QString &text, const QFont &font, QPaintDevice *device, int width, int maxLines,
                         bool *cut)
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int from = 0;
    while (lines.size() < maxLines && from <= text.size()) {
        int end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        // A paragraph cannot fill more than the lines left: the rest of it is not laid out.
        const int room = (maxLines - lines.size()) * kCharsPerPrintedLine;
        const QString paragraph = text.mid(from, qMin(end - from, room));
        if (end - from > room)
            *cut = true;
        from = end + 1;
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (lines.size() == maxLines) {
                *cut = true;
                break;
            }
            line.setLineWidth(width);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            while (!shown.isEmpty() && shown.back().isSpace())
                shown.chop(1);
            lines << shown;
        }
        layout.endLayout();
    }
    if (from <= text.size())
        *cut = true;
    return lines;
}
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

QString XAPrintTasklistViewDelegate::printedNote(const QModelIndex &index, QPainter *painter, int width) const
{
    const int maxLines = m_noteSize == 0 ? 6 : m_noteSize == 1 ? 4 : m_noteSize == 2 ? 2 : 0;
    if (maxLines == 0 || !painter)
        return QString();
    const Row row = rowOf(index);
    if (row.isSectionHeader())
        return QString();
    // A row prints a few lines: only the note's beginning is read, whatever its size.
    bool cut = row.comment.size() > kPrintedNoteSource;
    QString note = row.comment.left(kPrintedNoteSource).trimmed();
    if (row.richNote)
        note = XADBHelper::extractPlainTextFromHTML(note, true).trimmed();
    if (note.isEmpty())
        return QString();
    // Laid out as it is drawn: a long line or a rich note's one paragraph wraps over many lines,
    // and a row as high as all of them would run off its page.
    const QFont noteFont = fontOf(NoteFont);
    QStringList lines = wrappedLines(note, noteFont, painter->device(), width, maxLines, &cut);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (cut && !lines.isEmpty()) {
        // The mark of a cut, within the line's width.
        lines.last() = QFontMetrics(noteFont, painter->device())
                           .elidedText(lines.last() + QChar(0x2026), Qt::ElideRight, width);
    }
    return lines.join(QLatin1Char('\n'));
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
    QRect rect = option.rect;
    rect.setWidth(width);
    const QRect place = noteRect(frameOf(rect, m_unit), 2000);
    const QString note = printedNote(index, painter, place.width());
    qreal extra = 0;
    if (!note.isEmpty()) {
        painter->setFont(fontOf(NoteFont));
        extra = painter->boundingRect(place, kWrapped, note + kSpareLine).height();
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
    const QString note = printedNote(index, painter, noteRect(f, 2000).width());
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
