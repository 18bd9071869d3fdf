import QtQuick 2.15

Rectangle {
    property real pixelScaleFactor: 1.0
    property int _globalFontRenderType: Text.NativeRendering
    property bool itemIsLoading: false

    function initUIFromValues() {
    }
}
