/*
 * Parses a mail into header fields, one body text and a list of attachments given by name and
 * stream position. parse reads the main header and hands over to parseBody, which takes the
 * single-part or the multipart path by m_contentKind. The content fields, such as kind, boundary
 * and charset, are reset and refilled by each Content-Type line, so BodyState keeps what belongs
 * to the chosen body text. Body bytes are gathered raw and decoded once reading ends, first from
 * the transfer encoding and then from the charset.
 */
#include "emailmessage.h"

#include "jfilestream.h"
#include "logcategories.h"
#include "stringtokenizer.h"
#include "xahelper.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QTextCodec>

#include <cstring>
#include <limits>

namespace {

// Marks a date that could not be read or does not fit; interpretDate accepts only seconds below
// this value, so a real date cannot equal it.
const unsigned int kUnreadableDate = std::numeric_limits<unsigned int>::max();

// Views and comparisons without copies.
QByteArray viewOf(const JBufferString &s)
{
    // Shares the buffer's bytes, so the view is valid only while the buffer exists and is not
    // changed.
    return QByteArray::fromRawData(s.data(), int(s.size()));
}

bool equals(const JBufferString &s, const QByteArray &bytes)
{
    return s.isEqual(bytes.constData(), bytes.size());
}

bool startsWithNoCase(const QByteArray &text, const char *prefix)
{
    const int n = int(std::strlen(prefix));
    return text.size() >= n && qstrnicmp(text.constData(), prefix, uint(n)) == 0;
}

QByteArray withoutQuotes(const QByteArray &value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.mid(1, value.size() - 2);
    return value;
}

// name: value; false without a colon.
bool splitHeader(const QByteArray &line, QByteArray *name, QByteArray *value)
{
    // The first colon splits, so later ones stay in the value: "Subject: Re: x" gives "Subject"
    // and "Re: x".
    const int colon = line.indexOf(':');
    if (colon < 0)
        return false;
    *name = line.left(colon).trimmed();
    *value = line.mid(colon + 1).trimmed();
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Turns =XX escapes into bytes and drops soft line breaks: a=3Db gives a=b. In an encoded word an
// underscore stands for a space; in a body it stays.
QByteArray decodeQuotedPrintable(const QByteArray &in, bool encodedWord)
{
    QByteArray out;
    out.reserve(in.size());
    const int n = in.size();
    for (int i = 0; i < n; ++i) {
        const char c = in.at(i);
        if (c == '=') {
            if (i + 2 < n && in.at(i + 1) == '\r' && in.at(i + 2) == '\n') {
                i += 2; // soft line break
                continue;
            }
            if (i + 1 < n && in.at(i + 1) == '\n') {
                i += 1;
                continue;
            }
            if (i + 1 >= n)
                continue; // a soft break at the very end
            const int high = hexValue(in.at(i + 1));
            // With one character left there is no second digit, so =4 at the very end stays as
            // written.
            const int low = i + 2 < n ? hexValue(in.at(i + 2)) : -1;
            if (high >= 0 && low >= 0) {
                const char byte = char(high * 16 + low);
                if (byte != '\0')
                    out.append(byte);
                i += 2;
                continue;
            }
            // Not an escape: stays as written.
            out.append(c);
            continue;
        }
        out.append(encodedWord && c == '_' ? ' ' : c);
    }
    return out;
}

bool isAsciiCharset(const QByteArray &charset)
{
    const QByteArray name = charset.trimmed().toLower();
    return name.isEmpty() || name == "us-ascii" || name == "ascii";
}

QTextCodec *codecFor(const QByteArray &charset)
{
    // RFC 2231 may add a language: "utf-8*en".
    QByteArray name = charset.trimmed();
    const int star = name.indexOf('*');
    if (star >= 0)
        name.truncate(star);
    // Null sends textInCharset to utf8OrWindows1252, so ASCII and missing declarations are judged
    // by the bytes; an unknown charset name gives null as well and goes the same way.
    if (isAsciiCharset(name))
        return nullptr;
    return QTextCodec::codecForName(name);
}

// Undeclared 8-bit text that is not UTF-8 comes from Windows mailers: its code page gives the euro
// sign and typographic quotes where Latin-1 has invisible control characters.
QString utf8OrWindows1252(const QByteArray &bytes, QTextCodec *fallback = nullptr)
{
    QTextCodec::ConverterState state;
    // The state records what did not decode. A lone E9 byte at the end of the text opens a longer
    // UTF-8 sequence and leaves remainingChars above 0, so the bytes are read again with the
    // fallback.
    const QString text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    if (!fallback)
        fallback = QTextCodec::codecForName("windows-1252");
    return fallback ? fallback->toUnicode(bytes) : QString::fromLatin1(bytes);
}

// The codec of an encoded word; ASCII is read as UTF-8, of which it is a part.
QTextCodec *wordCodec(const QByteArray &charset)
{
    QByteArray name = charset;
    const int star = name.indexOf('*');
    if (star >= 0)
        name.truncate(star);
    // Null means an unknown name, and decodeHeaderWords then leaves the word as written.
    return isAsciiCharset(name) ? QTextCodec::codecForMib(106) : QTextCodec::codecForName(name);
}

bool hasBlank(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (JBufferString::isWhiteSpace(c))
            return true;
    }
    return false;
}

// True for no bytes at all, so two encoded words that touch are treated like two with blanks
// between them.
bool isBlank(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (!JBufferString::isWhiteSpace(c))
            return false;
    }
    return true;
}

// Splits at commas outside quoted names and angle brackets.
QList<QByteArray> addressTokens(const QByteArray &value)
{
    QList<QByteArray> tokens;
    QByteArray current;
    bool quoted = false;
    int angle = 0;
    for (int i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        // An escaped character inside quotes is taken together with its backslash, so an escaped
        // quote does not end the quoting.
        if (c == '\\' && quoted && i + 1 < value.size()) {
            current += c;
            current += value.at(++i);
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '<')
            ++angle;
        else if (!quoted && c == '>' && angle > 0)
            --angle;
        // "A, B" <c>, d gives two tokens. A quote or bracket that is not closed keeps the rest in
        // one token.
        if (c == ',' && !quoted && angle == 0) {
            tokens << current;
            current.clear();
            continue;
        }
        current += c;
    }
    tokens << current;
    return tokens;
}

// Only the last path component of a name that came with the mail.
QString baseFileName(QString name)
{
    // Backslashes count as separators too, so C:\dir\a.txt gives a.txt on other platforms as well.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = QFileInfo(name).fileName();
    return name == QLatin1String("..") ? QString() : name;
}

} // namespace

// What parseMultipart and its helpers share while they read one message. inPartHeader tells
// whether the present line belongs to a part's header or to its content; current, closing and
// pending are compared with trimmed lines to move between the two states.
struct EmailMessage::BodyState
{
    QByteArray current;   // B: the boundary line of the multipart being read
    QByteArray closing;   // C: B + "--"
    // The line that ends the present header state. Empty, it matches the blank line after a part's
    // header; for a nested multipart it is that one's boundary line.
    QByteArray pending;   // P
    QByteArray data;      // D: the body bytes
    QByteArray charset;
    // Belongs to the part chosen as body text, while partEncoding belongs to the part being read
    // and is cleared at the boundary line that opens a part.
    QByteArray encoding;
    QByteArray partEncoding;
    // Position of the boundary line before the part, which becomes the attachment's position.
    qint64 partStart = 0;
    int attachmentCounter = 0;
    bool inPartHeader = true;
    bool disposition = false;
    bool partAttachment = false;
    bool plainTaken = false;
    bool htmlTaken = false;
    QVector<QByteArray> stack;
    QString pendingName;
    qint64 pendingPosition = 0;
    bool pendingFlag = false;

    void clearPending()
    {
        pendingName.clear();
        pendingPosition = 0;
        pendingFlag = false;
    }
};

EmailMessage::EmailMessage()
{
    resetMessage();
}

EmailMessage::~EmailMessage()
{
    // A stream given to parse directly is the caller's and is left alone.
    if (m_ownedStream) {
        m_ownedStream->close();
        delete m_ownedStream;
    }
}

void EmailMessage::resetContentFields()
{
    m_contentKind = TextContent;
    m_boundary.clear();
    m_transferEncoding.clear();
    m_contentType.clear();
    m_charset = QByteArrayLiteral("us-ascii");
}

void EmailMessage::resetMessage()
{
    resetContentFields();
    MailHeader::clear();
    m_bodyText.clear();
    m_attachments.clear();
    m_headerEnd = 0;
    m_textContentType.clear();
    m_reader.setSource(nullptr);
    m_stream = nullptr;
}

bool EmailMessage::parseFile(const QString &path)
{
    // The stream of the previous parseFile goes first; the new one stays open after the parse,
    // until the next parseFile or the destructor.
    if (m_ownedStream) {
        m_ownedStream->close();
        delete m_ownedStream;
        m_ownedStream = nullptr;
    }
    const QFileInfo info(path);
    // A missing file has size 0 here and fails at the open below. parse repeats the limit for
    // streams that come from elsewhere.
    if (info.size() > kMaxMessageBytes) {
        qCWarning(lcIo) << "mail not read: larger than" << kMaxMessageBytes << "bytes";
        resetMessage();
        return false;
    }
    m_ownedStream = new JFileStream;
    if (!m_ownedStream->openReadOnly(path)) {
        qCWarning(lcIo) << "mail not read: cannot open" << info.fileName();
        resetMessage();
        return false;
    }
    return parse(m_ownedStream);
}

// Reads one line, or as much of it as fits, into the buffer and returns its length. A longer line
// arrives in several calls; cut tells that this piece is not the end of its line.
long EmailMessage::readLine(JBufferString &line, long max, bool *cut)
{
    line.clear();
    const long capacity = qMin(max, line.capacity() + 1);
    const qint64 n = m_reader.readLine(line.buffer(), capacity);
    line.setSize(long(qBound<qint64>(0, n, line.capacity())));
    if (cut) {
        const long size = line.size();
        const char last = size > 0 ? line.data()[size - 1] : '\0';
        *cut = size >= capacity - 1 && last != '\n' && last != '\r' && !m_reader.atEnd();
    }
    return line.size();
}

bool EmailMessage::parse(JInputStream *stream)
{
    resetMessage();
    if (!stream)
        return false;
    if (stream->size() > kMaxMessageBytes) {
        qCWarning(lcIo) << "mail not read: larger than" << kMaxMessageBytes << "bytes";
        return false;
    }
    stream->seek(0);
    m_stream = stream;
    m_reader.setSource(stream);

    QByteArray pendingStorage(int(kHeaderLineCapacity) + 1, '\0');
    QByteArray lineStorage(int(kHeaderLineCapacity) + 1, '\0');
    JBufferString pending(pendingStorage.data(), kHeaderLineCapacity, false);
    JBufferString line(lineStorage.data(), kHeaderLineCapacity, false);

    readLine(pending, kHeaderLineCapacity);
    pending.trim();
    // With nothing after the first line the input is not taken for a mail, and the fields stay
    // reset.
    if (m_reader.atEnd())
        return false;

    bool ended = false;
    // Interpretation runs one line behind: pending is complete only when the next line turns out
    // not to continue it.
    while (!m_reader.atEnd()) {
        const qint64 position = m_reader.pos();
        readLine(line, kHeaderLineCapacity);
        const bool continuation = line.startsWith(' ') || line.startsWith('\t');
        line.trim();
        // m_boundary is empty until a multipart Content-Type has been interpreted, so until then
        // the blank line ends the header. Once it is set, reading goes on past the blank line and
        // a preamble to the first boundary line. A Content-Type in the last header line is still
        // in pending at the blank line, and parseMultipart then meets the boundary line itself.
        if (equals(line, m_boundary)) {
            m_headerEnd = position;
            interpretHeaderLine(pending);
            ended = true;
            break;
        }
        // A continuation that no longer fits is left out whole; the header keeps what was gathered
        // before it.
        if (continuation) {
            // Unfolding keeps the blank that separated the words.
            if (pending.end() + 1 + line.size() <= pending.capacity()) {
                pending.add(' ');
                pending.add(line);
            }
            continue;
        }
        interpretHeaderLine(pending);
        pending.assign(line);
    }
    // Input ended inside the header: the last line is still waiting in pending.
    if (!ended)
        interpretHeaderLine(pending);
    return parseBody();
}

QString EmailMessage::headerText(const QByteArray &value)
{
    // Encoded words may decode to line breaks, which would make a subject or name look like more
    // header lines wherever it is shown.
    return XAHelper::singleLineText(decodeHeaderWords(value));
}

void EmailMessage::interpretHeaderLine(const JBufferString &line)
{
    QByteArray name;
    QByteArray value;
    if (!splitHeader(viewOf(line), &name, &value))
        return;
    const auto is = [&name](const char *known) { return qstricmp(name.constData(), known) == 0; };
    if (is("Content-Type")) {
        // Clears first, so a repeated Content-Type does not mix its parameters with those of the
        // earlier one.
        resetContentFields();
        interpretContentType(value);
    } else if (is("From")) {
        const int open = value.indexOf('<');
        const int close = open < 0 ? -1 : value.indexOf('>', open + 1);
        if (close < 0) {
            m_from = XAHelper::singleLineText(QString::fromUtf8(value));
            return;
        }
        const QString address = QString::fromUtf8(value.mid(open + 1, close - open - 1));
        const QByteArray display = withoutQuotes(value.left(open).trimmed());
        m_from = display.isEmpty() ? address
                                   : headerText(display) + QStringLiteral(" <") + address + QLatin1Char('>');
    } else if (is("To")) {
        m_to = addressList(value);
    } else if (is("Message-Id")) {
        if (value.startsWith('<') && value.endsWith('>'))
            value = value.mid(1, value.size() - 2);
        m_messageId = QString::fromUtf8(value);
    } else if (is("Subject")) {
        m_subject = headerText(value);
    } else if (is("Content-Transfer-Encoding")) {
        m_transferEncoding = value;
    } else if (is("Cc")) {
        m_cc = addressList(value);
    } else if (is("Bcc")) {
        m_bcc = addressList(value);
    } else if (is("X-Priority")) {
        // The leading integer; "High" and the like give 0.
        int i = 0;
        while (i < value.size() && JBufferString::isWhiteSpace(value.at(i)))
            ++i;
        int sign = 1;
        if (i < value.size() && (value.at(i) == '+' || value.at(i) == '-'))
            sign = value.at(i++) == '-' ? -1 : 1;
        qint64 number = 0;
        // Stops once the number reaches 1000000, so the result stays below 10000000 and cannot
        // overflow the int. "1 (Highest)" gives 1.
        while (i < value.size() && JBufferString::isDigit(value.at(i)) && number < 1000000)
            number = number * 10 + (value.at(i++) - '0');
        m_priority = int(sign * number);
    } else if (is("Date")) {
        interpretDate(value);
    }
}

// multipart/mixed; boundary="xyz" gives the kind MultipartContent and the m_boundary --xyz, the
// form in which the line stands in the body.
void EmailMessage::interpretContentType(const QByteArray &value)
{
    StringTokenizer tokens(value, QByteArrayLiteral(";"));
    QByteArray token;
    if (!tokens.nextToken(token))
        return;
    m_contentType = token.trimmed();
    const int slash = m_contentType.indexOf('/');
    if (slash < 0) {
        m_contentKind = TextContent;
    } else if (qstricmp(m_contentType.left(slash).constData(), "multipart") == 0) {
        m_contentKind = MultipartContent;
    } else {
        // Other text types, such as text/calendar, count as OtherContent, so their lines are not
        // gathered as body text.
        const bool text = qstricmp(m_contentType.constData(), "text/plain") == 0
            || qstricmp(m_contentType.constData(), "text/html") == 0
            || qstricmp(m_contentType.constData(), "message/rfc822") == 0;
        m_contentKind = text ? TextContent : OtherContent;
    }
    while (tokens.nextToken(token)) {
        const int eq = token.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray name = token.left(eq).trimmed();
        const QByteArray parameter = withoutQuotes(token.mid(eq + 1).trimmed());
        if (qstricmp(name.constData(), "boundary") == 0) {
            // On another type a boundary is ignored: m_boundary must stay empty there for the
            // blank line to end the main header. An empty parameter would make a lone -- line
            // count as a boundary.
            if (m_contentKind == MultipartContent && !parameter.isEmpty())
                m_boundary = QByteArrayLiteral("--") + parameter;
        } else if (qstricmp(name.constData(), "charset") == 0) {
            m_charset = parameter;
        }
    }
}

void EmailMessage::interpretDate(const QByteArray &value)
{
    // RFC 2822 with its zone; a comment such as "(CET)" after the zone is dropped first.
    QString text = QString::fromLatin1(value).trimmed();
    const int comment = text.indexOf(QLatin1Char('('));
    if (comment > 0)
        text = text.left(comment).trimmed();
    QDateTime dateTime = QDateTime::fromString(text, Qt::RFC2822Date);
    if (!dateTime.isValid()) {
        // Without a zone it reads as local time.
        const int comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0)
            text = text.mid(comma + 1);
        const int lastColon = text.lastIndexOf(QLatin1Char(':'));
        // Cuts off what follows the seconds: the first space after the last colon ends the time,
        // so an unreadable zone name does not spoil the rest.
        const int space = text.indexOf(QLatin1Char(' '), lastColon < 0 ? 0 : lastColon);
        if (space >= 0)
            text = text.left(space);
        dateTime = QLocale::c().toDateTime(text.trimmed(), QStringLiteral("d MMM yyyy hh:mm:ss"));
    }
    const qint64 seconds = dateTime.isValid() ? dateTime.toSecsSinceEpoch() : -1;
    // Times before 1970 and those too large for an unsigned int count as unreadable.
    m_date = seconds >= 0 && seconds < qint64(kUnreadableDate) ? unsigned(seconds) : kUnreadableDate;
}

QStringList EmailMessage::addressList(const QByteArray &value) const
{
    QStringList entries;
    for (const QByteArray &raw : addressTokens(value)) {
        const QByteArray token = raw.trimmed();
        const int open = token.indexOf('<');
        const int close = open < 0 ? -1 : token.indexOf('>', open + 1);
        if (close >= 0) {
            const QString address = QString::fromUtf8(token.mid(open + 1, close - open - 1));
            const QByteArray display = withoutQuotes(token.left(open).trimmed());
            if (display.isEmpty())
                entries << address;
            else
                entries << headerText(display) + QStringLiteral(" <") + address + QLatin1Char('>');
        } else if (token.contains('@')) {
            entries << QString::fromUtf8(token);
        } else if (!token.isEmpty()) {
            // No address here, a group name for example: the name is still kept.
            entries << headerText(withoutQuotes(token));
        }
    }
    return entries;
}

// ---- the body ----

bool EmailMessage::parseBody()
{
    // Copies the main header's values, because interpretPartHeader overwrites the members for the
    // parts that follow.
    BodyState state;
    state.current = m_boundary;
    state.closing = m_boundary + "--";
    state.charset = m_charset;
    state.encoding = m_transferEncoding;
    state.partEncoding = m_transferEncoding;
    state.partStart = m_headerEnd;
    m_textContentType = m_contentType;

    if (m_contentKind == TextContent)
        return parseSinglePart(state);
    if (m_contentKind == OtherContent) {
        // One object that is not text, such as an image: no line is read, so the body text is
        // empty and the mail still counts as parsed.
        decodeBody(state);
        return true;
    }
    return parseMultipart(state);
}

bool EmailMessage::parseSinglePart(BodyState &state)
{
    QByteArray storage(int(kBodyLineCapacity) + 1, '\0');
    JBufferString line(storage.data(), kBodyLineCapacity, false);
    while (!m_reader.atEnd()) {
        const qint64 position = m_reader.pos();
        bool cut = false;
        readLine(line, kBodyLineCapacity, &cut);
        // A uuencoded block is recorded as an attachment and skipped, so its lines stay out of the
        // text.
        if (line.startsWith("begin ") && handleUuencodeBegin(line, position))
            continue;
        appendLine(state, line, cut);
    }
    decodeBody(state);
    return true;
}

// Walks the parts line by line, switching between header and content state. One text part becomes
// the body, attachments are recorded by name and position, and other content is passed over. False
// means that the mail ended no later than the first line of a part's header.
bool EmailMessage::parseMultipart(BodyState &state)
{
    QByteArray headerStorage(int(kBodyLineCapacity) + 1, '\0');
    QByteArray lineStorage(int(kBodyLineCapacity) + 1, '\0');
    JBufferString header(headerStorage.data(), kBodyLineCapacity, false);
    JBufferString line(lineStorage.data(), kBodyLineCapacity, false);

    readLine(header, kBodyLineCapacity);
    header.trim();
    if (m_reader.atEnd())
        return false;
    if (equals(header, state.closing))
        return true;

    // Leaves the innermost multipart; true when it was the outermost. Otherwise the enclosing
    // boundary becomes current and also pending, so the lines up to its next boundary are passed
    // over in header state and a new part header starts there.
    const auto closingStep = [&]() {
        if (state.stack.isEmpty())
            return true;
        state.current = state.stack.takeLast();
        state.pending = state.current;
        state.closing = state.current + "--";
        state.inPartHeader = true;
        state.disposition = false;
        state.partAttachment = false;
        return false;
    };
    // A text part met while no body text is gathered is the message itself, even when its
    // disposition names a file: the name is dropped and its lines are kept as text.
    const auto clearForText = [&]() {
        if (state.data.isEmpty() && m_contentKind == TextContent) {
            state.disposition = false;
            state.partAttachment = false;
            state.clearPending();
        }
    };

    while (!m_reader.atEnd()) {
        const qint64 position = m_reader.pos();
        bool cut = false;
        readLine(line, kBodyLineCapacity, &cut);
        const bool continuation = line.startsWith(' ') || line.startsWith('\t');
        line.trim();

        if (state.inPartHeader) {
            if (continuation) {
                if (header.end() + 1 + line.size() <= header.capacity()) {
                    header.add(' ');
                    header.add(line);
                }
            } else {
                interpretPartHeader(state, header);
                header.assign(line);
            }
            // Checked after the previous header line was interpreted, since that may just have set
            // pending to a nested boundary. With pending empty this is the blank line that ends
            // the header.
            if (equals(line, state.pending)) {
                clearForText();
                recordPendingAttachment(state);
                if (state.pending == state.current) {
                    // The first boundary line of a nested multipart.
                    state.partStart = position;
                    state.partEncoding.clear();
                    header.clear();
                    // From here on the next blank line ends the part's header.
                    state.pending.clear();
                } else {
                    state.inPartHeader = false;
                }
            } else if (equals(line, state.closing)) {
                if (state.data.isEmpty() && m_contentKind == TextContent)
                    state.clearPending();
                recordPendingAttachment(state);
                state.partStart = position;
                if (closingStep()) {
                    decodeBody(state);
                    return true;
                }
            } else if (equals(line, state.current)) {
                // A part with a header and no content: the next part begins without leaving the
                // header state.
                clearForText();
                recordPendingAttachment(state);
                state.partStart = position;
                state.partEncoding.clear();
            }
            continue;
        }

        if (equals(line, state.closing)) {
            state.partStart = position;
            if (closingStep()) {
                decodeBody(state);
                return true;
            }
        } else if (equals(line, state.current)) {
            state.partStart = position;
            state.partEncoding.clear();
            state.inPartHeader = true;
            state.disposition = false;
            state.partAttachment = false;
            // header must hold the new part's first line, because the loop interprets header lines
            // one step behind.
            readLine(header, kBodyLineCapacity);
            if (m_reader.atEnd()) {
                // The text gathered so far is kept although the result is false.
                decodeBody(state);
                return false;
            }
        } else if (m_contentKind == TextContent && !state.partAttachment) {
            if (line.startsWith("begin ") && handleUuencodeBegin(line, position))
                continue;
            appendLine(state, line, cut);
        }
    }
    // Without the closing line the mail still counts as parsed.
    decodeBody(state);
    return true;
}

// Sorts one unfolded header line of a part. The first plain text becomes the body; the first HTML
// part replaces it, and plain text after HTML is skipped. So an alternative of plain and then HTML
// ends with the HTML text.
void EmailMessage::interpretPartHeader(BodyState &state, const JBufferString &line)
{
    QByteArray name;
    QByteArray value;
    if (!splitHeader(viewOf(line), &name, &value))
        return;
    if (qstricmp(name.constData(), "Content-Type") == 0) {
        resetContentFields();
        interpretContentType(value);
        if (m_contentKind == MultipartContent) {
            if (state.stack.size() >= kMaxNestingDepth || m_boundary.isEmpty()) {
                // Too deep, or no boundary to follow: its lines are skipped as one opaque part.
                m_contentKind = OtherContent;
                return;
            }
            // The stack lets closingStep return to this boundary; pending makes the header state
            // last until the nested multipart's first boundary line.
            state.stack.append(state.current);
            state.current = m_boundary;
            state.pending = m_boundary;
            state.closing = m_boundary + "--";
        } else if (startsWithNoCase(value, "text/plain") || startsWithNoCase(value, "message/rfc822")) {
            if (state.plainTaken || state.htmlTaken) {
                m_contentKind = OtherContent;
            } else {
                m_textContentType = m_contentType;
                state.charset = m_charset;
                // Covers an encoding line that came before the type; one that comes after it is
                // handled at the end of this method, while no data is gathered.
                state.encoding = state.partEncoding;
                state.plainTaken = true;
                state.data.clear();
            }
        } else if (startsWithNoCase(value, "text/html")) {
            if (state.htmlTaken) {
                m_contentKind = OtherContent;
            } else {
                m_textContentType = m_contentType;
                state.charset = m_charset;
                state.encoding = state.partEncoding;
                state.htmlTaken = true;
                state.data.clear();
            }
        }
    } else if (qstricmp(name.constData(), "Content-Disposition") == 0) {
        interpretDisposition(state, value);
        state.partAttachment = state.disposition;
    } else if (qstricmp(name.constData(), "Content-Transfer-Encoding") == 0) {
        state.partEncoding = withoutQuotes(value);
        // Once text is gathered, the encoding belongs to it, and a later part's must not replace
        // it.
        if (state.data.isEmpty())
            state.encoding = state.partEncoding;
    }
}

// Decides whether the part is an attachment and prepares its entry, which recordPendingAttachment
// adds when the header or the part ends. An unnamed attachment gets a number and an extension:
// 1.png for the first one, if its type is image/png.
void EmailMessage::interpretDisposition(BodyState &state, const QByteArray &value)
{
    state.disposition = false;
    state.clearPending();
    StringTokenizer tokens(value, QByteArrayLiteral(";"));
    QByteArray token;
    bool first = true;
    bool named = false;
    while (tokens.nextToken(token)) {
        token = token.trimmed();
        if (first) {
            first = false;
            state.disposition =
                qstricmp(token.constData(), "attachment") == 0 || qstricmp(token.constData(), "inline") == 0;
            if (!state.disposition)
                break;
            continue;
        }
        const int eq = token.indexOf('=');
        if (eq < 0)
            continue;
        if (qstricmp(token.left(eq).trimmed().constData(), "filename") != 0)
            continue;
        // Decoded before it is cut, since an encoded word can contain path separators.
        state.pendingName = baseFileName(decodeHeaderWords(withoutQuotes(token.mid(eq + 1).trimmed())));
        state.pendingPosition = state.partStart;
        state.pendingFlag = true;
        named = true;
    }
    if (!state.disposition || named)
        return;
    // An unnamed text part before any body text is the body.
    if (m_contentKind == TextContent && state.data.isEmpty()) {
        state.disposition = false;
        return;
    }
    // Unnamed: numbered, with an extension after the part's type.
    const QByteArray type = m_contentType.split(';').first().trimmed();
    QByteArray extension = "txt";
    if (startsWithNoCase(type, "text/"))
        extension = qstricmp(type.constData(), "text/plain") == 0 ? QByteArray("txt") : type.mid(5);
    else if (qstricmp(type.constData(), "message/rfc822") == 0)
        extension = "msg";
    else if (startsWithNoCase(type, "image/"))
        extension = type.mid(6);
    ++state.attachmentCounter;
    // The extension comes from the mail's own type text, so it passes through baseFileName as
    // well.
    state.pendingName =
        baseFileName(QString::number(state.attachmentCounter) + QLatin1Char('.') + QString::fromLatin1(extension));
    state.pendingPosition = state.partStart;
    state.pendingFlag = true;
}

void EmailMessage::recordPendingAttachment(BodyState &state)
{
    if (!state.pendingFlag)
        return;
    m_attachments.append({ state.pendingName, state.pendingPosition });
    // Cleared so that a later boundary line does not add the same entry again.
    state.pendingFlag = false;
}

bool EmailMessage::handleUuencodeBegin(const JBufferString &line, qint64 position)
{
    // "begin <mode> <name>"; a line that only starts with the word is ordinary text.
    const QStringList fields =
        QString::fromLocal8Bit(viewOf(line)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "begin 644 a.txt" qualifies; a sentence such as "begin the work" fails at the mode, which
    // must be digits.
    if (fields.size() != 3)
        return false;
    for (const QChar c : fields.at(1)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    m_attachments.append({ baseFileName(fields.at(2).trimmed()), position });
    QByteArray storage(int(kSkippedLineCapacity) + 1, '\0');
    JBufferString skipped(storage.data(), kSkippedLineCapacity, false);
    while (!m_reader.atEnd()) {
        readLine(skipped, kSkippedLineCapacity);
        // The first line that starts with end closes the block; without one, reading runs to the
        // end of the mail.
        if (skipped.startsWith("end"))
            break;
    }
    return true;
}

void EmailMessage::appendLine(BodyState &state, const JBufferString &line, bool cut)
{
    // From the storage start: leading blanks stay; a NUL ends the text.
    JBufferString whole = line;
    whole.reset();
    const char *bytes = whole.data();
    const long end = line.end();
    const long length = long(qstrnlen(bytes, uint(qMax(0L, end))));
    state.data.append(bytes, int(length));
    // The rest of a long line follows in the next call, so no line end goes between.
    if (cut)
        return;
    const char last = length > 0 ? bytes[length - 1] : '\0';
    // A trimmed line gets its line end back here. After one blank line further blank ones add
    // nothing: a, three blank lines and b become a, one blank line and b.
    if (last != '\n' && !state.data.endsWith("\r\n\r\n"))
        state.data.append("\r\n");
}

void EmailMessage::decodeBody(BodyState &state)
{
    // The charset describes the bytes behind the transfer encoding, so this order is fixed.
    decodeTransferEncoding(state.data, state.encoding, false);
    m_bodyText = textInCharset(state.data, state.charset);
}

// ---- decoders ----

QString EmailMessage::textInCharset(const QByteArray &bytes, const QByteArray &charset)
{
    QTextCodec *codec = codecFor(charset);
    return codec ? codec->toUnicode(bytes) : utf8OrWindows1252(bytes);
}

// Decodes in place. True means that data was left as it was, as for 7bit, 8bit or an unknown name.
bool EmailMessage::decodeTransferEncoding(QByteArray &data, const QByteArray &encoding, bool encodedWord)
{
    const QByteArray name = withoutQuotes(encoding.trimmed());
    if (qstricmp(name.constData(), "quoted-printable") == 0) {
        data = decodeQuotedPrintable(data, encodedWord);
        return false;
    }
    if (qstricmp(name.constData(), "base64") == 0) {
        // fromBase64 skips characters outside its alphabet, so the line breaks between body lines
        // do not disturb it.
        data = QByteArray::fromBase64(data);
        return false;
    }
    return true;
}

bool EmailMessage::decodeTransferEncoding(QByteArray &data, const JBufferString &encoding, bool encodedWord)
{
    return decodeTransferEncoding(data, QByteArray(encoding.data(), int(encoding.size())), encodedWord);
}

QString EmailMessage::decodeHeaderWords(JBufferString &value)
{
    return decodeHeaderWords(QByteArray(value.data(), int(value.size())));
}

QString EmailMessage::decodeHeaderWords(const QByteArray &value)
{
    QString out;
    // Bytes outside encoded words are collected before decoding, so that a multi-byte character is
    // not split between two pieces.
    QByteArray outside;
    // Raw bytes that are not UTF-8 are read in the charset of the word before them, and as
    // windows-1252 before the first word.
    QTextCodec *lastCodec = nullptr;
    bool afterWord = false;
    const auto flushOutside = [&]() {
        if (!outside.isEmpty())
            out += utf8OrWindows1252(outside, lastCodec);
        outside.clear();
    };

    const int n = value.size();
    int i = 0;
    while (i < n) {
        const int start = value.indexOf("=?", i);
        if (start < 0)
            break;
        // =?charset?X?text?=
        const int q1 = value.indexOf('?', start + 2);
        // The search starts behind the letter and its question mark, because encoded text may
        // begin with an equals sign. In =?utf-8?Q?=41?= q1 is 7; from q1 + 3 = 10 the closing ?=
        // is found at 13 and the text is =41, which gives A. A search from 8 would stop at 9.
        const int end = q1 < 0 ? -1 : value.indexOf("?=", q1 + 3);
        if (q1 < 0 || end < 0) {
            // No later word can close either.
            break;
        }
        const QByteArray charset = value.mid(start + 2, q1 - start - 2);
        const char letter = q1 + 1 < n ? value.at(q1 + 1) : '\0';
        const bool wellFormed = !charset.isEmpty() && !hasBlank(charset) && !hasBlank(value.mid(q1 + 3, end - q1 - 3))
            && q1 + 2 < n
            && value.at(q1 + 2) == '?' && (letter == 'Q' || letter == 'q' || letter == 'B' || letter == 'b');
        QTextCodec *codec = wellFormed ? wordCodec(charset) : nullptr;
        if (!codec) {
            // Stays as written; the search goes on after its "=?".
            outside += value.mid(i, start + 2 - i);
            i = start + 2;
            afterWord = false;
            continue;
        }
        const QByteArray between = value.mid(i, start - i);
        // Blanks between two encoded words are not part of the text.
        if (!(afterWord && isBlank(between)))
            outside += between;
        // Earlier plain text must go out before this word, and with the codec of the previous one.
        flushOutside();
        QByteArray bytes = value.mid(q1 + 3, end - q1 - 3);
        decodeTransferEncoding(bytes, (letter == 'Q' || letter == 'q') ? QByteArrayLiteral("quoted-printable")
                                                                        : QByteArrayLiteral("base64"),
                               true);
        out += codec->toUnicode(bytes);
        lastCodec = codec;
        afterWord = true;
        i = end + 2;
    }
    // A value without encoded words arrives here whole.
    outside += value.mid(i);
    flushOutside();
    return out;
}
