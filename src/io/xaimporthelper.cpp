#include "xaimporthelper.h"

#include "logcategories.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QUrl>

namespace {

// Mails larger than this are not read for their text (a drop must not stall on a huge file).
const qint64 kMaxMailBytes = 32 * 1024 * 1024;

QString textInCharset(const QByteArray &bytes, const QByteArray &charset)
{
    QTextCodec *codec = charset.isEmpty() ? nullptr : QTextCodec::codecForName(charset);
    if (!codec) {
        // Undeclared or unknown: UTF-8 when it reads as such, else Latin-1.
        QTextCodec::ConverterState state;
        const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        return state.invalidChars == 0 ? text : QString::fromLatin1(bytes);
    }
    return codec->toUnicode(bytes);
}

QByteArray decodeQuotedPrintable(const QByteArray &in, bool underscoreIsSpace)
{
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c == '=' && i + 1 < in.size()) {
            if (in.at(i + 1) == '\n') {   // soft line break
                ++i;
                continue;
            }
            if (in.at(i + 1) == '\r' && i + 2 < in.size() && in.at(i + 2) == '\n') {
                i += 2;
                continue;
            }
            bool ok = false;
            const int value = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok && i + 2 < in.size()) {
                out.append(char(value));
                i += 2;
                continue;
            }
        }
        out.append(underscoreIsSpace && c == '_' ? ' ' : c);
    }
    return out;
}

// The value of one parameter (e.g. charset) of a header like Content-Type.
QByteArray headerParameter(const QByteArray &header, const QByteArray &name)
{
    const QList<QByteArray> parts = header.split(';');
    for (int i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts.at(i).trimmed();
        const int eq = part.indexOf('=');
        if (eq > 0 && part.left(eq).trimmed().toLower() == name) {
            QByteArray value = part.mid(eq + 1).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return QByteArray();
}

} // namespace

XAImportHelper::XAImportHelper(const QString &text, QDropEvent *event, QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(event)
    parseURL(text);
}

bool XAImportHelper::localFileExists() const
{
    return !m_filePath.isEmpty() && QFileInfo(m_filePath).isFile();
}

void XAImportHelper::parseURL(const QString &text)
{
    m_title.clear();
    m_body.clear();
    m_filePath.clear();
    m_kind = KindNone;

    if (text.size() >= 9 && text.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        // Qt's own conversion: percent escapes and non-ASCII names come out right.
        m_filePath = QUrl(text, QUrl::TolerantMode).toLocalFile();
        if (!m_filePath.isEmpty() && QFileInfo(m_filePath).isFile()) {
            parseLocalFile(m_filePath);
            return;
        }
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
    if (!text.isEmpty() && !text.contains(QLatin1Char('\n')) && QFileInfo(text).isFile()) {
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
    QFile file(path);
    if (file.size() > kMaxMailBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcIo) << "mail not read:" << QFileInfo(path).fileName() << file.errorString();
        return;
    }
    QByteArray data = file.readAll();
    data.replace("\r\n", "\n");
    int split = data.indexOf("\n\n");
    const QByteArray headerBlock = split < 0 ? data : data.left(split);
    const QByteArray body = split < 0 ? QByteArray() : data.mid(split + 2);

    // Unfold continuation lines, then read the headers we need.
    QByteArray subject;
    QByteArray contentType;
    QByteArray encoding;
    QList<QByteArray> headers;
    for (const QByteArray &line : headerBlock.split('\n')) {
        if ((line.startsWith(' ') || line.startsWith('\t')) && !headers.isEmpty())
            headers.last() += ' ' + line.trimmed();
        else
            headers.append(line);
    }
    for (const QByteArray &header : headers) {
        const int colon = header.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = header.left(colon).trimmed().toLower();
        const QByteArray value = header.mid(colon + 1).trimmed();
        if (name == "subject")
            subject = value;
        else if (name == "content-type")
            contentType = value;
        else if (name == "content-transfer-encoding")
            encoding = value.toLower();
    }
    m_title = QStringLiteral("MAIL: ") + decodeHeaderValue(subject);

    // A mail without Content-Type is plain text.
    const QByteArray mediaType = contentType.split(';').first().trimmed().toLower();
    if (!mediaType.isEmpty() && mediaType != "text/plain")
        return;
    QByteArray decoded;
    if (encoding == "base64")
        decoded = QByteArray::fromBase64(body);
    else if (encoding == "quoted-printable")
        decoded = decodeQuotedPrintable(body, false);
    else
        decoded = body;
    m_body = textInCharset(decoded, headerParameter(contentType, "charset")).trimmed();
}

QString XAImportHelper::decodeHeaderValue(const QByteArray &value)
{
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?="));
    const QString text = QString::fromLatin1(value);
    QString result;
    int last = 0;
    bool previousWasWord = false;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString between = text.mid(last, match.capturedStart() - last);
        // Blanks between two encoded words are not part of the text.
        if (!(previousWasWord && between.trimmed().isEmpty()))
            result += textInCharset(between.toLatin1(), QByteArray());
        const QByteArray charset = match.captured(1).toLatin1();
        const QByteArray payload = match.captured(3).toLatin1();
        const QByteArray bytes = match.captured(2).toUpper() == QLatin1String("B") ? QByteArray::fromBase64(payload)
                                                                                 : decodeQuotedPrintable(payload, true);
        result += textInCharset(bytes, charset);
        last = match.capturedEnd();
        previousWasWord = true;
    }
    result += textInCharset(text.mid(last).toLatin1(), QByteArray());
    return result;
}
