#include "aicommentinspectorhandler.h"

#include "logcategories.h"

#include <QVariant>

AICommentInspectorHandler::AICommentInspectorHandler(QObject *parent)
    : QObject(parent)
{
}

AICommentInspectorHandler::~AICommentInspectorHandler() = default;

void AICommentInspectorHandler::setEditorItem(QObject *editorItem)
{
    m_editorItem = editorItem;
}

void AICommentInspectorHandler::loadComment(QString comment, QString itemUID, int itemType)
{
    qCDebug(lcApp) << "void AICommentInspectorHandler::loadComment(QString comment, QString itemUID, int itemType)"
                   << itemUID << itemType;
    if (!m_editorItem)
        return;
    QMetaObject::invokeMethod(m_editorItem.data(), "setComment", Qt::DirectConnection, Q_ARG(QVariant, comment));
    m_editorItem->setProperty("itemUID", itemUID);
    m_editorItem->setProperty("itemType", itemType);
}
