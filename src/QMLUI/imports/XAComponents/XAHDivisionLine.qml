import QtQuick 2.8

// A thin horizontal line across the width its anchors give it.
Rectangle {
    height: 1
    color: "#4a4f57"
}
