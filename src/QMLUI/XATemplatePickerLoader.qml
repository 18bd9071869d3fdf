import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// Where the store, phone and tablet roots put the project-template picker: centred, or along the
// bottom edge on a tiny screen (on iOS centred with a margin instead).
Loader {
    id: loader

    property Item host: parent
    property real scaleFactor: 1
    property bool tinyScreen: false

    readonly property bool ios: XATheme.platformOS === "ios"
    readonly property bool atBottom: tinyScreen && !ios

    visible: false
    width: !tinyScreen ? Math.min(host.width, 460 * scaleFactor) : ios ? host.width - 20 * scaleFactor : host.width
    height: host.height >= 640 * scaleFactor ? 576 * scaleFactor : host.height - (ios ? 64 : 32) * scaleFactor
    anchors.horizontalCenter: host.horizontalCenter
    anchors.verticalCenter: atBottom ? undefined : host.verticalCenter
    anchors.bottom: atBottom ? host.bottom : undefined
}
