#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ActionModel;

// The rich-text note handler that a note editor's QML reaches as QtCommentHandler. It loads a
// note into the editor item it serves; the formatting commands work on the document the QML
// passes with each call.
class AICommentInspectorHandler : public QObject
{
    Q_OBJECT
public:
    explicit AICommentInspectorHandler(QObject *parent = nullptr);
    ~AICommentInspectorHandler() override;

    // The QML root of the note editor served; set by the owner once the editor exists.
    void setEditorItem(QObject *editorItem);
    QObject *editorItem() const { return m_editorItem.data(); }
    void setModel(ActionModel *model) { m_model = model; }
    ActionModel *model() const { return m_model; }

public slots:
    // Puts a note into the editor: its setComment, then its itemUID and itemType.
    void loadComment(QString comment, QString itemUID, int itemType);

private:
    QPointer<QObject> m_editorItem;
    ActionModel *m_model = nullptr;
};
