import QtQuick 2.15

// The row frame the cloud lists share (invitations, members, activity): a status marker, two lines
// of text and a separator, in a column that leaves room on the right for the row's own cells and
// buttons. Texts from the service are plain text.
Item {
    id: rowFrame

    property real pixelScaleFactor: 1.0
    property int renderType: Text.QtRendering
    // Room right of the column: 100 s for rows with buttons.
    property real rightInset: 100 * pixelScaleFactor
    // "UNVERIFIED" grey, "ACCEPTED" green, "DECLINED" red; anything else leaves the marker white.
    property string status: ""
    property string firstLine: ""
    property string secondLine: ""
    property string secondLineName: "memberEmail"
    property color secondLineColor: "#5291d2"
    property int secondLineSize: 11
    property bool secondLineVisible: true
    // A second text on the same line, right-aligned (the activity's time).
    property string secondLineRight: ""

    signal rowClicked()

    function statusColor(value) {
        if (value === "UNVERIFIED")
            return "#757575"
        if (value === "ACCEPTED")
            return "#00a93c"
        if (value === "DECLINED")
            return "#d70000"
        return "white"
    }

    anchors.fill: parent

    MouseArea {
        objectName: "memberBrowserDelegateMouseArea"
        anchors.fill: parent
        onClicked: {
            console.debug("Item Clicked -> Changing selection")
            rowFrame.rowClicked()
        }
    }

    Rectangle {
        id: column
        objectName: "memberBrowserDelegateColumn"
        anchors.fill: parent
        anchors.leftMargin: 1 * rowFrame.pixelScaleFactor
        anchors.rightMargin: rowFrame.rightInset
        color: "transparent"

        Rectangle {
            objectName: "memberStatusMarker"
            x: 4 * rowFrame.pixelScaleFactor
            y: 12 * rowFrame.pixelScaleFactor
            width: 7 * rowFrame.pixelScaleFactor
            height: 7 * rowFrame.pixelScaleFactor
            color: rowFrame.statusColor(rowFrame.status)
            border.width: 1 * rowFrame.pixelScaleFactor
            border.color: "white"
        }

        Text {
            objectName: "memberName"
            anchors.left: parent.left
            anchors.leftMargin: 15 * rowFrame.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 12 * rowFrame.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 7 * rowFrame.pixelScaleFactor
            text: rowFrame.firstLine
            textFormat: Text.PlainText
            font.family: "Open Sans"
            font.pixelSize: 13 * rowFrame.pixelScaleFactor
            color: "black"
            horizontalAlignment: Text.AlignLeft
            clip: true
            smooth: true
            elide: Text.ElideRight
            renderType: rowFrame.renderType
        }

        Repeater {
            model: rowFrame.secondLineRight === "" ? 1 : 2

            Text {
                objectName: index === 0 ? rowFrame.secondLineName : "memberChangeDTS"
                anchors.left: parent.left
                anchors.leftMargin: 15 * rowFrame.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 12 * rowFrame.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 9 * rowFrame.pixelScaleFactor
                visible: rowFrame.secondLineVisible
                text: index === 0 ? rowFrame.secondLine : rowFrame.secondLineRight
                textFormat: Text.PlainText
                font.family: "Open Sans"
                font.pixelSize: rowFrame.secondLineSize * rowFrame.pixelScaleFactor
                font.bold: false
                color: rowFrame.secondLineColor
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                clip: true
                smooth: true
                elide: Text.ElideRight
                renderType: rowFrame.renderType
            }
        }
    }

    Rectangle {
        objectName: "rowSeparator"
        anchors.left: parent.left
        anchors.leftMargin: 1 * rowFrame.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 1 * rowFrame.pixelScaleFactor
        anchors.bottom: parent.bottom
        height: 1 * rowFrame.pixelScaleFactor
        color: "#803875d7"
    }
}
