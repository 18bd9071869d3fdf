import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// A small pill with one context (its role letter before the subject) or a fixed value such as a
// project name or a date. Under the pointer it shows its action: "X" removes the assignment, ">>>"
// opens the context; a locked pill only tells its host.
Rectangle {
    id: pill

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool pillLocked: false
    property string pillSubject: ""
    property string pillUID: ""
    property string pillType: ""
    property bool displayForItemUID: true
    property string itemUID: ""
    property int layoutFontBaseSize: (XATheme.platformOS === "winrt" ? 10 : 9) * pixelScaleFactor
    property font layoutFont: XATheme.lightFont(layoutFontBaseSize)
    property bool pillActionEdit: false
    property string pillActionLabel: pillActionEdit ? "X" : qsTr(">>>")
    property bool pillActionEnabled: XATheme.platformOS !== "android" && XATheme.platformOS !== "ios"
    property color pillTextColor: "black"
    property color pillTextColorHover: "white"
    property color pillColorLocked: "#d0e3e3e6"
    property color pillColorLockedHover: "#b1b1b3"
    property color pillColorUnlocked: "#e0e5effe"
    property color pillColorUnlockedHover: "#85a6e6"
    property int fontRenderType: XATheme.uiFeatureRenderStyle

    readonly property real _textOffset: XATheme.platformOS === "windows" || XATheme.platformOS === "winrt"
                                        ? -1 * pixelScaleFactor : 0

    signal lockedPillTriggered()

    function remove() {
        pill.visible = false
    }

    clip: true
    radius: 2
    color: pillLocked ? pillColorLocked : pillColorUnlocked
    height: 13 * pixelScaleFactor
    width: pillText.paintedWidth + (pillType === "" ? 14 : 21) * pixelScaleFactor

    Text {
        id: pillTypeText
        objectName: "pillTypeText"
        anchors.left: parent.left
        anchors.leftMargin: 4 * pill.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: pill._textOffset
        width: 7 * pill.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        text: pill.pillType
        textFormat: Text.PlainText
        color: "#6d95e2"
        font: pill.layoutFont
        renderType: pill.fontRenderType
    }

    Text {
        id: pillText
        objectName: "pillText"
        anchors.left: parent.left
        anchors.leftMargin: (pill.pillType === "" ? 6 : 14) * pill.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: pill._textOffset
        text: pill.pillSubject
        textFormat: Text.PlainText
        color: pill.pillTextColor
        font: pill.layoutFont
        renderType: pill.fontRenderType
        visible: !actionLabel.visible
    }

    Text {
        id: actionLabel
        objectName: "actionLabel"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: pill._textOffset
        text: pill.pillActionLabel
        textFormat: Text.PlainText
        color: pill.pillTextColorHover
        font: pill.layoutFont
        renderType: pill.fontRenderType
        visible: false
    }

    MouseArea {
        objectName: "pillMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        visible: pill.pillActionEnabled
        enabled: pill.pillActionEnabled

        onEntered: {
            pill.color = pill.pillLocked ? pill.pillColorLockedHover : pill.pillColorUnlockedHover
            actionLabel.visible = true
        }
        onExited: {
            pill.color = pill.pillLocked ? pill.pillColorLocked : pill.pillColorUnlocked
            pillText.color = "#444444"
            actionLabel.visible = false
        }
        onClicked: {
            if (pill.pillLocked) {
                pill.lockedPillTriggered()
            } else if (pill.pillActionEdit) {
                if (pill.displayForItemUID)
                    QtHandler.removeContextForTypeFromItem(pill.pillUID, pill.pillType, pill.itemUID)
                else
                    QtHandler.removeContextForTypeFromProject(pill.pillUID, pill.pillType, pill.itemUID)
            } else {
                QtHandler.goToContext(pill.pillUID)
            }
        }
    }
}
