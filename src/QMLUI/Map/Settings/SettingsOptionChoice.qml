import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import com.brindlewax.XASettingDefaults 1.0

// An option row that shows one integer setting as a segmented picker (the row's one control). It
// reads the setting whenever the picker becomes visible; a pick stores it at once, tells the
// settings object and reads it back, so the highlight always shows what is stored. A stored value
// that no segment stands for highlights none.
SettingsOptionFrame {
    id: settingsMenuOption

    property string settingsKey: ""
    // What a segment stores is its index plus this; what a stored value shows, the value less it.
    property int valueOffset: 0
    // The last segment where it stands for several stored values, every value from it up; -1: none.
    property int sharedSegment: -1
    // The slot of QtPreferencesHandler told after a store; empty: none.
    property string notification: "defaultDisplaySettingsChanged"
    readonly property Item picker: controlArea.children.length > 0 ? controlArea.children[0] : null

    // After a store and its notification, before the value is read back.
    signal stored(int value)

    // The value in force while nothing is stored: the one the code that reads the setting uses.
    function defaultValue() {
        return XASettingDefaults.intFor(settingsKey, XATheme.platformOS)
    }
    function storedValue() {
        return QtPreferencesHandler.getIntFromSettings(settingsKey, defaultValue())
    }
    function segmentFor(value) {
        if (sharedSegment >= 0 && value > sharedSegment)
            return sharedSegment
        return value - valueOffset
    }
    function reload() {
        if (picker)
            picker.segmentSelected = segmentFor(storedValue())
    }
    function choose(segment) {
        var value = segment + valueOffset
        // Picking the segment that stands for several values again keeps the one stored.
        if (segment === sharedSegment) {
            var current = storedValue()
            if (current > sharedSegment)
                value = current
        }
        QtPreferencesHandler.setIntForSettings(settingsKey, value)
        // A pick the settings file did not take is not announced (the page says why); the row
        // shows what stays stored.
        if (QtPreferencesHandler.settingsWriteFailure !== "") {
            reload()
            return
        }
        if (notification !== "")
            QtPreferencesHandler[notification]()
        stored(value)
        reload()
    }

    // A row made on a page already shown reads at once; one on a hidden page when it is shown.
    Component.onCompleted: if (picker && picker.visible) reload()

    Connections {
        target: settingsMenuOption.picker
        ignoreUnknownSignals: true
        function onTriggered(newSegment) {
            settingsMenuOption.choose(newSegment)
        }
        function onVisibleChanged() {
            if (settingsMenuOption.picker.visible)
                settingsMenuOption.reload()
        }
    }
}
