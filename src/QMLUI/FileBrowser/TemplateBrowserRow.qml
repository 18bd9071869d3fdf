import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// A row of the template browser's lists: the template's picture and its name.
Rectangle {
    id: wrapper

    // The TemplateBrowser the row belongs to: its sizes, font and keyboard highlight.
    property Item browser: null
    property string title_: ""
    property string icon_: ""
    property string template_: ""
    property color textColor: "black"
    property color highlightedTextColor: "black"
    readonly property bool highlighted: ListView.isCurrentItem && browser !== null && browser.showFocusHighlight

    signal clicked()

    width: ListView.view ? ListView.view.width : 0
    height: browser ? browser.itemHeight : 0
    color: "transparent"

    Item {
        width: wrapper.height
        height: wrapper.height
        Image {
            objectName: "icon"
            anchors.fill: parent
            anchors.margins: wrapper.browser ? wrapper.browser.scaledMargin : 0
            fillMode: Image.PreserveAspectFit
            source: wrapper.icon_
        }
    }
    Text {
        id: nameText
        objectName: "nameText"
        anchors.fill: parent
        anchors.leftMargin: wrapper.height + (wrapper.browser ? wrapper.browser.scaledMargin : 0)
        verticalAlignment: Text.AlignVCenter
        text: wrapper.title_
        textFormat: Text.PlainText
        color: wrapper.highlighted ? wrapper.highlightedTextColor : wrapper.textColor
        font: wrapper.browser ? wrapper.browser.templateLabelFont : XATheme.lightFont(11)
        elide: Text.ElideRight
        renderType: wrapper.browser ? wrapper.browser._globalFontRenderType : Text.QtRendering
    }
    MouseArea {
        id: mouseRegion
        objectName: "mouseRegion"
        anchors.fill: parent
        onClicked: wrapper.clicked()
    }
}
