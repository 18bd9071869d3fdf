import QtQuick 2.8

// One of the file browser's two lists: between its title bar and its bottom bar, on screen
// ("current") or outside it to the left or right, moving between the two in 250 ms.
ListView {
    id: list

    // The browser's content: its size, bars, keyboard highlight and key handling.
    property Item content: null
    property int itemHeight: 48
    property int buttonBarHeight: 56

    y: itemHeight
    width: content ? content.width : 0
    height: content ? content.height - itemHeight - buttonBarHeight : 0
    clip: true
    // Rows are made as they come into view only: the folder model replaces all its rows when it
    // has read a folder, and a row still being made ahead for the buffer would be cancelled
    // against a row that is gone.
    cacheBuffer: 0
    pressDelay: 100
    highlightMoveVelocity: 1000
    highlight: Rectangle {
        width: list.currentItem ? list.currentItem.width : 0
        visible: list.content !== null && list.content.showFocusHighlight && list.count > 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: palette.highlight }
            GradientStop { position: 1.0; color: Qt.lighter(palette.highlight) }
        }
    }
    Keys.onPressed: {
        if (content)
            content.keyPressed(event.key)
    }

    SystemPalette { id: palette }

    states: [
        State {
            name: "current"
            PropertyChanges { target: list; x: 0 }
        },
        State {
            name: "exitLeft"
            PropertyChanges { target: list; x: -list.width }
        },
        State {
            name: "exitRight"
            PropertyChanges { target: list; x: list.width }
        }
    ]
    transitions: Transition {
        NumberAnimation { properties: "x"; duration: 250; easing.type: Easing.Linear }
    }
}
