import QtQuick 2.8
import QtQml 2.12
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0

// The filter column beside the review lists: bucket buttons when collapsed, the month calendar when
// expanded. The map controller picks the bucket list and the face; the container sets the state.
Rectangle {
    id: container

    property color navigationOverlayColor: "#10000000"
    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool filterBarDarkUIStyle: false
    property int sideBarButtonType: 0
    property bool isExpandable: true
    property bool isExpanded: false
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property font frameLabelFont: XATheme.lightFont(layoutFontBaseSize)
    property color frameLabelColor: filterBarDarkUIStyle ? "white" : "black"
    property color frameLineColor: filterBarDarkUIStyle ? "black" : "#c8c7cc"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property alias menuListView: filterBarListView
    // The day the list is filtered by, shown once an animated expand has ended ("" for none).
    property string expandDTS: ""
    // The calendar holds a day: picked there, or the one the bar was opened on.
    readonly property bool dayPicked: filterBarCalendarPicker.enabled
    readonly property alias calendarPicker: filterBarCalendarPicker

    color: "#f8f8fa"
    anchors.left: parent ? parent.left : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    width: 82 * pixelScaleFactor
    state: "collapsed"

    LoggingCategory {
        id: lcFilterBar
        name: "plumdeck.qml.filterbar"
        defaultLogLevel: LoggingCategory.Warning
    }

    function initFilterBar(expanded, dts) {
        console.debug(lcFilterBar, "MapExtButtonFilterBar initFilterBar")
        if (expanded === true) {
            filterBarExpandTransition.enabled = false
            state = "expanded"
            filterBarCalendarPicker.preselectDTS(dts)
            filterBarExpandTransition.enabled = true
        } else {
            state = "collapsed"
        }
    }

    function finishExpandAnimation() {
        // The calendar shows the day the list is filtered by, not a cleared selection.
        filterBarCalendarPicker.preselectDTS(expandDTS)
        filterBarExpandedFrame.visible = true
    }

    function bucketModel_() {
        var source = sideBarButtonType === 1 ? sideBarFilterDurationButtonModel : sideBarFilterCalendarButtonModel
        return source ? source.list : []
    }

    Rectangle {
        id: navigationBar
        objectName: "navigationBar"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: 32 * container.pixelScaleFactor
        color: container.navigationOverlayColor
        visible: container.isExpandable

        Image {
            id: fbrNavigationBarLeftButton
            objectName: "fbrNavigationBarLeftButton"
            width: 32 * container.pixelScaleFactor
            height: 22 * container.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 8 * container.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            opacity: 0.4
            visible: container.isExpanded
            source: (container.filterBarDarkUIStyle ? "pics/LeftArrowWhite" : "pics/LeftArrowGray") + container.hidpi
                    + ".png"
        }
        Text {
            id: fbrNavigationBarLabel
            objectName: "fbrNavigationBarLabel"
            anchors.centerIn: parent
            // Collapsed, the bar is too narrow for the label and the arrow image to share its middle.
            anchors.horizontalCenterOffset: container.isExpanded ? 0 : -6 * container.pixelScaleFactor
            color: container.frameLabelColor
            font: container.frameLabelFont
            renderType: container._globalFontRenderType
            text: container.isExpanded ? qsTr("Calendar") : qsTr("More")
        }
        Image {
            id: fbrNavigationBarRightButton
            objectName: "fbrNavigationBarRightButton"
            width: 32 * container.pixelScaleFactor
            height: 22 * container.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * container.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            opacity: 0.4
            visible: !container.isExpanded
            source: (container.filterBarDarkUIStyle ? "pics/RightArrowWhite" : "pics/RightArrowGray")
                    + container.hidpi + ".png"
        }
        Rectangle {
            objectName: "navigationBarLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: container.frameLineColor
        }
        MouseArea {
            objectName: "navigationBarMouseArea"
            anchors.fill: parent
            onClicked: mapSideBarLeft.toggleSideBarLeftExpandedState()
        }
    }

    Item {
        id: filterBarCollapsedFrame
        objectName: "filterBarCollapsedFrame"
        anchors.fill: parent
        anchors.topMargin: container.isExpandable ? navigationBar.height : 0

        ListView {
            id: filterBarListView
            objectName: "filterBarListView"
            anchors.fill: parent
            clip: true
            pixelAligned: true
            model: container.bucketModel_()
            ScrollBar.vertical: ScrollBar {}
            delegate: MapExtButtonFilterBarItemView {
                pixelScaleFactor: container.pixelScaleFactor
                filterBarDarkUIStyle: container.filterBarDarkUIStyle
                _globalFontRenderType: container._globalFontRenderType
            }
        }
    }

    Rectangle {
        id: filterBarExpandedFrame
        objectName: "filterBarExpandedFrame"
        color: "transparent"
        anchors.fill: parent
        anchors.topMargin: container.isExpandable ? navigationBar.height : 0

        // Beside a short list (a large scale on a small screen) the month scrolls: its last weeks
        // lay out of reach below the window.
        Flickable {
            id: filterBarCalendarScroll
            objectName: "filterBarCalendarScroll"
            anchors.fill: parent
            contentWidth: width
            // The month's own height: its top margin and its box.
            contentHeight: Math.max(height, 290 * container.pixelScaleFactor)
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: interactive
            ScrollBar.vertical: ScrollBar { policy: filterBarCalendarScroll.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

            MapExtBarCalendarPicker {
                id: filterBarCalendarPicker
                objectName: "filterBarCalendarPicker"
                width: filterBarCalendarScroll.contentWidth
                height: filterBarCalendarScroll.contentHeight
                pixelScaleFactor: container.pixelScaleFactor
                filterBarDarkUIStyle: container.filterBarDarkUIStyle
                _globalFontRenderType: container._globalFontRenderType
            }
        }
    }

    states: [
        State {
            name: "collapsed"
            PropertyChanges { target: filterBarCollapsedFrame; visible: true }
            PropertyChanges { target: filterBarExpandedFrame; visible: false }
            PropertyChanges { target: container; width: 82 * container.pixelScaleFactor; isExpanded: false }
        },
        State {
            name: "expanded"
            PropertyChanges { target: filterBarCollapsedFrame; visible: false }
            PropertyChanges { target: filterBarExpandedFrame; visible: true }
            PropertyChanges { target: container; width: 224 * container.pixelScaleFactor; isExpanded: true }
        }
    ]

    transitions: [
        Transition {
            id: filterBarExpandTransition
            from: "collapsed"
            to: "expanded"
            SequentialAnimation {
                PropertyAction { target: filterBarCollapsedFrame; property: "visible"; value: false }
                PropertyAction { target: filterBarExpandedFrame; property: "visible"; value: false }
                PropertyAction { target: fbrNavigationBarLabel; property: "visible"; value: false }
                NumberAnimation { target: container; property: "width"; duration: 140; easing.type: Easing.InQuad }
                PropertyAction { target: fbrNavigationBarLabel; property: "visible"; value: true }
                ScriptAction { script: container.finishExpandAnimation() }
            }
        },
        Transition {
            from: "expanded"
            to: "collapsed"
            NumberAnimation { target: container; property: "width"; duration: 140; easing.type: Easing.OutQuad }
        }
    ]
}
