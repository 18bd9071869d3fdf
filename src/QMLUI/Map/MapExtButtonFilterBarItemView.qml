import QtQuick 2.8
import QtQml 2.12
import com.brindlewax.XATheme 1.0
import "DropListJS.js" as DropList

// One bucket of the collapsed filter bar. The bucket's fields (title, action, number, start, end,
// duration, durationEnd, smallDisplaySize, marker) and index come from the list delegate, the list
// itself as filterBarListView from the bar.
Rectangle {
    id: menu_item_frame_

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool filterBarDarkUIStyle: false
    property color textColor: filterBarDarkUIStyle ? "white" : "black"
    property color currentTextColor: "white"
    property color backgroundColor: "transparent"
    property color currentBackgroundColor: "#0068d9"
    property color separatorColor: filterBarDarkUIStyle ? "black" : "white"
    property font numberFont: XATheme.thinFont(fontPixelSizeLarge)
    property font titleFont: XATheme.lightFont(fontPixelSize)
    property int fontPixelSize: 12 * pixelScaleFactor
    property int fontPixelSizeLarge: 23 * pixelScaleFactor
    property bool isEditing: false
    property bool showDragOverMarker: false
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle

    readonly property bool isCurrent_: index === filterBarListView.currentIndex

    color: "transparent"
    width: parent ? parent.width : 0
    height: (smallDisplaySize ? 24 : 68) * pixelScaleFactor

    LoggingCategory {
        id: lcFilterBar
        name: "plumdeck.qml.filterbar"
        defaultLogLevel: LoggingCategory.Warning
    }
    // Lines name formats and buckets, never what a drop carries.
    property bool traceReady_: false
    function trace_(text) {
        if (traceReady_)
            console.debug(lcFilterBar, text)
    }
    Component.onCompleted: traceReady_ = true

    // The first matching branch takes the drop; answers whether it was taken.
    function dispatchDrop(drop) {
        var has = function(format) { return drop.formats.indexOf(format) >= 0 }
        var data = function(format) { return drop.getDataAsString(format) }
        if (has("quillcrest/aiitems_id")) {
            trace_("barButtonBackgroundDropArea dropItemOnSidebar")
            QtHandler.dropItemOnSidebar(start, end, duration, durationEnd, data("quillcrest/aiitems_id"),
                                        data("quillcrest/drag/source/aiprojects_uid"))
        } else if (has("quillcrest/aicalendar_entry_notes")) {
            trace_("barButtonBackgroundDropArea dropXACALOnSidebar")
            QtHandler.dropXACALOnSidebar(start, end, duration, durationEnd, data("quillcrest/aicalendar_entry_notes"),
                                         data("application/x-brindlewax-url-name-list"))
        } else if (has("xa-uidcount")) {
            trace_("barButtonBackgroundDropArea dropItemListOnSidebar")
            var count = data("xa-uidcount")
            var uidcount = parseInt(count)
            var uids = DropList.listedTaskUIDs(drop, uidcount)
            QtHandler.dropItemListOnSidebar(start, end, duration, durationEnd, uids, true)
        } else if (has("application/x-brindlewax-url-name-list")) {
            trace_("application/x-brindlewax-url-name-list")
            QtHandler.dropURLOnSidebar(start, end, duration, durationEnd, data("text/uri-list"),
                                       data("application/x-brindlewax-url-name-list"))
        } else if (has("text/uri-list")) {
            trace_("barButtonBackgroundDropArea text/uri-list")
            QtHandler.dropURLOnSidebar(start, end, duration, durationEnd, data("text/uri-list"),
                                       data("application/x-brindlewax-url-name-list"),
                                       data("application/x-brindlewax-public-url-name"))
        } else if (has("application/x-brindlewax-promised-file-urls")) {
            QtHandler.dropPromisedFileOnSidebar(start, end, duration, durationEnd,
                                                data("application/x-brindlewax-promised-file-url-count"),
                                                data("application/x-brindlewax-promised-file-content-type"),
                                                data("application/x-brindlewax-promised-file-urls"))
        } else if (drop.keys.indexOf("quillcrest/aiitems_id") > -1) {
            // A task named only by its keys carries itself on its drag source, which only a drag
            // of this process has.
            var source = drop.source
            if (!source || typeof source.myUID !== "string") {
                trace_("barButtonBackgroundDropArea task drop without a drag source refused")
                return false
            }
            trace_("barButtonBackgroundDropArea MOVE TASK")
            QtHandler.dropItemOnSidebar(start, end, duration, durationEnd, source.myUID, source.myProjectUID, true,
                                        source)
        } else {
            trace_("DROP IS NOT RECOGNIZED")
            return false
        }
        drop.accept()
        return true
    }

    MouseArea {
        objectName: "bucketMouseArea"
        anchors.fill: parent
        onClicked: {
            trace_("QML::MapExtButtonFilterBarItemView CLICKED: " + index)
            filterBarListView.currentIndex = index
            QtHandler.pickerbarSelectionChanged(action, index)
        }
    }

    Rectangle {
        id: dragOverMarkerFrame
        objectName: "dragOverMarkerFrame"
        anchors.fill: parent
        anchors.rightMargin: 1 * menu_item_frame_.pixelScaleFactor
        anchors.bottomMargin: 1 * menu_item_frame_.pixelScaleFactor
        clip: true
        color: menu_item_frame_.showDragOverMarker ? "#400354bd" : "transparent"
        border.width: menu_item_frame_.showDragOverMarker ? 2 * menu_item_frame_.pixelScaleFactor : 0
        border.color: menu_item_frame_.showDragOverMarker ? "#0354bd" : "transparent"
    }

    Rectangle {
        id: menu_item_title_frame_
        objectName: "titleFrame"
        anchors.fill: parent
        color: menu_item_frame_.isCurrent_ ? menu_item_frame_.currentBackgroundColor : menu_item_frame_.backgroundColor

        Text {
            id: menu_item_title_
            objectName: "title"
            anchors.centerIn: parent
            visible: smallDisplaySize
            text: title
            textFormat: Text.PlainText
            font: menu_item_frame_.titleFont
            wrapMode: TextEdit.NoWrap
            renderType: menu_item_frame_._globalFontRenderType
            color: menu_item_frame_.isCurrent_ ? menu_item_frame_.currentTextColor : menu_item_frame_.textColor
        }
        Text {
            id: menu_item_number_large_
            objectName: "number"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 2 * menu_item_frame_.pixelScaleFactor - menu_item_frame_.fontPixelSizeLarge / 2
            visible: !smallDisplaySize
            text: "" + number
            textFormat: Text.PlainText
            font: menu_item_frame_.numberFont
            wrapMode: TextEdit.NoWrap
            renderType: menu_item_frame_._globalFontRenderType
            color: menu_item_frame_.isCurrent_ ? menu_item_frame_.currentTextColor : menu_item_frame_.textColor
        }
        Text {
            id: menu_item_title_large_
            objectName: "titleLarge"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: menu_item_frame_.fontPixelSize / 2 + 6 * menu_item_frame_.pixelScaleFactor
            visible: !smallDisplaySize
            text: title
            textFormat: Text.PlainText
            font: menu_item_frame_.titleFont
            wrapMode: TextEdit.NoWrap
            renderType: menu_item_frame_._globalFontRenderType
            color: menu_item_frame_.isCurrent_ ? menu_item_frame_.currentTextColor : menu_item_frame_.textColor
        }
        Rectangle {
            objectName: "markerBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8 * menu_item_frame_.pixelScaleFactor
            height: 3 * menu_item_frame_.pixelScaleFactor
            color: menu_item_frame_.textColor
            visible: marker
        }
    }

    Rectangle {
        objectName: "separator"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1 * menu_item_frame_.pixelScaleFactor
        color: menu_item_frame_.separatorColor
    }

    DropArea {
        id: mapExtButtonBackgroundDropArea
        objectName: "bucketDropArea"
        anchors.fill: parent

        onEntered: {
            trace_("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea onEntered " + drag.formats)
            drag.accept(Qt.LinkAction)
            menu_item_frame_.showDragOverMarker = true
        }
        onPositionChanged: {
            drag.accept(Qt.LinkAction)
            menu_item_frame_.showDragOverMarker = true
        }
        onExited: {
            trace_("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea onExited")
            menu_item_frame_.showDragOverMarker = false
        }
        onDropped: {
            trace_("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea onDropped " + drop.formats)
            menu_item_frame_.showDragOverMarker = false
            trace_(number + "/" + start + "/" + end + "/" + duration + "/" + durationEnd)
            menu_item_frame_.dispatchDrop(drop)
        }

        Rectangle {
            anchors.fill: parent
            color: "#40ff0000"
            visible: QtHandler.featureCheckDebugMode()
        }
    }
}
