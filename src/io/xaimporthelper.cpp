/*
 * Sorts one dropped text into a task title, an optional note and an optional local path.
 * Construction runs parseURL, where readURL tells files, web addresses and plain text apart and
 * the title is then folded to one line. Existing files pass through parseLocalFile, which picks
 * the mail or card handling by extension. The results stay in members that the getters read, and
 * the drop reader builds a fresh helper for each drop.
 */
#include "xaimporthelper.h"

#include "actionmodel.h"
#include "emailmessage.h"
#include "logcategories.h"
#include "userprompt.h"
#include "xacustomschemehandler.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace {

// The whole value is compared, ignoring case, so a type with parameters such as "text/plain;
// charset=utf-8" does not match.
bool isPlainText(const QByteArray &contentType)
{
    // A mail without a content type is plain text.
    return contentType.isEmpty() || qstricmp(contentType.constData(), "text/plain") == 0;
}

bool isHtml(const QByteArray &contentType)
{
    return qstricmp(contentType.constData(), "text/html") == 0;
}

// An HTML body is read this far before its text is taken: the parse costs far more than the text.
constexpr int kMaxHtmlChars = 8 * XAImportHelper::kMaxNoteChars;


} // namespace

XAImportHelper::XAImportHelper(const QString &text, QDropEvent *event, QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(event)
    parseURL(text);
}

QString XAImportHelper::mailNote(const QString &text, bool cutBefore)
{
    // Decided on the raw length, since trimming below could hide that something was cut.
    const bool shortened = cutBefore || text.size() > kMaxNoteChars;
    QString note = text.left(kMaxNoteChars);
    if (text.size() > kMaxNoteChars) {
        // At the end of a line where one ends in the second half.
        const int lineEnd = note.lastIndexOf(QLatin1Char('\n'));
        // A line end at 40000 is used as the cut; one at 10000 would lose too much, so all 65536
        // characters stay, less a trailing high surrogate whose other half was cut off.
        if (lineEnd > kMaxNoteChars / 2)
            note.truncate(lineEnd);
        else if (note.at(note.size() - 1).isHighSurrogate())
            note.chop(1);
    }
    // Comes after the cut: a CR parted from its LF there stands at the end, where trimming removes
    // it.
    note.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    note = note.trimmed();
    // The notice is added on top of the limit, so a shortened note can be longer than
    // kMaxNoteChars.
    if (shortened)
        note += QStringLiteral("\n\n") + tr("[The mail's text was shortened here. The whole mail is in its file.]");
    return note;
}

void XAImportHelper::installAsDropReader()
{
    ActionModel::setDroppedTextReader([](const QString &text) {
        const XAImportHelper import(text);
        return ActionModel::DroppedText { import.getTitle(), import.getBodyText(),
                                          import.localFileExists() ? import.getFilePath() : QString() };
    });
}

bool XAImportHelper::localFileExists() const
{
    return !m_filePath.isEmpty() && QFileInfo::exists(m_filePath);
}

void XAImportHelper::parseURL(const QString &text)
{
    // Folding the title here covers each early return of readURL.
    readURL(text);
    // A title from outside text is one line.
    m_title = XAHelper::singleLineText(m_title);
}

void XAImportHelper::readURL(const QString &text)
{
    m_title.clear();
    m_body.clear();
    m_filePath.clear();
    m_kind = KindNone;

    if (text.size() > 8 && text.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        // Qt's own conversion: percent escapes and non-ASCII names come out right.
        m_filePath = QUrl(text, QUrl::TolerantMode).toLocalFile();
        if (!m_filePath.isEmpty() && QFileInfo::exists(m_filePath)) {
            parseLocalFile(m_filePath);
            return;
        }
        // The path of a missing file is kept while the kind stays KindNone, so ask
        // localFileExists() before using getFilePath().
        const QString fileName = QFileInfo(m_filePath).fileName();
        if (m_filePath.endsWith(QLatin1String(".eml"), Qt::CaseInsensitive))
            m_title = QStringLiteral("MAIL: ") + fileName;
        else if (m_filePath.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive))
            m_title = QStringLiteral("VCF: ") + fileName;
        else
            m_title = QStringLiteral("FILE: ") + text + QStringLiteral(" [") + m_filePath + QStringLiteral("]");
        return;
    }
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        m_title = QStringLiteral("WEB: ") + text;
        return;
    }
    m_title = text;
    // For an existing path, parseLocalFile replaces the title just set.
    if (!text.isEmpty() && !text.contains(QLatin1Char('\n')) && QFileInfo::exists(text)) {
        m_filePath = text;
        parseLocalFile(text);
    }
}

void XAImportHelper::parseLocalFile(const QString &path)
{
    m_title = QStringLiteral("FILE: ") + path;
    if (path.endsWith(QLatin1String(".eml"), Qt::CaseInsensitive))
        parseEMLFile(path);
    else if (path.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive))
        parseVCFFile(path);
}

void XAImportHelper::parseVCFFile(const QString &path)
{
    Q_UNUSED(path)
    m_kind = KindCard;
}

void XAImportHelper::parseEMLFile(const QString &path)
{
    m_kind = KindMail;
    const QFileInfo info(path);
    // This title stands when the mail is too large, cannot be parsed or has no subject.
    m_title = QStringLiteral("MAIL: ") + info.fileName();
    if (info.isFile() && info.size() > EmailMessage::kMaxMessageBytes) {
        qCWarning(lcIo) << "mail not read: larger than" << EmailMessage::kMaxMessageBytes << "bytes";
        const QString text = tr("The mail is too large to read.");
        const QString detail = tr("\"%1\" has %2 MB; a dropped mail is read up to %3 MB. The task has its file name.")
                                   .arg(info.fileName(), QString::number(info.size() / (1024 * 1024)),
                                        QString::number(EmailMessage::kMaxMessageBytes / (1024 * 1024)));
        // Drops run inside a transaction; the dialog waits in an event loop, so it comes afterwards.
        QTimer::singleShot(0, [text, detail] { UserPrompt::create()->quickInfoDialog(text, detail, tr("OK")); });
        return;
    }
    EmailMessage message;
    // A failed parse still counts if it yielded a subject or some text.
    if (!message.parseFile(path) && message.subject().isEmpty() && message.bodyText().isEmpty())
        return;
    if (!message.subject().isEmpty())
        m_title = XAHelper::singleLineText(QStringLiteral("MAIL: ") + message.subject());
    const QByteArray type = message.textContentType();
    const QString &body = message.bodyText();
    // Other content types leave the note empty. An HTML body of 600000 characters is cut to 524288
    // before parsing, and cutBefore then brings the notice even if the extracted text is short.
    if (isPlainText(type)) {
        m_body = mailNote(body, false);
    } else if (isHtml(type)) {
        // The note is plain text: the mail's text, read through the note sanitiser's allow-list.
        m_body = mailNote(XADBHelper::extractPlainTextFromHTML(
                              XACustomSchemeHandler::sanitizedNoteHTML(body.left(kMaxHtmlChars)), false),
                          body.size() > kMaxHtmlChars);
    }
}
