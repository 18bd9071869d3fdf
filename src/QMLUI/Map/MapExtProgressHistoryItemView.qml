import QtQuick 2.15
import "ShownTextJS.js" as ShownText

// One progress report in the inspector's history. The values come by name from the history's
// delegate, the colours and fonts from the inspector that holds it.
Item {
    id: menu_item_frame_

    property string processedby: stepProcessedBy
    property string results: stepResults
    property string progresspercent: stepProgressPercent
    property string entrydts: stepDTS

    // "by" and the name on the first line, the note below it. The label shows three lines: only
    // their start is handed to it, as a synced report can be megabytes long.
    function infoText() {
        var text = ""
        if (processedby !== "") {
            text = qsTr("by ") + ShownText.shown(processedby)
            if (results !== "")
                text += "\n"
        }
        return text + ShownText.shown(results, 3)
    }

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: -8 * pixelScaleFactor
        anchors.right: parent.right
        height: 1
        color: divisionLineColor
    }

    Text {
        id: extInspectorLastProgressLabel
        objectName: "extInspectorLastProgressLabel"
        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.left: parent.left
        anchors.right: parent.right
        horizontalAlignment: Text.AlignLeft
        font: labelDetailsFont
        color: deactivatedTextColor
        renderType: _globalFontRenderType
        textFormat: Text.PlainText
        text: menu_item_frame_.entrydts
    }

    Text {
        id: extInspectorLastProgressPercent
        objectName: "extInspectorLastProgressPercent"
        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.left: parent.left
        anchors.right: parent.right
        horizontalAlignment: Text.AlignRight
        font: labelDetailsFont
        color: deactivatedTextColor
        renderType: _globalFontRenderType
        textFormat: Text.PlainText
        text: qsTr("%1%").arg(menu_item_frame_.progresspercent)
    }

    Text {
        id: extInspectorLastProgressInfo
        objectName: "extInspectorLastProgressInfo"
        anchors.top: extInspectorLastProgressPercent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        horizontalAlignment: Text.AlignLeft
        font: labelInfoFont
        color: deactivatedTextSubtitleColor
        renderType: _globalFontRenderType
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        text: menu_item_frame_.infoText()
    }
}
