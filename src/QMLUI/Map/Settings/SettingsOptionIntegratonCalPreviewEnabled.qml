import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import ".."

// Whether the calendar side bar previews the platform's calendar; applied at once.
SettingsOptionChoice {
    id: settingsMenuOption

    label: XATheme.platformOS === "osx" ? qsTr("OSX Calendar")
         : XATheme.platformOS === "windows" ? qsTr("Outlook Calendar")
         : XATheme.platformOS === "ios" ? qsTr("iOS Calendar")
         : XATheme.platformOS === "android" ? qsTr("Android Calendar")
         : qsTr("Calendar Preview")
    settingsKey: "calsidebarScopeSelection"
    notification: "defaultCalSidebarSettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        anchors.fill: parent
        segment0Title: qsTr("Enabled")
        segment1Title: qsTr("Disabled")
    }
}
