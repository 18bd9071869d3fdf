import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import ".."

// Whether choosing an entry of the library hides the library side bar.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Hide on Select")
    settingsKey: "displayLibraryUIAutohideSelection"

    // Phones and tablets keep the side bar on a wide screen only.
    function defaultValue() {
        if (XATheme.platformOS === "ios" || XATheme.platformOS === "android")
            return QtHandler.isWideDevice() ? 0 : 1
        return 0
    }

    MapExtInspectorInlinePicker2Elements {
        anchors.fill: parent
        segment0Title: qsTr("Manual Hide")
        segment1Title: qsTr("Auto Hide")
    }
}
