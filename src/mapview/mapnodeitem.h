#pragma once

#include <QColor>
#include <QFont>
#include <QModelIndex>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <type_traits>
#include <utility>

class XATheme;

// What every item of a map (a tree-list row, a card) keeps natively: the entry's values, the
// layout values the controller sets, the interaction state and the calls that are the same for
// both. Items are made by the thousand, and a QML object with a hundred declared properties and
// their bindings costs a large script-heap block per item, which makes each further item slower
// to place than the one before. The item's QML sets only what differs from these defaults.
class MapNodeItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal pixelScaleFactor MEMBER m_pixelScaleFactor NOTIFY pixelScaleFactorChanged)
    Q_PROPERTY(QString hidpi MEMBER m_hidpi NOTIFY hidpiChanged)
    Q_PROPERTY(int _globalFontRenderType MEMBER m__globalFontRenderType NOTIFY _globalFontRenderTypeChanged)
    Q_PROPERTY(QString platform MEMBER m_platform NOTIFY platformChanged)
    Q_PROPERTY(bool itemIsReadOnly MEMBER m_itemIsReadOnly NOTIFY itemIsReadOnlyChanged)
    Q_PROPERTY(bool mobileDragStyle MEMBER m_mobileDragStyle NOTIFY mobileDragStyleChanged)
    Q_PROPERTY(bool showDragOverMarker MEMBER m_showDragOverMarker NOTIFY showDragOverMarkerChanged)
    Q_PROPERTY(int showDragOverMarkerInSegment MEMBER m_showDragOverMarkerInSegment NOTIFY showDragOverMarkerInSegmentChanged)
    Q_PROPERTY(QVariant itemModelIndex MEMBER m_itemModelIndex NOTIFY itemModelIndexChanged)
    Q_PROPERTY(QString itemUID MEMBER m_itemUID NOTIFY itemUIDChanged)
    Q_PROPERTY(QString itemType MEMBER m_itemType NOTIFY itemTypeChanged)
    Q_PROPERTY(QString itemProjectUID MEMBER m_itemProjectUID NOTIFY itemProjectUIDChanged)
    Q_PROPERTY(QString itemSuperUID MEMBER m_itemSuperUID NOTIFY itemSuperUIDChanged)
    Q_PROPERTY(QString itemTitle MEMBER m_itemTitle NOTIFY itemTitleChanged)
    Q_PROPERTY(bool itemCompleted MEMBER m_itemCompleted NOTIFY itemCompletedChanged)
    Q_PROPERTY(bool itemDeleted MEMBER m_itemDeleted NOTIFY itemDeletedChanged)
    Q_PROPERTY(int itemAIDType MEMBER m_itemAIDType NOTIFY itemAIDTypeChanged)
    Q_PROPERTY(int itemAttachmentCount MEMBER m_itemAttachmentCount NOTIFY itemAttachmentCountChanged)
    Q_PROPERTY(bool itemHasNote MEMBER m_itemHasNote NOTIFY itemHasNoteChanged)
    Q_PROPERTY(QString itemNote MEMBER m_itemNote NOTIFY itemNoteChanged)
    Q_PROPERTY(QString itemNotePreview MEMBER m_itemNotePreview NOTIFY itemNotePreviewChanged)
    Q_PROPERTY(int itemBackgroundColor MEMBER m_itemBackgroundColor NOTIFY itemBackgroundColorChanged)
    Q_PROPERTY(int itemStatus MEMBER m_itemStatus NOTIFY itemStatusChanged)
    Q_PROPERTY(int itemRunstatus MEMBER m_itemRunstatus NOTIFY itemRunstatusChanged)
    Q_PROPERTY(int itemProgress MEMBER m_itemProgress NOTIFY itemProgressChanged)
    Q_PROPERTY(QString itemDuration MEMBER m_itemDuration NOTIFY itemDurationChanged)
    Q_PROPERTY(QString itemReviewDTS MEMBER m_itemReviewDTS NOTIFY itemReviewDTSChanged)
    Q_PROPERTY(QString itemStartDTS MEMBER m_itemStartDTS NOTIFY itemStartDTSChanged)
    Q_PROPERTY(QString itemEndDTS MEMBER m_itemEndDTS NOTIFY itemEndDTSChanged)
    Q_PROPERTY(int itemIsFlagged MEMBER m_itemIsFlagged NOTIFY itemIsFlaggedChanged)
    Q_PROPERTY(int itemPriority MEMBER m_itemPriority NOTIFY itemPriorityChanged)
    Q_PROPERTY(bool itemHasChildren MEMBER m_itemHasChildren NOTIFY itemHasChildrenChanged)
    Q_PROPERTY(bool itemIsCollapsed MEMBER m_itemIsCollapsed NOTIFY itemIsCollapsedChanged)
    Q_PROPERTY(int layoutCollapsedIndicatorStyle MEMBER m_layoutCollapsedIndicatorStyle NOTIFY layoutCollapsedIndicatorStyleChanged)
    Q_PROPERTY(QColor deactivatedTextColor MEMBER m_deactivatedTextColor NOTIFY deactivatedTextColorChanged)
    Q_PROPERTY(QColor layoutNotePreviewColor MEMBER m_layoutNotePreviewColor NOTIFY layoutNotePreviewColorChanged)
    Q_PROPERTY(int layoutBorderWidth MEMBER m_layoutBorderWidth NOTIFY layoutBorderWidthChanged)
    Q_PROPERTY(int nodeStyle MEMBER m_nodeStyle NOTIFY nodeStyleChanged)
    Q_PROPERTY(int mapStyle MEMBER m_mapStyle NOTIFY mapStyleChanged)
    Q_PROPERTY(int colorMarkerStyle MEMBER m_colorMarkerStyle NOTIFY colorMarkerStyleChanged)
    Q_PROPERTY(bool layoutExpanded MEMBER m_layoutExpanded NOTIFY layoutExpandedChanged)
    Q_PROPERTY(int layoutDisplayNotePreviewLines MEMBER m_layoutDisplayNotePreviewLines NOTIFY layoutDisplayNotePreviewLinesChanged)
    Q_PROPERTY(int titleHeight MEMBER m_titleHeight NOTIFY titleHeightChanged)
    Q_PROPERTY(int backgroundRadius MEMBER m_backgroundRadius NOTIFY backgroundRadiusChanged)
    Q_PROPERTY(QColor backgroundColor MEMBER m_backgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor specialColor MEMBER m_specialColor NOTIFY specialColorChanged)
    Q_PROPERTY(int layoutFontSize MEMBER m_layoutFontSize NOTIFY layoutFontSizeChanged)
    Q_PROPERTY(int layoutDurationFontSize MEMBER m_layoutDurationFontSize NOTIFY layoutDurationFontSizeChanged)
    Q_PROPERTY(int longPressInfoFontSize MEMBER m_longPressInfoFontSize NOTIFY longPressInfoFontSizeChanged)
    Q_PROPERTY(QFont layoutFont MEMBER m_layoutFont NOTIFY layoutFontChanged)
    Q_PROPERTY(QFont layoutPreviewFont MEMBER m_layoutPreviewFont NOTIFY layoutPreviewFontChanged)
    Q_PROPERTY(bool isSelected MEMBER m_isSelected NOTIFY isSelectedChanged)
    Q_PROPERTY(bool isPartOfMultiselection MEMBER m_isPartOfMultiselection NOTIFY isPartOfMultiselectionChanged)
    Q_PROPERTY(bool isEditable MEMBER m_isEditable NOTIFY isEditableChanged)
    Q_PROPERTY(bool isEditing MEMBER m_isEditing NOTIFY isEditingChanged)
    Q_PROPERTY(bool isDragable MEMBER m_isDragable NOTIFY isDragableChanged)
    Q_PROPERTY(bool inDragOperation MEMBER m_inDragOperation NOTIFY inDragOperationChanged)
public:
    explicit MapNodeItem(QQuickItem *parent = nullptr);

    // What the controller calls on every item it makes; natively, as no script need run for them.
    Q_INVOKABLE virtual void setMapStyle(const QVariant &style) = 0;
    Q_INVOKABLE virtual void setNodeStyle(const QVariant &style) = 0;
    Q_INVOKABLE virtual void loadBackgroundColor() = 0;
    Q_INVOKABLE void setColorMarkerStyle(const QVariant &style);
    Q_INVOKABLE void setCollapsedIndicatorStyle(const QVariant &style);
    Q_INVOKABLE void setStatus(const QVariant &status);
    Q_INVOKABLE void setRunstatus(const QVariant &runstatus);
    Q_INVOKABLE void disableEditMode();
    Q_INVOKABLE void disableDragMode();
    Q_INVOKABLE void select(const QVariant &multi);
    Q_INVOKABLE void setNodeLabelFont(const QVariant &nodefont);
    Q_INVOKABLE void setNodePreviewFont(const QVariant &previewfont);
    // Asks the controller to select this item, unless it is selected already, and takes the focus.
    Q_INVOKABLE void changeSelectionToMe(const QVariant &modifiers);
    // Takes the item away. The controller makes its items from C++, which QML's destroy() refuses.
    Q_INVOKABLE void remove();

    // The theme of the item's engine (tests set its platform), else the program's.
    static XATheme *themeFor(const QObject *item);

signals:
    void pixelScaleFactorChanged();
    void hidpiChanged();
    void _globalFontRenderTypeChanged();
    void platformChanged();
    void itemIsReadOnlyChanged();
    void mobileDragStyleChanged();
    void showDragOverMarkerChanged();
    void showDragOverMarkerInSegmentChanged();
    void itemModelIndexChanged();
    void itemUIDChanged();
    void itemTypeChanged();
    void itemProjectUIDChanged();
    void itemSuperUIDChanged();
    void itemTitleChanged();
    void itemCompletedChanged();
    void itemDeletedChanged();
    void itemAIDTypeChanged();
    void itemAttachmentCountChanged();
    void itemHasNoteChanged();
    void itemNoteChanged();
    void itemNotePreviewChanged();
    void itemBackgroundColorChanged();
    void itemStatusChanged();
    void itemRunstatusChanged();
    void itemProgressChanged();
    void itemDurationChanged();
    void itemReviewDTSChanged();
    void itemStartDTSChanged();
    void itemEndDTSChanged();
    void itemIsFlaggedChanged();
    void itemPriorityChanged();
    void itemHasChildrenChanged();
    void itemIsCollapsedChanged();
    void layoutCollapsedIndicatorStyleChanged();
    void deactivatedTextColorChanged();
    void layoutNotePreviewColorChanged();
    void layoutBorderWidthChanged();
    void nodeStyleChanged();
    void mapStyleChanged();
    void colorMarkerStyleChanged();
    void layoutExpandedChanged();
    void layoutDisplayNotePreviewLinesChanged();
    void titleHeightChanged();
    void backgroundRadiusChanged();
    void backgroundColorChanged();
    void specialColorChanged();
    void layoutFontSizeChanged();
    void layoutDurationFontSizeChanged();
    void longPressInfoFontSizeChanged();
    void layoutFontChanged();
    void layoutPreviewFontChanged();
    void isSelectedChanged();
    void isPartOfMultiselectionChanged();
    void isEditableChanged();
    void isEditingChanged();
    void isDragableChanged();
    void inDragOperationChanged();

protected:
    // Reads what the item's theme and context fix for its life, instead of a binding each.
    void classBegin() override;
    // A size from outside (not from the item's own defaults) keeps the item from taking them again.
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    QObject *handler() const;
    // The controller hands in a persistent index, tests a plain one.
    QModelIndex modelIndex() const;
    // Selects the item and asks the controller for its context menu at point (in the item).
    void openContextMenu(const QPointF &point);
    // One compiled component per QML file of the map and engine, shared by every item; the part
    // is made in the item's context, in the item or into, with row (the item) and values set
    // before it completes.
    QQuickItem *makePart(const QString &file, std::initializer_list<std::pair<const char *, QVariant>> values = {},
                         QQuickItem *into = nullptr);
    // As a loader lets go of its item: out of the item at once, deleted once the events in hand are done.
    static void dropPart(QPointer<QQuickItem> &part);
    // A size, title height or title font from outside replaces the scaled default for good;
    // the item's own defaults are written while this is set.
    bool m_applyingScale = false;
    bool m_ownWidth = true;
    bool m_ownHeight = true;
    bool m_ownTitleHeight = true;
    bool m_ownLayoutFont = true;
    void applyOwnLayoutFont();
    // Writes a value of the item as its property would, with the change signal only on a change.
    template <typename Item, typename T, typename Signal>
    static void assign(Item *item, T &member, const std::common_type_t<T> &value, Signal changed)
    {
        if (member == value)
            return;
        member = value;
        (item->*changed)();
    }

    // The item's theme, fixed when it is made.
    XATheme *m_theme = nullptr;

    QString m_os;
    bool m_touchOS = false;

    qreal m_pixelScaleFactor = 1.0;
    QString m_hidpi;
    int m__globalFontRenderType = 0;
    QString m_platform;
    bool m_itemIsReadOnly = false;
    bool m_mobileDragStyle = false;
    bool m_showDragOverMarker = false;
    int m_showDragOverMarkerInSegment = 0;
    QVariant m_itemModelIndex;
    QString m_itemUID;
    QString m_itemType;
    QString m_itemProjectUID;
    QString m_itemSuperUID;
    QString m_itemTitle;
    bool m_itemCompleted = false;
    bool m_itemDeleted = false;
    int m_itemAIDType = 0;
    int m_itemAttachmentCount = 0;
    bool m_itemHasNote = false;
    QString m_itemNote;
    QString m_itemNotePreview;
    int m_itemBackgroundColor = 0;
    int m_itemStatus = 0;
    int m_itemRunstatus = 0;
    int m_itemProgress = 0;
    QString m_itemDuration;
    QString m_itemReviewDTS;
    QString m_itemStartDTS;
    QString m_itemEndDTS;
    int m_itemIsFlagged = 0;
    int m_itemPriority = 0;
    bool m_itemHasChildren = false;
    bool m_itemIsCollapsed = false;
    int m_layoutCollapsedIndicatorStyle = 0;
    QColor m_deactivatedTextColor { QStringLiteral("#9a9a9a") };
    QColor m_layoutNotePreviewColor { QStringLiteral("#9a9a9a") };
    int m_layoutBorderWidth = 1;
    int m_nodeStyle = 0;
    int m_mapStyle = 0;
    int m_colorMarkerStyle = 0;
    bool m_layoutExpanded = false;
    int m_layoutDisplayNotePreviewLines = 0;
    int m_titleHeight = 14;
    int m_backgroundRadius = 0;
    QColor m_backgroundColor { QStringLiteral("#d9d9d9") };
    QColor m_specialColor { QStringLiteral("#393a39") };
    int m_layoutFontSize = 0;
    int m_layoutDurationFontSize = 0;
    int m_longPressInfoFontSize = 0;
    QFont m_layoutFont;
    QFont m_layoutPreviewFont;
    bool m_isSelected = false;
    bool m_isPartOfMultiselection = false;
    bool m_isEditable = true;
    bool m_isEditing = false;
    bool m_isDragable = true;
    bool m_inDragOperation = false;
};
