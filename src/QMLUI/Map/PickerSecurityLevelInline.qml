import QtQuick 2.8
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0

// The protection level of the current task on a wheel of the six levels; Set and Remove write it.
Rectangle {
    id: control

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool showInlineButtons: true
    property bool insetContent: true
    property int protectionLevel: 0
    property bool darkBackgroundUIStyle: false
    property int labelFontSize: (XATheme.platformOS === "windows" ? 12
                                 : XATheme.platformOS === "android" || XATheme.platformOS === "winrt" ? 17 : 13)
                                * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property color selectionHighlightColor: darkBackgroundUIStyle ? "black" : "white"
    property color styleColor: darkBackgroundUIStyle ? "#888888" : "#444444"
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property color activatedTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"

    // A stored level outside 0 to 5 gets a row of its own, first or last, so that the wheel shows
    // it as it is and Set without a turn writes it back unchanged.
    function loadProtectionLevel(_protectionLevel) {
        console.debug("SECURITY loadProtectionLevel(_protectionLevel) " + _protectionLevel)
        protectionLevel = _protectionLevel
        for (var i = securityModel.count - 1; i >= 0; --i) {
            if (securityModel.get(i).level < 0 || securityModel.get(i).level > 5)
                securityModel.remove(i)
        }
        var row = _protectionLevel
        if (_protectionLevel < 0 || _protectionLevel > 5) {
            row = _protectionLevel < 0 ? 0 : securityModel.count
            securityModel.insert(row, { label: qsTr("L%1").arg(_protectionLevel), level: _protectionLevel })
        }
        securityTumblerColumn.currentIndex = row
    }

    function setSecurityFromPicker() {
        var row = securityModel.get(securityTumblerColumn.currentIndex)
        var level = row ? row.level : 0
        console.debug("setSecurityFromPicker: " + level)
        QtHandler.selectedItemProtectionLevelChanged(level)
    }

    function clearSecurity() {
        console.debug("clearSecurity")
        QtHandler.selectedItemProtectionLevelChanged(0)
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "transparent"

    ListModel {
        id: securityModel
        ListElement { label: qsTr("L0: Unclassified"); level: 0 }
        ListElement { label: qsTr("L1: Controlled Unclassified"); level: 1 }
        ListElement { label: qsTr("L2: Restricted"); level: 2 }
        ListElement { label: qsTr("L3: Confidential"); level: 3 }
        ListElement { label: qsTr("L4: Secret"); level: 4 }
        ListElement { label: qsTr("L5: Top Secret"); level: 5 }
    }

    Item {
        id: securityPickerTumbler
        objectName: "securityPickerTumbler"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: (control.insetContent ? 38 : 0) * control.pixelScaleFactor
        height: 172 * control.pixelScaleFactor

        Tumbler {
            id: securityTumblerColumn
            objectName: "securityTumblerColumn"
            anchors.fill: parent
            model: securityModel

            delegate: Text {
                objectName: "securityRow" + index
                readonly property real displacement: Math.abs(Tumbler.displacement)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: model.label
                font: control.labelFont
                color: control.labelColor
                opacity: Math.max(0.2, 1 - 0.64 * displacement)
                renderType: XATheme.uiFeatureRenderStyle

                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.Tumbler.tumbler.currentIndex = index
                }
            }
        }
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"
        visible: control.showInlineButtons
        anchors.top: securityPickerTumbler.bottom
        anchors.bottom: parent.bottom
        anchors.left: securityPickerTumbler.left
        anchors.right: securityPickerTumbler.right

        Rectangle {
            objectName: "separator"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: control.styleColor
        }

        Item {
            objectName: "removeButton"
            anchors.left: parent.left
            width: 80 * control.pixelScaleFactor
            height: parent.height
            Text {
                objectName: "removeLabel"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Remove")
                font: control.labelFont
                color: control.activatedTextColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: control.clearSecurity()
            }
        }

        Item {
            objectName: "setButton"
            anchors.right: parent.right
            width: 80 * control.pixelScaleFactor
            height: parent.height
            Text {
                objectName: "setLabel"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Set")
                font: control.labelFont
                color: control.markerActiveColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: control.setSecurityFromPicker()
            }
        }
    }
}
