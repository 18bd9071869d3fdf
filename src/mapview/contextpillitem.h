#pragma once

#include "clickableitem.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

class QPainter;
class XATheme;

// A small pill with one context (its role letter before the subject) or a fixed value such as a
// project name or a date. Under the pointer it shows its action: "X" removes the assignment, ">>>"
// opens the context; a locked pill only tells its host. Tree-list rows carry one per context of
// every task, so the pill is one native item that draws its background and texts itself, as a
// Rectangle and Texts would, from text shapes shared by every pill that shows the same text.
class ContextPillItem : public ClickableItem
{
    Q_OBJECT
    Q_PROPERTY(qreal pixelScaleFactor READ pixelScaleFactor WRITE setPixelScaleFactor NOTIFY pixelScaleFactorChanged)
    Q_PROPERTY(QString hidpi READ hidpi NOTIFY pixelScaleFactorChanged)
    Q_PROPERTY(bool pillLocked MEMBER m_pillLocked WRITE setPillLocked NOTIFY pillLockedChanged)
    Q_PROPERTY(QString pillSubject MEMBER m_pillSubject WRITE setPillSubject NOTIFY pillSubjectChanged)
    Q_PROPERTY(QString pillUID MEMBER m_pillUID NOTIFY pillUIDChanged)
    Q_PROPERTY(QString pillType MEMBER m_pillType WRITE setPillType NOTIFY pillTypeChanged)
    Q_PROPERTY(bool displayForItemUID MEMBER m_displayForItemUID NOTIFY displayForItemUIDChanged)
    Q_PROPERTY(QString itemUID MEMBER m_itemUID NOTIFY itemUIDChanged)
    Q_PROPERTY(int layoutFontBaseSize READ layoutFontBaseSize NOTIFY pixelScaleFactorChanged)
    Q_PROPERTY(QFont layoutFont READ layoutFont NOTIFY pixelScaleFactorChanged)
    Q_PROPERTY(bool pillActionEdit MEMBER m_pillActionEdit WRITE setPillActionEdit NOTIFY pillActionEditChanged)
    // ">>>", or "X" for a pill that removes its context, unless set.
    Q_PROPERTY(QString pillActionLabel READ pillActionLabel WRITE setPillActionLabel NOTIFY pillActionLabelChanged)
    // Off on touch platforms unless set: there the pill only shows.
    Q_PROPERTY(bool pillActionEnabled READ pillActionEnabled WRITE setPillActionEnabled NOTIFY pillActionEnabledChanged)
    Q_PROPERTY(QColor pillTextColor MEMBER m_pillTextColor WRITE setPillTextColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor pillTextColorHover MEMBER m_pillTextColorHover WRITE setPillTextColorHover NOTIFY coloursChanged)
    Q_PROPERTY(QColor pillColorLocked MEMBER m_pillColorLocked WRITE setPillColorLocked NOTIFY coloursChanged)
    Q_PROPERTY(QColor pillColorLockedHover MEMBER m_pillColorLockedHover WRITE setPillColorLockedHover NOTIFY coloursChanged)
    Q_PROPERTY(QColor pillColorUnlocked MEMBER m_pillColorUnlocked WRITE setPillColorUnlocked NOTIFY coloursChanged)
    Q_PROPERTY(QColor pillColorUnlockedHover MEMBER m_pillColorUnlockedHover WRITE setPillColorUnlockedHover NOTIFY coloursChanged)
    Q_PROPERTY(int fontRenderType READ fontRenderType CONSTANT)
    Q_PROPERTY(qreal _textOffset READ textOffset NOTIFY pixelScaleFactorChanged)
    // The background's colour and corner radius.
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius CONSTANT)
public:
    explicit ContextPillItem(QQuickItem *parent = nullptr);

    qreal pixelScaleFactor() const { return m_pixelScaleFactor; }
    void setPixelScaleFactor(qreal scale);
    void setPillLocked(bool locked);
    void setPillSubject(const QString &subject);
    void setPillType(const QString &type);
    void setPillActionEdit(bool edit);
    void setPillTextColor(const QColor &colour) { setColour(m_pillTextColor, colour); }
    void setPillTextColorHover(const QColor &colour) { setColour(m_pillTextColorHover, colour); }
    void setPillColorLocked(const QColor &colour) { setColour(m_pillColorLocked, colour); }
    void setPillColorLockedHover(const QColor &colour) { setColour(m_pillColorLockedHover, colour); }
    void setPillColorUnlocked(const QColor &colour) { setColour(m_pillColorUnlocked, colour); }
    void setPillColorUnlockedHover(const QColor &colour) { setColour(m_pillColorUnlockedHover, colour); }
    QString hidpi() const;
    int layoutFontBaseSize() const;
    QFont layoutFont() const;
    QString pillActionLabel() const;
    void setPillActionLabel(const QString &label);
    bool pillActionEnabled() const;
    void setPillActionEnabled(bool enabled);
    int fontRenderType() const { return m_fontRenderType; }
    qreal textOffset() const;
    QColor color() const;
    qreal radius() const { return 2; }

    Q_INVOKABLE void remove();
    // What a part shows and where ("pillBackground", "pillTypeText", "pillText", "actionLabel"):
    // x, y, width, height, visible, text, color, font.
    Q_INVOKABLE QVariantMap part(const QString &name) const;

    // One drawn text: its lines' glyphs, laid out as a Text lays them out.
    struct Label
    {
        QList<QGlyphRun> runs;
        qreal width = 0;
        qreal height = 0;
    };
    // The pill as a frame shows it, in item units.
    struct Look
    {
        QSizeF size;
        QColor background;
        qreal radius = 2;
        struct Piece
        {
            Label label;
            QPointF at;
            QColor color;
            QString text;
        };
        QList<Piece> texts;
    };
    Look look() const;
    static void paint(QPainter &p, const Look &look);
    // A locked pill of a fixed value at rest, for pictures of pills that are not made: as the
    // theme's platform and text rendering draw it.
    static Look restingLook(XATheme *theme, qreal scale, const QString &subject, const QColor &background);
    // A text laid out as a Text item lays it out, shared by every pill that shows it.
    static Label shape(XATheme *theme, int pixelSize, bool designMetrics, const QString &text, qreal lineWidth,
                       Qt::Alignment alignment);

signals:
    void lockedPillTriggered();
    void pixelScaleFactorChanged();
    void pillLockedChanged();
    void pillSubjectChanged();
    void pillUIDChanged();
    void pillTypeChanged();
    void displayForItemUIDChanged();
    void itemUIDChanged();
    void pillActionEditChanged();
    void pillActionLabelChanged();
    void pillActionEnabledChanged();
    void coloursChanged();
    void colorChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void click(const QPointF &point) override;

private:
    void place();
    void setColour(QColor &field, const QColor &colour);
    void showColours();
    void updateInput();
    void setHovered(bool hovered);
    Label label(const QString &text, qreal lineWidth = 0, Qt::Alignment alignment = Qt::AlignLeft) const;
    QPointF typeAt() const;
    QPointF subjectAt() const;
    QPointF actionAt() const;

    QString m_os;
    XATheme *m_theme = nullptr;
    int m_fontRenderType = 0;
    qreal m_pixelScaleFactor = 1.0;
    bool m_pillLocked = false;
    QString m_pillSubject;
    QString m_pillUID;
    QString m_pillType;
    bool m_displayForItemUID = true;
    QString m_itemUID;
    bool m_pillActionEdit = false;
    QString m_pillActionLabel;
    bool m_ownActionLabel = true;
    bool m_pillActionEnabled = true;
    QColor m_pillTextColor { Qt::black };
    QColor m_pillTextColorHover { Qt::white };
    QColor m_pillColorLocked { QStringLiteral("#d0e3e3e6") };
    QColor m_pillColorLockedHover { QStringLiteral("#b1b1b3") };
    QColor m_pillColorUnlocked { QStringLiteral("#e0e5effe") };
    QColor m_pillColorUnlockedHover { QStringLiteral("#85a6e6") };
    bool m_hovered = false;
    // From the first hover on, the subject is drawn in a softer black.
    bool m_hoveredOnce = false;
    bool m_ownHeight = true;
    bool m_sizing = false;
    bool m_complete = false;
    // The subject's shape, which sizes the pill.
    Label m_subject;
};
