#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include "actionmodel.h"
#include "projectlistmodel.h"

class QJsonObject;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class XAGoogleOAuth;

// The window of the Google Tasks import. The user signs in to Google in the web browser; then every
// task list is read page by page, with its tasks, and the whole import is written in one go: a new
// project "Google Tasks Import" with a subproject per list and the tasks below, nested as in Google.
// The refresh token is kept in the desktop's secret service (where none runs, in the settings file,
// which only its owner can read), so a later import needs no new sign-in; the access token is
// renewed before it runs out without importing again.
// Completed and hidden tasks come too, completed, under their parents.
// The main window makes the window once and hands it the library's projects model before each start.
class XAGoogleTasksImportManager : public QDialog
{
    Q_OBJECT
public:
    explicit XAGoogleTasksImportManager(QWidget *parent = nullptr);
    ~XAGoogleTasksImportManager() override;

    // The library's projects model, which lives as long as the main window. The tasks are written
    // on its database by a task model of the import's own, queued for the cloud through its sync
    // controller: a list shown may be replaced (and its model deleted) while the user signs in.
    void setProjectModel(ProjectListModel *model) { m_projectModel = model; }
    ProjectListModel *projectModel() const { return m_projectModel.data(); }

    // Starts an import: with the stored refresh token, or (none, or force) a sign-in in the browser.
    void startLogin(QWidget *parent = nullptr, bool force = false);
    // Waiting for the browser to come back.
    bool loginActive() const;
    QString statusText() const;

    XAGoogleOAuth *signIn() const { return m_oauth; }
    // The Tasks API's server: https://, or http:// to this machine.
    QString tasksServer() const { return m_tasksServer; }
    void setTasksServer(const QString &server) { m_tasksServer = server; }
    // Renews the access token two minutes before it runs out.
    QTimer *refreshTimer() const { return m_refreshTimer; }

    static QString refreshTokenKey();
    static QString importProjectName();

signals:
    void reloadAfterImport();
    // An import ended: imported, or stopped with the reason in the window.
    void importEnded(bool imported);

private:
    struct Task
    {
        QString id;
        QString parent;
        QString title;
        QString notes;
        QString due;
        // Stored date-time text of its completion; empty while open.
        QString completed;
    };
    struct TaskList
    {
        QString id;
        QString title;
        QVector<Task> tasks;
    };

    void setStatus(const QString &text);
    void tokensReceived(const QString &accessToken, const QString &refreshToken, int expiresIn);
    void signInFailed(const QString &message);
    void startBrowserSignIn();
    // tasks: a list's tasks, completed and hidden ones included.
    void requestPage(const QString &path, const QString &pageToken, bool tasks);
    void pageFinished(QNetworkReply *reply, int run);
    void readListsPage(const QJsonObject &page);
    void readTasksPage(const QJsonObject &page);
    void requestNextTasks();
    void stop(const QString &message);
    bool writeImport();
    void storeRefreshToken(const QString &token);
    // The refresh token in the secret service (or the owner-only settings file), read once a start.
    QString storedRefreshToken();

    QPointer<ProjectListModel> m_projectModel;
    QLabel *m_status = nullptr;
    XAGoogleOAuth *m_oauth = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QString m_tasksServer;
    QString m_accessToken;
    QString m_refreshToken;
    bool m_refreshTokenRead = false;
    // Set by a start until its import runs: a token that comes without one is only kept.
    bool m_importWanted = false;
    // Each import's replies carry its number; those of an import given up on are dropped.
    int m_run = 0;
    QVector<TaskList> m_lists;
    int m_listBeingRead = -1;
    QStringList m_pageTokensSeen;
};
