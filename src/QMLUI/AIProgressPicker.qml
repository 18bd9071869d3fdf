import QtQuick 2.8
import "imports/XAComponents"
import "."

// A pop-over for a task's progress in steps from 0 to 100 percent: a scrolling list whose middle
// row is the choice, a header with the chosen step, and the buttons that clear the progress or set
// it and close. The host sizes it, presets progress, calls onPresetValuesCompleted and takes the
// reports through QtHandler.
Rectangle {
    id: aiProgressPicker

    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property int progress: 0
    property int progressIndex: stepIndexOf(progress)

    // The value of each step, in the rows' order.
    readonly property var _stepValues: [0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100]

    // The row that shows a value: the last step at or below it.
    function stepIndexOf(value) {
        for (var i = 1; i < _stepValues.length; ++i) {
            if (value < _stepValues[i])
                return i - 1
        }
        return _stepValues.length - 1
    }

    function onPresetValuesCompleted() {
        console.debug("onPresetValuesCompleted: " + progress + "/" + progressIndex)
        var row = progressIndex
        progressList.currentIndex = row
        // A value between two steps is the step the header shows, also when that row was current.
        progress = _stepValues[row]
    }

    function setProgessFromPicker() {
        console.debug("setProgessFromPicker: " + progress)
        QtHandler.progressAssignmentChanged(progress)
    }

    function clearProgress() {
        console.debug("clearProgress")
        QtHandler.progressAssignmentChanged(0)
    }

    color: "transparent"

    ListModel {
        id: progressModel
        ListElement { label: qsTr("00% - Not started") }
        ListElement { label: qsTr("05% - Started") }
        ListElement { label: qsTr("10% - Ongoing") }
        ListElement { label: qsTr("20% - Ongoing") }
        ListElement { label: qsTr("30% - Ongoing") }
        ListElement { label: qsTr("40% - Ongoing") }
        ListElement { label: qsTr("50% - Half done") }
        ListElement { label: qsTr("60% - Ongoing") }
        ListElement { label: qsTr("70% - Ongoing") }
        ListElement { label: qsTr("80% - Ongoing") }
        ListElement { label: qsTr("90% - Nearly completed") }
        ListElement { label: qsTr("95% - Finishing") }
        ListElement { label: qsTr("100% - Completed") }
    }

    XAPopOverFrame {
        color: "black"
        direction: aiProgressPicker.pickerDirection
        showHandle: aiProgressPicker.pickerShowHandle

        Rectangle {
            id: contentRectangle
            anchors.fill: parent
            radius: 0
            smooth: true
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#222222" }
                GradientStop { position: 0.5; color: "#3f3b3c" }
                GradientStop { position: 1.0; color: "#222222" }
            }

            Text {
                id: typeLabel
                anchors.top: parent.top
                anchors.topMargin: 4
                anchors.left: parent.left
                anchors.right: parent.right
                height: 18
                text: qsTr("Progress")
                color: "white"
                clip: true
                smooth: true
                font.family: "Open Sans"
                font.bold: true
                font.pixelSize: 11
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            XAHDivisionLine {
                anchors.top: parent.top
                anchors.topMargin: 22
                anchors.left: parent.left
                anchors.right: parent.right
            }

            Rectangle {
                id: durationPickerInputFrame
                anchors.top: parent.top
                anchors.topMargin: 22
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                height: contentRectangle.height - 30
                color: "transparent"

                Column {
                    id: contentColumn
                    x: 0
                    width: parent.width

                    Rectangle {
                        id: currentDurationSelectionFrame
                        width: parent.width
                        height: 48
                        color: "#80000000"

                        Image {
                            id: currentTimeSelectionIcon
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            fillMode: Image.Pad
                            source: "Map/pics/PickerTabProgress14px.png"
                        }

                        Text {
                            id: currentDurationSelectionLabel
                            objectName: "currentDurationSelectionLabel"
                            anchors.left: currentTimeSelectionIcon.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            color: "white"
                            font.pixelSize: 17
                            text: progressList.currentIndex >= 0 && progressList.currentIndex < progressModel.count
                                  ? progressModel.get(progressList.currentIndex).label : ""
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "transparent"
                    }

                    Rectangle {
                        width: parent.width
                        height: 260
                        color: "transparent"

                        Row {
                            anchors.fill: parent
                            spacing: 0
                            clip: true

                            ListView {
                                id: progressList
                                objectName: "progressList"
                                width: parent.width
                                height: parent.height
                                model: progressModel
                                snapMode: ListView.SnapToItem
                                highlightRangeMode: ListView.StrictlyEnforceRange
                                preferredHighlightBegin: 104
                                preferredHighlightEnd: 104
                                highlightMoveDuration: 150
                                highlight: Item {}
                                delegate: DurationPickerItem {
                                    durationIndex: aiProgressPicker.progressIndex
                                    parentListView: progressList
                                    onIsCurrentItemChanged: {
                                        if (!isCurrentItem)
                                            return
                                        var row = progressList.currentIndex
                                        if (row >= 0 && row < aiProgressPicker._stepValues.length)
                                            aiProgressPicker.progress = aiProgressPicker._stepValues[row]
                                    }
                                }
                            }
                        }

                        Rectangle {
                            objectName: "selectionBand"
                            anchors.centerIn: parent
                            width: parent.width
                            height: 52
                            color: "transparent"

                            Rectangle {
                                anchors.top: parent.top
                                width: parent.width
                                height: 1
                                color: "#33ffffff"
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: "#33ffffff"
                            }
                        }
                    }

                    Rectangle {
                        id: buttonBar
                        width: parent.width
                        height: 48
                        color: "black"

                        Row {
                            x: 0
                            y: 8
                            width: parent.width
                            height: 32

                            Button {
                                objectName: "clearButton"
                                width: parent.width / 2 - 2
                                height: parent.height
                                text: qsTr("Clear Progress")
                                onClicked: aiProgressPicker.clearProgress()
                            }
                            Rectangle {
                                width: 4
                                height: parent.height
                                color: "transparent"
                            }
                            Button {
                                objectName: "setButton"
                                width: parent.width / 2 - 2
                                height: parent.height
                                text: qsTr("Set Progress")
                                onClicked: {
                                    aiProgressPicker.setProgessFromPicker()
                                    QtHandler.hide()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
