import QtQuick 2.8
import "imports/XAComponents"
import "Map/Widgets"

// A pop-over of the cloud sharing invitations the signed-in account received, each with its
// answers, or the request to sign in first; a red box shows the host's sign-in message. The host
// loads it as its root, sizes it and switches its pages; it hides the pop-over when its window
// loses the focus.
Item {
    id: cloudActivityRect

    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property string baseEmail: qtBaseEmail
    property string baseLoginMessage: qtBaseLoginMessage
    property bool enabled: true
    property int memberType: 0
    property int headerFontSize: 28
    property bool headerFontBold: true
    property string headerFontFamily: "Open Sans"
    property int buttonFontSize: 22
    property bool buttonFontBold: true
    property string buttonFontFamily: "Open Sans"
    property int termsbuttonFontSize: 12
    property bool termsbuttonFontBold: false
    property string termsbuttonFontFamily: "Open Sans"
    property int infobuttonFontSize: 12
    property bool infobuttonFontBold: false
    property string infobuttonFontFamily: "Open Sans"
    property int messageFontSize: 12
    property bool messageFontBold: false
    property string messageFontFamily: "Open Sans"
    property int inputFontSize: 18
    property bool inputFontBold: false
    property string inputFontFamily: "Open Sans"

    function showPage(page) {
        if (page === "INVITATIONS") {
            page1.visible = true
            page2.visible = false
        } else if (page === "NOT-LOGGED-IN") {
            page1.visible = false
            page2.visible = true
        }
    }

    function updateHeader() {
        var count = invitationModel ? invitationModel.count : 0
        pageHeaderInvitations.text = count > 0 ? qsTr("%n INVITATIONS", "", count) : qsTr("NO INVITATIONS")
    }

    function memberTypePressed(pressedType) {
        memberType = pressedType
    }

    function onPresetValuesCompleted() {
        console.debug("QML::AICloudActivity::onPresetValuesCompleted: " + baseEmail)
    }

    function _showLoginMessage() {
        if (baseLoginMessage == "") {
            inputAlertRect.visible = false
        } else {
            inputAlertRect.text = baseLoginMessage
            inputAlertRect.visible = true
        }
    }

    onBaseLoginMessageChanged: _showLoginMessage()
    onWindowGotFocusChanged: {
        console.debug("QML::AICloudActivity: focus changed.")
        if (windowGotFocus === "0")
            QtHandler.hide()
    }
    Keys.enabled: true
    Keys.onPressed: console.debug("QML::AICloudActivity::Keys.onPressed: " + event.text)
    Component.onCompleted: {
        showPage("INVITATIONS")
        _showLoginMessage()
    }

    XAPopOverFrame {
        color: "white"
        direction: cloudActivityRect.pickerDirection
        showHandle: cloudActivityRect.pickerShowHandle

        Rectangle {
            id: selectionRect
            anchors.fill: parent
            anchors.topMargin: 1
            color: "transparent"

            Rectangle {
                id: titleBarRect
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.leftMargin: 1
                anchors.right: parent.right
                anchors.rightMargin: 2
                height: 32
                color: "white"

                Text {
                    anchors.fill: parent
                    text: qsTr("BRINDLEWAX NIMBO5")
                    color: "#dddddd"
                    opacity: 0.7
                    font.family: "Open Sans"
                    font.bold: true
                    font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Item {
                id: page1
                objectName: "page1"
                anchors.fill: parent
                anchors.topMargin: 32
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 10

                Rectangle {
                    id: pageHeaderRect
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42
                    color: "white"

                    Text {
                        id: pageHeaderInvitations
                        objectName: "pageHeaderInvitations"
                        anchors.fill: parent
                        text: qsTr("INVITATIONS")
                        textFormat: Text.PlainText
                        color: "#c1403d"
                        font.family: cloudActivityRect.headerFontFamily
                        font.pixelSize: cloudActivityRect.headerFontSize
                        font.bold: cloudActivityRect.headerFontBold
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Rectangle {
                    anchors.top: parent.top
                    anchors.topMargin: 42
                    anchors.left: parent.left
                    anchors.leftMargin: 1
                    anchors.right: parent.right
                    anchors.rightMargin: 1
                    height: 1
                    color: "#803875d7"
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 43
                    anchors.bottomMargin: 12
                    color: "white"

                    GridView {
                        id: memberList
                        objectName: "memberList"
                        anchors.fill: parent
                        cellWidth: width
                        cellHeight: 48
                        clip: true
                        model: invitationModel
                        delegate: memberListDelegate
                        highlightMoveDuration: 0
                        highlight: PickerCloudListHighlight {}
                    }

                    Component {
                        id: memberListDelegate
                        AICloudActivityMemberBrowserDelegate {
                            width: memberList.cellWidth
                            height: memberList.cellHeight
                        }
                    }
                }
            }

            Item {
                id: page2
                objectName: "page2"
                anchors.fill: parent
                anchors.topMargin: 32
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 10

                Rectangle {
                    id: page2Message
                    anchors.fill: parent
                    color: "white"

                    Text {
                        anchors.fill: parent
                        text: qsTr("<b>NOT LOGGED IN</b><br/>Please log in first.")
                        textFormat: Text.StyledText
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: "black"
                        font.family: "Open Sans"
                        font.pixelSize: 19
                        clip: true
                        smooth: true
                    }
                }
            }

            Rectangle {
                id: inputAlertRect
                objectName: "inputAlertRect"
                property alias text: inputAlertRectText.text
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 130
                anchors.right: parent.right
                anchors.rightMargin: 9
                height: 20
                width: inputAlertRectText.paintedWidth + 10
                color: "#B12B2E"
                border.width: 1
                border.color: "white"
                visible: false

                Text {
                    id: inputAlertRectText
                    objectName: "inputAlertRectText"
                    anchors.fill: parent
                    text: ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 13
                    font.bold: false
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
