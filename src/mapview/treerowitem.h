#pragma once

#include "mapnodeitem.h"

class TreeRowCaret;
class TreeRowMenuArea;
class TreeRowPainter;
class TreeRowScrollTimer;
class TreeRowTaskLine;
class XAQuickItemViewDrag;

// The root of a tree-list row: every value and state the map controller and the row's own parts
// read and write, kept natively, besides those every map item has. The row's QML sets the
// initial values and bindings.
class TreeRowItem : public MapNodeItem
{
    Q_OBJECT
    Q_PROPERTY(int uiStyle MEMBER m_uiStyle NOTIFY uiStyleChanged)
    Q_PROPERTY(int _itemContainerWidth MEMBER m__itemContainerWidth NOTIFY _itemContainerWidthChanged)
    Q_PROPERTY(int _itemLevel MEMBER m__itemLevel NOTIFY _itemLevelChanged)
    Q_PROPERTY(bool isFlatModel MEMBER m_isFlatModel NOTIFY isFlatModelChanged)
    Q_PROPERTY(bool itemIsDragable MEMBER m_itemIsDragable NOTIFY itemIsDragableChanged)
    Q_PROPERTY(int currentProjectType MEMBER m_currentProjectType NOTIFY currentProjectTypeChanged)
    Q_PROPERTY(QString itemCurrentListUID MEMBER m_itemCurrentListUID NOTIFY itemCurrentListUIDChanged)
    Q_PROPERTY(QString itemIconPathSelected MEMBER m_itemIconPathSelected NOTIFY itemIconPathSelectedChanged)
    Q_PROPERTY(int itemProjectType MEMBER m_itemProjectType NOTIFY itemProjectTypeChanged)
    Q_PROPERTY(QString itemProjectName MEMBER m_itemProjectName NOTIFY itemProjectNameChanged)
    Q_PROPERTY(QString itemCompletedDTS MEMBER m_itemCompletedDTS NOTIFY itemCompletedDTSChanged)
    Q_PROPERTY(QString itemReviewSQLDTS MEMBER m_itemReviewSQLDTS NOTIFY itemReviewSQLDTSChanged)
    Q_PROPERTY(QString itemStartSQLDTS MEMBER m_itemStartSQLDTS NOTIFY itemStartSQLDTSChanged)
    Q_PROPERTY(QString itemEndSQLDTS MEMBER m_itemEndSQLDTS NOTIFY itemEndSQLDTSChanged)
    Q_PROPERTY(bool itemReviewDTSIsOverdue MEMBER m_itemReviewDTSIsOverdue NOTIFY itemReviewDTSIsOverdueChanged)
    Q_PROPERTY(bool itemStartDTSIsOverdue MEMBER m_itemStartDTSIsOverdue NOTIFY itemStartDTSIsOverdueChanged)
    Q_PROPERTY(bool itemEndDTSIsOverdue MEMBER m_itemEndDTSIsOverdue NOTIFY itemEndDTSIsOverdueChanged)
    Q_PROPERTY(QString itemRepeatReviewDTS MEMBER m_itemRepeatReviewDTS NOTIFY itemRepeatReviewDTSChanged)
    Q_PROPERTY(int itemRepeatReviewIcon MEMBER m_itemRepeatReviewIcon NOTIFY itemRepeatReviewIconChanged)
    Q_PROPERTY(bool itemCollapseIsTemporaryForDrag MEMBER m_itemCollapseIsTemporaryForDrag NOTIFY itemCollapseIsTemporaryForDragChanged)
    Q_PROPERTY(int contextPillCount MEMBER m_contextPillCount NOTIFY contextPillCountChanged)
    Q_PROPERTY(bool _globalPillActionEnabled MEMBER m__globalPillActionEnabled NOTIFY _globalPillActionEnabledChanged)
    Q_PROPERTY(QColor selectionColor MEMBER m_selectionColor NOTIFY selectionColorChanged)
    Q_PROPERTY(int buttonFontSize MEMBER m_buttonFontSize NOTIFY buttonFontSizeChanged)
    Q_PROPERTY(int layoutPickerButtonFontSize MEMBER m_layoutPickerButtonFontSize NOTIFY layoutPickerButtonFontSizeChanged)
    Q_PROPERTY(int layoutTimeFontSize MEMBER m_layoutTimeFontSize NOTIFY layoutTimeFontSizeChanged)
    Q_PROPERTY(bool isModified MEMBER m_isModified NOTIFY isModifiedChanged)
    Q_PROPERTY(bool isValidDropTarget MEMBER m_isValidDropTarget NOTIFY isValidDropTargetChanged)
    Q_PROPERTY(bool inLongPressOperation MEMBER m_inLongPressOperation NOTIFY inLongPressOperationChanged)
    Q_PROPERTY(bool accessoryButtonPartiallyVisible MEMBER m_accessoryButtonPartiallyVisible NOTIFY accessoryButtonPartiallyVisibleChanged)
    Q_PROPERTY(bool accessoryButtonFullyVisible MEMBER m_accessoryButtonFullyVisible NOTIFY accessoryButtonFullyVisibleChanged)
    Q_PROPERTY(bool accessoryButtonVisible MEMBER m_accessoryButtonVisible NOTIFY accessoryButtonVisibleChanged)
    Q_PROPERTY(bool swipeStarted MEMBER m_swipeStarted NOTIFY swipeStartedChanged)
    Q_PROPERTY(bool swipeOngoing MEMBER m_swipeOngoing NOTIFY swipeOngoingChanged)
    Q_PROPERTY(bool _dragHandleShown MEMBER m__dragHandleShown NOTIFY _dragHandleShownChanged)
    // The pointer is on the row (its hover handler says so).
    Q_PROPERTY(bool _hovered MEMBER m__hovered NOTIFY _hoveredChanged)
    // The task line's live controls are wanted: touch style, pointer on the row, selected, editing,
    // or a control's picture was tapped.
    Q_PROPERTY(bool _controlsLive READ controlsLive NOTIFY controlsLiveChanged)
    // Kinds of row and entry, for bindings that would otherwise compare strings on every change.
    Q_PROPERTY(bool _isTaskRow READ isTaskRow NOTIFY kindChanged)
    Q_PROPERTY(bool _isRecentlyCompleted READ isRecentlyCompleted NOTIFY kindChanged)
    Q_PROPERTY(bool _hasInternalUID READ hasInternalUID NOTIFY kindChanged)
    Q_PROPERTY(bool _hasInfoPills READ hasInfoPills NOTIFY infoPillsChanged)
    // The title as the row shows it: it follows itemTitle once the controller's calls of this turn
    // (title, font, width) are in, so that the elided text is laid out once.
    Q_PROPERTY(QString _shownTitle READ shownTitle NOTIFY shownTitleChanged)
    // What the last loadBackgroundColor set: the frame's colour and caret suffix, the colour bar.
    Q_PROPERTY(QColor _frameColor READ frameColor NOTIFY backgroundLoaded)
    Q_PROPERTY(QString _frameIndicatorColor READ frameIndicatorColor NOTIFY backgroundLoaded)
    Q_PROPERTY(bool _markerShown READ markerShown NOTIFY backgroundLoaded)
    Q_PROPERTY(QColor _markerColor READ markerColor NOTIFY backgroundLoaded)
    // The separator under the task line, shown in node style 1.
    Q_PROPERTY(bool _bottomLineShown READ bottomLineShown NOTIFY bottomLineShownChanged)
    // Task rows take clicks through the drag item; read-only ones start no drag from it.
    Q_PROPERTY(bool _dragItemShown READ dragItemShown NOTIFY derivedChanged)
    // Hovering shows the drag handle only where the row may be dragged.
    Q_PROPERTY(bool _handleAllowed READ handleAllowed NOTIFY derivedChanged)
    Q_PROPERTY(bool _dropMarkerShown READ dropMarkerShown NOTIFY derivedChanged)
    // The width the expand/collapse indicator takes at the right end of the title line.
    Q_PROPERTY(int _indicatorWidth READ indicatorWidth NOTIFY derivedChanged)
    // Touch platforms ("ios", "android") get larger texts and rows.
    Q_PROPERTY(bool _touchOS READ touchOS CONSTANT)
    // The touch style's swipe buttons and quick-picker strips, and what shows over the row for a
    // while (drag handle, drop and long-press markers): made by the row only when wanted.
    Q_PROPERTY(QQuickItem *_swipeButtons READ swipeButtons NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *_quickPickers READ quickPickers NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem *_overlay READ overlay NOTIFY partsChanged)
public:
    explicit TreeRowItem(QQuickItem *parent = nullptr);

    // For connecting lists of the row's own and the shared signals alike.
    using Signal = void (TreeRowItem::*)();
    using Signals = std::initializer_list<Signal>;

    void setMapStyle(const QVariant &style) override;
    Q_INVOKABLE qreal platformHeightAdjust() const;
    void setNodeStyle(const QVariant &style) override;
    Q_INVOKABLE void setTitle(const QVariant &title);
    Q_INVOKABLE void enableEditMode();
    Q_INVOKABLE void disableDropMode();
    // Colours the frame and the colour bar for the row's kind, marker, marker style and deletion.
    void loadBackgroundColor() override;
    // A click at point of item that reached the row while only the pictures of its controls
    // showed: makes the live controls and clicks the one under the point, as a pointer that
    // came first would have. False when no control lies there.
    Q_INVOKABLE bool clickPaintedControl(QQuickItem *item, const QPointF &point);
    // What a drag of the row carries: the controller's payload for a multi-selection, else the task.
    Q_INVOKABLE QVariantMap composeDragMimeData();
    Q_INVOKABLE QStringList composeDragKeys();

    QQuickItem *swipeButtons() const { return m_swipeButtons; }
    QQuickItem *quickPickers() const { return m_quickPickers; }
    QQuickItem *overlay() const { return m_overlay; }

    bool controlsLive() const
    {
        return m_mobileDragStyle || m__hovered || m_isSelected || m_isEditing || m_tapped;
    }

    bool dragItemShown() const { return !m_mobileDragStyle && isTaskRow() && !hasInternalUID(); }
    bool handleAllowed() const { return !m_mobileDragStyle && m_itemIsDragable; }
    bool dropMarkerShown() const { return m_showDragOverMarker && m_isValidDropTarget && !m_inDragOperation; }
    int indicatorWidth() const { return int((m_uiStyle == 0 || m_uiStyle == 1 ? 26 : 16) * m_pixelScaleFactor); }

    QColor frameColor() const { return m_frameColor; }
    QString frameIndicatorColor() const { return m_frameIndicatorColor; }
    bool markerShown() const { return m_markerSet ? m_markerShown : isTaskRow(); }
    QColor markerColor() const { return m_markerColor; }
    bool bottomLineShown() const { return m_bottomLineShown; }

    bool touchOS() const { return m_touchOS; }
    QString shownTitle() const { return m_shownTitle; }
    bool isTaskRow() const { return m_itemType.isEmpty(); }
    bool isRecentlyCompleted() const { return m_itemUID == QLatin1String("INTERNAL RECENTLY COMPLETED"); }
    bool hasInternalUID() const { return m_itemUID.startsWith(QLatin1String("INTERNAL")); }
    bool hasInfoPills() const
    {
        return !m_itemProjectName.isEmpty() || !m_itemReviewDTS.isEmpty() || !m_itemStartDTS.isEmpty()
            || !m_itemEndDTS.isEmpty();
    }

signals:
    void partsChanged();
    void kindChanged();
    void controlsLiveChanged();
    void _hoveredChanged();
    void shownTitleChanged();
    void backgroundLoaded();
    void derivedChanged();
    void bottomLineShownChanged();
    void infoPillsChanged();
    void uiStyleChanged();
    void _itemContainerWidthChanged();
    void _itemLevelChanged();
    void isFlatModelChanged();
    void itemIsDragableChanged();
    void currentProjectTypeChanged();
    void itemCurrentListUIDChanged();
    void itemIconPathSelectedChanged();
    void itemProjectTypeChanged();
    void itemProjectNameChanged();
    void itemCompletedDTSChanged();
    void itemReviewSQLDTSChanged();
    void itemStartSQLDTSChanged();
    void itemEndSQLDTSChanged();
    void itemReviewDTSIsOverdueChanged();
    void itemStartDTSIsOverdueChanged();
    void itemEndDTSIsOverdueChanged();
    void itemRepeatReviewDTSChanged();
    void itemRepeatReviewIconChanged();
    void itemCollapseIsTemporaryForDragChanged();
    void contextPillCountChanged();
    void _globalPillActionEnabledChanged();
    void selectionColorChanged();
    void buttonFontSizeChanged();
    void layoutPickerButtonFontSizeChanged();
    void layoutTimeFontSizeChanged();
    void isModifiedChanged();
    void isValidDropTargetChanged();
    void inLongPressOperationChanged();
    void accessoryButtonPartiallyVisibleChanged();
    void accessoryButtonFullyVisibleChanged();
    void accessoryButtonVisibleChanged();
    void swipeStartedChanged();
    void swipeOngoingChanged();
    void _dragHandleShownChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;

private slots:
    void rowHoverChanged();
    void taskLineChanged();

private:
    // Connects the row's signals to what follows them (see the definition).
    void follow();
    // Set once the frame's marks are found; the task line and its painter while they are there.
    bool m_marksMade = false;
    QPointer<TreeRowTaskLine> m_taskLine;
    QPointer<TreeRowPainter> m_painter;
    // The drag item and the right-button area, first in the frame, below the row's lines.
    void makeFrameParts();
    void syncDragItem();
    // The frame, its marks and the loaders of the row's kind follow the row's values from here,
    // instead of by a binding each.
    void makeMarks();
    void syncKind();
    void syncColours();
    void syncShape();
    void syncFade();
    void syncSelectionShown();
    void placeMarks();
    void placeBar();
    void placeBottomLine();
    void followBottomLine();
    bool m_bottomLineFollowed = false;
    // What the frame and its marks were last given, so that a write that changes one value
    // writes that one alone.
    struct Shown
    {
        bool shape = false;
        bool colours = false;
        int radius = 0;
        int border = 0;
        qreal selectionWidth = 0;
        QColor selectionColour;
        QColor frameColour;
        QString indicator;
        QColor markerColour;
        bool bar = false;
        bool parts = false;
        bool hover = false;
    };
    Shown m_shown;
    // Makes or drops the parts that only some rows or states want, as their loaders would.
    void updateParts();
    bool overlayWanted() const
    {
        return m_inDragOperation || m_inLongPressOperation || dropMarkerShown() || (m__dragHandleShown && handleAllowed())
            || m_mobileDragStyle;
    }
    bool m_complete = false;
    // Set while one write changes several values the shape or the task line go by, so that they
    // follow them once.
    bool m_holdShape = false;
    bool m_shapePending = false;
    bool m_holdPlacing = false;
    QQuickItem *m_frame = nullptr;
    QQuickItem *m_colorMarker = nullptr;
    QQuickItem *m_selectionMarker = nullptr;
    QObject *m_framePen = nullptr;
    QObject *m_selectionPen = nullptr;
    QObject *m_projectHeaderLoader = nullptr;
    QQuickItem *m_bottomLine = nullptr;
    QObject *m_rowHover = nullptr;
    QObject *m_taskLineLoader = nullptr;
    XAQuickItemViewDrag *m_dragItem = nullptr;
    TreeRowMenuArea *m_menuArea = nullptr;
    TreeRowScrollTimer *m_scrollTimer = nullptr;
    QPointer<QQuickItem> m_swipeButtons;
    QPointer<QQuickItem> m_quickPickers;
    QPointer<QQuickItem> m_touchDrag;
    QPointer<TreeRowCaret> m_expandCollapse;
    QPointer<QQuickItem> m_overlay;

    friend class TreeRowPainter;
    friend class TreeRowTaskLine;
    friend class TreeRowHeader;
    friend class TreeRowCaret;
    // What follows the scale: image suffix, font sizes and, until the controller sets its own, the
    // title font.
    void applyScale();
    void showTitle();
    // Values that follow others: draggability, the swipe buttons' visibility and the flags above.
    void updateDerived();
    bool m_lastDragItemShown = false;
    bool m_lastHandleAllowed = false;
    bool m_lastDropMarkerShown = false;
    int m_lastIndicatorWidth = 0;
    QColor m_frameColor { Qt::white };
    QString m_frameIndicatorColor;
    bool m_markerSet = false;
    bool m_markerShown = false;
    QColor m_markerColor { Qt::white };
    bool m_bottomLineShown = false;
    QString m_shownTitle;
    bool m_titlePending = false;
    void updateKind();
    void updateInfoPills();
    bool m_lastTaskRow = true;
    bool m_lastRecentlyCompleted = false;
    bool m_lastInternalUID = false;
    bool m_lastInfoPills = false;

    int m_uiStyle = 0;
    int m__itemContainerWidth = 300;
    int m__itemLevel = 0;
    bool m_isFlatModel = true;
    bool m_itemIsDragable = false;
    int m_currentProjectType = 0;
    QString m_itemCurrentListUID;
    QString m_itemIconPathSelected;
    int m_itemProjectType = 0;
    QString m_itemProjectName;
    QString m_itemCompletedDTS;
    QString m_itemReviewSQLDTS;
    QString m_itemStartSQLDTS;
    QString m_itemEndSQLDTS;
    bool m_itemReviewDTSIsOverdue = false;
    bool m_itemStartDTSIsOverdue = false;
    bool m_itemEndDTSIsOverdue = false;
    QString m_itemRepeatReviewDTS;
    int m_itemRepeatReviewIcon = 0;
    bool m_itemCollapseIsTemporaryForDrag = false;
    int m_contextPillCount = 0;
    bool m__globalPillActionEnabled = true;
    QColor m_selectionColor { QStringLiteral("#4d9adf") };
    int m_buttonFontSize = 0;
    int m_layoutPickerButtonFontSize = 0;
    int m_layoutTimeFontSize = 0;
    bool m_isModified = false;
    bool m_isValidDropTarget = true;
    bool m_inLongPressOperation = false;
    bool m_accessoryButtonPartiallyVisible = false;
    bool m_accessoryButtonFullyVisible = false;
    bool m_accessoryButtonVisible = false;
    bool m_swipeStarted = false;
    bool m_swipeOngoing = false;
    bool m__dragHandleShown = false;
    bool m__hovered = false;
    bool m_tapped = false;
    bool m_pressedOnPictures = false;
    bool m_lastControlsLive = false;
    void updateControlsLive();
};
