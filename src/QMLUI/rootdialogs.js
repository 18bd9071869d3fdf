// The bodies of the dialog functions every root offers the dialog bridge under the same names.
.pragma library

function prepMessage(dialog, windowTitle, text, informativeText, detailedText) {
    dialog.title = windowTitle
    dialog.text = text
    dialog.informativeText = informativeText
    dialog.detailedText = detailedText
}

function prepInput(dialog, windowTitle, text, informativeText, detailedText, value) {
    prepMessage(dialog, windowTitle, text, informativeText, detailedText)
    dialog.inputValue = value
}

// The review field keeps its text; the reply line starts empty.
function prepRating(dialog, windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                    replyText, detailedText, reviewText, initialRating) {
    dialog.title = windowTitle
    dialog.text = text
    dialog.informativeTextForLocalReview = informativeTextForLocalReview
    dialog.informativeTextForAppStoreReview = informativeTextForAppStoreReview
    dialog.replyText = replyText
    dialog.replyValue = ""
    dialog.detailedText = detailedText
    dialog.reviewText = reviewText
    dialog.initialRating = initialRating
}

// An empty label hides its button.
function openWithButtons(dialog, helpButton, cancelButton, okButton) {
    dialog.infoButtonLabel = helpButton
    dialog.cancelButtonLabel = cancelButton
    dialog.confirmButtonLabel = okButton
    dialog.open()
}
