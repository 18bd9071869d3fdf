import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// Push button of the dialogs in one of five looks, one per platform family:
// 1 iOS, 2 Android, 3 desktop, 4 macOS, 5 tablet.
Item {
    id: xaDialogButton_

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string text: ""
    property string iconSource: ""
    property bool isDefault: false
    property bool wideDisplaySize: true
    property bool useImplicitWidth: true
    property int leftCornerRadius: 0
    property int rightCornerRadius: 0
    property int buttonStyle: {
        switch (XATheme.platformOS) {
        case "ios": return 1
        case "android": return 2
        case "osx": return 4
        case "winrt": return 5
        default: return 3
        }
    }
    property font buttonFont: {
        console.debug("XADialogButton buttonFont")
        if (typeof QtHandler === "undefined" || QtHandler === null)
            return baseFont
        var size = buttonStyle === 1 ? 15 : (buttonStyle === 2 || buttonStyle === 4 || buttonStyle === 5) ? 13 : 11
        return XATheme.lightFont(size * pixelScaleFactor)
    }
    property font baseFont
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property bool pressed_: false
    property bool hovered_: false

    signal clicked()

    function calcImplicitWidth() {
        console.debug("XADialogButton calcImplicitWidth")
        var rowWidth = row.implicitWidth
        var minimum = (wideDisplaySize ? 128 : 88) * pixelScaleFactor
        return minimum < rowWidth ? rowWidth + 16 * pixelScaleFactor : minimum
    }

    readonly property bool filledLook_: pressed_ || hovered_ || isDefault

    focus: true
    width: 160 * pixelScaleFactor
    height: implicitHeight
    implicitHeight: (buttonStyle === 1 ? 43 : buttonStyle === 2 ? 48 : buttonStyle === 5 ? 30 : 26) * pixelScaleFactor
    implicitWidth: useImplicitWidth ? calcImplicitWidth() : width

    Rectangle {
        id: background_
        objectName: "background_"
        anchors.fill: parent
        antialiasing: true
        border.color: "#f02167e5"
        border.width: xaDialogButton_.buttonStyle === 1 || xaDialogButton_.buttonStyle === 2
                      || xaDialogButton_.buttonStyle === 5 ? 0 : 1
        radius: xaDialogButton_.buttonStyle === 4 ? 2 * xaDialogButton_.pixelScaleFactor : 0
        color: {
            var b = xaDialogButton_
            switch (b.buttonStyle) {
            case 1:
                return b.pressed_ && b.leftCornerRadius === 0 && b.rightCornerRadius === 0 ? "#50444444" : "transparent"
            case 2:
                return b.pressed_ ? "#50444444" : "transparent"
            case 5:
                if (b.isDefault)
                    return b.pressed_ ? "#2167e5" : "#f02167e5"
                return b.pressed_ ? "#666666" : "#cccccc"
            default:
                if (b.pressed_)
                    return "#2167e5"
                return b.hovered_ || b.isDefault ? "#f02167e5" : "#fefeff"
            }
        }
    }

    // The pressed shade of a style-1 button whose bottom corners follow the dialog frame's.
    Canvas {
        id: backgroundShape_
        objectName: "backgroundShape_"
        anchors.fill: parent

        property color strokeColor: "transparent"
        property color fillColor: "#50444444"

        visible: XATheme.platformOS !== "android" && XATheme.platformOS !== "windows"
                 && XATheme.platformOS !== "winrt"
                 && (xaDialogButton_.leftCornerRadius !== 0 || xaDialogButton_.rightCornerRadius !== 0)
                 && xaDialogButton_.buttonStyle === 1 && xaDialogButton_.pressed_

        onPaint: {
            var ctx = getContext("2d")
            var w = width
            var h = height
            var l = xaDialogButton_.leftCornerRadius
            var r = xaDialogButton_.rightCornerRadius
            ctx.clearRect(0, 0, w, h)
            ctx.lineWidth = 0
            ctx.strokeStyle = strokeColor
            ctx.fillStyle = fillColor
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(w, 0)
            if (r === 0) {
                ctx.lineTo(w, h)
            } else {
                ctx.lineTo(w, h - r)
                ctx.arcTo(w, h, w - r, h, r)
            }
            if (l === 0) {
                ctx.lineTo(0, h)
            } else {
                ctx.lineTo(l, h)
                ctx.arcTo(0, h, 0, h - l, l)
                ctx.lineTo(0, 0)
            }
            ctx.closePath()
            ctx.fill()
            if (ctx.lineWidth > 0)
                ctx.stroke()
        }
    }

    Item {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height

        Row {
            id: row
            objectName: "row"
            anchors.centerIn: parent
            spacing: 2 * xaDialogButton_.pixelScaleFactor

            Image {
                objectName: "icon"
                anchors.verticalCenter: parent.verticalCenter
                source: xaDialogButton_.iconSource
                visible: xaDialogButton_.iconSource.length > 0
            }

            Text {
                id: text
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                text: xaDialogButton_.buttonStyle === 2 ? xaDialogButton_.text.toUpperCase() : xaDialogButton_.text
                textFormat: Text.PlainText
                font: xaDialogButton_.buttonFont
                renderType: xaDialogButton_._globalFontRenderType
                color: {
                    var b = xaDialogButton_
                    if (b.buttonStyle === 1 || b.buttonStyle === 2)
                        return "#2167e5"
                    if (b.buttonStyle === 5)
                        return b.isDefault ? "white" : "black"
                    return b.filledLook_ ? "#fefeff" : "#2167e5"
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onEntered: {
            console.debug("XADialogButton onEntered")
            xaDialogButton_.hovered_ = true
        }
        onExited: {
            console.debug("XADialogButton onExited")
            xaDialogButton_.hovered_ = false
        }
        onPressed: {
            console.debug("XADialogButton onPressed")
            mouse.accepted = true
            xaDialogButton_.pressed_ = true
            if (backgroundShape_.visible)
                backgroundShape_.requestPaint()
        }
        onReleased: {
            console.debug("XADialogButton onReleased")
            xaDialogButton_.pressed_ = false
            if (backgroundShape_.visible)
                backgroundShape_.requestPaint()
        }
        onWheel: console.debug("XADialogButton onWheel")
        onClicked: {
            console.debug("XADialogButton onClicked")
            xaDialogButton_.hovered_ = false
            xaDialogButton_.clicked()
        }
    }
}
