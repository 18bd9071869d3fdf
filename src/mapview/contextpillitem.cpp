#include "contextpillitem.h"

#include "controlpictures.h"
#include "mapnodeitem.h"
#include "quickparts.h"
#include "xatheme.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

using QuickParts::PropertyWriter;

PropertyWriter writeText { "text" };
PropertyWriter writeFont { "font" };
PropertyWriter writeBackground { "color" };
PropertyWriter writeColor { "color" };
PropertyWriter writeRenderType { "renderType" };

bool isTouch(const QString &os)
{
    return os == QLatin1String("android") || os == QLatin1String("ios");
}

} // namespace

ContextPillItem::ContextPillItem(QQuickItem *parent)
    : ClickableItem(Qt::LeftButton, parent)
{
    setClip(true);
    connect(this, &QQuickItem::heightChanged, this, [this] {
        if (!m_sizing)
            m_ownHeight = false;
    });
    connect(this, &ContextPillItem::pixelScaleFactorChanged, this, [this] {
        showFont();
        place();
    });
    connect(this, &ContextPillItem::pillTypeChanged, this, &ContextPillItem::showType);
    connect(this, &ContextPillItem::pillSubjectChanged, this, &ContextPillItem::showSubject);
    connect(this, &ContextPillItem::pillActionEditChanged, this, [this] {
        if (m_ownActionLabel)
            emit pillActionLabelChanged();
    });
    connect(this, &ContextPillItem::pillActionLabelChanged, this, &ContextPillItem::showAction);
    connect(this, &ContextPillItem::pillActionEnabledChanged, this, &ContextPillItem::updateInput);
    connect(this, &ContextPillItem::pillLockedChanged, this, &ContextPillItem::showColours);
    connect(this, &ContextPillItem::coloursChanged, this, &ContextPillItem::showColours);
    setAcceptHoverEvents(true);
}

void ContextPillItem::classBegin()
{
    QQuickItem::classBegin();
    XATheme *theme = MapNodeItem::themeFor(this);
    m_os = theme ? theme->platformOS() : QString();
    m_fontRenderType = theme ? theme->uiFeatureRenderStyle() : 0;
    m_pillActionEnabled = !isTouch(m_os);
    updateInput();
}

void ContextPillItem::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    if (!findParts()) {
        qWarning("ContextPillItem: a part of the pill is missing");
        return;
    }
    showType();
    showSubject();
    showAction();
    showColours();
    place();
}

// The parts exist from the start of the pill's creation, before they complete: values written
// then (as the controller writes them) are laid out once, when the texts complete.
bool ContextPillItem::findParts()
{
    if (m_subjectText)
        return true;
    m_background = QuickParts::childNamed(this, QStringLiteral("pillBackground"));
    m_typeText = QuickParts::childNamed(this, QStringLiteral("pillTypeText"));
    m_actionText = QuickParts::childNamed(this, QStringLiteral("actionLabel"));
    QQuickItem *subject = QuickParts::childNamed(this, QStringLiteral("pillText"));
    if (!m_background || !m_typeText || !subject || !m_actionText)
        return false;
    m_subjectText = subject;
    for (QQuickItem *text : { m_typeText, m_subjectText, m_actionText })
        writeRenderType(text, m_fontRenderType);
    writeColor(m_actionText, m_pillTextColorHover);
    // The pill is as wide as its subject shows. A text's size signals are its own, not an item's.
    static ItemSignal contentSize { "contentSizeChanged()" };
    static const QMetaMethod placed = staticMetaObject.method(staticMetaObject.indexOfSlot("place()"));
    connect(m_subjectText, contentSize.of(m_subjectText), this, placed);
    showFont();
    return true;
}

void ContextPillItem::setPixelScaleFactor(qreal scale)
{
    if (qFuzzyCompare(m_pixelScaleFactor, scale))
        return;
    m_pixelScaleFactor = scale;
    emit pixelScaleFactorChanged();
}

QString ContextPillItem::hidpi() const
{
    return ControlPictures::hidpi(m_pixelScaleFactor);
}

int ContextPillItem::layoutFontBaseSize() const
{
    return int((m_os == QLatin1String("winrt") ? 10 : 9) * m_pixelScaleFactor);
}

QFont ContextPillItem::layoutFont() const
{
    return ControlPictures::lightFont(MapNodeItem::themeFor(this), layoutFontBaseSize());
}

QString ContextPillItem::pillActionLabel() const
{
    if (!m_ownActionLabel)
        return m_pillActionLabel;
    return m_pillActionEdit ? QStringLiteral("X") : QCoreApplication::translate("ItemContextPill", ">>>");
}

void ContextPillItem::setPillActionLabel(const QString &label)
{
    const QString before = pillActionLabel();
    m_ownActionLabel = false;
    m_pillActionLabel = label;
    if (before != label)
        emit pillActionLabelChanged();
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
    setVisible(false);
}

// Only texts that show are given the font: each font laid out is a text layout more per pill.
void ContextPillItem::showFont()
{
    if (!findParts())
        return;
    const QFont font = layoutFont();
    writeFont(m_subjectText, font);
    if (!m_pillType.isEmpty())
        writeFont(m_typeText, font);
    if (m_hovered)
        writeFont(m_actionText, font);
}

void ContextPillItem::showType()
{
    if (!findParts())
        return;
    if (!m_pillType.isEmpty())
        writeFont(m_typeText, layoutFont());
    writeText(m_typeText, m_pillType);
    place();
}

void ContextPillItem::showSubject()
{
    if (findParts())
        writeText(m_subjectText, m_pillSubject);
}

// The action label is laid out only once it shows.
void ContextPillItem::showAction()
{
    if (!m_complete || !m_actionText || !m_hovered)
        return;
    writeFont(m_actionText, layoutFont());
    writeText(m_actionText, pillActionLabel());
}

void ContextPillItem::showColours()
{
    if (m_complete && m_background) {
        writeBackground(m_background, color());
        writeColor(m_subjectText, m_hoveredOnce ? QColor(QStringLiteral("#444444")) : m_pillTextColor);
        writeColor(m_actionText, m_pillTextColorHover);
    }
    emit colorChanged();
}

void ContextPillItem::updateInput()
{
    setAcceptHoverEvents(m_pillActionEnabled);
    setAcceptedMouseButtons(m_pillActionEnabled ? Qt::LeftButton : Qt::NoButton);
    if (!m_pillActionEnabled && m_hovered)
        setHovered(false);
}

void ContextPillItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (m_complete && newGeometry.size() != oldGeometry.size())
        place();
}

void ContextPillItem::place()
{
    if (!m_complete || !m_background || !m_typeText || !m_subjectText || !m_actionText)
        return;
    const qreal s = m_pixelScaleFactor;
    m_sizing = true;
    const bool plain = m_pillType.isEmpty();
    setWidth(m_subjectText->property("paintedWidth").toReal() + (plain ? 14 : 21) * s);
    if (m_ownHeight)
        setHeight(13 * s);
    m_sizing = false;
    const qreal w = width(), h = height(), offset = textOffset();
    m_background->setSize(QSizeF(w, h));
    m_typeText->setPosition(QPointF(4 * s, ControlPictures::centredTop(h, m_typeText->height()) + offset));
    m_typeText->setWidth(7 * s);
    m_subjectText->setPosition(QPointF((plain ? 6 : 14) * s, ControlPictures::centredTop(h, m_subjectText->height()) + offset));
    m_actionText->setPosition(QPointF(ControlPictures::centredTop(w, m_actionText->width()),
                                      ControlPictures::centredTop(h, m_actionText->height()) + offset));
}

void ContextPillItem::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    if (!hovered)
        m_hoveredOnce = true;
    showAction();
    if (m_actionText) {
        m_actionText->setVisible(hovered);
        m_subjectText->setVisible(!hovered);
    }
    showColours();
    place();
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
        emit lockedPillTriggered();
        return;
    }
    const QQmlContext *context = qmlContext(this);
    QObject *handler = context ? context->contextProperty(QStringLiteral("QtHandler")).value<QObject *>() : nullptr;
    if (!handler)
        return;
    if (!m_pillActionEdit)
        QMetaObject::invokeMethod(handler, "goToContext", Q_ARG(QString, m_pillUID));
    else if (m_displayForItemUID)
        QMetaObject::invokeMethod(handler, "removeContextForTypeFromItem", Q_ARG(QString, m_pillUID),
                                  Q_ARG(QString, m_pillType), Q_ARG(QString, m_itemUID));
    else
        QMetaObject::invokeMethod(handler, "removeContextForTypeFromProject", Q_ARG(QString, m_pillUID),
                                  Q_ARG(QString, m_pillType), Q_ARG(QString, m_itemUID));
}
