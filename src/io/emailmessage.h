#pragma once

#include "jbufferedinputstream.h"
#include "jbufferstring.h"
#include "mailheader.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class JFileStream;

// Reads a mail (RFC 822 headers, MIME single and multipart bodies, RFC 2047 encoded words,
// base64, quoted-printable, uuencoded files inside text) from a stream: its header fields, the text
// of one text part and the attachments by name and stream position. The bytes come from outside:
// every length is checked, multiparts nest at most kMaxNestingDepth deep and a message larger than
// kMaxMessageBytes is not read.
class EmailMessage : public MailHeader
{
public:
    enum ContentKind { TextContent = 10, OtherContent = 13, MultipartContent = 15 };
    static constexpr qint64 kMaxMessageBytes = 64 * 1024 * 1024;
    static constexpr int kMaxNestingDepth = 64;
    // Line capacities: header lines with their continuations, body lines, skipped encoded lines.
    static constexpr long kHeaderLineCapacity = 32767;
    static constexpr long kBodyLineCapacity = 65536;
    static constexpr long kSkippedLineCapacity = 4096;

    struct Attachment
    {
        QString fileName;
        qint64 position = 0;
        bool operator==(const Attachment &other) const
        {
            return fileName == other.fileName && position == other.position;
        }
    };

    EmailMessage();
    ~EmailMessage() override;
    EmailMessage(const EmailMessage &) = delete;
    EmailMessage &operator=(const EmailMessage &) = delete;

    // Opens the file for reading only; false when it cannot be read or is too large.
    bool parseFile(const QString &path);
    bool parse(JInputStream *stream);

    const QByteArray &textContentType() const { return m_textContentType; }
    const QString &bodyText() const { return m_bodyText; }
    const QVector<Attachment> &attachments() const { return m_attachments; }
    int contentKind() const { return m_contentKind; }
    const QByteArray &boundaryLine() const { return m_boundary; }
    const QByteArray &charset() const { return m_charset; }
    qint64 headerEnd() const { return m_headerEnd; }

    // RFC 2047: each encoded word in its own charset; anything that is no well-formed encoded word
    // in a known charset stays as it was written.
    static QString decodeHeaderWords(const QByteArray &value);
    static QString decodeHeaderWords(JBufferString &value);
    // A header field as shown (subject, names): decoded, its line breaks and controls as blanks.
    static QString headerText(const QByteArray &value);
    // Decodes quoted-printable or base64 in place; true when the encoding is neither (data unchanged).
    static bool decodeTransferEncoding(QByteArray &data, const QByteArray &encoding, bool encodedWord);
    static bool decodeTransferEncoding(QByteArray &data, const JBufferString &encoding, bool encodedWord);
    // Text of bytes in a charset; undeclared or unknown: UTF-8 when the bytes are UTF-8, else Latin-1.
    static QString textInCharset(const QByteArray &bytes, const QByteArray &charset);

private:
    struct BodyState;

    void resetMessage();
    void resetContentFields();
    long readLine(JBufferString &line, long max, bool *cut = nullptr);
    void interpretHeaderLine(const JBufferString &line);
    void interpretContentType(const QByteArray &value);
    void interpretDate(const QByteArray &value);
    QStringList addressList(const QByteArray &value) const;
    bool parseBody();
    bool parseSinglePart(BodyState &state);
    bool parseMultipart(BodyState &state);
    void interpretPartHeader(BodyState &state, const JBufferString &line);
    void interpretDisposition(BodyState &state, const QByteArray &value);
    void recordPendingAttachment(BodyState &state);
    bool handleUuencodeBegin(const JBufferString &line, qint64 position);
    void appendLine(BodyState &state, const JBufferString &line, bool cut);
    void decodeBody(BodyState &state);

    JBufferedInputStream<JInputStream, 65535> m_reader;
    JInputStream *m_stream = nullptr;
    JFileStream *m_ownedStream = nullptr;

    QVector<Attachment> m_attachments;
    QString m_bodyText;
    QByteArray m_textContentType;

    int m_contentKind = TextContent;
    QByteArray m_boundary;
    QByteArray m_transferEncoding;
    QByteArray m_contentType;
    QByteArray m_charset;
    qint64 m_headerEnd = 0;
};
