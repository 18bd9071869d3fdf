import QtQuick 2.15
import QtQuick.Window 2.15
import com.brindlewax.XATheme 1.0

// My Day: the clock, the greeting with the quote of the day, the quick-add line and the task panel
// over a dark backdrop, in a wide, semi-wide or narrow arrangement. The My Day handler fills the
// task panel; its host calls showAsOverlay each time it shows the window.
Item {
    id: mydayOverlay_

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: width > 640 * pixelScaleFactor
    property bool semiwideDisplaySize: wideDisplaySize ? false : width > 520 * pixelScaleFactor
    property bool tallDisplaySize: height > 260 * pixelScaleFactor
    property int topInset: _os === "ios" ? 24 * pixelScaleFactor : 0
    property color baseColor: "transparent"
    property color textColor: "white"
    property color borderColor: XATheme.addAlphaToColor(textColor, 64)
    property bool pinstripesEnabled: _os === "osx" || _os === "windows"
    property color closeButtonBackgroundColor: "black"
    property bool showHideButton: _os === "ios" || _os === "android" || _os === "winrt"
    property bool showLoadAnimation: false
    property bool listPending_: false
    property font startupPrepFont
    property int platformFontAdjust: {
        switch (_os) {
        case "osx": return 0
        case "windows": return -1
        case "android": return 2
        case "ios": return 1
        default: return 0
        }
    }
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    readonly property string _os: XATheme.platformOS
    // A hidden window keeps its items visible: the indicator also asks whether its window is shown.
    readonly property bool _shown: visible && Window.visibility !== Window.Hidden

    width: 320 * pixelScaleFactor
    height: 460 * pixelScaleFactor

    function showAsOverlay(preloadTaskList) {
        console.debug("XAMyDayOverlay showAsOverlay")
        visible = true
        listPending_ = false
        if (pinstripesEnabled)
            pinstripeCanvas.requestPaint()
        // The handler reads the tab, so it is set before the list is rebuilt.
        if (preloadTaskList === "TODAY")
            taskPanel_.selectedTab = 0
        if (preloadTaskList === "INBOX")
            taskPanel_.selectedTab = 1
        if (preloadTaskList === "OVERDUE")
            taskPanel_.selectedTab = 2
        QtMyDayHandler.updateModelForMyDay()
    }

    // The start-up's load animation: the window as it opens, with the animation where the list
    // goes. The list is read when the window is shown for itself (showAsOverlay); reading it here
    // held back the main window, which takes this window's place within a moment.
    function showAsStartScreen() {
        console.debug("XAMyDayOverlay showAsStartScreen")
        visible = true
        listPending_ = true
        showLoadAnimation = true
        if (pinstripesEnabled)
            pinstripeCanvas.requestPaint()
    }

    function toggleMyDayOverlay(preloadTaskList) {
        console.debug("XAMyDayOverlay toggleMyDayOverlay")
        if (visible)
            hideMyDayOverlay()
        else
            showAsOverlay(preloadTaskList)
    }

    function hideMyDayOverlay() {
        console.debug("XAMyDayOverlay hideMyDayOverlay")
        visible = false
    }

    function initComponent() {
        console.debug("XAMyDayOverlay onCompleted")
        var size = (13 + platformFontAdjust) * pixelScaleFactor
        startupPrepFont = _os === "osx" ? XATheme.thinFont(size) : XATheme.lightFont(size)
    }

    // Parallel 45-degree stripes as one path with one stroke: stripe k joins k * spacing down the
    // left edge to k * spacing along the top edge.
    function paintPinstripes(ctx, w, h, spacing, lineWidth, color) {
        var n = (w + h) / spacing + 12
        ctx.lineWidth = lineWidth
        ctx.strokeStyle = color
        ctx.clearRect(0, 0, w, h)
        ctx.beginPath()
        var x = 0
        var y = 0
        for (var i = 0; i < n; ++i) {
            ctx.moveTo(0, y)
            ctx.lineTo(x, 0)
            x += spacing
            y += spacing
        }
        ctx.stroke()
    }

    Component.onCompleted: initComponent()
    onPixelScaleFactorChanged: initComponent()
    onShowLoadAnimationChanged: console.debug("XAMyDayOverlay onShowLoadAnimationChanged: " + showLoadAnimation)

    Rectangle {
        id: backgroundFiller_
        objectName: "backgroundFiller_"
        anchors.fill: parent
        color: mydayOverlay_.baseColor
    }

    Canvas {
        id: pinstripeCanvas
        objectName: "pinstripeCanvas"
        property color stripeColor: "white"
        property int stripeWidth: 1
        property int stripeSpacing: 16 * mydayOverlay_.pixelScaleFactor
        anchors.fill: parent
        visible: mydayOverlay_.pinstripesEnabled
        opacity: 0.04
        onPaint: mydayOverlay_.paintPinstripes(getContext("2d"), width, height, stripeSpacing, stripeWidth, stripeColor)
    }

    Item {
        id: contentPanel_
        objectName: "contentPanel_"
        readonly property real s: mydayOverlay_.pixelScaleFactor
        anchors.fill: parent
        anchors.topMargin: mydayOverlay_.topInset
        anchors.bottomMargin: startupPrepBackgroundInfo.visible ? startupPrepBackgroundInfo.height
                            : closeOverlayFooter.visible ? closeOverlayFooter.height : 8 * s

        XAMyDayDTSPanel {
            id: dtsPanel_
            objectName: "dtsPanel_"
            pixelScaleFactor: mydayOverlay_.pixelScaleFactor
            textColor: mydayOverlay_.textColor
            _globalFontRenderType: mydayOverlay_.fontRenderType
            height: 64 * contentPanel_.s
            visible: mydayOverlay_.wideDisplaySize || mydayOverlay_.semiwideDisplaySize
            anchors.left: parent.left
            anchors.leftMargin: 12 * contentPanel_.s
            anchors.right: taskPanel_.left
            anchors.rightMargin: 12 * contentPanel_.s
            anchors.top: mydayOverlay_.wideDisplaySize ? parent.top : undefined
            anchors.topMargin: mydayOverlay_.tallDisplaySize ? quickAddPanel_.height : 0
            anchors.bottom: mydayOverlay_.wideDisplaySize ? undefined : parent.bottom
            anchors.bottomMargin: 12 * contentPanel_.s
        }

        XAMyDayQOTDPanel {
            id: qotdPanel_
            objectName: "qotdPanel_"
            pixelScaleFactor: mydayOverlay_.pixelScaleFactor
            textColor: mydayOverlay_.textColor
            _globalFontRenderType: mydayOverlay_.fontRenderType
            height: implicitHeight
            anchors.left: parent.left
            anchors.leftMargin: 12 * contentPanel_.s
            anchors.right: mydayOverlay_.wideDisplaySize ? taskPanel_.left : parent.right
            anchors.rightMargin: (mydayOverlay_.wideDisplaySize ? 24 : 12) * contentPanel_.s
            anchors.top: mydayOverlay_.wideDisplaySize ? undefined : parent.top
            anchors.topMargin: 12 * contentPanel_.s
            anchors.bottom: mydayOverlay_.wideDisplaySize ? parent.bottom : undefined
            anchors.bottomMargin: 12 * contentPanel_.s
        }

        XAMyDayQuickAddPanel {
            id: quickAddPanel_
            objectName: "quickAddPanel_"
            pixelScaleFactor: mydayOverlay_.pixelScaleFactor
            textColor: mydayOverlay_.textColor
            _globalFontRenderType: mydayOverlay_.fontRenderType
            width: taskPanel_.width
            height: 56 * contentPanel_.s
            anchors.right: parent.right
            anchors.rightMargin: 12 * contentPanel_.s
            anchors.top: mydayOverlay_.wideDisplaySize ? parent.top : qotdPanel_.bottom
            anchors.topMargin: 12 * contentPanel_.s
        }

        XAMyDayTaskPanel {
            id: taskPanel_
            objectName: "taskPanel_"
            pixelScaleFactor: mydayOverlay_.pixelScaleFactor
            listPending: mydayOverlay_.listPending_
            textColor: mydayOverlay_.textColor
            _globalFontRenderType: mydayOverlay_.fontRenderType
            width: (mydayOverlay_.wideDisplaySize ? 436 : 296) * contentPanel_.s
            anchors.right: parent.right
            anchors.rightMargin: 12 * contentPanel_.s
            anchors.top: quickAddPanel_.bottom
            anchors.bottom: parent.bottom
        }
    }

    Rectangle {
        id: closeOverlayFooter
        objectName: "closeOverlayFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: (mydayOverlay_._os === "android" ? 48 : 42) * mydayOverlay_.pixelScaleFactor
        color: mydayOverlay_.closeButtonBackgroundColor
        visible: mydayOverlay_.showHideButton && !mydayOverlay_.showLoadAnimation

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: mydayOverlay_.borderColor
        }
        Text {
            anchors.centerIn: parent
            text: qsTr("GO TO PLANNING >")
            color: "white"
            font: mydayOverlay_.startupPrepFont
            renderType: mydayOverlay_.fontRenderType
        }
        MouseArea {
            objectName: "closeOverlayFooterMouseArea"
            anchors.fill: parent
            onClicked: mydayOverlay_.hideMyDayOverlay()
        }
    }

    Item {
        id: startupPrepBackgroundInfo
        objectName: "startupPrepBackgroundInfo"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: closeOverlayFooter.height
        visible: mydayOverlay_.showLoadAnimation

        Text {
            id: startupPrepLabel
            objectName: "startupPrepLabel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: progressIndicatorForStartup.top
            anchors.bottomMargin: 8 * mydayOverlay_.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("LOADING")
            color: mydayOverlay_.textColor
            font: mydayOverlay_.startupPrepFont
            renderType: mydayOverlay_.fontRenderType
        }

        Rectangle {
            id: progressIndicatorForStartup
            objectName: "progressIndicatorForStartup"
            property int segWidth: 8 * mydayOverlay_.pixelScaleFactor
            property int segHeight: segWidth
            property int segSpacing: 4 * mydayOverlay_.pixelScaleFactor
            property int activeSegment: 1
            width: 48 * mydayOverlay_.pixelScaleFactor
            height: 10 * mydayOverlay_.pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12 * mydayOverlay_.pixelScaleFactor
            color: "transparent"
            visible: mydayOverlay_.showLoadAnimation

            function activateSegment(seg) {
                var table = { 1: [1, 0.1, 0.1, 0.1], 2: [0.4, 1, 0.1, 0.1], 3: [0.1, 0.4, 1, 0.1], 4: [0.1, 0.1, 0.4, 1] }
                var row = table[seg]
                if (row === undefined)
                    return
                progressField1.opacity = row[0]
                progressField2.opacity = row[1]
                progressField3.opacity = row[2]
                progressField4.opacity = row[3]
            }

            Component.onCompleted: activateSegment(activeSegment)

            Timer {
                id: rotationTimer
                objectName: "rotationTimer"
                interval: 400
                repeat: true
                running: mydayOverlay_.showLoadAnimation && mydayOverlay_._shown
                onTriggered: {
                    var indicator = progressIndicatorForStartup
                    indicator.activeSegment = indicator.activeSegment < 4 ? indicator.activeSegment + 1 : 1
                    indicator.activateSegment(indicator.activeSegment)
                }
            }

            Row {
                anchors.fill: parent
                spacing: progressIndicatorForStartup.segSpacing
                Rectangle {
                    id: progressField1
                    objectName: "progressField1"
                    width: progressIndicatorForStartup.segWidth
                    height: progressIndicatorForStartup.segHeight
                    color: mydayOverlay_.borderColor
                }
                Rectangle {
                    id: progressField2
                    objectName: "progressField2"
                    width: progressIndicatorForStartup.segWidth
                    height: progressIndicatorForStartup.segHeight
                    color: mydayOverlay_.borderColor
                }
                Rectangle {
                    id: progressField3
                    objectName: "progressField3"
                    width: progressIndicatorForStartup.segWidth
                    height: progressIndicatorForStartup.segHeight
                    color: mydayOverlay_.borderColor
                }
                Rectangle {
                    id: progressField4
                    objectName: "progressField4"
                    width: progressIndicatorForStartup.segWidth
                    height: progressIndicatorForStartup.segHeight
                    color: mydayOverlay_.borderColor
                }
            }
        }
    }
}
