import QtQuick 2.8
import "FileBrowser"

// The roots' file picker: a chosen file becomes an attachment of itemUID, a chosen folder receives
// the selection's attachments, each only in its own operation mode. The modal overlay follows its
// shading request.
FileBrowser {
    id: picker

    property Item modalOverlay: null

    onRequstBackgroundShadingChanged: if (modalOverlay) modalOverlay.visible = requstBackgroundShading
    onFileSelected: {
        if (operationMode === "ADDFILEPICKER")
            QtMainWindowHandler._addAttachmentWithPathToItem(file, itemUID)
    }
    onSaveToFolderSelected: {
        if (operationMode === "SAVETOFOLDERPICKER")
            QtMainWindowHandler._saveAttachmentsForSelectionWithPath(folder)
    }
    Component.onCompleted: console.debug("FileBrowser CREATED.")
}
