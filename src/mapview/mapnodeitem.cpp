/*
 * Fills a map item's fixed values when QML creates it, passes its selection and menu requests to
 * the handler object, and makes and drops its QML parts. classBegin reads theme and context first;
 * the later setters write through assign, so bindings hear only real changes. Defaults the item
 * computes itself are written with m_applyingScale set; a change of size, title height or title
 * font without it clears the matching m_own flag. Handler methods are called by name, so a renamed
 * one there fails at run time, not when compiling.
 */
#include "mapnodeitem.h"

#include "logcategories.h"
#include "mapnodecontext.h"
#include "xaglobalshandler.h"
#include "xatheme.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

MapNodeItem::MapNodeItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Makes a slot for one of the m_own flags. It runs inside the emit, so m_applyingScale still
    // tells whether the item itself is writing.
    const auto keepFromOutside = [this](bool MapNodeItem::*own) {
        return [this, own] {
            if (!m_applyingScale)
                this->*own = false;
        };
    };
    // The size is watched in geometryChanged, which costs no connection per item.
    connect(this, &MapNodeItem::titleHeightChanged, this, keepFromOutside(&MapNodeItem::m_ownTitleHeight));
    connect(this, &MapNodeItem::layoutFontChanged, this, keepFromOutside(&MapNodeItem::m_ownLayoutFont));
}

void MapNodeItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Width and height are judged apart: going from 200x30 to 200x44 clears only m_ownHeight, and
    // a mere move clears neither.
    if (!m_applyingScale) {
        if (newGeometry.width() != oldGeometry.width())
            m_ownWidth = false;
        if (newGeometry.height() != oldGeometry.height())
            m_ownHeight = false;
    }
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

// The item's context and platform are fixed for its life: read once here instead of by a binding
// in each of thousands of items.
XATheme *MapNodeItem::themeFor(const QObject *item)
{
    XATheme *theme = nullptr;
    if (QQmlEngine *engine = qmlEngine(item)) {
        // Looked up until the singleton is registered, then kept.
        static int type = -1;
        // qmlTypeId gives -1 for an unregistered type, so the lookup repeats until it succeeds.
        // The id holds for the whole process, while the instance is fetched per engine.
        if (type < 0)
            type = qmlTypeId("com.brindlewax.XATheme", 1, 0, "XATheme");
        theme = engine->singletonInstance<XATheme *>(type);
    }
    return theme ? theme : globalXATheme();
}

void MapNodeItem::classBegin()
{
    // QML calls this before it assigns the item's properties, so members are written directly,
    // without signals, and values set in QML still win. The constructor would be too early: the
    // item has no QML context there yet.
    QQuickItem::classBegin();
    XATheme *theme = m_theme = themeFor(this);
    m_os = theme ? theme->platformOS() : QString();
    m__globalFontRenderType = theme ? theme->uiFeatureRenderStyle() : 0;
    m_touchOS = m_os == QLatin1String("ios") || m_os == QLatin1String("android");
    m_specialColor = QColor(m_os == QLatin1String("ios") ? QStringLiteral("#161616") : QStringLiteral("#393a39"));
    QQmlContext *context = qmlContext(this);
    if (const MapNodeContext *names = MapNodeContext::of(context)) {
        m_platform = names->platformID();
        m_layoutExpanded = names->layoutExpanded();
        m_layoutDisplayNotePreviewLines = names->previewLines();
        m_itemUID = names->itemUID();
        m_itemType = names->itemType();
        bool mobile = false;
        // mobile stays false when there is no handler or the call fails.
        if (QObject *handler = names->handler())
            QMetaObject::invokeMethod(handler, "uiFeatureMobileDrag", Q_RETURN_ARG(bool, mobile));
        m_mobileDragStyle = mobile;
    } else if (context) {
        // Contexts without a MapNodeContext are asked by name; a missing name gives an invalid
        // variant and so an empty string, false or 0.
        m_platform = context->contextProperty(QStringLiteral("qtPlatformID")).toString();
        m_layoutExpanded = context->contextProperty(QStringLiteral("qtLayoutExpanded")).toBool();
        m_layoutDisplayNotePreviewLines = context->contextProperty(QStringLiteral("qtLayoutDisplayNotePreviewLines")).toInt();
        m_itemUID = context->contextProperty(QStringLiteral("qtItemUID")).toString();
        m_itemType = context->contextProperty(QStringLiteral("qtItemType")).toString();
        bool mobile = false;
        if (QObject *handler = context->contextProperty(QStringLiteral("QtHandler")).value<QObject *>())
            QMetaObject::invokeMethod(handler, "uiFeatureMobileDrag", Q_RETURN_ARG(bool, mobile));
        m_mobileDragStyle = mobile;
    }
}

void MapNodeItem::applyOwnLayoutFont()
{
    if (!m_ownLayoutFont)
        return;
    if (XATheme *theme = m_theme ? m_theme : themeFor(this)) {
        // The former value is put back rather than false, so a caller already applying its own
        // defaults keeps the flag set after this returns.
        const bool applying = m_applyingScale;
        m_applyingScale = true;
        assign(this, m_layoutFont, theme->lightFont(m_layoutFontSize), &MapNodeItem::layoutFontChanged);
        m_applyingScale = applying;
    }
}

QObject *MapNodeItem::handler() const
{
    const QQmlContext *context = qmlContext(this);
    if (const MapNodeContext *names = MapNodeContext::of(context))
        return names->handler();
    return context ? context->contextProperty(QStringLiteral("QtHandler")).value<QObject *>() : nullptr;
}

QModelIndex MapNodeItem::modelIndex() const
{
    if (m_itemModelIndex.userType() == qMetaTypeId<QPersistentModelIndex>())
        return m_itemModelIndex.value<QPersistentModelIndex>();
    return m_itemModelIndex.value<QModelIndex>();
}

void MapNodeItem::openContextMenu(const QPointF &point)
{
    // Selecting comes first, so the handler has been asked to select this item before it shows the
    // menu.
    changeSelectionToMe(0);
    if (QObject *h = handler())
        QMetaObject::invokeMethod(h, "showContextMenu", Q_ARG(int, int(point.x())), Q_ARG(int, int(point.y())),
                                  Q_ARG(int, int(x())), Q_ARG(int, int(y())), Q_ARG(QModelIndex, modelIndex()));
}

void MapNodeItem::changeSelectionToMe(const QVariant &modifiers)
{
    // An item within a multiselection leaves the selection as it is; the focus is taken either
    // way.
    if (!m_isSelected && !m_isPartOfMultiselection) {
        if (QObject *h = handler())
            QMetaObject::invokeMethod(h, "changeSelectionByIndex", Q_ARG(QString, m_itemType),
                                      Q_ARG(QModelIndex, modelIndex()), Q_ARG(int, modifiers.toInt()));
    }
    forceActiveFocus();
}

QQuickItem *MapNodeItem::makePart(const QString &file, std::initializer_list<std::pair<const char *, QVariant>> values,
                                  QQuickItem *into)
{
    QQmlEngine *engine = qmlEngine(this);
    QQmlContext *context = qmlContext(this);
    if (!engine || !context)
        return nullptr;
    static QHash<QQmlEngine *, QHash<QString, QQmlComponent *>> components;
    auto engineEntry = components.find(engine);
    if (engineEntry == components.end()) {
        engineEntry = components.insert(engine, {});
        // The components are children of the engine and die with it. Their entry must go too, or a
        // later engine at the same address would find dangling pointers.
        QObject::connect(engine, &QObject::destroyed, [engine] { components.remove(engine); });
    }
    QQmlComponent *&component = (*engineEntry)[file];
    if (!component)
        component = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/") + file), QQmlComponent::PreferSynchronous,
                                      engine);
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCWarning(lcMap) << "map item part" << file << component->errorString();
        delete object;
        return nullptr;
    }
    // The QObject parent owns the part, the parent item places it in the scene; with into given,
    // this item still owns it.
    item->setParent(this);
    item->setParentItem(into ? into : this);
    item->setProperty("row", QVariant::fromValue<QQuickItem *>(this));
    // Set between beginCreate and completeCreate, so the part's bindings and its
    // Component.onCompleted already see row and the values.
    for (const auto &value : values)
        item->setProperty(value.first, value.second);
    component->completeCreate();
    return item;
}

void MapNodeItem::dropPart(QPointer<QQuickItem> &part)
{
    QQuickItem *item = part;
    // Cleared first, so code triggered by the removal below no longer finds the part through this
    // pointer.
    part = nullptr;
    if (!item)
        return;
    item->setParentItem(nullptr);
    item->setVisible(false);
    item->setParent(nullptr);
    item->deleteLater();
}

void MapNodeItem::setColorMarkerStyle(const QVariant &style)
{
    assign(this, m_colorMarkerStyle, style.toInt(), &MapNodeItem::colorMarkerStyleChanged);
    // Runs even when the style is unchanged.
    loadBackgroundColor();
}

void MapNodeItem::setCollapsedIndicatorStyle(const QVariant &style)
{
    assign(this, m_layoutCollapsedIndicatorStyle, style.toInt(), &MapNodeItem::layoutCollapsedIndicatorStyleChanged);
}

void MapNodeItem::setStatus(const QVariant &status)
{
    assign(this, m_itemStatus, status.toInt(), &MapNodeItem::itemStatusChanged);
}

void MapNodeItem::setRunstatus(const QVariant &runstatus)
{
    assign(this, m_itemRunstatus, runstatus.toInt(), &MapNodeItem::itemRunstatusChanged);
}

void MapNodeItem::disableEditMode()
{
    assign(this, m_isEditable, false, &MapNodeItem::isEditableChanged);
}

void MapNodeItem::disableDragMode()
{
    assign(this, m_isDragable, false, &MapNodeItem::isDragableChanged);
}

void MapNodeItem::remove()
{
    // Hidden now, because deleteLater acts only once control is back in the event loop.
    setVisible(false);
    deleteLater();
}

void MapNodeItem::select(const QVariant &multi)
{
    // Set before m_isSelected, so handlers of isSelectedChanged already read the right
    // multiselection state.
    assign(this, m_isPartOfMultiselection, multi.toBool(), &MapNodeItem::isPartOfMultiselectionChanged);
    assign(this, m_isSelected, true, &MapNodeItem::isSelectedChanged);
}

void MapNodeItem::setNodeLabelFont(const QVariant &nodefont)
{
    // The change signal clears m_ownLayoutFont, after which applyOwnLayoutFont no longer replaces
    // this font. A font equal to the current one emits nothing and leaves the flag alone.
    assign(this, m_layoutFont, nodefont.value<QFont>(), &MapNodeItem::layoutFontChanged);
}

void MapNodeItem::setNodePreviewFont(const QVariant &previewfont)
{
    assign(this, m_layoutPreviewFont, previewfont.value<QFont>(), &MapNodeItem::layoutPreviewFontChanged);
    // Applies the unchanged style again, now with the new preview font in place.
    setMapStyle(m_mapStyle);
}
