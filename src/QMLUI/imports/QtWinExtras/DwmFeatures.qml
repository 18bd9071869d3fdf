import QtQuick 2.8

// Stands in for the Windows desktop composition, which Linux lacks: composition is off, so the
// files that import QtWinExtras take their opaque branch.
QtObject {
    readonly property bool compositionEnabled: false
    property int topGlassMargin: 0
    property int rightGlassMargin: 0
    property int bottomGlassMargin: 0
    property int leftGlassMargin: 0
    property bool blurBehindEnabled: false
    property bool excludedFromPeek: false
    property bool peekDisallowed: false
    property int flip3DPolicy: 0
    readonly property color colorizationColor: "#2b2f36"
    readonly property color realColorizationColor: "#2b2f36"
    readonly property bool colorizationOpaqueBlend: true
}
