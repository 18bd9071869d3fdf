#pragma once

#include "cardpart.h"

#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>

class QQmlComponent;

// The title row of a task card in the mind map and the work-breakdown structure. Until the
// pointer is on it, or the card is selected or edited, its check box, priority meter, paper clip,
// note and progress buttons and duration are drawn as a few shared images, and the title is one
// plain text placed here; the live controls are made only then, exactly over their pictures. It
// reads the card's values itself, so a card carries no binding for any of this. What it places is
// declared in QML under the object names it looks for.
class CardTitleRow : public CardPart
{
    Q_OBJECT
    // The card's scale, for the live controls.
    Q_PROPERTY(qreal s READ pixelScale NOTIFY pixelScaleChanged)
    Q_PROPERTY(bool isMobileOS READ isMobileOS CONSTANT)
    // The title as the plain text shows it; follows the card's title once its values are in.
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY shownTitleChanged)
    // The title editor, once the title has been edited.
    Q_PROPERTY(QQuickItem *titleInput READ titleInput NOTIFY titleInputChanged)
    Q_PROPERTY(bool controlsLive READ controlsLive NOTIFY controlsLiveChanged)
    Q_PROPERTY(QQmlComponent *controlsComponent MEMBER m_controlsComponent)
    Q_PROPERTY(QQmlComponent *titleEditorComponent MEMBER m_titleEditorComponent)
public:
    enum Kind { CheckBox, Priority, PaperClip, NoteBars, ProgressBar, Duration };
    Q_ENUM(Kind)

    // One drawn piece: where it goes and what it shows. Pieces with the same key look the same.
    struct Piece
    {
        Kind kind;
        QRectF rect;
        int value = 0;
        QString text;
        // Where within the piece's first pixel a text starts, as the live text would.
        qreal shift = 0;
    };

    explicit CardTitleRow(QQuickItem *parent = nullptr);

    qreal pixelScale() const { return m_values.scale; }
    bool isMobileOS() const;
    QString shownTitle() const { return m_shownTitle; }
    QQuickItem *titleInput() const { return m_editor; }
    bool controlsLive() const;

    Q_INVOKABLE void makeTitleEditor();
    // Shows the card's current title.
    Q_INVOKABLE void showTitle();
    // Every piece of a kind that is drawn now, left to right.
    Q_INVOKABLE QVariantList pieceRects(int kind) const;

    // What one picture of a piece holds: all of it, or a progress bar's fill or frame alone.
    enum Layer { Whole, Fill, Frame };

    QVector<Piece> pieces() const;
    // The picture of a piece drawn offset within its first pixel, as the live control falls.
    // fraction: under GL, how far the piece lies from the whole pixel its picture starts on.
    QImage render(const Piece &piece, qreal dpr, const QPointF &offset, Layer layer = Whole,
                  const QPointF &fraction = QPointF()) const;

signals:
    void pixelScaleChanged();
    void shownTitleChanged();
    void titleInputChanged();
    void controlsLiveChanged();

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void readLayout();
    void readPicture();
    void readTitle();
    void readFont();
    void readRenderType();
    void readLive();
    void controlsStatusChanged();

private:
    void place();
    void updateControls();
    qreal durationWidth() const;
    qreal durationHeight() const;

    // The card's values this draws and places by.
    struct Values
    {
        qreal scale = 1;
        bool completed = false;
        int priority = 0;
        bool attachment = false;
        bool note = false;
        int progress = 0;
        QString duration;
        bool expanded = false;
        QFont durationFont;
    };

    QString m_os;
    Values m_values;
    QString m_shownTitle;
    QQmlComponent *m_controlsComponent = nullptr;
    QQmlComponent *m_titleEditorComponent = nullptr;
    QQuickItem *m_titleArea = nullptr;
    QQuickItem *m_preview = nullptr;
    QQuickItem *m_controls = nullptr;
    QPointer<QQuickItem> m_editor;
    bool m_complete = false;
    bool m_titlePending = false;
    bool m_hovered = false;
    bool m_tapped = false;
    bool m_selected = false;
    bool m_editing = false;
    bool m_mobile = false;
    bool m_lastLive = false;
    bool m_pictureShown = true;
};
