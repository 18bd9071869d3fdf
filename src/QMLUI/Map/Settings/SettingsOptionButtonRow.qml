import QtQuick 2.8
import ".."

// An option row whose control is a line of push buttons (MapExtInspectorInlineButton), placed by
// the row that uses it: each buttonWidth wide, buttonSpacing apart, across the control area.
// actionFinished tells the page that an action may have changed what another row shows.
SettingsOptionFrame {
    id: settingsMenuOption

    property int buttonCount: 2
    readonly property int buttonSpacing: 12 * pixelScaleFactor
    property int buttonWidth: Math.round((controlArea.width - (buttonCount - 1) * buttonSpacing) / 2)

    signal actionFinished()
}
