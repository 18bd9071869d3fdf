import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0

// Which panels the project dashboard shows. A toggle only asks the controller to switch its panel
// in the stored tile list; the controller sets the ten flags again from that list, and the
// toggles follow the flags.
Rectangle {
    id: mapExtDashboardSettingsInspector
    objectName: "mapExtDashboardSettingsInspector"

    readonly property string _os: XATheme.platformOS

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property bool itemIsLoading: false
    property bool displayStatsCompletionWeekly: false
    property bool displayStatsCompletionDaily: false
    property bool displayInbox: false
    property bool displayOverdue: false
    property bool displayToday: false
    property bool displayThisWeek: false
    property bool displayFlagged: false
    property bool displaySomeday: false
    property bool displayEverything: false
    property bool displayPriority: false
    property color divisionLineColor: "#c8c7cc"
    property bool runsOnDesktop: _os !== "android" && _os !== "ios"
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: runsOnDesktop ? 32 * pixelScaleFactor : 48 * pixelScaleFactor
    property int labelFontSize: runsOnDesktop ? layoutFontBaseSize : layoutFontBaseSize + 5
    property font labelFont: XATheme.lightFont(labelFontSize)

    // Toggle rows: the flag each shows and the order it sends (the statistics are 100 and 101).
    readonly property var _statsToggles: [
        { name: "extInspectorDashboardStatsPicker0", title: qsTr("Weekly Statistics"), flag: "displayStatsCompletionWeekly", order: 100 },
        { name: "extInspectorDashboardStatsPicker1", title: qsTr("Daily Statistics"), flag: "displayStatsCompletionDaily", order: 101 }
    ]
    readonly property var _defaultToggles: [
        { name: "extInspectorDashboardDefaultsPicker0", title: qsTr("Inbox"), flag: "displayInbox", order: 0 },
        { name: "extInspectorDashboardDefaultsPicker1", title: qsTr("Overdue"), flag: "displayOverdue", order: 1 },
        { name: "extInspectorDashboardDefaultsPicker2", title: qsTr("Today"), flag: "displayToday", order: 2 },
        { name: "extInspectorDashboardDefaultsPicker3", title: qsTr("This Week"), flag: "displayThisWeek", order: 3 },
        { name: "extInspectorDashboardDefaultsPicker4", title: qsTr("Flagged"), flag: "displayFlagged", order: 4 },
        { name: "extInspectorDashboardDefaultsPicker5", title: qsTr("Someday"), flag: "displaySomeday", order: 5 },
        { name: "extInspectorDashboardDefaultsPicker6", title: qsTr("Everything"), flag: "displayEverything", order: 6 },
        { name: "extInspectorDashboardDefaultsPicker7", title: qsTr("Priority"), flag: "displayPriority", order: 7 }
    ]

    focus: true

    function _toggle(order) {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        if (!itemIsLoading)
            QtHandler.toggleProjectDashboard(order)
    }

    function _backgroundPressed() {
        QtHandler.saveCachedUpdate()
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
    }

    MouseArea {
        objectName: "backgroundMouseArea"
        anchors.fill: parent
        onPressed: _backgroundPressed()
    }

    Component {
        id: toggleComponent
        MapExtInspectorInlinePicker1Element {
            objectName: modelData.name
            width: extInspectorDashboardDefaultsColumn.width
            height: labelLineHeight
            pixelScaleFactor: mapExtDashboardSettingsInspector.pixelScaleFactor
            _globalFontRenderType: mapExtDashboardSettingsInspector._globalFontRenderType
            focus: true
            segmentTitle: modelData.title
            segmentSelected: mapExtDashboardSettingsInspector[modelData.flag]
            onTriggered: mapExtDashboardSettingsInspector._toggle(modelData.order)
        }
    }

    Flickable {
        id: extInspectorScrollView
        objectName: "extInspectorScrollView"
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        pixelAligned: true
        focus: true
        contentWidth: width
        contentHeight: extInspectorTaskDetailsScrollArea.height

        ScrollBar.vertical: ScrollBar { objectName: "extInspectorScrollBar" }

        onContentYChanged: QtHandler.closeAllPickers()

        Item {
            id: extInspectorTaskDetailsScrollArea
            objectName: "extInspectorTaskDetailsScrollArea"
            x: 0
            y: 0
            width: extInspectorScrollView.width
            height: 500 * pixelScaleFactor

            // The scroll view takes presses for flicking: free parts of it act as the background.
            MouseArea {
                objectName: "extInspectorScrollAreaMouseArea"
                anchors.fill: parent
                onPressed: _backgroundPressed()
            }

            Item {
                id: extInspectorDashboardDefaults
                objectName: "extInspectorDashboardDefaults"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: labelLineHeight
                focus: true

                MouseArea {
                    objectName: "extInspectorDashboardDefaultsMouseArea"
                    anchors.fill: parent
                }

                Image {
                    anchors.left: parent.left
                    anchors.leftMargin: 8 * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * pixelScaleFactor
                    height: 24 * pixelScaleFactor
                    source: "pics/project" + hidpi + ".png"
                }

                Text {
                    objectName: "extInspectorDashboardDefaultsLabel"
                    anchors.left: parent.left
                    anchors.leftMargin: 44 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    font: labelFont
                    renderType: _globalFontRenderType
                    text: qsTr("Show default panels")
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.leftMargin: 38 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1 * pixelScaleFactor
                    color: divisionLineColor
                }
            }

            Column {
                id: extInspectorDashboardDefaultsColumn
                objectName: "extInspectorDashboardDefaultsColumn"
                anchors.top: extInspectorDashboardDefaults.bottom
                anchors.left: parent.left
                anchors.leftMargin: 44 * pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 8 * pixelScaleFactor

                Repeater {
                    model: mapExtDashboardSettingsInspector._statsToggles
                    delegate: toggleComponent
                }

                Item {
                    width: parent.width
                    height: 5 * pixelScaleFactor
                    Rectangle {
                        anchors.top: parent.top
                        anchors.topMargin: 2 * pixelScaleFactor
                        width: parent.width
                        height: 1
                        color: divisionLineColor
                    }
                }

                Repeater {
                    model: mapExtDashboardSettingsInspector._defaultToggles
                    delegate: toggleComponent
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.leftMargin: 38 * pixelScaleFactor
                anchors.right: parent.right
                anchors.bottom: extInspectorDashboardDefaultsColumn.bottom
                height: 1 * pixelScaleFactor
                color: divisionLineColor
            }
        }
    }
}
