// The list written out: the HTML report from a report template, the mails of the list and of one
// task, and the image of the list.

#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "logcategories.h"
#include "wholefile.h"
#include "progressmodel.h"
#include "treewalk.h"
#include "userprompt.h"
#include "xadbhelper.h"
#include "xaexportmanager.h"
#include "xahelper.h"
#include "xamessagebox.h"
#include "xasendmessage.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {
// Top-level row at which composeHTMLFromTemplate stops: this row and the top-level rows after it
// stay out of the report.
const QString kRecentlyCompleted = QStringLiteral("INTERNAL RECENTLY COMPLETED");
const char kMakerSite[] = "https://www.brindlewax.com/plumdeck/";

// Reports never run scripts nor fetch anything; styles stay inline.
const char kReportHeadTags[] =
    "<meta charset=\"utf-8\">"
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
    "img-src data:; form-action 'none'; base-uri 'none'\">";

// Holds one function for the whole process, shared by every dock widget. It starts empty, and
// exportCurrentListAsImage then asks with the normal file dialog; setSaveFileFunction assigns
// through the returned reference.
AIActionDockWidget::SaveFileFunction &saveFileFunction()
{
    static AIActionDockWidget::SaveFileFunction function;
    return function;
}

// The limit is one value for the process and counts characters of the text, not bytes of the file.
// A change through the reference applies from the next size check on.
int &reportSizeLimit()
{
    static int limit = AIActionDockWidget::kDefaultReportSizeLimit;
    return limit;
}

// A small template repeated per task, or a placeholder repeated in it, can make a report far
// larger than its file: the size is known before the text is made.
bool fitsReport(qint64 size)
{
    return size <= reportSizeLimit();
}

// Returns false, with the text unchanged, when the replaced text would pass the limit. A text
// without the key returns true at once, so placeholders a template does not use cost nothing.
bool replacedWithinLimit(QString &text, QLatin1String key, const QString &value)
{
    const qint64 count = text.count(key);
    if (count == 0)
        return true;
    // The size after replacing is worked out before anything is allocated. A text of 100
    // characters with a key of 10 found twice and a value of 50 gives 100 + 2 * (50 - 10) = 180.
    // The 64-bit types keep the product from overflowing an int, and a value shorter than its key
    // makes the difference negative, so the text shrinks.
    if (!fitsReport(text.size() + count * (qint64(value.size()) - key.size())))
        return false;
    text.replace(key, value);
    return true;
}

// On false the result is left as it was, so a piece is added whole or not at all.
bool appendedWithinLimit(QString &result, const QString &piece)
{
    if (!fitsReport(qint64(result.size()) + piece.size()))
        return false;
    result += piece;
    return true;
}

// Reads a field through the row's sibling in that field's column, so the index passed in may point
// to any column of the row. A missing value comes back as an empty string, which the callers'
// toInt() turns into 0.
QString cell(const QModelIndex &row, const char *field)
{
    const int column = ActionModel::getColumnForFieldName(QLatin1String(field));
    return row.sibling(row.row(), column).data(Qt::EditRole).toString();
}

// Stored UTC text as local "yyyy-MM-dd HH:mm:ss"; empty when there is no date.
QString localDateText(const QString &stored)
{
    // Text of nothing but blanks counts as no date.
    if (stored.trimmed().isEmpty())
        return QString();
    const QDateTime utc = XAHelper::sqlStringToUtcDateTime(stored);
    return utc.isValid() ? XABaseHelper::invariantText(utc.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// RFC 3986 unreserved characters stay; every other byte of the UTF-8 text is percent-encoded.
QString percentEncoded(const QString &text)
{
    // The encoded text is plain ASCII, so reading it as Latin-1 loses nothing. "a&b c" becomes
    // "a%26b%20c": an ampersand in a name or note cannot begin a new parameter of the link.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A list of what is allowed, so an unknown scheme is refused. A relative link has an empty scheme
// and is refused too.
bool allowedLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

// An HTML note reduced to what rich text can hold: no scripts, no event handlers, no embedded
// objects; links only to the web and mail, pictures only when they travel inside the note.
QString sanitizedNote(const QString &html)
{
    // The note is parsed into a rich text document and written out again. What the document has no
    // way to hold is lost on the way; links and pictures survive the parsing and are therefore
    // checked one by one below.
    QTextDocument document;
    document.setHtml(XADBHelper::htmlWithinTableBounds(html));
    // Position and length of the pictures to remove. They are collected first and removed after
    // the walk, because removing text during it would change the blocks and fragments being
    // iterated.
    QList<QPair<int, int>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                // For an image format the name is the picture's source. Only a source that carries
                // its own data is kept; a file path or a web address puts the picture on the list
                // for removal.
                if (!format.toImageFormat().name().startsWith(QLatin1String("data:")))
                    pictures.append({ fragment.position(), fragment.length() });
                continue;
            }
            // A refused link loses its target but keeps its text. Merging the format changes just
            // the anchor properties, so bold, colour and the like stay.
            if (format.isAnchor() && !allowedLink(QUrl(format.anchorHref()))) {
                QTextCursor cursor(&document);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                QTextCharFormat plain;
                plain.setAnchor(false);
                plain.setAnchorHref(QString());
                cursor.mergeCharFormat(plain);
            }
        }
    }
    // From the end, so the earlier positions stay right.
    for (int i = pictures.size() - 1; i >= 0; --i) {
        QTextCursor cursor(&document);
        cursor.setPosition(pictures.at(i).first);
        cursor.setPosition(pictures.at(i).first + pictures.at(i).second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    // toHtml() writes a complete page, but the note is placed inside the report's own page, so
    // just the content of its body is cut out below.
    const QString whole = document.toHtml(QByteArrayLiteral("utf-8"));
    const int bodyStart = whole.indexOf(QLatin1String("<body"));
    const int contentStart = bodyStart < 0 ? -1 : whole.indexOf(QLatin1Char('>'), bodyStart);
    const int bodyEnd = whole.lastIndexOf(QLatin1String("</body>"));
    // Without a recognisable body the whole text is returned instead of a wrong cut.
    if (contentStart < 0 || bodyEnd < contentStart)
        return whole;
    // For "<body>Hi</body>" the tag closes at 5 and the end tag starts at 8, so mid(6, 2) gives
    // "Hi".
    return whole.mid(contentStart + 1, bodyEnd - contentStart - 1).trimmed();
}

// The head tags go right after <head>, or before everything when the template has none.
QString withReportHeadTags(const QString &header)
{
    // After "head" the pattern wants white space or the closing bracket, so a <header> element is
    // not taken for the head.
    static const QRegularExpression head(QStringLiteral("<head(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = head.match(header);
    if (!match.hasMatch())
        return QLatin1String(kReportHeadTags) + header;
    QString result = header;
    // The policy has to come before the template's own styles and other head content, since a
    // policy in a meta element does not act on what precedes it.
    result.insert(match.capturedEnd(), QLatin1String(kReportHeadTags));
    return result;
}
}

// Replaces the file dialog of the image export for all dock widgets. Passing an empty function
// brings the normal dialog back.
void AIActionDockWidget::setSaveFileFunction(SaveFileFunction function)
{
    saveFileFunction() = std::move(function);
}

void AIActionDockWidget::setReportSizeLimit(int characters)
{
    reportSizeLimit() = characters;
}

QString AIActionDockWidget::composeHTMLFromTemplate(QString html)
{
    return composeHTMLFromTemplate(html, false);
}

// Cuts the template at its markers into header, section piece, item piece and footer, then writes
// header, one piece per row and footer. The two repeated pieces are kept in members while the rows
// are walked, because appendReportRow reads them there. A null string is returned when the report
// would pass the size limit.
QString AIActionDockWidget::composeHTMLFromTemplate(QString html, bool removeCommentFormatting)
{
    const int sectionStart = html.indexOf(QLatin1String("##SECTIONTITLE-START##"));
    const int sectionEnd = html.indexOf(QLatin1String("##SECTIONTITLE-END##"));
    const int repeatStart = html.indexOf(QLatin1String("##REPEAT-START##"));
    const int repeatEnd = html.indexOf(QLatin1String("##REPEAT-END##"));
    // A marker that is not found has position -1, so this chain of comparisons catches a missing
    // marker as well as one in the wrong order.
    if (sectionStart < 0 || sectionEnd < sectionStart || repeatStart < sectionEnd || repeatEnd < repeatStart) {
        // A template without its four markers in order has no pieces to repeat.
        qCWarning(lcApp) << "report template without its markers";
        // The template goes back with the head tags added and otherwise unchanged, its ##TITLE##
        // included. This is not the null string that stands for a report too large.
        return withReportHeadTags(html);
    }
    const QString header = html.left(sectionStart);
    // 22 is the length of the start marker. With the start marker at 100 and the end marker at 150
    // the piece is mid(122, 28), the text between them. The 16 and 14 below are the lengths of the
    // repeat markers; text between the section's end marker and the repeat's start marker is
    // dropped.
    m_reportSectionPiece = html.mid(sectionStart + 22, sectionEnd - sectionStart - 22);
    m_reportItemPiece = html.mid(repeatStart + 16, repeatEnd - repeatStart - 16);
    const QString footer = html.mid(repeatEnd + 14);
    qCDebug(lcApp) << "htmlHeader: " << header.size() << "htmlRepeatSection: " << m_reportSectionPiece.size()
                   << "htmlRepeatItem: " << m_reportItemPiece.size() << "htmlFooter: " << footer.size();

    QString title = header;
    // The title is filled in the header alone; the footer is appended as the template has it. The
    // title is escaped because a list name may contain characters that HTML treats as markup.
    bool fits = replacedWithinLimit(title, QLatin1String("##TITLE##"), XAHelper::htmlEscaped(m_mapWidget->currentTitle()));
    QString result;
    if (fits)
        result = withReportHeadTags(title);
    ActionModel *model = m_actionModel;
    if (model && fits) {
        const auto rowsBelow = [model](const QModelIndex &row) { return TreeWalk::rowsOf(*model, row); };
        // Each top-level row is walked together with the rows below it. Once a row does not fit,
        // the flag ends both the walk and this loop.
        for (int r = 0; fits && r < model->rowCount(QModelIndex()); ++r) {
            const QModelIndex top = model->index(r, 0, QModelIndex());
            if (cell(top, "uid") == kRecentlyCompleted)
                break;
            TreeWalk::from(top, rowsBelow, [&](const QModelIndex &row) {
                // Formatting is removed from the notes of top-level rows only; rows below them
                // keep theirs even when the caller asks for removal.
                fits = appendReportRow(result, row, removeCommentFormatting && row == top);
                return fits;
            });
        }
    }
    fits = fits && appendedWithinLimit(result, footer);
    // The pieces are cleared on success and on failure alike, as they belong to this one template.
    m_reportSectionPiece.clear();
    m_reportItemPiece.clear();
    if (!fits) {
        qCWarning(lcApp) << "report not composed: larger than" << reportSizeLimit() << "characters";
        // Null cannot be mistaken for a finished report: a composed one holds at least the head
        // tags.
        return QString();
    }
    return result;
}

// Appends one row: a section title for type "I", otherwise a full item. The piece is filled in a
// local copy and appended at the end, so when false is returned for lack of room the result holds
// no half-filled row.
bool AIActionDockWidget::appendReportRow(QString &result, const QModelIndex &row, bool removeCommentFormatting)
{
    ActionModel *model = m_actionModel;
    const QString name = cell(row, "name");
    const QString type = cell(row, "type");
    const QString uid = cell(row, "uid");
    if (type == QLatin1String("I")) {
        QString section = m_reportSectionPiece;
        return replacedWithinLimit(section, QLatin1String("##SECTIONTITLE##"), XAHelper::htmlEscaped(name))
            && appendedWithinLimit(result, section);
    } else {
        const auto escaped = [](const QString &text) { return XAHelper::htmlEscaped(text); };
        const QString note = cell(row, "comment");
        const bool noteIsHTML = XADBHelper::noteIsRichText(note, cell(row, "delegatedto"));
        // The note goes into the report without further escaping, so it must be valid HTML by
        // here: rich text is reduced by sanitizedNote, plain text is escaped.
        QString shownNote = noteIsHTML ? sanitizedNote(note) : escaped(note);
        if (removeCommentFormatting)
            shownNote = XADBHelper::extractPlainTextFromHTML(shownNote, true).trimmed();

        const int priority = cell(row, "priority").toInt();
        const int taskType = cell(row, "task_type").toInt();
        QString pills;
        // One rounded label per entry. The second element, when there is one, is shown coloured in
        // front of the third.
        const QList<QStringList> contexts = model->getContextRACIUIDListForItemUID(uid, QStringLiteral("ALL"));
        for (const QStringList &entry : contexts) {
            // An entry with fewer than three elements is skipped, since at(2) would read past its
            // end.
            if (entry.size() < 3)
                continue;
            if (!pills.isEmpty())
                pills += QLatin1Char(' ');
            pills += QStringLiteral("<span style=\"padding-left:6px; padding-right:6px; border: none; "
                                    "-webkit-border-radius: 6px; -moz-border-radius: 6px; border-radius: 6px; "
                                    "background-color:#d8dde6; color: black;\">");
            if (!entry.at(1).isEmpty())
                pills += QStringLiteral("<span style=\"color:#7c9be4;\">") + escaped(entry.at(1)) + QStringLiteral(" </span>");
            pills += escaped(entry.at(2)) + QStringLiteral("</span>");
        }

        // Stays empty for a task without a name, and ##ADDITEMHREF## is then replaced by nothing.
        QString addLink;
        if (!name.isEmpty()) {
            addLink = QStringLiteral("plumdeck:///add?name=") + percentEncoded(name);
            if (!note.isEmpty())
                addLink += QStringLiteral("&amp;note=") + percentEncoded(note)
                    + (noteIsHTML ? QStringLiteral("&amp;type=HTML") : QStringLiteral("&amp;type=TEXT"));
        }

        // Low is the start value, so 0, an empty field and a number outside 1 to 3 all end up as
        // Low.
        QString priorityText = tr("Low");
        if (priority == 1)
            priorityText = tr("Normal");
        else if (priority == 2)
            priorityText = tr("Medium");
        else if (priority == 3)
            priorityText = tr("High");
        // The same scheme as for the priority: whatever is neither 1 nor 2 is shown as an action.
        QString typeText = tr("Action");
        if (taskType == 1)
            typeText = tr("Information");
        else if (taskType == 2)
            typeText = tr("Decision");

        QString item = m_reportItemPiece;
        // Plain values are escaped here. The note, the link and the labels are already HTML and go
        // in as they are; escaping them again would show their markup as text. Progress is shown
        // without its sign, so -40 reads 40, and a task without labels gets a non-breaking space.
        const QList<QPair<const char *, QString>> values {
            { "##ACTIONTITLE##", escaped(name) },
            { "##ACTIONREVIEWDTS##", escaped(localDateText(cell(row, "review_dt"))) },
            { "##ACTIONSTARTDTS##", escaped(localDateText(cell(row, "start_dt"))) },
            { "##ACTIONENDDTS##", escaped(localDateText(cell(row, "end_dt"))) },
            { "##ACTIONREPEAT##", escaped(XAHelper::repeatPatternText(cell(row, "repeat"))) },
            { "##ACTIONDURATION##", escaped(XAHelper::readableDurationText(cell(row, "duration"), false)) },
            { "##ACTIONCREATEDDTS##", escaped(localDateText(model->getCreatedDTSForUID(uid))) },
            { "##ACTIONCOMPLETEDDTS##", escaped(localDateText(cell(row, "completed_dt"))) },
            { "##ACTIONPROGRESSPERCENT##", escaped(QString::number(qAbs(cell(row, "progresspercent").toInt()))) },
            { "##ACTIONLOCATION##", escaped(cell(row, "location")) },
            { "##ACTIONFLAGTAG##", escaped(cell(row, "flagged").toInt() != 0 ? tr("Flagged") : QString()) },
            { "##ACTIONPRIORITY##", escaped(priorityText) },
            { "##ACTIONAIDTAG##", escaped(typeText) },
            { "##ACTIONCOMMENT##", shownNote },
            { "##ADDITEMHREF##", addLink },
            // The task's own project, also in a search or a filtered list, whose title is no project.
            { "##ACTIONPROJECT##", escaped(model->projectDisplayName(model->getProjectUIDForUID(uid), true)) },
            { "##ACTIONRACIPILLS##", pills.isEmpty() ? QStringLiteral("&nbsp;") : pills },
        };
        // The size is checked at each placeholder, because a long note used several times in the
        // piece can pass the limit within a single row.
        for (const auto &value : values) {
            if (!replacedWithinLimit(item, QLatin1String(value.first), value.second))
                return false;
        }
        return appendedWithinLimit(result, item);
    }
}

// May be null, as the dialog frees itself on closing.
XAExportManager *AIActionDockWidget::exportManager() const
{
    return m_exportManager.data();
}

void AIActionDockWidget::exportWithManager()
{
    // The dashboard's tiles are no list: its report would be an empty page.
    if (!m_shareMenuEnabled) {
        qCDebug(lcApp) << "No report of this view";
        return;
    }
    // The dialog frees itself when it closes.
    auto *manager = new XAExportManager;
    manager->show();
    manager->reloadTemplateList(-1);
    connect(manager, &XAExportManager::exportWithTemplateRequested, this, &AIActionDockWidget::exportWithTemplateRequested);
    // Kept so that a failed export can show its message over the dialog and hold it open.
    m_exportManager = manager;
}

// The time has hyphens where colons would be usual, since Windows does not allow colons in file
// names. It goes down to the second: two reports of the same list within one second get the same
// path.
QString AIActionDockWidget::reportFilePath(const QString &folder) const
{
    QString name = XABaseHelper::invariantText(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd_HH-mm-ss"))
        + QStringLiteral("_export_") + XAHelper::cleanFileNameComponent(m_mapWidget->currentTitle());
    return QDir(folder).filePath(name + QStringLiteral(".html"));
}

// Composes the report, writes it and opens it. A failure of the folder or of the writing is put in
// reason and wrapped in a sentence further down; a report too large sets informative directly,
// because another folder would not help. When both stay empty the report is in place.
void AIActionDockWidget::exportWithTemplateRequested(QString html, QString exportdest)
{
    // Made before the folder is checked, because the failure message names the path too.
    const QString path = reportFilePath(exportdest);
    QString reason;
    QString informative;
    // The report folder is made on the first report into it.
    if (exportdest.isEmpty())
        reason = tr("no report folder is chosen");
    else if (!QFileInfo(exportdest).isDir() && !QDir().mkpath(exportdest))
        reason = tr("the folder \"%1\" could not be made").arg(QDir::toNativeSeparators(exportdest));
    // A report cut short by a full disk is no report: it is put in place only when whole.
    if (reason.isEmpty()) {
        const QString report = composeHTMLFromTemplate(html, false);
        if (report.isNull()) {
            // Rounds up to whole megabytes, counting a character as one byte: a limit of 3000000
            // gives (3000000 + 1048575) / 1048576 = 3. Rounding down would show a limit below one
            // megabyte as 0.
            const int megabytes = (reportSizeLimit() + 1024 * 1024 - 1) / (1024 * 1024);
            informative = tr("This template makes a report of this list larger than %1 MB, the most a report may have. "
                             "Choose another template or a shorter list.")
                              .arg(megabytes);
        } else {
            // The three bytes in front are the UTF-8 byte order mark, by which a program can tell
            // the encoding without reading the meta element.
            const QByteArray bytes = "\xEF\xBB\xBF" + (report + QLatin1Char('\n')).toUtf8();
            QString error;
            if (!WholeFile::write(path, bytes, &error))
                reason = error.isEmpty() ? tr("the file could not be written completely") : error;
        }
    }
    if (!reason.isEmpty())
        informative = tr("\"%1\" could not be written: %2. Choose another folder.").arg(QDir::toNativeSeparators(path), reason);
    if (!informative.isEmpty()) {
        qCWarning(lcApp) << "report not written";
        // The report manager stays open for another folder or template.
        XAMessageBox box(m_exportManager.data());
        box.setText(tr("The report could not be saved."));
        box.setInformativeText(informative, Qt::PlainText);
        box.setConfirmButtonText(tr("Close"));
        box.exec();
        // Tested after the box has closed, since events run while it is open and the dialog may be
        // gone by then.
        if (m_exportManager)
            m_exportManager->keepOpenAfterFailedExport();
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// The fixed keys are compared first, so none of them reaches the name look-up at the end. Any
// other key is taken as the uid of a context or of a project.
QString AIActionDockWidget::listMailSubject()
{
    const QString &key = m_lastSelectionUID;
    if (key == QLatin1String("INTERNAL REVIEW NEXT STEPS"))
        return tr("Your Tasks for ") + m_mapWidget->hrDayLabelToday();
    if (key == QLatin1String("INTERNAL REVIEW DURATION"))
        return tr("Your Tasks for Duration ") + m_mapWidget->hrDurationLabelForSidebarSelection();
    if (key == QLatin1String("INTERNAL REVIEW FLAGGED"))
        return tr("Your flagged Tasks");
    if (key == QLatin1String("INTERNAL REVIEW PRIORITY"))
        return tr("Your High Priority Tasks");
    if (key == QLatin1String("INTERNAL REVIEW REPEATING"))
        return tr("Your Repeating Tasks");
    if (key == QLatin1String("INTERNAL REVIEW EVERYTHING"))
        return tr("All your open tasks");
    if (key == QLatin1String("INTERNAL PROJECT DASHBOARD"))
        return tr("Your Project Dashboard");
    if (key == QLatin1String("GLOBAL INBOX"))
        return tr("Your Inbox tasks");
    if (!m_actionModel)
        return tr("Your tasks for ");
    // The key alone does not tell a context from a project; how the model was loaded decides which
    // name is looked up.
    if (m_loadFlag == ActionModel::LoadByContextUID)
        return tr("Your tasks for ") + m_actionModel->getContextNameForContextUID(key);
    return tr("Your tasks for ") + m_actionModel->getProjectNameForProjectUID(key, true);
}

namespace {
// One hyphen more per level, up to a limit: a chain thousands of rows deep would otherwise need
// more memory for its hyphens than there is.
constexpr int kOutlineDepthLimit = 64;

// Writes one line per row, with one hyphen more than its depth: depth 2 gives "--- Name", and
// depth 100 is cut to 64 and gives 65 hyphens. Unlike the report, the outline does not stop at the
// recently completed row.
void appendOutline(QString &body, ActionModel *model)
{
    TreeWalk::rowsBelow(*model, QModelIndex(), [&](const QModelIndex &row, int depth) {
        body += QString(qMin(depth, kOutlineDepthLimit), QLatin1Char('-')) + QStringLiteral("- ") + cell(row, "name")
            + QLatin1Char('\n');
        return true;
    });
}
}

// Without a model the body consists of the closing lines alone.
QString AIActionDockWidget::listMailBody()
{
    QString body;
    if (m_actionModel)
        appendOutline(body, m_actionModel);
    body += QStringLiteral("\n\n\n") + tr("Tasks forwarded from Brindlewax") + QLatin1Char('\n') + tr("Get it from ")
        + QLatin1String(kMakerSite);
    return body;
}

void AIActionDockWidget::sendCurrentListByEmail()
{
    XASendMessage message;
    message.setSubject(listMailSubject());
    message.setBody(listMailBody());
    message.send();
}

// Puts the text together from the timeline, comment and progress parts, each with its heading, and
// leaves out a part that has nothing to show. Without a model just the two line breaks are
// returned.
QString AIActionDockWidget::taskMailBody(const QString &uid)
{
    ActionModel *model = m_actionModel;
    QString body = QStringLiteral("\n\n");
    if (!model)
        return body;
    const QString review = model->getReviewDateForUID(uid);
    const QString due = model->getDueDateForUID(uid);
    // One date is enough for the heading; each date is then tested again, so a missing one leaves
    // no empty line behind its label.
    if (!review.trimmed().isEmpty() || !due.trimmed().isEmpty()) {
        body += QStringLiteral("---- TIMELINE\n");
        if (!review.trimmed().isEmpty())
            body += tr("Review") + QStringLiteral(": ") + XAHelper::sqlDateToLocaleString(review) + QLatin1Char('\n');
        if (!due.trimmed().isEmpty())
            body += tr("Due") + QStringLiteral(": ") + XAHelper::sqlDateToLocaleString(due) + QLatin1Char('\n');
        body += QStringLiteral("\n\n");
    }
    const QString note = model->getHTMLCommentForUID(uid);
    if (!note.isEmpty()) {
        body += QStringLiteral("---- COMMENT\n") + XADBHelper::extractPlainTextFromHTML(note, true) + QLatin1Char('\n');
    }
    // The false keeps Qt from opening the connection here if it is closed; the connection already
    // in use is meant to serve.
    ProgressModel progress(QSqlDatabase::database(QString::fromLatin1(XADBHelper::masterConnectionName()), false), uid);
    if (progress.rowCount() > 0) {
        body += QStringLiteral("---- PROGRESS\n");
        for (int r = 0; r < progress.rowCount(); ++r) {
            const QModelIndex entry = progress.index(r, 0);
            // An entry takes the percentage and its time on one line, the results text below, and
            // a line of hyphens to part it from the next.
            body += entry.data(ProgressModel::ProgressPercentRole).toString() + QStringLiteral("%") + QStringLiteral(" on ")
                + entry.data(ProgressModel::EntryDTSRole).toString() + QLatin1Char('\n') + entry.data(ProgressModel::ResultsRole).toString()
                + QStringLiteral("\n----\n");
        }
        body += QLatin1Char('\n');
    }
    body += QStringLiteral("\n\n") + tr("Task forwarded from Brindlewax") + QLatin1Char('\n') + tr("Get it from ")
        + QLatin1String(kMakerSite) + QLatin1Char('\n');
    return body;
}

void AIActionDockWidget::sendCurrentTaskByEmail()
{
    const QString uid = m_mapWidget->currentUID();
    // With no current task, or no model to read it from, no mail is started.
    if (uid.isEmpty() || !m_actionModel)
        return;
    XASendMessage message;
    message.setSubject(m_actionModel->getNameForUID(uid));
    message.setBody(taskMailBody(uid));
    message.send();
}

void AIActionDockWidget::exportCurrentListAsImage()
{
    exportCurrentListAsImage(0);
}

// Style 0 makes a PNG, any other value a PDF. The style alone decides the format, and the caption,
// filter and default suffix follow it.
void AIActionDockWidget::exportCurrentListAsImage(int style)
{
    const bool pdf = style != 0;
    const QString suggested = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/Plumdeck Task List") + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".png"));
    const QString caption = pdf ? tr("Export as PDF") : tr("Export as Image");
    const QString filter = pdf ? tr("PDF (*.pdf *.pdf)") : tr("PNG (*.png)");
    // A function set with setSaveFileFunction answers in place of the dialog and gets the same
    // caption, suggestion and filter. An empty answer from either one ends the export without a
    // message.
    QString path = saveFileFunction() ? saveFileFunction()(caption, suggested, filter)
                                      : QFileDialog::getSaveFileName(nullptr, caption, suggested, filter);
    qCDebug(lcApp) << "FILE: " << path;
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets the one of the format, "tasks" becoming "tasks.png"; a
    // suffix already there is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += pdf ? QStringLiteral(".pdf") : QStringLiteral(".png");
    if (!writeListImage(m_mapWidget->grabCurrentListAsImage(), path, pdf)) {
        // Nothing is opened that was not written.
        qCWarning(lcApp) << "the list image could not be written";
        const std::unique_ptr<UserPrompt> dialog = UserPrompt::create();
        dialog->execDialogForApplication(tr("Export failed"), tr("Export failed"),
                                        tr("The list could not be written to ") + QDir::toNativeSeparators(path),
                                        QString(), QString(), QString(), tr("Close"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Returns false for a null image, a failed conversion or a failed write. The target file is not
// touched before the conversion has succeeded.
bool AIActionDockWidget::writeListImage(const QImage &image, const QString &path, bool pdf)
{
    if (image.isNull())
        return false;
    // Made in memory and put in place only when whole: the image and PDF writers miss a write that
    // fails as the file closes, and a file of that name keeps what it held.
    QByteArray bytes;
    {
        // The inner scope ends the writer and the buffer before the bytes are handed on, so
        // nothing still refers to them at that point.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (pdf) {
            // A PDF file holds a PDF page with the picture, not PNG data.
            QPdfWriter writer(&buffer);
            // The page takes the size of the picture in points, and at 72 dots per inch one
            // painter unit is one point: a picture of 800 by 600 gets a page of 800 by 600 points.
            // Size, margins and resolution are set before the painter begins, as later changes
            // would miss the first page.
            writer.setPageSize(QPageSize(image.size(), QPageSize::Point));
            // With margins the painter's origin would move inwards, and the picture would run over
            // the right and lower edges.
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(72);
            QPainter painter;
            if (!painter.begin(&writer))
                return false;
            painter.drawImage(QPoint(0, 0), image);
            // Ending the painter completes the document, so a failure here means the bytes are not
            // a whole PDF.
            if (!painter.end())
                return false;
        } else if (!image.save(&buffer, "PNG")) {
            return false;
        }
    }
    return WholeFile::write(path, bytes);
}
