import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The contexts (people, places, tools) with a check mark for those assigned in the role the host
// prepared: the rows come from the host's contextModel (a context model it builds for the record
// and the role before it shows the picker). A click toggles the row's assignment in that model,
// then announces the change.
Item {
    id: picker

    property var model: typeof contextModel === "undefined" ? null : contextModel

    signal entrySelectionChanged()

    width: 250
    height: 364
    visible: false

    Text {
        id: title
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        text: qsTr("Contacts")
        color: "#a8adb5"
        font: XATheme.regularFont(11)
        renderType: XATheme.uiFeatureRenderStyle
    }

    ListView {
        id: list
        objectName: "list"
        anchors.fill: parent
        anchors.topMargin: 34
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        clip: true
        spacing: 2
        model: picker.model
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            objectName: "row" + index
            width: list.width
            height: 24
            radius: 3
            color: rowArea.pressed ? "#3c4046" : "#2a2d31"

            Image {
                id: checkMark
                anchors.left: parent.left
                anchors.leftMargin: 6 + 12 * (model.level || 0)
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: "qrc:/QMLUI/Map/pics/CheckBox2White" + (model.isSelected ? "Checked16px" : "Unchecked16px") + ".png"
            }

            Text {
                anchors.left: checkMark.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: model.subject
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font: XATheme.lightFont(12)
                renderType: XATheme.uiFeatureRenderStyle
            }

            MouseArea {
                id: rowArea
                anchors.fill: parent
                onClicked: {
                    picker.model.switchSelectionOnItem(index)
                    picker.entrySelectionChanged()
                }
            }
        }
    }

    Text {
        objectName: "emptyHint"
        anchors.centerIn: list
        width: list.width
        visible: list.count === 0
        text: qsTr("No contexts yet.")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "#7d828a"
        font: XATheme.lightFont(12)
        renderType: XATheme.uiFeatureRenderStyle
    }
}
