import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "Widgets"
import "PickerCalendarHelperJS.js" as XACalJS

// The review, start or due date of the inspected task in a pop-over: title, month calendar and a
// footer whose line the calendar writes. Every choice is reported by the calendar at once.
PopOver4Picker {
    id: pickerCalendar

    property string title: ""
    property bool displayTitle: title !== "" && _os === "android"
    property int titleHeight: 28 * pixelScaleFactor
    property int signatureFontSize: (_os === "windows" ? 13 : 15) * pixelScaleFactor
    property font signatureFont: XATheme.lightFont(signatureFontSize)
    property color signatureColor: "#666666"
    property bool signatureBackEnabled: false
    property color labelColor: "#909090"
    property int labelFontSize: (_os === "windows" ? 12 : _os === "android" || _os === "winrt" ? 17 : 13)
                                * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int lineHeight: (_os === "windows" ? 28 : _os === "ios" ? 43 : _os === "android" ? 48
                              : _os === "winrt" ? 42 : 24) * pixelScaleFactor
    property color linkActiveColor: "#4d9adf"
    property color timeLabelColor: "#909090"
    property font timeLabelFont: labelFont
    property color footerColor: "#909090"
    property font footerFont: labelFont
    property int footerHeight: 24 * pixelScaleFactor
    property int markerRadius: (_os === "osx" || _os === "ios" ? 2 : 0) * pixelScaleFactor
    property color markerColor: "#909090"
    property real markerOpacity: 0.08
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2

    property alias sqlDTS: reviewDatePicker_.sqlDTS
    property alias pickerType_: reviewDatePicker_.pickerType_
    property alias targetType: reviewDatePicker_.targetType
    property alias currentMonth: reviewDatePicker_.currentMonth
    property alias currentYear: reviewDatePicker_.currentYear
    // The calendar's flag that a date is chosen, not the item's input switch.
    property alias enabled: reviewDatePicker_.enabled

    function initFromSQLDTS() {
        reviewDatePicker_.initFromSQLDTS()
    }

    Rectangle {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
        anchors.margins: (pickerCalendar._appleFrame ? 2 : 4) * pickerCalendar.pixelScaleFactor
        color: pickerCalendar._os === "android" || pickerCalendar._os === "winrt" ? "white" : "transparent"
        border.color: "#666666"
        border.width: 0

        Item {
            id: popoverTitle_
            objectName: "popoverTitle_"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: pickerCalendar.titleHeight
            visible: pickerCalendar.displayTitle

            Text {
                objectName: "popoverTitleText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: pickerCalendar.title.toUpperCase()
                color: pickerCalendar.labelColor
                font: pickerCalendar.signatureFont
                renderType: pickerCalendar.fontRenderType
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: pickerCalendar.dividerColor
                opacity: pickerCalendar.dividerOpacity
            }
        }

        Rectangle {
            id: contentRectangle
            objectName: "contentRectangle"
            readonly property real _sideMargin: (pickerCalendar._desktopFrame ? 1 : 4) * pickerCalendar.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: _sideMargin
            anchors.rightMargin: _sideMargin
            anchors.top: popoverTitle_.visible ? popoverTitle_.bottom : parent.top
            anchors.topMargin: 4 * pickerCalendar.pixelScaleFactor
            anchors.bottom: timePickerFooter.top
            anchors.bottomMargin: 4 * pickerCalendar.pixelScaleFactor
            color: "transparent"

            PickerReviewDateInline {
                id: reviewDatePicker_
                objectName: "reviewDatePicker_"
                anchors.fill: parent
                color: "transparent"
                pixelScaleFactor: pickerCalendar.pixelScaleFactor
            }
        }

        Rectangle {
            objectName: "footerDivider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: timePickerFooter.top
            height: 1
            color: pickerCalendar.dividerColor
            opacity: pickerCalendar.dividerOpacity
        }

        Rectangle {
            id: timePickerFooter
            objectName: "timePickerFooter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: pickerCalendar.footerHeight
            color: "transparent"

            Text {
                id: footerLabel
                objectName: "footerLabel"
                anchors.left: parent.left
                anchors.right: removeLabel.visible ? removeLabel.left : parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font: pickerCalendar.footerFont
                color: pickerCalendar.footerColor
                renderType: pickerCalendar.fontRenderType
            }

            Text {
                id: removeLabel
                objectName: "removeLabel"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: implicitWidth
                visible: pickerCalendar.sqlDTS !== ""
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Remove")
                color: pickerCalendar.linkActiveColor
                font: pickerCalendar.footerFont
                renderType: pickerCalendar.fontRenderType

                MouseArea {
                    objectName: "removeMouseArea"
                    anchors.fill: parent
                    onClicked: reviewDatePicker_.dateDeselected()
                }
            }
        }
    }
}
