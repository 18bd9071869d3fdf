import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0

// The welcome overlay over the blurred map: feature tiles in a scrolling row, and a Close button
// that ends the first-run mode. It swallows all input on its shade.
Item {
    id: firstRunOverlay_
    objectName: "firstRunOverlay_"
    anchors.fill: parent

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideLayoutMode: false
    property bool transparentBackgroundMode: true
    // The tile row's height, and all the overlay needs from top to bottom with it: its top margin,
    // the row, and the hint and Close button with their margins below it.
    readonly property int _rowUnits: _os === "windows" ? 402 : _os === "winrt" ? 412 : 388
    // The scale the overlay is drawn at: the program's, but never more than its height holds, or on
    // a small screen at a large scale the Close button stood over the tiles and cut their texts.
    readonly property real fitScale: height > 0 ? Math.min(pixelScaleFactor, height / (36 + _rowUnits + 56))
                                                : pixelScaleFactor
    property font titleFont: XATheme.thinFont(16 * fitScale)
    property font descriptionFont: XATheme.thinFont(13 * fitScale)
    property font buttonFont: XATheme.lightFont(13 * fitScale)
    property color firstRunShadeOverlayColor: "#cc000000"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle

    readonly property string _os: XATheme.platformOS
    readonly property bool _touch: _os === "android" || _os === "ios"
    readonly property bool _desktopTiles: _os === "windows" || _os === "osx" || _os === "winrt"

    function _centreRow() {
        var view = firstRunScrollView
        view.contentX = _touch ? 0 : view.contentWidth / 2 - view.width / 2
    }

    onVisibleChanged: {
        if (!transparentBackgroundMode)
            pinstripeCanvasForFirstRunOverlayLoader_.sourceComponent = pinstripeCanvasForFirstRunOverlayComponent_
    }

    Rectangle {
        id: firstRunOverlayBackground_
        objectName: "firstRunOverlayBackground_"
        anchors.fill: parent
        color: firstRunOverlay_.transparentBackgroundMode ? firstRunOverlay_.firstRunShadeOverlayColor
                                                          : floatingActionButtonColor
    }

    Loader {
        id: pinstripeCanvasForFirstRunOverlayLoader_
        objectName: "pinstripeCanvasForFirstRunOverlayLoader_"
        anchors.fill: parent
    }

    Component {
        id: pinstripeCanvasForFirstRunOverlayComponent_

        Canvas {
            id: pinstripeCanvasForFirstRunOverlay_
            objectName: "pinstripeCanvasForFirstRunOverlay_"
            anchors.fill: parent
            visible: !firstRunOverlay_.transparentBackgroundMode
            opacity: 0.68

            property color stripeColor: floatingActionButtonLightColor
            property int stripeWidth: 1
            property int stripeSpacing: 8 * firstRunOverlay_.fitScale

            Component.onCompleted: requestPaint()

            onPaint: {
                var s = stripeSpacing
                var n = (width + height) / s + 12
                var ctx = getContext("2d")
                ctx.lineWidth = stripeWidth
                ctx.strokeStyle = stripeColor
                ctx.clearRect(0, 0, width, height)
                for (var i = 0; i < n; i++) {
                    ctx.moveTo(0, i * s)
                    ctx.lineTo(i * s, 0)
                    ctx.stroke()
                }
            }
        }
    }

    MouseArea {
        objectName: "firstRunShadeMouseArea_"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: {
            console.debug("MapExtFirstRunOverlay: press on the shade")
            mouse.accepted = true
        }
        onWheel: wheel.accepted = true
    }

    Item {
        id: firstRunScrollArea
        objectName: "firstRunScrollArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: (mapLayoutItem.height > 560 * firstRunOverlay_.fitScale ? 84 : 36)
                           * firstRunOverlay_.fitScale
        height: firstRunOverlay_._rowUnits * firstRunOverlay_.fitScale

        property color regularColor: firstRunOverlay_._touch
                                     ? (firstRunOverlay_.transparentBackgroundMode ? "#42000000" : "#20ffffff")
                                     : "#20000000"
        property color hoverColor: "#30000000"
        property color clickColor: "#60000000"

        Flickable {
            id: firstRunScrollView
            objectName: "firstRunScrollView"
            anchors.fill: parent
            anchors.topMargin: 12 * firstRunOverlay_.fitScale
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            pixelAligned: true
            contentWidth: firtRunContentRow_.implicitWidth
            contentHeight: height
            ScrollBar.horizontal: ScrollBar {}

            property real _laidOutWidth: 0
            // A resize re-centres. When the overlay is laid out (its first width, and the row's width
            // from the scale and layout mode the host sets after loading) the row starts at its first
            // tile, whole: centring would cut that tile at the left edge.
            onWidthChanged: {
                if (_laidOutWidth > 0)
                    firstRunOverlay_._centreRow()
                else
                    contentX = 0
                _laidOutWidth = width
            }
            onContentWidthChanged: contentX = 0

            // Each tile as tall as the view: its description has the room down to the view's bottom.
            Row {
                id: firtRunContentRow_
                objectName: "firtRunContentRow_"
                spacing: 12 * firstRunOverlay_.fitScale

                Item {
                    width: (firstRunOverlay_.wideLayoutMode ? 48 : 12) * firstRunOverlay_.fitScale
                    height: width
                }
                MapExtIntroTagFrame {
                    objectName: "introTag1"
                    tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/taskinspector.png"
                    tagTitle: firstRunOverlay_._touch ? qsTr("Double Tap to edit") : qsTr("Double Click to edit")
                    tagDescription: firstRunOverlay_._touch ? qsTr("Double Tap a task to display and edit task details")
                                                            : qsTr("Double Click a task to display and edit task details")
                    titleFont: firstRunOverlay_.titleFont
                    descriptionFont: firstRunOverlay_.descriptionFont
                    pixelScaleFactor: firstRunOverlay_.fitScale
                    _globalFontRenderType: firstRunOverlay_._globalFontRenderType
                    height: firstRunScrollView.height
                }
                MapExtIntroTagFrame {
                    objectName: "introTag2"
                    tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/subtasks.png"
                    tagTitle: qsTr("Drag to Reorder and create Subtasks")
                    tagDescription: firstRunOverlay_._touch || firstRunOverlay_._os === "winrt"
                                    ? qsTr("Tap and hold to start drag mode. Drop on another task to make it a subtask")
                                    : qsTr("Drop any task on another task to make it a subtask")
                    titleFont: firstRunOverlay_.titleFont
                    descriptionFont: firstRunOverlay_.descriptionFont
                    pixelScaleFactor: firstRunOverlay_.fitScale
                    _globalFontRenderType: firstRunOverlay_._globalFontRenderType
                    height: firstRunScrollView.height
                }
                MapExtIntroTagFrame {
                    objectName: "introTag3"
                    tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/inplace.png"
                    tagTitle: qsTr("Add notes and attach files")
                    tagDescription: qsTr("Add formatted notes to your tasks or attach files")
                    titleFont: firstRunOverlay_.titleFont
                    descriptionFont: firstRunOverlay_.descriptionFont
                    pixelScaleFactor: firstRunOverlay_.fitScale
                    _globalFontRenderType: firstRunOverlay_._globalFontRenderType
                    height: firstRunScrollView.height
                }
                MapExtIntroTagFrame {
                    objectName: "introTag4"
                    tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/contexts.png"
                    tagTitle: qsTr("Contexts")
                    tagDescription: qsTr("Assign GTD-style contexts to your tasks (related people, locations or events)")
                    titleFont: firstRunOverlay_.titleFont
                    descriptionFont: firstRunOverlay_.descriptionFont
                    pixelScaleFactor: firstRunOverlay_.fitScale
                    _globalFontRenderType: firstRunOverlay_._globalFontRenderType
                    height: firstRunScrollView.height
                }
                MapExtIntroTagFrame {
                    objectName: "introTag5"
                    visible: firstRunOverlay_._desktopTiles
                    tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/contextmenu.png"
                    tagTitle: firstRunOverlay_._os === "windows" || firstRunOverlay_._os === "winrt"
                              ? qsTr("Right-Click for Context Menu") : qsTr("CTRL-Click for Context Menu")
                    tagDescription: qsTr("Quick access to task related actions and to set review dates")
                    titleFont: firstRunOverlay_.titleFont
                    descriptionFont: firstRunOverlay_.descriptionFont
                    pixelScaleFactor: firstRunOverlay_.fitScale
                    _globalFontRenderType: firstRunOverlay_._globalFontRenderType
                    height: firstRunScrollView.height
                }
                MapExtIntroTagFrame {
                    objectName: "introTag6"
                    tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/mindmap.png"
                    tagTitle: qsTr("List, Mind Map or WBS")
                    tagDescription: qsTr("Display any project as list, mind map or work breakdown structure")
                    titleFont: firstRunOverlay_.titleFont
                    descriptionFont: firstRunOverlay_.descriptionFont
                    pixelScaleFactor: firstRunOverlay_.fitScale
                    _globalFontRenderType: firstRunOverlay_._globalFontRenderType
                    height: firstRunScrollView.height
                }
                MapExtIntroTagFrame {
                    objectName: "introTag7"
                    visible: firstRunOverlay_._desktopTiles
                    tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/projects.png"
                    tagTitle: qsTr("Project Templates")
                    tagDescription: qsTr("Start with an empty project, use pre-defined templates, or re-use your own projects as templates")
                    titleFont: firstRunOverlay_.titleFont
                    descriptionFont: firstRunOverlay_.descriptionFont
                    pixelScaleFactor: firstRunOverlay_.fitScale
                    _globalFontRenderType: firstRunOverlay_._globalFontRenderType
                    height: firstRunScrollView.height
                }
                Item {
                    width: (firstRunOverlay_.wideLayoutMode ? 48 : 12) * firstRunOverlay_.fitScale
                    height: width
                }
            }
        }

        Rectangle {
            id: scrollArrowLeft
            objectName: "scrollArrowLeft"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: (firstRunOverlay_.wideLayoutMode ? 48 : 32) * firstRunOverlay_.fitScale
            color: firstRunScrollArea.regularColor
            visible: firstRunScrollView.contentX > 0

            Image {
                anchors.centerIn: parent
                width: (firstRunOverlay_.wideLayoutMode ? 35 : 17) * firstRunOverlay_.fitScale
                height: (firstRunOverlay_.wideLayoutMode ? 65 : 32) * firstRunOverlay_.fitScale
                smooth: true
                source: "qrc:/QMLUI/Intro/arrowLeft" + firstRunOverlay_.hidpi + ".png"
            }

            MouseArea {
                objectName: "scrollArrowLeftMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                property bool inHover: false
                onEntered: { inHover = true; scrollArrowLeft.color = firstRunScrollArea.hoverColor }
                onExited: { inHover = false; scrollArrowLeft.color = firstRunScrollArea.regularColor }
                onPressed: {
                    scrollArrowLeft.color = firstRunScrollArea.clickColor
                    console.debug("MapExtFirstRunOverlay: left arrow pressed")
                }
                onReleased: scrollArrowLeft.color = inHover ? firstRunScrollArea.hoverColor : firstRunScrollArea.regularColor
                onClicked: firstRunScrollView.contentX = Math.max(0, firstRunScrollView.contentX - 120 * firstRunOverlay_.fitScale)
            }
        }

        Rectangle {
            id: scrollArrowRight
            objectName: "scrollArrowRight"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: (firstRunOverlay_.wideLayoutMode ? 48 : 32) * firstRunOverlay_.fitScale
            color: firstRunScrollArea.regularColor
            visible: firstRunScrollView.contentWidth - firstRunScrollView.width > firstRunScrollView.contentX

            Image {
                anchors.centerIn: parent
                width: (firstRunOverlay_.wideLayoutMode ? 35 : 17) * firstRunOverlay_.fitScale
                height: (firstRunOverlay_.wideLayoutMode ? 65 : 32) * firstRunOverlay_.fitScale
                smooth: true
                source: "qrc:/QMLUI/Intro/arrowRight" + firstRunOverlay_.hidpi + ".png"
            }

            MouseArea {
                objectName: "scrollArrowRightMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                property bool inHover: false
                onEntered: { inHover = true; scrollArrowRight.color = firstRunScrollArea.hoverColor }
                onExited: { inHover = false; scrollArrowRight.color = firstRunScrollArea.regularColor }
                onPressed: {
                    scrollArrowRight.color = firstRunScrollArea.clickColor
                    console.debug("MapExtFirstRunOverlay: right arrow pressed")
                }
                onReleased: scrollArrowRight.color = inHover ? firstRunScrollArea.hoverColor : firstRunScrollArea.regularColor
                onClicked: {
                    var view = firstRunScrollView
                    view.contentX = Math.min(view.contentWidth - view.width,
                                             view.contentX + 282 * firstRunOverlay_.fitScale)
                }
            }
        }
    }

    Text {
        objectName: "firstRunHintText"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * firstRunOverlay_.fitScale
        anchors.right: firstRunOverlayCloseButton_.left
        anchors.rightMargin: 12 * firstRunOverlay_.fitScale
        height: 32 * firstRunOverlay_.fitScale
        text: qsTr("Show again from Help > Assistant")
        color: "white"
        font: firstRunOverlay_.descriptionFont
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        renderType: firstRunOverlay_._globalFontRenderType
    }

    Rectangle {
        id: firstRunOverlayCloseButton_
        objectName: "firstRunOverlayCloseButton_"
        anchors.right: parent.right
        anchors.rightMargin: 12 * firstRunOverlay_.fitScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * firstRunOverlay_.fitScale
        width: 92 * firstRunOverlay_.fitScale
        height: 32 * firstRunOverlay_.fitScale
        color: "#1370d9"
        radius: firstRunOverlay_._os === "osx" || firstRunOverlay_._os === "ios" ? 2 : 0

        Text {
            anchors.fill: parent
            text: qsTr("Close")
            color: "white"
            font: firstRunOverlay_.buttonFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: firstRunOverlay_._globalFontRenderType
        }

        MouseArea {
            objectName: "firstRunOverlayCloseMouseArea_"
            anchors.fill: parent
            onPressed: console.debug("MapExtFirstRunOverlay: Close pressed")
            onClicked: {
                QtHandler.hideStartHerePicker()
                QtHandler.disableFirstRun()
            }
        }
    }
}
