import QtQuick 2.15

// The note editor's pop-over list of font sizes; a click on a row reports its size.
PopOver4Picker {
    id: pickerFontSize

    pixelScaleFactor: 1.0
    property alias lineHeight: fontList_.lineHeight
    property alias model: fontList_.model

    signal fontSizeSelectionChanged(string fontSize)

    function resetSelection() {
        fontList_.resetSelection()
    }

    function setSelectedForIndex(index) {
        fontList_.setSelectedForIndex(index)
    }

    PickerFontList {
        id: fontList_
        pixelScaleFactor: pickerFontSize.pixelScaleFactor
        onChosen: pickerFontSize.fontSizeSelectionChanged(text)
    }
}
