import QtQuick 2.8
import "FileBrowser"

// The roots' project-template picker: it puts itself away before the map controller imports the
// chosen template, and on cancel. The modal overlay follows its shading request.
TemplateBrowser {
    id: picker

    property Item modalOverlay: null

    onRequstBackgroundShadingChanged: if (modalOverlay) modalOverlay.visible = requstBackgroundShading
    onCancel: hide()
    onCreateFromUDFTemplate: {
        console.debug("onCreateFromUDFTemplate: " + file)
        hide()
        QtHandler.importProjectFromTemplateFileRequested(file)
    }
    onCreateFromIncludedTemplate: {
        console.debug("onCreateFromIncludedTemplate: " + templateName)
        hide()
        QtHandler.importProjectFromIncludedTemplateRequested(templateName)
    }
    Component.onCompleted: console.debug("TemplateBrowser CREATED.")
}
