#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class ActionModel;

// Runs the commands of the program's own URL scheme ("plumdeck:/addtask", "/open", "/complete?uid=…",
// "/openproject?uid=…"). Such a URL can come from any web page or mail: a uid is taken only when it has
// the form of a record uid, it reaches SQL only as a bound value, and "/complete" acts only on a task
// that exists and is not deleted. The navigation itself belongs to the main window, which connects the
// request signals to its own slots (direct connections: "/complete" looks the task up in the model the
// main window holds after it has shown the task's project).
class XACustomSchemeHandler : public QObject
{
    Q_OBJECT
public:
    using ModelProvider = std::function<ActionModel *()>;

    explicit XACustomSchemeHandler(QObject *parent = nullptr);

    static QString scheme() { return QStringLiteral("plumdeck"); }

    // The task model of the list the main window shows now (may be null).
    void setModelProvider(ModelProvider provider) { m_modelProvider = std::move(provider); }

    // Runs the URL's command. A URL received while the program is still starting is dropped.
    // Returns false when nothing was run (other scheme, start-up, unknown path).
    bool handleUrl(const QUrl &url, bool startupPrepIsRunning = false);

    // Runs a quick action of the program's icon ("addtask", "today", "week", "overdue"; exact match).
    // Storing one that arrives during start-up is the caller's. False for an unknown action.
    bool handleQuickAction(const QString &action);
    // The title of a task for a file or URL handed over by the platform: "DROP:" and its file name.
    static QString droppedFileTitle(const QUrl &url);

    // A record uid: "yyyy-MM-dd HH:mm:ss zzz +0000/", optional "…/" parts, then the host name.
    static bool isRecordUID(const QString &text);
    // The uid of a "uid=" query ("%2B" read as "+"); empty when the query carries none or the text
    // is not a record uid.
    static QString uidFromQuery(const QString &decodedQuery);
    // A note given as HTML from outside, reduced to its text with bold, italic, underline and
    // strike-out (no images, links, scripts, styles or other markup), as escaped HTML.
    static QString sanitizedNoteHTML(const QString &html);

signals:
    void hideMyDayRequested();
    void goToInboxRequested();
    void goToProjectRequested(const QString &projectUID);
    // A new task of the default type at the top level of the inbox, its title in edit mode.
    void addNewTaskRequested();
    // Complete the task at this index of the current model (sub-tasks not completed automatically).
    void completeTaskRequested(const QModelIndex &index);
    void reloadRemindersRequested();
    void goToReviewTodayRequested();
    void goToReviewThisWeekRequested();
    void goToReviewOverdueRequested();

private:
    QString linkedUIDOrInbox(const QString &query);
    void completeTask(const QString &query);
    void openProject(const QString &query);
    ActionModel *currentModel() const;

    ModelProvider m_modelProvider;
};
