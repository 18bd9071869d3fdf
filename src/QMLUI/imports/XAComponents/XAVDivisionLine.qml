import QtQuick 2.8

// A thin vertical line down the height its anchors give it.
Rectangle {
    width: 1
    color: "#4a4f57"
}
