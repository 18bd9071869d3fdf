#pragma once

#include "controlpictures.h"
#include "treerowitem.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVector>

class QQmlComponent;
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
        // How much of a pill shows from where its text starts; 0: all of it.
        qreal cut = 0;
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
    // What one picture of a piece holds: all of it, or a progress bar's fill or frame alone.
    enum Layer { Whole, Fill, Frame };
    // The piece as an image at a device pixel ratio, drawn offset within its first pixel as the
    // live control falls.
    // fraction: under GL, how far the piece lies from the whole pixel its picture starts on.
    QImage render(const Piece &piece, qreal dpr, const QPointF &offset = QPointF(), Layer layer = Whole,
                  const QPointF &fraction = QPointF()) const;
    void addGlPill(QSGNode *root, const Piece &piece, const QString &look) const;

signals:
    void rowChanged();
    void paintChanged();
    void layoutChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;

private:
    // How the live control of a kind is drawn, which decides where its picture goes.
    static ControlPictures::Drawn drawn(Kind kind);
    // The row calls these on its values' signals.
    friend class TreeRowItem;
    void relayout();
    // After a value of the tags or of the pills: measures those alone.
    void relayoutTags();
    void relayoutPills();
    qreal titleMargin() const;
    void applyLayout(qreal tags, qreal pills, qreal margin);
    void repaint();
    XATheme *theme() const;
    bool designMetrics() const;
    QString platform() const;
    QFont lightFont(int pixelSize) const;
    // As wide as a one-line Text in the theme's light font of that size shows the text.
    qreal textWidth(int pixelSize, const QString &text) const;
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
    void tagValues(Values &v) const;
    void pillValues(Values &v) const;
    qreal computeTagsWidth(const Values &v) const;
    qreal computeInfoPillsWidth(const Values &v) const;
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

// The task line of a tree-list row: places the picture, the title, the context pills and the live
// controls itself, and makes the title editor, the live controls and the note preview only when
// they show. What it places is declared in QML under the object names it looks for; none of it
// carries a binding, as rows come by the thousand.
class TreeRowTaskLine : public QQuickItem
{
    Q_OBJECT
    // The row's scale, for the live controls.
    Q_PROPERTY(qreal s READ pixelScale NOTIFY pixelScaleChanged)
    // The title editor, once the title has been edited.
    Q_PROPERTY(QQuickItem *titleInput READ titleInput NOTIFY titleInputChanged)
    Q_PROPERTY(QQmlComponent *controlsComponent MEMBER m_controlsComponent)
    Q_PROPERTY(QQmlComponent *titleEditorComponent MEMBER m_titleEditorComponent)
    Q_PROPERTY(QQmlComponent *contentComponent MEMBER m_contentComponent)
public:
    explicit TreeRowTaskLine(QQuickItem *parent = nullptr);

    qreal pixelScale() const { return m_row ? m_row->m_pixelScaleFactor : 1.0; }
    QQuickItem *titleInput() const { return m_editor; }
    Q_INVOKABLE void makeTitleEditor();

signals:
    void pixelScaleChanged();
    void titleInputChanged();

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private slots:
    void updatePainterShown();

private:
    // The row calls these on its values' signals, the painter place on a new layout.
    friend class TreeRowItem;
    friend class TreeRowPainter;
    void place();
    void placePreview();
    void placePillsEnd();
    void showTitleArea();
    void showRenderType();
    void rescale();
    void showTitle();
    void showTitleInEditor();
    void showFont();
    void updateControls();
    void updateContent();
    QQuickItem *make(QQmlComponent *component, QQuickItem *parent);

    QPointer<TreeRowItem> m_row;
    QQmlComponent *m_controlsComponent = nullptr;
    QQmlComponent *m_titleEditorComponent = nullptr;
    QQmlComponent *m_contentComponent = nullptr;
    QQuickItem *m_background = nullptr;
    TreeRowPainter *m_painter = nullptr;
    QQuickItem *m_pills = nullptr;
    QQuickItem *m_titleArea = nullptr;
    QQuickItem *m_preview = nullptr;
    QQuickItem *m_controls = nullptr;
    QPointer<QQuickItem> m_editor;
    QPointer<QQuickItem> m_content;
    bool m_complete = false;
    // Where the last place() put each part.
    struct Placed
    {
        QSizeF line { -1, -1 };
        QRectF title { 0, 0, -1, -1 };
        bool pillsShown = true;
        QRectF pills { 0, 0, -1, -1 };
        qreal pillsScale = 0;
        const QQuickItem *content = nullptr;
        QRectF contentRect;
    };
    Placed m_placed;
};

// The header line of a project, context or section row: icon with its run-status badge and the
// title, or the framed "recently completed" label that folds its group. Places and fills the
// parts declared in QML under the object names it looks for, without a binding per row.
class TreeRowHeader : public QQuickItem
{
    Q_OBJECT
public:
    explicit TreeRowHeader(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void place();
    void showKind();
    void showIcon();
    void showBadge();
    void showTitle();
    void showFont();

    QPointer<TreeRowItem> m_row;
    QQuickItem *m_frame = nullptr;
    QQuickItem *m_frameBackground = nullptr;
    QQuickItem *m_frameArea = nullptr;
    QQuickItem *m_icon = nullptr;
    QQuickItem *m_badge = nullptr;
    QQuickItem *m_label = nullptr;
    bool m_complete = false;
};
