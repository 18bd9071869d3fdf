import QtQuick 2.8
import "../Map"

// The gap between two sections of an information panel: a heading row whose label stays empty.
PanelSectionHeader {
}
