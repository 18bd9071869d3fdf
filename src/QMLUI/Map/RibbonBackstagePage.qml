import QtQuick 2.8

// What every backstage page shares: a background that swallows every pointer event, and in the
// narrow layout a slide in from the right when it is shown and a slide out to the right when it is
// hidden or its back bar is used; a slide-out ends by reporting hideBackstage so the host closes it.
Item {
    id: ribbonBackstagePage

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideLayoutMode: true
    property string backButtonLabel: qsTr("BACK")
    property color backButtonBackgroundColor: "transparent"
    // How far the page moves while it slides.
    property real slideDistance: 0
    property bool propagateMouseEvents: false
    // False: the host lays the page out; it keeps its margins and never slides.
    property bool autoLayoutEnabled: true
    // The page's side margins while it stands beside its host's column.
    property real wideSideMargin: 0

    signal hideBackstage()

    // The back bar's action.
    function leavePage() {
        if (wideLayoutMode)
            hideBackstage()
        else
            slideOut()
    }
    // A page shown from the start stands in the default state: it slides out as an expanded one.
    function slideOut() {
        if (state === "")
            state = "expanded"
        state = "collapsed"
    }

    // Visibility settles while the page is made; only later changes slide.
    property bool _made: false
    Component.onCompleted: _made = true

    onVisibleChanged: {
        if (!_made || !autoLayoutEnabled)
            return
        if (wideLayoutMode) {
            anchors.leftMargin = wideSideMargin
            anchors.rightMargin = wideSideMargin
            return
        }
        anchors.rightMargin = 0
        if (visible)
            state = "expanded"
        else
            slideOut()
    }

    MouseArea {
        objectName: "backstagePageMouseArea"
        anchors.fill: parent
        visible: !ribbonBackstagePage.propagateMouseEvents
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    states: [
        State {
            name: "collapsed"
            PropertyChanges { target: ribbonBackstagePage; anchors.leftMargin: ribbonBackstagePage.slideDistance }
        },
        State {
            name: "expanded"
            PropertyChanges { target: ribbonBackstagePage; anchors.leftMargin: 0 }
        }
    ]

    transitions: [
        Transition {
            id: mapSideBarRightExpandTransition
            from: "collapsed"
            to: "expanded"
            enabled: !ribbonBackstagePage.wideLayoutMode
            SequentialAnimation {
                PropertyAction { target: ribbonBackstagePage; property: "visible"; value: true }
                NumberAnimation {
                    target: ribbonBackstagePage
                    property: "anchors.leftMargin"
                    duration: 140
                    easing.type: Easing.InQuad
                }
            }
        },
        Transition {
            from: "expanded"
            to: "collapsed"
            enabled: !ribbonBackstagePage.wideLayoutMode
            SequentialAnimation {
                NumberAnimation {
                    target: ribbonBackstagePage
                    property: "anchors.leftMargin"
                    duration: 140
                    easing.type: Easing.InQuad
                }
                ScriptAction { script: ribbonBackstagePage.hideBackstage() }
            }
        }
    ]
}
