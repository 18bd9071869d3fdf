import QtQuick 2.15

Rectangle {
    id: filterBar

    property bool isExpandable: true
    property real pixelScaleFactor: 1.0
    property color navigationOverlayColor: "transparent"
    property int _globalFontRenderType: Text.NativeRendering
    property int sideBarButtonType: 0
    property alias menuListView: menuListView_

    state: "collapsed"
    states: [
        State { name: "collapsed" },
        State { name: "expanded" }
    ]

    function initFilterBar(expanded, dts) {
        state = expanded ? "expanded" : "collapsed"
    }

    ListView {
        id: menuListView_
        objectName: "menuListView"
        anchors.fill: parent
        model: 8
        currentIndex: 0
        delegate: Item { width: 1; height: 1 }
    }
}
