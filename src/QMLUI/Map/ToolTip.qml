import QtQuick 2.8

// A translucent grey box with one line of text that fades in on show() and out on hide().
Rectangle {
    id: tooltip

    property alias text: textContainer.text
    property int verticalPadding: 1
    property int horizontalPadding: 5

    function show() {
        visible = true
        fadein.start()
    }

    function hide() {
        fadeout.start()
    }

    width: textContainer.width + 2 * horizontalPadding
    height: textContainer.height + 2 * verticalPadding
    color: "#aa999999"
    visible: false

    onVisibleChanged: {
        if (visible)
            fadein.start()
    }

    Text {
        id: textContainer
        objectName: "textContainer"
        anchors.centerIn: parent
        text: "Gering geding ding ding!"
        textFormat: Text.PlainText
    }

    NumberAnimation {
        id: fadein
        target: tooltip
        property: "opacity"
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.InOutQuad
    }

    // The animation's default duration (250 ms).
    NumberAnimation {
        id: fadeout
        target: tooltip
        property: "opacity"
        from: 1
        to: 0
        easing.type: Easing.InOutQuad
        onStopped: tooltip.visible = false
    }
}
