#pragma once

#include "treerowitem.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVector>

class XATheme;

// What a task row of the tree list shows without the pointer on it: check box, priority meter,
// flag, the tag cells, the completion and repeat labels and the project and date pills, drawn as a
// few shared images instead of some seventy items per row. The row swaps in its live controls
// while the pointer is on it or it is selected; this draws them exactly where those sit. It
// fills the row's task line and reads the row's values itself.
class TreeRowPainter : public QQuickItem
{
    Q_OBJECT
    // The row whose values this draws.
    Q_PROPERTY(TreeRowItem *row READ row WRITE setRow NOTIFY rowChanged)
    // Right end of the context pills' content in task line coordinates; below 0 when none show.
    Q_PROPERTY(qreal contextPillsRight READ contextPillsRight WRITE setContextPillsRight NOTIFY paintChanged)
    // What the row's other items are placed by.
    Q_PROPERTY(qreal tagsWidth READ tagsWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal infoPillsWidth READ infoPillsWidth NOTIFY layoutChanged)
    // Room the title leaves under itself for the pill rows.
    Q_PROPERTY(qreal titleBottomMargin READ titleBottomMargin NOTIFY layoutChanged)
public:
    enum Kind { CheckBox, Priority, Flag, PaperClip, ProgressBar, Duration, NoteBars, AidTag, CompletedLabel,
                RepeatLabel, RepeatIcon, Pill };
    Q_ENUM(Kind)

    // One drawn piece: where it goes and what it shows. Pieces with the same key look the same.
    struct Piece
    {
        Kind kind;
        QRectF rect;
        QString text;
        int value = 0;
        QColor color;
        // Where within the piece's first pixel a text starts, as the live text would.
        qreal shift = 0;
        QString key() const;
    };

    explicit TreeRowPainter(QQuickItem *parent = nullptr);

    TreeRowItem *row() const { return m_row; }
    void setRow(TreeRowItem *row);
    qreal contextPillsRight() const { return m_contextPillsRight; }
    void setContextPillsRight(qreal right);

    qreal tagsWidth() const { return m_tagsWidth; }
    qreal infoPillsWidth() const { return m_infoPillsWidth; }
    qreal titleBottomMargin() const { return m_titleBottomMargin; }

    // The pieces for the current values in a task line of this size, bottom to top.
    QVector<Piece> pieces() const;
    // Where one kind of piece is drawn (the first of it); an empty rectangle when none is.
    Q_INVOKABLE QRectF pieceRect(int kind) const;
    // Every piece of a kind, left to right.
    Q_INVOKABLE QVariantList pieceRects(int kind) const;
    // The piece as an image at a device pixel ratio.
    QImage render(const Piece &piece, qreal dpr) const;

signals:
    void rowChanged();
    void paintChanged();
    void layoutChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;

private:
    void relayout();
    void repaint();
    qreal computeTagsWidth() const;
    qreal computeInfoPillsWidth() const;
    XATheme *theme() const;
    QString platform() const;
    QFont lightFont(int pixelSize) const;
    qreal textWidth(const QFont &font, const QString &text) const;
    // The row's values as this draws them.
    struct Values
    {
        bool completed = false;
        int priority = 0;
        bool flagged = false;
        bool attachment = false;
        int progress = 0;
        QString duration;
        bool note = false;
        int aidType = -1;
        QString completedText;
        QString repeatText;
        int repeatIcon = 0;
        QString projectPill;
        QString reviewPill;
        QString startPill;
        QString duePill;
        bool reviewOverdue = false;
        bool startOverdue = false;
        bool dueOverdue = false;
    };
    Values values() const;
    qreal durationCellWidth(const QString &duration) const;
    qreal pillWidth(const QString &text) const;
    int pillAllowance() const;

    mutable QPointer<XATheme> m_theme;
    QPointer<TreeRowItem> m_row;
    qreal m_scale = 1.0;
    qreal m_contextPillsRight = -1;
    qreal m_tagsWidth = 0;
    qreal m_infoPillsWidth = 0;
    qreal m_titleBottomMargin = 2;
};
