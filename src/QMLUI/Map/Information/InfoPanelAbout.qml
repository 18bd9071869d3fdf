import QtQuick 2.8

Rectangle {
    id: infoPanelAbout

    property real pixelScaleFactor: 1
    property color backButtonBackgroundColor: "#4394fd"
    property bool backButtonDarkTheme: true
    property string backButtonLabel: qsTr("BACK")
    property bool showBackstageButton: true
    property bool wideLayoutMode: true

    signal hideBackstage()

    readonly property real s: pixelScaleFactor

    color: "white"

    Rectangle {
        id: header_
        anchors.left: parent.left
        anchors.right: parent.right
        height: 48 * infoPanelAbout.s
        color: infoPanelAbout.backButtonBackgroundColor

        Text {
            id: backArrow_
            visible: infoPanelAbout.showBackstageButton
            anchors.left: parent.left
            anchors.leftMargin: 16 * infoPanelAbout.s
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2190"
            color: label_.color
            font.pixelSize: 20 * infoPanelAbout.s
            MouseArea {
                anchors.fill: parent
                onClicked: infoPanelAbout.hideBackstage()
            }
        }
        Text {
            id: label_
            objectName: "infoPanelAboutBackLabel"
            anchors.left: infoPanelAbout.showBackstageButton ? backArrow_.right : parent.left
            anchors.leftMargin: 16 * infoPanelAbout.s
            anchors.verticalCenter: parent.verticalCenter
            text: infoPanelAbout.backButtonLabel
            color: infoPanelAbout.backButtonDarkTheme ? "#2b2f36" : "white"
            font.family: "Segoe UI Semilight"
            font.pixelSize: 18 * infoPanelAbout.s
        }
    }

    Row {
        anchors.top: header_.bottom
        anchors.topMargin: 28 * infoPanelAbout.s
        anchors.left: parent.left
        anchors.leftMargin: 32 * infoPanelAbout.s
        anchors.right: parent.right
        anchors.rightMargin: 32 * infoPanelAbout.s
        spacing: 24 * infoPanelAbout.s

        Image {
            objectName: "infoPanelAboutLogo"
            visible: infoPanelAbout.wideLayoutMode
            width: 72 * infoPanelAbout.s
            height: 72 * infoPanelAbout.s
            source: "qrc:/IC/icons/DialogIcon72px" + (infoPanelAbout.s < 2 ? "" : "@2x") + ".png"
        }

        Column {
            width: parent.width - (infoPanelAbout.wideLayoutMode ? 96 * infoPanelAbout.s : 0)
            spacing: 6 * infoPanelAbout.s

            Text {
                objectName: "infoPanelAboutProduct"
                text: "Plumdeck:Pro " + Qt.application.version.split(".")[0]
                color: "#2b2f36"
                font.family: "Segoe UI Light"
                font.pixelSize: (infoPanelAbout.wideLayoutMode ? 30 : 24) * infoPanelAbout.s
            }
            Text {
                objectName: "infoPanelAboutVersion"
                text: qsTr("Version %1").arg(Qt.application.version)
                color: "#5b626d"
                font.family: "Segoe UI"
                font.pixelSize: 13 * infoPanelAbout.s
            }
            Item {
                width: 1
                height: 14 * infoPanelAbout.s
            }
            Text {
                width: parent.width
                text: qsTr("Tasks, projects and reviews for one person or a small team.")
                color: "#5b626d"
                wrapMode: Text.Wrap
                font.family: "Segoe UI"
                font.pixelSize: 13 * infoPanelAbout.s
            }
            Text {
                text: qsTr("\u00a9 Brindlewax. All rights reserved.")
                color: "#8a919c"
                font.family: "Segoe UI"
                font.pixelSize: 12 * infoPanelAbout.s
            }
        }
    }
}
