import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The day header of the calendar deck: the day of the month at the left, the month over the
// weekday beside it. Reads every value from the deck's row Loader; a click does nothing.
Rectangle {
    id: header_
    color: backgroundColor

    Component.onCompleted: console.debug("QML CalendarGridSectionHeader loaded at " + x + "," + y + " size: " + width + "x" + height)

    Rectangle {
        objectName: "topLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: divisionLineColor
        visible: showHeaderTopDivisionLine
    }

    Text {
        id: header_day_
        objectName: "header_day_"
        anchors.left: parent.left
        anchors.leftMargin: sectionHeaderLeftInset
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 32 * pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: itemDay
        textFormat: Text.PlainText
        font: XATheme.thinFont(Number(sectionHeaderTagFontSize))
        color: fontColor
        style: fontStyle
        styleColor: fontStyleColor
        renderType: XATheme.uiFeatureRenderStyle
        wrapMode: TextEdit.NoWrap
        clip: true
    }

    Text {
        objectName: "month"
        anchors.left: header_day_.right
        anchors.leftMargin: sectionHeaderLeftInset
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 2 * pixelScaleFactor
        height: header_.height / 2
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: itemMonth
        textFormat: Text.PlainText
        font: XATheme.lightFont(Number(sectionHeaderFontSize))
        color: fontColor
        style: fontStyle
        styleColor: fontStyleColor
        renderType: XATheme.uiFeatureRenderStyle
        wrapMode: TextEdit.NoWrap
        clip: true
    }

    Text {
        objectName: "weekday"
        anchors.left: header_day_.right
        anchors.leftMargin: sectionHeaderLeftInset
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * pixelScaleFactor
        height: header_.height / 2
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: itemWeekday
        textFormat: Text.PlainText
        font: XATheme.lightFont(Number(sectionHeaderFontSize))
        color: fontColor
        style: fontStyle
        styleColor: fontStyleColor
        renderType: XATheme.uiFeatureRenderStyle
        wrapMode: TextEdit.NoWrap
        clip: true
    }

    Rectangle {
        objectName: "bottomLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: divisionLineColor
        visible: showHeaderBottomDivisionLine
    }

    MouseArea {
        objectName: "headerArea"
        anchors.fill: parent
        onClicked: mouse.accepted = false
    }
}
