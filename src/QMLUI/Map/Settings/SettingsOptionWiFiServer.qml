import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import ".."

// Whether the WiFi sync server listens and is announced on the local network for the mobile apps;
// it starts or stops at once. Below the switch: what the server does (its port, whether it is
// announced) and the devices it synchronised with, each with its last sync and a Forget button:
// a forgotten device gets everything again and is asked about anew at its next sync.
SettingsOptionChoice {
    id: settingsMenuOption

    readonly property string status: QtPreferencesHandler.wifiServerStatus
    // { name, lastSync } per partner, as the settings object lists them.
    property var partners: []
    readonly property int detailsHeight: wifiDetails.height

    function reloadPartners() {
        partners = QtPreferencesHandler.wifiSyncPartners()
    }

    label: qsTr("Sync Server")
    settingsKey: "enableWiFiServer"
    notification: "defaultWiFiSettingsChanged"
    height: controlLines * lineHeight + (_labelLine ? compactLineHeight : 0) + detailsHeight

    Component.onCompleted: if (visible) reloadPartners()
    onVisibleChanged: if (visible) reloadPartners()

    Connections {
        target: QtPreferencesHandler
        function onWifiSyncPartnersChanged() {
            settingsMenuOption.reloadPartners()
        }
    }

    MapExtInspectorInlinePicker2Elements {
        anchors.fill: parent
        segment0Title: qsTr("Off")
        segment1Title: qsTr("On")
    }

    // Under the switch, in the control's column.
    Column {
        id: wifiDetails
        objectName: "wifiDetails"
        y: parent.height
        width: parent.width
        bottomPadding: (statusText.visible || partnersError.visible || partnerList.count > 0 ? 8 : 0)
                       * settingsMenuOption.pixelScaleFactor

        Text {
            id: statusText
            objectName: "wifiStatus"
            width: parent.width
            visible: text !== ""
            text: settingsMenuOption.status
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font: XATheme.lightFont(14 * settingsMenuOption.pixelScaleFactor)
            color: "#444444"
            renderType: XATheme.uiFeatureRenderStyle
        }

        Text {
            objectName: "wifiPartnersCaption"
            width: parent.width
            visible: partnerList.count > 0
            topPadding: 6 * settingsMenuOption.pixelScaleFactor
            text: qsTr("Sync partners")
            textFormat: Text.PlainText
            font: XATheme.lightFont(14 * settingsMenuOption.pixelScaleFactor)
            color: "#888888"
            renderType: XATheme.uiFeatureRenderStyle
        }

        Text {
            id: partnersError
            objectName: "wifiPartnersError"
            width: parent.width
            visible: text !== ""
            topPadding: 6 * settingsMenuOption.pixelScaleFactor
            text: QtPreferencesHandler.wifiSyncPartnersError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font: XATheme.lightFont(14 * settingsMenuOption.pixelScaleFactor)
            color: "#b52d30"
            renderType: XATheme.uiFeatureRenderStyle
        }

        Repeater {
            id: partnerList
            objectName: "wifiPartners"
            model: settingsMenuOption.partners

            Item {
                objectName: "wifiPartner" + index
                width: wifiDetails.width
                height: 42 * settingsMenuOption.pixelScaleFactor

                Text {
                    objectName: "partnerName"
                    anchors.left: parent.left
                    anchors.right: forget.left
                    anchors.rightMargin: 8 * settingsMenuOption.pixelScaleFactor
                    anchors.bottom: parent.verticalCenter
                    text: modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: XATheme.lightFont(15 * settingsMenuOption.pixelScaleFactor)
                    renderType: XATheme.uiFeatureRenderStyle
                }
                Text {
                    objectName: "partnerLastSync"
                    anchors.left: parent.left
                    anchors.right: forget.left
                    anchors.rightMargin: 8 * settingsMenuOption.pixelScaleFactor
                    anchors.top: parent.verticalCenter
                    text: qsTr("Last sync: %1").arg(modelData.lastSync)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: XATheme.lightFont(12 * settingsMenuOption.pixelScaleFactor)
                    color: "#888888"
                    renderType: XATheme.uiFeatureRenderStyle
                }
                MapExtInspectorInlineButton {
                    id: forget
                    objectName: "forgetPartnerButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90 * settingsMenuOption.pixelScaleFactor
                    height: parent.height
                    pixelScaleFactor: settingsMenuOption.pixelScaleFactor
                    segmentTitle: qsTr("Forget")
                    segmentSelected: true
                    onTriggered: QtPreferencesHandler.defaultResetSyncWithPartnerRequested(modelData.name)
                }
            }
        }
    }
}
