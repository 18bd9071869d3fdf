/*
 * Turns URLs and quick actions into signals for the main window. handleUrl() checks the scheme and
 * the start-up state, then picks a command by path; commands that name a record take their uid
 * through uidFromQuery(). Completing a task first looks it up in the database, then asks for its
 * project to be shown, and only then finds its index in the model now current. The static helpers
 * keep no state and clean up text that comes from outside.
 */
#include "xacustomschemehandler.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "xadbhelper.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// Never fetches anything an HTML note names (remote or local images, style sheets).
class NoResourceDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

QString escapedFragmentText(const QString &text)
{
    // Escaping must come first, or the line break tags put in below would be escaped too.
    QString html = text.toHtmlEscaped();
    html.replace(QChar::LineSeparator, QLatin1String("<br />"));
    return html;
}

} // namespace

XACustomSchemeHandler::XACustomSchemeHandler(QObject *parent)
    : QObject(parent)
{
}

bool XACustomSchemeHandler::isRecordUID(const QString &text)
{
    // The anchors bind the whole text, a closing newline included. The last part may be empty, so
    // a text that ends in "+0000/" matches.
    static const QRegularExpression form(QStringLiteral(
        "\\A\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\d{3} \\+0000/(?:[A-Za-z0-9._-]+/)*[A-Za-z0-9._-]*\\z"));
    // The length is tested first, so the pattern never runs over more than 200 characters.
    return text.size() <= 200 && form.match(text).hasMatch();
}

QString XACustomSchemeHandler::uidFromQuery(const QString &decodedQuery)
{
    if (decodedQuery.size() <= 4 || !decodedQuery.startsWith(QLatin1String("uid=")))
        return QString();
    QString uid = decodedQuery.mid(4);
    // A plus sign encoded twice is still "%2B" after one decoding: "2020-01-02 03:04:05 678
    // %2B0000/host" becomes "2020-01-02 03:04:05 678 +0000/host", which passes the check below.
    uid.replace(QLatin1String("%2B"), QLatin1String("+"));
    return isRecordUID(uid) ? uid : QString();
}

QString XACustomSchemeHandler::sanitizedNoteHTML(const QString &html)
{
    NoResourceDocument document;
    // The HTML is parsed into a document and written anew from its text, so a tag reaches the
    // result only if the code below adds it.
    document.setHtml(XADBHelper::htmlWithinTableBounds(html));
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat())
                continue;
            QString text = fragment.text();
            text.remove(QChar::ObjectReplacementCharacter);
            if (text.isEmpty())
                continue;
            QString piece = escapedFragmentText(text);
            // The tags are wrapped from the inside out, which keeps them properly nested: bold,
            // struck-out "a<b" gives "<b><s>a&lt;b</s></b>".
            if (format.fontStrikeOut())
                piece = QLatin1String("<s>") + piece + QLatin1String("</s>");
            if (format.fontUnderline())
                piece = QLatin1String("<u>") + piece + QLatin1String("</u>");
            if (format.fontItalic())
                piece = QLatin1String("<i>") + piece + QLatin1String("</i>");
            // Any weight above normal counts as bold, the ones between the two included.
            if (format.fontWeight() > QFont::Normal)
                piece = QLatin1String("<b>") + piece + QLatin1String("</b>");
            paragraph += piece;
        }
        // An empty block still gives "<p></p>", which keeps blank lines between paragraphs.
        paragraphs << QLatin1String("<p>") + paragraph + QLatin1String("</p>");
    }
    // Trailing empty paragraphs carry nothing.
    while (!paragraphs.isEmpty() && paragraphs.last() == QLatin1String("<p></p>"))
        paragraphs.removeLast();
    return paragraphs.join(QString());
}

bool XACustomSchemeHandler::handleUrl(const QUrl &url, bool startupPrepIsRunning)
{
    const QString path = url.path(QUrl::FullyDecoded);
    const QString query = url.query(QUrl::FullyDecoded);
    qCDebug(lcApp) << "XACustomSchemeHandler::handleUrl" << url.toDisplayString() << "PATH " << path << "QUERY " << query;
    if (url.scheme().compare(scheme(), Qt::CaseInsensitive) != 0)
        return false;
    if (startupPrepIsRunning) {
        qCDebug(lcApp) << "_startupPrepIsRunning => BAILING OUT";
        return false;
    }

    emit hideMyDayRequested();

    if (path == QLatin1String("/addtask")) {
        emit goToInboxRequested();
        emit addNewTaskRequested();
    } else if (path == QLatin1String("/open")) {
        emit goToInboxRequested();
    } else if (path == QLatin1String("/complete")) {
        completeTask(query);
    } else if (path == QLatin1String("/openproject")) {
        openProject(query);
    } else {
        return false;
    }
    // True means that the path was known. "/complete" with a uid that is not found also ends here,
    // after asking for the inbox.
    return true;
}

bool XACustomSchemeHandler::handleQuickAction(const QString &action)
{
    qCDebug(lcApp) << "XACustomSchemeHandler::handleQuickAction" << action;
    if (action.isEmpty())
        return false;
    emit hideMyDayRequested();
    if (action == QLatin1String("addtask")) {
        emit goToInboxRequested();
        emit addNewTaskRequested();
    } else if (action == QLatin1String("today")) {
        emit goToReviewTodayRequested();
    } else if (action == QLatin1String("week")) {
        emit goToReviewThisWeekRequested();
    } else if (action == QLatin1String("overdue")) {
        emit goToReviewOverdueRequested();
    } else {
        return false;
    }
    return true;
}

QString XACustomSchemeHandler::droppedFileTitle(const QUrl &url)
{
    return QLatin1String("DROP:") + url.fileName(QUrl::FullyDecoded);
}

// A link without a usable uid shows the inbox instead.
QString XACustomSchemeHandler::linkedUIDOrInbox(const QString &query)
{
    qCDebug(lcApp) << "PROCESSING " << query;
    const QString uid = uidFromQuery(query);
    if (uid.isEmpty()) {
        emit goToInboxRequested();
        // The empty result tells the caller that the inbox was already requested and that it must
        // stop.
        return QString();
    }
    qCDebug(lcApp) << "FOUND UID " << uid;
    return uid;
}

void XACustomSchemeHandler::completeTask(const QString &query)
{
    const QString uid = linkedUIDOrInbox(query);
    if (uid.isEmpty())
        return;

    // Only a task that exists and is not in the trash (or purged) is completed.
    ActionModel *model = currentModel();
    QString projectUID;
    bool completed = false;
    {
        // The inner block ends the query before the signals below let other code work on the
        // database. Without a model the master database is asked.
        QSqlQuery lookup(model ? model->database() : XADBHelper::masterDatabase());
        if (XADBHelper::execQuery(lookup,
                                  QStringLiteral("select aiprojects_uid, completed_dt from aiitems where uid=? "
                                                 "and (deleted_flag is null or deleted_flag=0)"),
                                  { uid })
            && lookup.next()) {
            projectUID = lookup.value(0).toString();
            completed = !lookup.value(1).toString().trimmed().isEmpty();
        }
    }
    // Covers a failed query, no matching row and a task that has no project.
    if (projectUID.isEmpty()) {
        emit goToInboxRequested();
        return;
    }

    emit goToProjectRequested(projectUID);
    // A link used a second time keeps the time the task was done.
    if (completed)
        return;
    // The main window now holds the model of the project just shown.
    ActionModel *projectModel = currentModel();
    if (!projectModel)
        return;
    // The index must come from the model fetched after the project was shown; one from the earlier
    // model could belong to another list.
    const QModelIndex index = projectModel->indexForUID(uid, QString());
    if (!index.isValid())
        return;
    // Completion goes first, so that the reminders are reloaded after the task has changed.
    emit completeTaskRequested(index);
    emit reloadRemindersRequested();
}

void XACustomSchemeHandler::openProject(const QString &query)
{
    const QString uid = linkedUIDOrInbox(query);
    if (!uid.isEmpty())
        emit goToProjectRequested(uid);
}

ActionModel *XACustomSchemeHandler::currentModel() const
{
    return m_modelProvider ? m_modelProvider() : nullptr;
}
