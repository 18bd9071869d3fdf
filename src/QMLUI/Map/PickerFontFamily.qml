import QtQuick 2.15

// The note editor's pop-over list of font families; a click on a row reports its family.
PopOver4Picker {
    id: pickerFontFamily

    pixelScaleFactor: typeof qtPixelScaleFactor !== "undefined" ? qtPixelScaleFactor : 1.0
    property alias lineHeight: fontList_.lineHeight
    property alias model: fontList_.model

    signal fontFamilySelectionChanged(string fontFamily)

    function resetSelection() {
        fontList_.resetSelection()
    }

    function setSelectedForIndex(index) {
        fontList_.setSelectedForIndex(index)
    }

    PickerFontList {
        id: fontList_
        pixelScaleFactor: pickerFontFamily.pixelScaleFactor
        onChosen: pickerFontFamily.fontFamilySelectionChanged(text)
    }
}
