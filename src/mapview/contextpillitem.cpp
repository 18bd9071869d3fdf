/*
 * Draws a pill of up to two texts on a coloured background without child items, and answers hover
 * and click. Setters store a value and emit its signal, then call place() if the size depends on
 * it or update() if only the picture does. updatePaintNode() gathers what to draw in a Look, and
 * paint() puts that Look either straight into the software renderer or into a picture for other
 * scene graphs. Texts are shaped by shape() into a cache the pills share. Lengths are multiplied
 * by the scale factor, and place() does nothing before componentComplete().
 */
#include "contextpillitem.h"

#include "controlpictures.h"
#include "mapnodeitem.h"
#include "xahelper.h"
#include "xatheme.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QMutex>
#include <QPainter>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QTextLayout>
#include <QtMath>

#include <cfloat>

namespace {

const QColor kTypeColour(QStringLiteral("#6d95e2"));
// From the first hover on, the subject is drawn in a softer black.
const QColor kVisitedColour(QStringLiteral("#444444"));

bool isTouch(const QString &os)
{
    return os == QLatin1String("android") || os == QLatin1String("ios");
}

// A Text with the font's native metrics lays out on whole pixels; the others by design metrics.
constexpr int kNativeRendering = 1;

// Draws straight into the software scene graph's painter, exactly where and as its Rectangle and
// Text nodes would; other scene graphs show the pill as a shared picture.
class PillRenderNode : public QSGRenderNode
{
public:
    explicit PillRenderNode(QQuickWindow *window)
        : m_window(window)
    {
    }

    // Copied in by updatePaintNode(), so render() draws from this alone and does not reach back to
    // the item.
    ContextPillItem::Look look;

    void render(const RenderState *state) override
    {
        auto *p = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!p)
            return;
        // The region left to draw: empty when the pill lies wholly past the clips above it.
        const QRegion *clip = state->clipRegion();
        if (clip && clip->isEmpty())
            return;
        // The painter belongs to the renderer, so the clip, transform, opacity and hint set here
        // have to be undone by the restore() below.
        p->save();
        // The clip goes in before the transform: QPainter reads a region in the coordinates in
        // force at that moment, and this one is not in the pill's own.
        if (clip)
            p->setClipRegion(*clip, Qt::ReplaceClip);
        p->setTransform(matrix()->toTransform());
        p->setOpacity(inheritedOpacity());
        if (p->transform().isScaling() || p->transform().isRotating())
            p->setRenderHint(QPainter::SmoothPixmapTransform);
        ContextPillItem::paint(*p, look);
        p->restore();
    }
    StateFlags changedStates() const override { return {}; }
    // A promise to the renderer that drawing stays within rect(); a change to paint() has to keep
    // it.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    // The whole pixels the background covers, as a Rectangle's node gives: the renderer cuts the
    // drawing to this rect, and a fractional height lost the bottom row on some places.
    QRectF rect() const override { return QRectF(QRectF(QPointF(0, 0), look.size).toAlignedRect()); }

private:
    QQuickWindow *m_window;
};

} // namespace

ContextPillItem::ContextPillItem(QQuickItem *parent)
    : ClickableItem(Qt::LeftButton, parent)
{
    // Pills come by the hundred: the setters below react to their values, without a connection each.
    setFlag(ItemHasContents, true);
    // The width comes from the subject alone, so an action label wider than a short subject is cut
    // at the pill's edge.
    setClip(true);
    setAcceptHoverEvents(true);
}

void ContextPillItem::classBegin()
{
    QQuickItem::classBegin();
    XATheme *theme = m_theme = MapNodeItem::themeFor(this);
    m_os = theme ? theme->platformOS() : QString();
    m_fontRenderType = theme ? theme->uiFeatureRenderStyle() : 0;
    // A default only: QML assigns its values after classBegin(), so one written there wins. On
    // touch systems the pill starts without hover and click.
    m_pillActionEnabled = !isTouch(m_os);
    updateInput();
}

// Values the controller writes while the pill is being made are laid out once, here.
void ContextPillItem::componentComplete()
{
    QQuickItem::componentComplete();
    // Set before the call, as place() returns at once while this is false.
    m_complete = true;
    place();
}

void ContextPillItem::setPixelScaleFactor(qreal scale)
{
    if (qFuzzyCompare(m_pixelScaleFactor, scale))
        return;
    m_pixelScaleFactor = scale;
    emit pixelScaleFactorChanged();
    place();
}

void ContextPillItem::setPillLocked(bool locked)
{
    if (m_pillLocked == locked)
        return;
    m_pillLocked = locked;
    emit pillLockedChanged();
    showColours();
}

void ContextPillItem::setPillSubject(const QString &subject)
{
    if (m_pillSubject == subject)
        return;
    m_pillSubject = subject;
    // Handlers of this signal still see the old width, since place() comes after it.
    emit pillSubjectChanged();
    place();
}

void ContextPillItem::setPillType(const QString &type)
{
    if (m_pillType == type)
        return;
    m_pillType = type;
    emit pillTypeChanged();
    place();
}

void ContextPillItem::setPillActionEdit(bool edit)
{
    if (m_pillActionEdit == edit)
        return;
    m_pillActionEdit = edit;
    emit pillActionEditChanged();
    // The built-in label follows the edit mode; one set from outside does not. No layout is
    // needed, as the label has no part in the width, and a redraw matters only while it is on
    // screen.
    if (m_ownActionLabel) {
        emit pillActionLabelChanged();
        if (m_hovered)
            update();
    }
}

void ContextPillItem::setColour(QColor &field, const QColor &colour)
{
    if (field == colour)
        return;
    field = colour;
    emit coloursChanged();
    showColours();
}

QString ContextPillItem::hidpi() const
{
    return ControlPictures::hidpi(m_pixelScaleFactor);
}

int ContextPillItem::layoutFontBaseSize() const
{
    // Cut down to a whole pixel size: at scale 1.5 the 9 gives 13, not 13.5. restingLook() repeats
    // this sum.
    return int((m_os == QLatin1String("winrt") ? 10 : 9) * m_pixelScaleFactor);
}

QFont ContextPillItem::layoutFont() const
{
    return ControlPictures::lightFont(m_theme ? m_theme : MapNodeItem::themeFor(this), layoutFontBaseSize());
}

QString ContextPillItem::pillActionLabel() const
{
    if (!m_ownActionLabel)
        return m_pillActionLabel;
    return m_pillActionEdit ? QStringLiteral("X") : QCoreApplication::translate("ItemContextPill", ">>>");
}

void ContextPillItem::setPillActionLabel(const QString &label)
{
    // Read before the built-in label is given up, so setting the very text already shown emits
    // nothing. After this call the edit mode no longer changes the label.
    const QString before = pillActionLabel();
    m_ownActionLabel = false;
    m_pillActionLabel = label;
    if (before != label) {
        emit pillActionLabelChanged();
        if (m_hovered)
            update();
    }
}

bool ContextPillItem::pillActionEnabled() const
{
    return m_pillActionEnabled;
}

void ContextPillItem::setPillActionEnabled(bool enabled)
{
    if (m_pillActionEnabled == enabled)
        return;
    m_pillActionEnabled = enabled;
    emit pillActionEnabledChanged();
    updateInput();
}

// On Windows the texts sit one unit above the centre.
qreal ContextPillItem::textOffset() const
{
    return m_os == QLatin1String("windows") || m_os == QLatin1String("winrt") ? -1 * m_pixelScaleFactor : 0;
}

QColor ContextPillItem::color() const
{
    if (m_pillLocked)
        return m_hovered ? m_pillColorLockedHover : m_pillColorLocked;
    return m_hovered ? m_pillColorUnlockedHover : m_pillColorUnlocked;
}

void ContextPillItem::remove()
{
    // Only hides the pill; the item and its values stay.
    setVisible(false);
}

// Lays a plain text out as a Text item does (no wrapping, one line per line break), once per font
// and text for every pill: rows repeat the same few contexts.
ContextPillItem::Label ContextPillItem::label(const QString &text, qreal lineWidth, Qt::Alignment alignment) const
{
    return shape(m_theme ? m_theme : MapNodeItem::themeFor(this), layoutFontBaseSize(),
                 m_fontRenderType != kNativeRendering, text, lineWidth, alignment);
}

ContextPillItem::Label ContextPillItem::shape(XATheme *theme, int pixelSize, bool designMetrics, const QString &text,
                                              qreal lineWidth, Qt::Alignment alignment)
{
    // Keyed by what picks the font and the layout, then by text, without building a string each.
    static QHash<quint64, QHash<QString, Label>> labels;
    // Packs the look into one number: pixel size in bits 0 to 15, whether there is a theme in 16,
    // design metrics in 17, alignment from 18, and the line width from 32 in steps of 1/64. A
    // width of 10.5 is stored as 672.
    const quint64 look = quint64(quint16(pixelSize)) | quint64(theme ? 1 : 0) << 16 | quint64(designMetrics) << 17
        | quint64(quint8(alignment)) << 18 | quint64(quint32(qRound(lineWidth * 64))) << 32;
    QHash<QString, Label> &shaped = labels[look];
    // A pill lays out a few lines of a name, however long the stored one.
    const QString bounded = XAHelper::shownText(text, 4);
    auto it = shaped.constFind(bounded);
    if (it != shaped.constEnd())
        return *it;
    const QFont font = ControlPictures::lightFont(theme, pixelSize);
    // QTextLayout starts a new line at a line separator, not at a newline character.
    QString shown = bounded;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(designMetrics);
    layout.setTextOption(option);
    Label out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without a width the line is left unbounded and naturalTextWidth() tells how wide the
        // text is. Centring needs a real width, which is why the type text passes its 7 units.
        line.setLineWidth(lineWidth > 0 ? lineWidth : FLT_MAX);
        line.setPosition(QPointF(0, out.height));
        out.height += line.height();
        out.width = qMax(out.width, line.naturalTextWidth());
    }
    layout.endLayout();
    out.height = qCeil(out.height);
    if (!text.isEmpty())
        out.runs = layout.glyphRuns();
    // Keeps each look's cache from growing without end: at 4097 texts it is emptied whole before
    // the next goes in. Callers hold copies, so their labels outlive this.
    if (shaped.size() > 4096)
        shaped.clear();
    shaped.insert(bounded, out);
    return out;
}

QPointF ContextPillItem::typeAt() const
{
    // The type is centred in a column 7 units wide, from 4 to 11; the subject then starts at 14.
    const qreal s = m_pixelScaleFactor;
    return QPointF(4 * s, ControlPictures::centredTop(height(), label(m_pillType, 7 * s, Qt::AlignHCenter).height)
                              + textOffset());
}

QPointF ContextPillItem::subjectAt() const
{
    const qreal s = m_pixelScaleFactor;
    return QPointF((m_pillType.isEmpty() ? 6 : 14) * s, ControlPictures::centredTop(height(), m_subject.height) + textOffset());
}

QPointF ContextPillItem::actionAt() const
{
    // Not kept in a member as the subject is: the label can change with the edit mode, and shape()
    // finds a repeated one in its cache.
    const Label action = label(pillActionLabel());
    return QPointF(ControlPictures::centredTop(width(), action.width),
                   ControlPictures::centredTop(height(), action.height) + textOffset());
}

ContextPillItem::Look ContextPillItem::restingLook(XATheme *theme, qreal scale, const QString &subject,
                                                  const QColor &background)
{
    // Works out the look of a pill with no type and no hover from the arguments alone, so its
    // numbers have to stay in step with place(), subjectAt() and textOffset(). At scale 2 a
    // subject 100 wide gives a pill of 128 by 26 with the text starting at 12.
    const QString os = theme ? theme->platformOS() : QString();
    const bool designMetrics = (theme ? theme->uiFeatureRenderStyle() : 0) != kNativeRendering;
    const int pixelSize = int((os == QLatin1String("winrt") ? 10 : 9) * scale);
    const qreal offset = os == QLatin1String("windows") || os == QLatin1String("winrt") ? -1 * scale : 0;
    Look out;
    const Label text = shape(theme, pixelSize, designMetrics, subject, 0, Qt::AlignLeft);
    out.size = QSizeF(text.width + 14 * scale, 13 * scale);
    out.background = background;
    out.texts.append({ text, QPointF(6 * scale, ControlPictures::centredTop(out.size.height(), text.height) + offset),
                       Qt::black, subject });
    return out;
}

ContextPillItem::Look ContextPillItem::look() const
{
    Look out;
    out.size = size();
    out.background = color();
    out.radius = radius();
    if (!m_pillType.isEmpty())
        out.texts.append({ label(m_pillType, 7 * m_pixelScaleFactor, Qt::AlignHCenter), typeAt(), kTypeColour, m_pillType });
    // Subject and action label take each other's place, while the type stays through a hover.
    if (m_hovered)
        out.texts.append({ label(pillActionLabel()), actionAt(), m_pillTextColorHover, pillActionLabel() });
    else
        out.texts.append({ m_subject, subjectAt(), m_hoveredOnce ? kVisitedColour : m_pillTextColor, m_pillSubject });
    return out;
}

void ContextPillItem::paint(QPainter &p, const Look &look)
{
    ControlPictures::drawRectangle(p, look.size, look.radius, look.background);
    p.setBrush(QBrush());
    for (const Look::Piece &piece : look.texts) {
        p.setPen(piece.color);
        // The runs carry their baselines from the layout, so the position passed is the top left
        // of the label, not a baseline.
        for (const QGlyphRun &run : piece.label.runs)
            p.drawGlyphRun(piece.at, run);
    }
}

// Describes a drawn piece by name as if it were an item of its own, from the same positions and
// colours look() uses. An unknown name gives an empty map, and the background has neither text nor
// font.
QVariantMap ContextPillItem::part(const QString &name) const
{
    auto shown = [](const QPointF &at, const QSizeF &size, bool visible) {
        return QVariantMap { { QStringLiteral("x"), at.x() },
                             { QStringLiteral("y"), at.y() },
                             { QStringLiteral("width"), size.width() },
                             { QStringLiteral("height"), size.height() },
                             { QStringLiteral("visible"), visible } };
    };
    const qreal s = m_pixelScaleFactor;
    QVariantMap out;
    QString text;
    QColor colour;
    if (name == QLatin1String("pillBackground")) {
        out = shown(QPointF(0, 0), size(), true);
        colour = color();
    } else if (name == QLatin1String("pillTypeText")) {
        const Label type = label(m_pillType, 7 * s, Qt::AlignHCenter);
        out = shown(typeAt(), QSizeF(7 * s, type.height), true);
        text = m_pillType;
        colour = kTypeColour;
    } else if (name == QLatin1String("pillText")) {
        out = shown(subjectAt(), QSizeF(m_subject.width, m_subject.height), !m_hovered);
        text = m_pillSubject;
        colour = m_hoveredOnce ? kVisitedColour : m_pillTextColor;
    } else if (name == QLatin1String("actionLabel")) {
        const Label action = label(pillActionLabel());
        out = shown(actionAt(), QSizeF(action.width, action.height), m_hovered);
        text = pillActionLabel();
        colour = m_pillTextColorHover;
    } else {
        return out;
    }
    if (name != QLatin1String("pillBackground")) {
        out.insert(QStringLiteral("text"), text);
        out.insert(QStringLiteral("font"), layoutFont());
    }
    out.insert(QStringLiteral("color"), colour);
    return out;
}

void ContextPillItem::showColours()
{
    update();
    emit colorChanged();
}

void ContextPillItem::updateInput()
{
    setAcceptHoverEvents(m_pillActionEnabled);
    setAcceptedMouseButtons(m_pillActionEnabled ? Qt::LeftButton : Qt::NoButton);
    // Ends the hover here rather than waiting for a leave event, so the action label does not stay
    // on a pill that no longer takes clicks.
    if (!m_pillActionEnabled && m_hovered)
        setHovered(false);
}

void ContextPillItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // A height set from outside stays.
    if (!m_sizing && newGeometry.height() != oldGeometry.height())
        m_ownHeight = false;
    // A move too: under GL the picture is set on the pixels of where the pill is now.
    if (m_complete && newGeometry != oldGeometry)
        update();
}

// The pill is as wide as its subject shows.
void ContextPillItem::place()
{
    if (!m_complete)
        return;
    const qreal s = m_pixelScaleFactor;
    // Only here is the stored subject label renewed, so whatever changes the subject or the font
    // size has to end in place().
    m_subject = label(m_pillSubject);
    // Tells geometryChanged() that the height is the pill's own doing. Otherwise setHeight() below
    // would clear m_ownHeight, and the next change of scale would leave the height as it was.
    m_sizing = true;
    // The 14 is 6 before the subject and 8 after; with a type it is 14 before and 7 after. At
    // scale 2 a subject 40 wide makes a pill of 68, or 82 with a type.
    setWidth(m_subject.width + (m_pillType.isEmpty() ? 14 : 21) * s);
    if (m_ownHeight)
        setHeight(13 * s);
    m_sizing = false;
    update();
}

QSGNode *ContextPillItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    QQuickWindow *win = window();
    if (!win || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    const Look shown = look();
    if (ControlPictures::softwareScene(win)) {
        // The cast holds because oldNode is what this same branch returned for the window the last
        // time.
        auto *node = static_cast<PillRenderNode *>(oldNode);
        if (!node)
            node = new PillRenderNode(win);
        node->look = shown;
        // The node is reused, so the renderer has to be told that its content changed.
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }
    // Pills with equal keys share one picture. Hovering changes the texts and so the key, which
    // gives the hovered pill a picture of its own.
    QString key = QStringLiteral("pill|%1x%2|%3|%4|%5").arg(shown.size.width()).arg(shown.size.height())
                      .arg(shown.background.rgba(), 0, 16).arg(win->effectiveDevicePixelRatio())
                      .arg(layoutFont().key());
    for (const Look::Piece &piece : shown.texts)
        key += QStringLiteral("|%1,%2,%3,").arg(piece.at.x()).arg(piece.at.y()).arg(piece.color.rgba(), 0, 16)
            + piece.text;
    QSGNode *root = ControlPictures::clearedRoot(oldNode);
    const qreal dpr = win->effectiveDevicePixelRatio();
    // On whole pixels: on a fraction the picture would be smeared over two.
    const QPointF at = ControlPictures::placement(this, boundingRect()).origin;
    // The same paint() serves the software branch, so a change to the drawing shows in both.
    ControlPictures::addPicture(win, root, key, at, [&] {
        QImage image = ControlPictures::canvas(shown.size, dpr);
        QPainter p(&image);
        paint(p, shown);
        return image;
    });
    return root;
}

void ContextPillItem::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    // Set on leaving is early enough, as the subject is not drawn during the hover. Losing the
    // hover through updateInput() counts too.
    if (!hovered)
        m_hoveredOnce = true;
    showColours();
}

void ContextPillItem::hoverEnterEvent(QHoverEvent *event)
{
    event->accept();
    setHovered(true);
}

void ContextPillItem::hoverLeaveEvent(QHoverEvent *event)
{
    event->accept();
    setHovered(false);
}

void ContextPillItem::click(const QPointF &point)
{
    Q_UNUSED(point)
    if (m_pillLocked) {
        // A locked pill only reports the click, whatever the edit mode.
        emit lockedPillTriggered();
        return;
    }
    // The handler is looked up at each click by its context property; without a QML context or
    // that property the click does nothing.
    const QQmlContext *context = qmlContext(this);
    QObject *handler = context ? context->contextProperty(QStringLiteral("QtHandler")).value<QObject *>() : nullptr;
    if (!handler)
        return;
    // The methods are found by name at run time, so renaming one or changing its arguments in the
    // handler breaks the click without a compile error. Outside edit mode the click opens the
    // context; in it, m_displayForItemUID picks removal from the item or from the project.
    if (!m_pillActionEdit)
        QMetaObject::invokeMethod(handler, "goToContext", Q_ARG(QString, m_pillUID));
    else if (m_displayForItemUID)
        QMetaObject::invokeMethod(handler, "removeContextForTypeFromItem", Q_ARG(QString, m_pillUID),
                                  Q_ARG(QString, m_pillType), Q_ARG(QString, m_itemUID));
    else
        QMetaObject::invokeMethod(handler, "removeContextForTypeFromProject", Q_ARG(QString, m_pillUID),
                                  Q_ARG(QString, m_pillType), Q_ARG(QString, m_itemUID));
}
