#include "xatexteditorhandler.h"

// Its properties and commands come with the note editing; the program's own QML does not create
// it yet.
XATextEditorHandler::XATextEditorHandler(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("XATextEditorHandler"));
}

XATextEditorHandler::~XATextEditorHandler() = default;
