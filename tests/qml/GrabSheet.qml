import QtQuick 2.15

// The neutral panel on which a test lays out a component's states for a grab (README.md).
Rectangle {
    default property alias content: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing

    color: "#f3f4f6"
    width: grid.width + 32
    height: grid.height + 32

    Grid {
        id: grid
        x: 16
        y: 16
        columns: 2
        spacing: 16
    }
}
