import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The small arrow button at each end of a My Day tab: its host drives the hover look and decides
// what a click or a drop of links from another program does. Reads textColor from its host.
Rectangle {
    id: component

    property bool inHoverBackground: false
    property color inHoverBackgroundColor: "transparent"
    property color normalBackgroundColor: "transparent"
    property bool circle: false
    // 0 an arrow pointing right, 1 pointing down, anything else none.
    property int pointerDirection: 0
    property bool fillPointer: true
    // Bound by the host; any value but 0 counts as in hover.
    property real inHover: 1.0
    property bool inHoverBorder: true

    property bool _dragOver: false
    readonly property bool _hovered: inHover !== 0 || _dragOver
    readonly property string _os: XATheme.platformOS
    readonly property bool _alwaysBordered: _os === "ios" || _os === "android" || _os === "winrt"

    signal clicked()
    signal dropped(int x, int y, string uri, string urlname, string comment)

    // The corners of the arrow in a w x h button, in drawing order (whole pixels).
    function arrowPoints(direction, w, h) {
        var hw = Math.floor(w / 2), hh = Math.floor(h / 2)
        var qw = Math.floor(w / 4), qh = Math.floor(h / 4)
        var sw = Math.floor(qw / 2), sh = Math.floor(qh / 2)
        if (direction === 0)
            return [[qw, hh - sh], [hw, hh - sh], [hw, hh - qh], [hw + qw, hh], [hw, hh + qh], [hw, hh + sh], [qw, hh + sh]]
        if (direction === 1)
            return [[hw + sw, qh], [hw + sw, hh], [hw + qw, hh], [hw, hh + qh], [hw - qw, hh], [hw - sw, hh], [hw - sw, qh]]
        return []
    }

    // Takes a drop: own tasks, projects and contexts are refused, links ("text/uri-list") handed on.
    function handleDrop(drop) {
        console.debug("XAMyDayTaskPanelButton onDropped")
        if (drop.source !== undefined && drop.source !== null) {
            console.debug("GOT DRAG FROM: " + drop.source.objectName)
            console.debug("DRAG SOURCE KEYS: " + drop.source.Drag.keys)
        }
        var taken = false
        var own = false
        if (drop.keys) {
            var keys = drop.keys
            console.debug("DROP KEYS: " + keys)
            var isTask = keys.indexOf("quillcrest/aiitems_id") >= 0
            var isProject = keys.indexOf("aiprojects_uid") >= 0
            var isContext = keys.indexOf("aicontexts_uid") >= 0
            console.debug("isTask " + isTask)
            console.debug("isProject " + isProject)
            console.debug("isContext " + isContext)
            own = isTask || isProject || isContext
        }
        if (!own) {
            console.debug("EXTERNAL DROP")
            if (drop.formats.indexOf("text/uri-list") >= 0) {
                var text = function(format) {
                    var value = drop.getDataAsString(format)
                    return value === undefined || value === null ? "" : String(value)
                }
                var uri = text("text/uri-list")
                console.debug("text/uri-list")
                console.debug(uri)
                console.debug(text("text/plain"))
                console.debug(text("application/x-brindlewax-public-url-name"))
                component.dropped(drop.x, drop.y, uri, text("application/x-brindlewax-url-name-list"),
                                  text("application/x-brindlewax-public-url-name"))
                drop.acceptProposedAction()
                taken = true
            }
        }
        if (!taken)
            drop.accepted = false
        _dragOver = false
        return taken
    }

    width: 32
    height: 32
    color: _hovered && inHoverBackground ? inHoverBackgroundColor : normalBackgroundColor
    opacity: _hovered ? 0.9 : 0.72
    radius: circle ? height : 2
    border.width: !inHoverBorder ? 0 : (_alwaysBordered || _hovered ? 1 : 0)
    border.color: textColor

    on_HoveredChanged: arrowCanvas.requestPaint()
    Component.onCompleted: arrowCanvas.requestPaint()

    Canvas {
        id: arrowCanvas
        objectName: "arrowCanvas"
        anchors.fill: parent
        opacity: 1.0
        property color backgroundColor: component._hovered ? "white" : "#12ffffff"
        property int borderWidth: 1
        property color borderColor: component._hovered ? "white" : "#12ffffff"

        onPaint: {
            var ctx = getContext("2d")
            ctx.fillStyle = backgroundColor
            ctx.lineWidth = borderWidth
            ctx.strokeStyle = borderColor
            ctx.clearRect(0, 0, width, height)
            var points = component.arrowPoints(component.pointerDirection, width, height)
            if (points.length === 0)
                return
            ctx.beginPath()
            ctx.moveTo(points[0][0], points[0][1])
            for (var i = 1; i < points.length; ++i)
                ctx.lineTo(points[i][0], points[i][1])
            if (component.fillPointer) {
                ctx.closePath()
                ctx.fill()
            }
            ctx.stroke()
        }
    }

    MouseArea {
        objectName: "buttonMouseArea"
        anchors.fill: parent
        onClicked: component.clicked()
    }

    DropArea {
        objectName: "buttonDropArea"
        anchors.fill: parent
        onEntered: component._dragOver = true
        onExited: component._dragOver = false
        onDropped: component.handleDrop(drop)
    }
}
