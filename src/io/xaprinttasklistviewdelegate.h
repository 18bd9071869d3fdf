#pragma once

#include "xaprintitemdelegate.h"

// The printed task sheet: a ruled row per task with the first lines of its note below the title.
// Font size 0 Large, 1 Normal, 2 Small; note size 0, 1, 2 print 6, 4, 2 lines, 3 none; high
// contrast prints notes black instead of grey.
class XAPrintTasklistViewDelegate : public XAPrintItemDelegate
{
    Q_OBJECT
public:
    explicit XAPrintTasklistViewDelegate(QObject *parent = nullptr);

    void setFontSize(int fontSize) { m_fontSize = fontSize; }
    void setNoteSize(int noteSize) { m_noteSize = noteSize; }
    void setNoteBlack(bool noteBlack) { m_noteBlack = noteBlack; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize printSizeHint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    enum FontKind { TitleFont, NoteFont, LabelFont };
    QFont fontOf(FontKind kind) const;
    QRect noteRect(const Frame &f, int height) const;
    // The note as printed: its plain text wrapped in the note font into width on the painter's
    // device, at most the lines of the note size, the last one ending in an ellipsis when more of
    // the note follows. Each line is its own paragraph, so drawing does not wrap it again.
    QString printedNote(const QModelIndex &index, QPainter *painter, int width) const;

    const qreal m_unit = 3.0;
    int m_fontSize = 1;
    int m_noteSize = 1;
    bool m_noteBlack = false;
};
