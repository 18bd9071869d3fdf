import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The bar below the map: the wallpaper style swatch, the cloud backlog box, Add Subtask and
// Duplicate beside the host's floating add button, and the share and cloud buttons at the right
// end. Only the two task buttons act themselves; the others ask the host to open a pop-over.
Item {
    id: barLayoutItem
    objectName: "barLayoutItem"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property bool enableAuthentication: false
    property string imageSizeTag: _os === "android" ? "28px" : _os === "ios" ? "22px" : "20px"
    property font cloudSyncStatusFont: XATheme.lightFont(8 * pixelScaleFactor)
    property int cloudSyncStatus: -1
    property int cloudSyncPushBacklog: 0
    property int cloudSyncPullBacklog: 0
    // What the cloud sync reports, one line each (a failure being retried, changes waiting or
    // refused); empty while it works.
    property string cloudSyncProblem: ""
    property int floatingButtonLeftInset: 0
    property int floatingButtonRightInset: 0
    property bool showFloatingButtonAdditions: true
    property int floationButtonAdditionsSpacing: (_os === "ios" || _os === "android" || _os === "winrt" ? 12 : 4)
                                                 * pixelScaleFactor
    property int buttonSpacing: 12 * pixelScaleFactor
    property int uiStyle: 0
    property alias taskUIStyle: uiStylePickerButton.uiStyle
    property bool darkColorMode: uiStyle !== 1
    property color backgroundColor: "transparent"
    property int buttonHeight: height - 2 * pixelScaleFactor
    property color backlogCounterColor: darkColorMode ? "#444444" : "white"
    property color borderLineColor: darkColorMode ? "#50909090" : "white"
    property color divisionLineColor: uiStyle === 0 ? "#f6f6fa" : uiStyle === 1 ? "#252525" : "#909090"
    property int uiStyleButtonInset: uiStylePickerRect.x
    property int uiStyleButtonWidth: uiStylePickerRect.width
    property int cloudLoginButtonInset: privateCloudButtonRow.x + privateCloudButton.x
    property int cloudLoginButtonWidth: privateCloudButton.width
    property int cloudShareButtonInset: privateCloudButtonRow.x + shareButton.x
    property int cloudShareButtonWidth: shareButton.width
    property int authorizeButtonInset: authorizeButton.x
    property int authorizeButtonWidth: authorizeButton.width

    readonly property string _os: XATheme.platformOS
    readonly property string _darkIcons: "qrc:/ISD/QMLUI/Map/IconSetDark/"
    readonly property string _whiteIcons: "qrc:/ISW/QMLUI/Map/IconSetWhite/"

    signal showUIStylePicker()
    signal showCloudLoginPicker()
    signal showCloudSharePicker()
    signal showAuthorizePicker()

    function showCloudLoginPopover() {
        showCloudLoginPicker()
    }

    function showSharePopover() {
        showCloudSharePicker()
    }

    // The miniature of a wallpaper style that is a picture; "" for the plain colours and for
    // values outside the themes.
    function styleImage(style) {
        var textures = {
            1: "qrc:/wallpapers/icons/white_paper_texture_background_seamless_pattern_xs.png",
            2: "qrc:/wallpapers/icons/wallpapers/notebook_texture_pattern_xs.png",
            3: "qrc:/wallpapers/icons/wallpapers/vintage_steelblue_xs.png",
            5: "qrc:/wallpapers/ArtworkDesktop/build/wood2_xs.png"
        }
        if (textures[style] !== undefined)
            return textures[style]
        var thumbs = [
            "qrc:/wallicons/QMLUI/Wallpapers/Classic/thumbs/darkchocolate01_thumb.png",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages/thumbs/boat01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages/thumbs/forest01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages/thumbs/london01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages/thumbs/paisley01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages/thumbs/rock01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages/thumbs/rock02_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages/thumbs/sphere01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/c3/thumbs/blur01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/c3/thumbs/blur02_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/c3/thumbs/blur03_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/c3/thumbs/blur04_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/c3/thumbs/blur05_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/cherryblossom01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/desert01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/desk01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/desk02_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/gold01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/gold02_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/hongkong01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/lavender01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/manhattan01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/mountain01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/office01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/paris01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/raindrops01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/raindrops02_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/sea01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/sea02_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/seoul01_thumb.jpg",
            "qrc:/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/snow01_thumb.jpg"
        ]
        return style >= 6 && style <= 36 ? thumbs[style - 6] : ""
    }

    onCloudSyncStatusChanged: console.debug("ActionBar.qml CLOUD SYNC STATUS CHANGED " + cloudSyncStatus)

    Rectangle {
        id: mapExtBackground
        anchors.fill: parent
        color: barLayoutItem.backgroundColor
        opacity: 1
    }

    Rectangle {
        id: barTopBorder
        objectName: "barTopBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: barLayoutItem.divisionLineColor
    }

    Item {
        id: barBackground
        objectName: "barBackground"
        anchors.fill: parent
        anchors.topMargin: 1

        // Below every button: it gets only the presses on empty parts of the bar.
        MouseArea {
            id: barBackgroundMouseArea
            objectName: "barBackgroundMouseArea"
            anchors.fill: parent
            onPressed: console.debug("barBackgroundMouseArea onPressed")
            onClicked: QtHandler.closeAllPickers(0, true)
        }

        ActionBarButton {
            id: duplicateButton
            objectName: "duplicateButton"
            height: barLayoutItem.buttonHeight
            pixelScaleFactor: barLayoutItem.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            x: barLayoutItem.floatingButtonRightInset + barLayoutItem.floationButtonAdditionsSpacing
            visible: barLayoutItem.showFloatingButtonAdditions
            title: qsTr("Duplicate Task")
            image: (barLayoutItem.darkColorMode ? "qrc:/AX/ToolbarDuplicateButton20px"
                                                : "qrc:/AX/ToolbarDuplicateButtonWhite20px")
                   + barLayoutItem.hidpi + ".png"
            onButtonPressed: QtHandler.duplicateCurrentItem()
        }

        ActionBarButton {
            id: addSubtaskButton
            objectName: "addSubtaskButton"
            height: barLayoutItem.buttonHeight
            pixelScaleFactor: barLayoutItem.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            x: barLayoutItem.floatingButtonLeftInset - width - barLayoutItem.floationButtonAdditionsSpacing
            visible: barLayoutItem.showFloatingButtonAdditions
            title: qsTr("Add Subtask")
            image: (barLayoutItem.darkColorMode ? "qrc:/AX/ToolbarAdd2Button20px" : "qrc:/AX/ToolbarAdd2ButtonWhite20px")
                   + barLayoutItem.hidpi + ".png"
            onButtonPressed: QtHandler.qmlAddButtonPressed()
        }

        // Right of the style swatch; shown only while it keeps its distance from what follows.
        ActionBarButton {
            id: authorizeButton
            objectName: "authorizeButton"
            height: barLayoutItem.buttonHeight
            pixelScaleFactor: barLayoutItem.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            x: uiStylePickerRect.x + uiStylePickerRect.width + barLayoutItem.buttonSpacing
            visible: barLayoutItem.enableAuthentication
                     && x + width < (privateCloudStatusRect.visible ? privateCloudStatusRect.x : privateCloudButtonRow.x)
                        - barLayoutItem.buttonSpacing
            title: qsTr("Authorize")
            image: (barLayoutItem.darkColorMode ? barLayoutItem._darkIcons : barLayoutItem._whiteIcons) + "744-locked"
                   + barLayoutItem.imageSizeTag + barLayoutItem.hidpi + ".png"
            onButtonPressed: barLayoutItem.showAuthorizePicker()
        }

        Item {
            id: uiStylePickerRect
            objectName: "uiStylePickerRect"
            property int radius: barLayoutItem._os === "osx" ? 2 * barLayoutItem.pixelScaleFactor
                                 : barLayoutItem._os === "ios" ? 3 * barLayoutItem.pixelScaleFactor : 0
            clip: true
            x: 12 * barLayoutItem.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: barLayoutItem._os === "osx" ? barLayoutItem.buttonHeight - 9 * barLayoutItem.pixelScaleFactor
                    : barLayoutItem._os === "ios" ? 26 * barLayoutItem.pixelScaleFactor
                    : barLayoutItem.buttonHeight - 6 * barLayoutItem.pixelScaleFactor
            width: height

            ActionBarUIStyleButton {
                id: uiStylePickerButton
                objectName: "uiStylePickerButton"
                property int uiStyle: 0
                readonly property color _classicColor: barLayoutItem._os === "windows" || barLayoutItem._os === "winrt"
                                                       ? "#9ab0d2" : "#80848f"
                anchors.fill: parent
                buttonType: 0
                color: _classicColor
                radius: uiStylePickerRect.radius
                onButtonPressed: barLayoutItem.showUIStylePicker()
                onUiStyleChanged: {
                    buttonType = 1
                    if (uiStyle === 0) {
                        buttonType = 0
                        color = _classicColor
                    } else if (uiStyle === 4) {
                        buttonType = 0
                        color = "white"
                    } else {
                        var picture = barLayoutItem.styleImage(uiStyle)
                        if (picture !== "")
                            image = picture
                    }
                }
            }

            Rectangle {
                objectName: "uiStylePickerOutline"
                anchors.fill: parent
                color: "transparent"
                radius: uiStylePickerRect.radius
                border.width: 1
                border.color: barLayoutItem.borderLineColor
            }
        }

        Rectangle {
            id: privateCloudStatusRect
            objectName: "privateCloudStatusRect"
            width: 32 * barLayoutItem.pixelScaleFactor
            height: 23 * barLayoutItem.pixelScaleFactor
            x: uiStylePickerRect.x + uiStylePickerRect.width + 12 * barLayoutItem.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: barLayoutItem.cloudSyncPushBacklog > 0 || barLayoutItem.cloudSyncPullBacklog > 0
            color: "transparent"
            border.width: 1
            border.color: barLayoutItem.borderLineColor

            Image {
                objectName: "privateCloudStatusImage"
                x: 0
                y: 0
                width: 8 * barLayoutItem.pixelScaleFactor
                height: 23 * barLayoutItem.pixelScaleFactor
                source: (barLayoutItem.darkColorMode ? "qrc:/icons3/UI2/updown" : "qrc:/icons3/UI2/updownWhite")
                        + barLayoutItem.hidpi + ".png"
            }

            Text {
                objectName: "pushCounter"
                anchors.top: parent.top
                anchors.topMargin: 1 * barLayoutItem.pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 8 * barLayoutItem.pixelScaleFactor
                anchors.right: parent.right
                height: parent.height / 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font: barLayoutItem.cloudSyncStatusFont
                color: barLayoutItem.backlogCounterColor
                renderType: barLayoutItem._globalFontRenderType
                text: barLayoutItem.cloudSyncPushBacklog
            }

            Text {
                objectName: "pullCounter"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1 * barLayoutItem.pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 8 * barLayoutItem.pixelScaleFactor
                anchors.right: parent.right
                height: parent.height / 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font: barLayoutItem.cloudSyncStatusFont
                color: barLayoutItem.backlogCounterColor
                renderType: barLayoutItem._globalFontRenderType
                text: barLayoutItem.cloudSyncPullBacklog
            }

            MouseArea {
                objectName: "privateCloudStatusMouseArea"
                anchors.fill: parent
                onClicked: barLayoutItem.showCloudLoginPopover()
            }
        }

        // The first line of the sync report beside the cloud button, as much of it as fits before
        // the task buttons; the pop-over shows all of it.
        Text {
            id: cloudSyncProblemLabel
            objectName: "cloudSyncProblemLabel"
            readonly property real leftLimit: (duplicateButton.visible ? duplicateButton.x + duplicateButton.width
                                                                        : privateCloudStatusRect.x + privateCloudStatusRect.width)
                                              + 6 * barLayoutItem.pixelScaleFactor
            anchors.right: privateCloudButtonRow.left
            anchors.rightMargin: 2 * barLayoutItem.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, privateCloudButtonRow.x - anchors.rightMargin - leftLimit))
            visible: barLayoutItem.cloudSyncProblem !== "" && privateCloudButtonRow.visible
                     && width >= 60 * barLayoutItem.pixelScaleFactor
            text: barLayoutItem.cloudSyncProblem.split("\n")[0]
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: XATheme.lightFont(11 * barLayoutItem.pixelScaleFactor)
            color: "#c1403d"
            renderType: barLayoutItem._globalFontRenderType

            MouseArea {
                objectName: "cloudSyncProblemMouseArea"
                anchors.fill: parent
                onClicked: barLayoutItem.showCloudLoginPopover()
            }
        }

        // Hidden as a whole once it would reach the Add Subtask button, shown or not.
        Row {
            id: privateCloudButtonRow
            objectName: "privateCloudButtonRow"
            spacing: 0
            anchors.right: parent.right
            anchors.rightMargin: 12 * barLayoutItem.pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: x > addSubtaskButton.x + addSubtaskButton.width

            ActionBarButton {
                id: shareButton
                objectName: "shareButton"
                height: barLayoutItem.buttonHeight
                pixelScaleFactor: barLayoutItem.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                visible: barLayoutItem.cloudSyncStatus >= 0
                title: qsTr("Share with Workgroup")
                image: (barLayoutItem.darkColorMode ? barLayoutItem._darkIcons : barLayoutItem._whiteIcons) + "779-users"
                       + barLayoutItem.imageSizeTag + barLayoutItem.hidpi + ".png"
                onButtonPressed: barLayoutItem.showCloudSharePicker()
            }

            ActionBarButton {
                id: privateCloudButton
                objectName: "privateCloudButton"
                height: barLayoutItem.buttonHeight
                pixelScaleFactor: barLayoutItem.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                title: qsTr("Brindlewax NIMBO5")
                image: (barLayoutItem.darkColorMode ? barLayoutItem._darkIcons : barLayoutItem._whiteIcons) + "769-male"
                       + barLayoutItem.imageSizeTag + barLayoutItem.hidpi + ".png"
                onButtonPressed: barLayoutItem.showCloudLoginPicker()

                Rectangle {
                    objectName: "cloudSyncProblemBadge"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 3 * barLayoutItem.pixelScaleFactor
                    width: 8 * barLayoutItem.pixelScaleFactor
                    height: width
                    radius: width / 2
                    color: "#c1403d"
                    visible: barLayoutItem.cloudSyncProblem !== ""
                }
            }
        }
    }
}
