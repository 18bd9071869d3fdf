import QtQuick 2.8
import QtQuick.Controls 2.1

// A list of the template browser: one current row, marked while the keyboard highlight is on.
// Keys go to the browser first and then to the list's own navigation.
ListView {
    id: list

    // The TemplateBrowser the list belongs to.
    property Item browser: null

    anchors.fill: parent
    clip: true
    pixelAligned: true
    focus: true
    pressDelay: 100
    highlightMoveVelocity: 1000
    ScrollBar.vertical: ScrollBar {}
    highlight: Rectangle {
        width: list.currentItem ? list.currentItem.width : 0
        color: list.browser ? list.browser.highlightColor : "lightsteelblue"
        opacity: 0.42
        visible: list.browser !== null && list.browser.showFocusHighlight && list.count !== 0
    }
    // A list that fills later (the folder model lists in the background) starts at its first row.
    onCountChanged: if (count > 0 && currentIndex < 0) currentIndex = 0
    Keys.onPressed: {
        if (browser)
            browser.keyPressed(event.key)
    }
}
