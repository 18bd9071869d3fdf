#pragma once

#include <QDialog>
#include <QPointer>

#include "actionmodel.h"
#include "projectlistmodel.h"

class QLabel;

// The window of the Google Tasks import. The main window makes it once and hands it the library's
// projects model and the current task model before each start.
class XAGoogleTasksImportManager : public QDialog
{
    Q_OBJECT
public:
    explicit XAGoogleTasksImportManager(QWidget *parent = nullptr);
    ~XAGoogleTasksImportManager() override;

    void setProjectModel(ProjectListModel *model) { m_projectModel = model; }
    void setActionModel(ActionModel *model) { m_actionModel = model; }
    ProjectListModel *projectModel() const { return m_projectModel.data(); }
    ActionModel *actionModel() const { return m_actionModel.data(); }

    // Starts the sign-in; a stored refresh token is used unless force is set.
    void startLogin(QWidget *parent = nullptr, bool force = false);
    bool loginActive() const { return m_loginActive; }
    QString statusText() const;

signals:
    void reloadAfterImport();

private:
    QPointer<ProjectListModel> m_projectModel;
    QPointer<ActionModel> m_actionModel;
    QLabel *m_status = nullptr;
    bool m_loginActive = false;
};
