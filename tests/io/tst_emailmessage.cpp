// Mails as they arrive: the Python test suite's sample messages and small hand-made ones, each
// read for its subject, the text part chosen as body and the attachments found.
#include "emailmessage.h"
#include "jfilestream.h"
#include "readonlyfile.h"
#include "testenvironment.h"
#include "timezoneguard.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ends in a slash because initTestCase() and fixture() append the bare file name to it.
const char kCorpus[] = "/usr/lib/python3.11/test/test_email/data/";

// Takes a copy, so the caller's bytes stay as they are. The input must hold bare line feeds: a
// text that already had CR LF would come out with CR CR LF.
QByteArray crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

// The tables below write bodies with plain line feeds and no final line end, so both sides of the
// comparison need this form. Blank space at the start or end of a body is therefore not tested.
QString normalised(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed();
}

// name@line: the attachment's name and the text of the line its position points at.
QStringList attachmentsAt(const EmailMessage &message, const QByteArray &data)
{
    QStringList list;
    for (const EmailMessage::Attachment &a : message.attachments()) {
        // A position is a byte offset into the raw mail, not into decoded text. For the PDF in
        // kMixedPdf it falls on the delimiter line before the part, which gives
        // "Résumé.pdf@--mix"; for uuencoded data it falls on the "begin" line.
        const QByteArray rest = data.mid(int(a.position));
        const int end = rest.indexOf('\n');
        // Without a line feed the rest of the mail is the line. Trimming takes off the CR left in
        // front of the line feed.
        list << a.fileName + QLatin1Char('@') + QString::fromLatin1(rest.left(end < 0 ? rest.size() : end).trimmed());
    }
    return list;
}

// The plain form comes first and the HTML second, so a reader that settled for the first text part
// would fail here. The soft break "=" at the line end must vanish: "html =" and "form" join to
// "html form".
const QByteArray kAlternative = crlf(
    "From: Ann <ann@example.org>\n"
    "Subject: Two forms\n"
    "Content-Type: multipart/alternative; boundary=\"alt\"\n"
    "\n"
    "--alt\n"
    "Content-Type: text/plain; charset=utf-8\n"
    "\n"
    "plain form\n"
    "--alt\n"
    "Content-Type: text/html; charset=utf-8\n"
    "Content-Transfer-Encoding: quoted-printable\n"
    "\n"
    "<p>html =\n"
    "form</p>\n"
    "--alt--\n");

// The boundary stands on a folded continuation line, and the preamble must not reach the body. =E9
// is é in ISO-8859-1, while the file name spells the same letter as the UTF-8 bytes =C3=A9 in an
// encoded word inside quotes.
const QByteArray kMixedPdf = crlf(
    "Subject: Report\n"
    "MIME-Version: 1.0\n"
    "Content-Type: multipart/mixed;\n"
    " boundary=\"mix\"\n"
    "\n"
    "Preamble nobody reads.\n"
    "--mix\n"
    "Content-Type: text/plain; charset=iso-8859-1\n"
    "Content-Transfer-Encoding: quoted-printable\n"
    "\n"
    "Caf=E9 at noon\n"
    "--mix\n"
    "Content-Type: application/pdf\n"
    "Content-Disposition: attachment; filename=\"=?utf-8?Q?R=C3=A9sum=C3=A9.pdf?=\"\n"
    "Content-Transfer-Encoding: base64\n"
    "\n"
    "JVBERi0xLjQK\n"
    "--mix--\n");

// Outer mixed: an alternative (its closing line right before the outer one), then two unnamed images.
const QByteArray kNested = crlf(
    "Subject: Nested\n"
    "Content-Type: multipart/mixed; boundary=outer\n"
    "\n"
    "--outer\n"
    "Content-Type: multipart/alternative; boundary=inner\n"
    "\n"
    "--inner\n"
    "Content-Type: text/plain\n"
    "\n"
    "inner plain\n"
    "--inner\n"
    "Content-Type: text/html\n"
    "\n"
    "<b>inner html</b>\n"
    "--inner--\n"
    "--outer\n"
    "Content-Type: image/png\n"
    "Content-Disposition: attachment\n"
    "Content-Transfer-Encoding: base64\n"
    "\n"
    "iVBORw0KGgo=\n"
    "--outer\n"
    "Content-Type: image/jpeg\n"
    "Content-Disposition: inline\n"
    "\n"
    "xxxx\n"
    "--outer--\n");

// Two lines start with "begin ", but just the first has a mode and a file name and opens an
// attachment. The second is ordinary prose and has to stay in the body along with "before" and
// "after".
const QByteArray kUuencode = crlf(
    "Subject: uu\n"
    "\n"
    "before\n"
    "begin 644 data.bin\n"
    "M86)C9&5F\n"
    "`\n"
    "end\n"
    "begin the meeting at noon\n"
    "after\n");

// The header promises parts but names no boundary. The row expects a successful parse with type
// text/plain and an empty body, so "hello" must not show up.
const QByteArray kNoBoundary = crlf(
    "Subject: No boundary\n"
    "Content-Type: multipart/mixed\n"
    "\n"
    "--x\n"
    "Content-Type: text/plain\n"
    "\n"
    "hello\n"
    "--x--\n");

// Encodings and charsets: B and Q subjects, mixed charsets, a stray "=?", folding.
const QByteArray kEncodedSubject = crlf(
    "Subject: =?UTF-8?B?w4RwZmVs?= und =?iso-8859-1?q?Birnen_f=FCr?=\n"
    "  =?koi8-r?b?8NLJ18XU?= =?utf-8?q?=E2=82=AC?= =? 5\n"
    "Content-Type: text/plain; charset=koi8-r\n"
    "Content-Transfer-Encoding: base64\n"
    "\n"
    "8NLJ18XU\n");

// An image with base64 before a text part that names no encoding; a space before ";".
const QByteArray kImageFirst = crlf(
    "Subject: Picture first\n"
    "Content-Type: multipart/mixed; boundary=b\n"
    "\n"
    "--b\n"
    "Content-Type: image/gif\n"
    "Content-Transfer-Encoding: base64\n"
    "\n"
    "R0lGODdh\n"
    "--b\n"
    "Content-Type: text/plain ; charset=utf-8\n"
    "\n"
    "plain after the picture\n"
    "--b--\n");

// The first text part carries a file name: it is the body, not an attachment.
const QByteArray kNamedFirstText = crlf(
    "Subject: Named text\n"
    "Content-Type: multipart/mixed; boundary=b\n"
    "\n"
    "--b\n"
    "Content-Type: text/plain\n"
    "Content-Disposition: attachment; filename=\"../../notes.txt\"\n"
    "\n"
    "named body\n"
    "--b\n"
    "Content-Type: text/plain\n"
    "Content-Disposition: attachment; filename=\"..\\\\evil\\\\second.txt\"\n"
    "\n"
    "second\n"
    "--b--\n");

} // namespace

// Qt Test runs initTestCase() first and then each test slot once per row of its _data slot. The
// parsing tests write the mail into m_dir, parse it from there and compare the getters with the
// row; headerWords() and transferEncodings() call the static decoders directly and need no file.
class TestEmailMessage : public QObject
{
    Q_OBJECT

private:
    // Belongs to the test object and is deleted with its contents at destruction. Several tests
    // reuse a file name for all their rows, so a row overwrites the file of the one before.
    QTemporaryDir m_dir;

    // Returns the path of the written file, or an empty string if opening failed or fewer bytes
    // went out than given.
    QString write(const QString &name, const QByteArray &data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // Opened without QIODevice::Text, so no line end is translated and offsets in the file
        // equal offsets in data. attachmentsAt() depends on that.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
            return QString();
        return path;
    }

    // An absent or unreadable sample yields an empty array, which mails() turns into a skipped row
    // instead of a failure.
    QByteArray fixture(const QString &name)
    {
        if (!name.startsWith(QLatin1String("msg_")))
            return QByteArray();
        QFile file(QLatin1String(kCorpus) + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // One sample stands for the whole set. Without it a CI run fails at once, since skipped
        // rows would go unnoticed there; elsewhere a warning is enough and the rows skip
        // themselves.
        if (!QFileInfo::exists(QLatin1String(kCorpus) + QLatin1String("msg_01.txt"))) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("the sample mails of libpython3.11-testsuite are missing");
            qWarning("sample mails missing: install libpython3.11-testsuite (scripts/test does)");
        }
    }

    // A row carries either a fixture name or its own data, and mails() tells them apart by whether
    // the name is empty. The values streamed into a row must follow the order and types of the
    // columns added here.
    void mails_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QByteArray>("textType");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("attachments");

        // The row name doubles as the sample's file name, so it has to match the file exactly.
        const auto corpus = [](const char *name, bool result, const char *subject, const char *type, const char *body,
                               const QStringList &attachments) {
            QTest::newRow(name) << QString::fromLatin1(name) << QByteArray() << result << QString::fromUtf8(subject)
                                << QByteArray(type) << QString::fromUtf8(body) << attachments;
        };
        const auto made = [](const char *name, const QByteArray &data, bool result, const char *subject,
                             const char *type, const char *body, const QStringList &attachments) {
            QTest::newRow(name) << QString() << data << result << QString::fromUtf8(subject) << QByteArray(type)
                                << QString::fromUtf8(body) << attachments;
        };

        // The Python suite's mails.
        corpus("msg_01.txt", true, "This is a test message", "text/plain", "Hi,\n\nDo you like this message?\n\n-Me", {});
        corpus("msg_07.txt", true, "Here is your dingus fish", "text/plain", "Hi there,\n\nThis is the dingus fish.",
               { "dingusfish.gif@--BOUNDARY" });
        // Content-Type is not the last header: the header block runs through the preamble.
        corpus("msg_04.txt", true, "a simple multipart", "text/plain", "a simple kind of mirror\nto reflect upon our own",
               { "msg.txt@--h90VIIIKmx" });
        corpus("msg_13.txt", true, "Here is your dingus fish", "text/plain", "A text/plain part",
               { "dingusfish.gif@--BOUNDARY" });
        // A multipart without boundary that ends after its first body line.
        corpus("msg_41.txt", false, "64423", "multipart/alternative", "", {});

        // Small hand-made ones.
        made("plain CRLF, quoted-printable, folded subject",
             crlf("Subject: Hello\n World\nContent-Type: text/plain; charset=utf-8\n"
                  "Content-Transfer-Encoding: quoted-printable\n\nCaf=C3=A9 =3d ok=\n soft\n= not an escape\n"),
             true, "Hello World", "text/plain", "Café = ok soft\n= not an escape", {});
        // The body is compared after decoding, so this row checks the choice of part and the
        // quoted-printable soft break together.
        made("alternative: HTML chosen", kAlternative, true, "Two forms", "text/html", "<p>html form</p>", {});
        made("mixed with a named PDF", kMixedPdf, true, "Report", "text/plain", "Café at noon", { "Résumé.pdf@--mix" });
        // An attachment without a file name gets a running number and the subtype as its
        // extension: image/png becomes 1.png and image/jpeg 2.jpeg. The body comes from the inner
        // alternative, whose closing line must not end the outer multipart.
        made("nested, unnamed images numbered", kNested, true, "Nested", "text/html", "<b>inner html</b>",
             { "1.png@--outer", "2.jpeg@--outer" });
        // The mail has no Content-Type header, so the reported type stays empty rather than
        // turning into a text/plain default.
        made("uuencode", kUuencode, true, "uu", "", "before\nbegin the meeting at noon\nafter",
             { "data.bin@begin 644 data.bin" });
        // Differs from msg_41.txt above, which also lacks a boundary but breaks off early: there
        // the parse fails and the declared multipart type remains.
        made("missing boundary", kNoBoundary, true, "No boundary", "text/plain", "", {});
        // Blank space between two encoded words is dropped, even across a fold, so "für" and
        // "Привет" touch. The blanks around "und" and before the stray "=?" border on plain text
        // and remain.
        made("RFC 2047 B and Q, mixed charsets, stray =?", kEncodedSubject, true, "Äpfel und Birnen fürПривет€ =? 5",
             "text/plain", "Привет", {});
        // 8-bit text that names no charset and is not UTF-8 is the Windows code page, euro sign included.
        made("undeclared 8-bit Windows text", crlf("Subject: 5 \x80 f\xfcr \x93" "Caf\xe9\x94\n\n5 \x80 f\xfcr Caf\xe9\n"),
             true, "5 € für “Café”", "", "5 € für Café", {});
        // The base64 of the image must not carry over to the next part. If it did, the plain text
        // would be run through the decoder and come out garbled.
        made("image before text", kImageFirst, true, "Picture first", "text/plain", "plain after the picture", {});
        // The second part's name has a directory path with backslashes, and just the last
        // component may survive as the attachment's name.
        made("named first text part is the body", kNamedFirstText, true, "Named text", "text/plain", "named body",
             { "second.txt@--b" });
        // The data stops inside the first delimiter, without a line end. The parse reports
        // failure, but the subject and the type from the finished header block are kept.
        made("ends after the first body line", crlf("Subject: cut\nContent-Type: multipart/mixed; boundary=b\n\n--b"),
             false, "cut", "multipart/mixed", "", {});
        // The single header line has no line end and no blank line after it. The parse fails and
        // not even the subject is reported.
        made("header only", QByteArray("Subject: alone"), false, "", "", "", {});
    }

    void mails()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QByteArray, data);
        QFETCH(bool, result);
        QFETCH(QString, subject);
        QFETCH(QByteArray, textType);
        QFETCH(QString, body);
        QFETCH(QStringList, attachments);
        if (!fixtureName.isEmpty()) {
            data = fixture(fixtureName);
            if (data.isEmpty())
                QSKIP("sample mail missing");
        }
        const QString path = write(QStringLiteral("m.eml"), data);
        QVERIFY(!path.isEmpty() || data.isEmpty());
        // Dropped files may be read-only.
        QVERIFY(ReadOnlyFile::makeReadOnly(path));
        // Runs on every way out, including the early return of a failed QCOMPARE. Without it the
        // next row could not truncate the read-only m.eml, and one failure would drag others
        // along.
        const auto writable = qScopeGuard([&path] { ReadOnlyFile::makeWritable(path); });

        EmailMessage message;
        QCOMPARE(message.parseFile(path), result);
        QCOMPARE(message.subject(), subject);
        QCOMPARE(message.textContentType(), textType);
        QCOMPARE(normalised(message.bodyText()), body);
        // data holds the same bytes as the file, so it can serve to look up the positions. For
        // corpus rows that is true because it was refilled from the sample above.
        QCOMPARE(attachmentsAt(message, data), attachments);
    }

    void headerWords_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("B, UTF-8") << QByteArray("=?UTF-8?B?w4RwZmVs?=") << QStringLiteral("Äpfel");
        // In a Q word "_" stands for a space, so "caf=E9_cr=E8me" reads "café crème". The raw
        // bytes after the word are not valid UTF-8 and are expected as Latin-1 letters.
        QTest::newRow("Q Latin-1 then 8-bit Latin-1") << QByteArray("=?iso-8859-1?q?caf=E9_cr=E8me?= \xe9t\xe9")
                                                      << QStringLiteral("café crème été");
        QTest::newRow("each word its own charset") << QByteArray("=?iso-8859-1?q?=E9?= + =?koi8-r?b?8NLJ18XU?=")
                                                   << QStringLiteral("é + Привет");
        // The two blanks between the encoded words go, but the one before "you" stays because
        // plain text follows it.
        QTest::newRow("blanks between words dropped") << QByteArray("=?utf-8?q?Hel?=  =?utf-8?q?lo?= you")
                                                      << QStringLiteral("Hello you");
        // "x" is neither B nor Q, so the word is copied as it stands, and decoding has to go on to
        // the valid word after it.
        QTest::newRow("malformed word stays") << QByteArray("=?utf-8?x?abc?= and =?utf-8?q?ok?=")
                                              << QStringLiteral("=?utf-8?x?abc?= and ok");
        QTest::newRow("unknown charset stays") << QByteArray("=?x-nothing?q?abc?=") << QStringLiteral("=?x-nothing?q?abc?=");
        QTest::newRow("blank inside a word") << QByteArray("=?utf-8?q?a b?=") << QStringLiteral("=?utf-8?q?a b?=");
        QTest::newRow("unclosed") << QByteArray("Price =?utf-8?q?5") << QStringLiteral("Price =?utf-8?q?5");
        // The part after "*" is a language tag and must be cut off before the charset is looked
        // up.
        QTest::newRow("ASCII charset, language") << QByteArray("=?us-ascii*en?q?plain?=") << QStringLiteral("plain");
        // The literal is split because a hex escape takes in every hex digit that follows: "\x9fe"
        // would be read as one escape, not as the byte 9F and the letter e.
        QTest::newRow("raw UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f""e") << QStringLiteral("Grüße");
        // The 5000 openers lead to no word and stay as text. A failed opener may not swallow what
        // comes behind it, or the valid word at the end would be missed.
        QTest::newRow("many stray openers") << QByteArray("=?").repeated(5000) + "=?utf-8?q?end?="
                                            << QStringLiteral("=?").repeated(5000) + QStringLiteral("end");
    }

    void headerWords()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QCOMPARE(EmailMessage::decodeHeaderWords(value), text);
    }

    // "word" selects the rules for header words, and "unknown" is the expected return value: true
    // means the encoding was not one to decode and the data is untouched.
    void transferEncodings_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<bool>("word");
        QTest::addColumn<QByteArray>("decoded");
        QTest::addColumn<bool>("unknown");
        // Traced: =C3=A9 gives two bytes, "=" before CR LF disappears with the line end, and =3d
        // and =3D both give "=". The encoding name is matched without regard to case.
        QTest::newRow("qp bytes, soft break, lower case")
            << QByteArray("=C3=A9=\r\n=3d=3D") << QByteArray("Quoted-Printable") << false << QByteArray("\xc3\xa9==") << false;
        // The decoded zero byte is left out and the lone "=" at the end is dropped, so "a=00b="
        // shrinks to "ab".
        QTest::newRow("qp zero byte and end") << QByteArray("a=00b=") << QByteArray("quoted-printable") << false
                                              << QByteArray("ab") << false;
        QTest::newRow("qp underscore in a word") << QByteArray("a_b") << QByteArray("quoted-printable") << true
                                                 << QByteArray("a b") << false;
        // In a body "_" is an ordinary character. "=4" has one hex digit where two are needed, so
        // it stays as written.
        QTest::newRow("qp underscore in a body") << QByteArray("a_b=4") << QByteArray("quoted-printable") << false
                                                 << QByteArray("a_b=4") << false;
        QTest::newRow("base64 with line ends") << QByteArray("aGVs\r\nbG8=") << QByteArray("BASE64") << false
                                               << QByteArray("hello") << false;
        QTest::newRow("8bit") << QByteArray("=C3") << QByteArray("8bit") << false << QByteArray("=C3") << true;
    }

    void transferEncodings()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, encoding);
        QFETCH(bool, word);
        QFETCH(QByteArray, decoded);
        QFETCH(bool, unknown);
        // Decodes data in place, so this call has to come before the comparison with decoded.
        QCOMPARE(EmailMessage::decodeTransferEncoding(data, encoding, word), unknown);
        QCOMPARE(data, decoded);
    }

    // Addresses, priority and the date with its zone, the same in every local zone.
    void headerFields_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Sydney") << QByteArray("Australia/Sydney");
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata");
        // Berlin is at +0100 on 1 November 2016, the same as the mail's own offset. A date wrongly
        // taken as local time would still pass here, and the other rows are what exposes it.
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    }

    void headerFields()
    {
        QFETCH(QByteArray, zone);
        TimeZoneGuard guard(zone);
        const QByteArray mail = crlf(
            "Message-Id: <abc@host>\n"
            "From: \"Doe, Jane\" <jane@example.org>\n"
            "To: \"Smith, Bob\" <bob@example.org>, <c@example.org>, d@example.org, =?utf-8?q?Zo=C3=AB?=\n"
            "Cc: e@example.org\n"
            "X-Priority: 1 (Highest)\n"
            "Date: Tue, 1 Nov 2016 10:30:00 +0100\n"
            "\n"
            "text\n");
        const QString path = write(QStringLiteral("h.eml"), mail);
        EmailMessage message;
        QVERIFY(message.parseFile(path));
        QCOMPARE(message.messageId(), QStringLiteral("abc@host"));
        // The quotes around the name are removed, and the comma inside them does not separate two
        // addresses.
        QCOMPARE(message.from(), QStringLiteral("Doe, Jane <jane@example.org>"));
        // An address in angle brackets without a name loses the brackets, and an entry without an
        // address is kept as its decoded name.
        QCOMPARE(message.to(), QStringList({ "Smith, Bob <bob@example.org>", "c@example.org", "d@example.org",
                                             QStringLiteral("Zoë") }));
        QCOMPARE(message.cc(), QStringList({ "e@example.org" }));
        QCOMPARE(message.priority(), 1);
        // 10:30 at +0100 is 09:30 UTC, which is 1477992600 seconds after 1970 began.
        QCOMPARE(message.date(), 1477992600u);

        // The same object is parsed again on purpose. The failed parse must reset it, so the
        // priority goes from 1 back to the default 3.
        QVERIFY(message.parseFile(path + QStringLiteral(".missing")) == false);
        QCOMPARE(message.priority(), 3);
        QCOMPARE(message.subject(), QString());
    }

    void dateForms_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<uint>("seconds");
        // 19:35:02 at -0400 is 23:35:02 UTC, so this row and the GMT row below must give the same
        // number.
        QTest::newRow("zone comment") << QByteArray("Fri, 20 Apr 2001 19:35:02 -0400 (EDT)") << 987809702u;
        QTest::newRow("GMT") << QByteArray("20 Apr 2001 23:35:02 GMT") << 987809702u;
        // 4294967295 is the largest 32-bit unsigned value and marks a date that could not be read.
        // A date before 1970 does not fit into unsigned seconds and gives the same mark.
        QTest::newRow("ISO") << QByteArray("2016-11-01") << 4294967295u;
        QTest::newRow("before 1970") << QByteArray("1 Jan 1960 00:00:00 +0000") << 4294967295u;
    }

    void dateForms()
    {
        QFETCH(QByteArray, value);
        QFETCH(uint, seconds);
        const QString path = write(QStringLiteral("d.eml"), "Date: " + value + "\r\n\r\nx\r\n");
        EmailMessage message;
        // Must be true for the unreadable dates as well: a bad Date header does not fail the mail.
        QVERIFY(message.parseFile(path));
        QCOMPARE(message.date(), seconds);
    }

    // Deep nesting stops at its bound; a file over the size bound is not read.
    void bounds()
    {
        QByteArray deep = "Subject: deep\r\nContent-Type: multipart/mixed; boundary=b0\r\n\r\n";
        // Round i opens a part of boundary b(i-1) that is itself a multipart with boundary b(i).
        // Round 1 writes "--b0" and declares b1, and after round 200 the text below sits inside
        // 201 nested multiparts.
        for (int i = 1; i <= 200; ++i)
            deep += "--b" + QByteArray::number(i - 1) + "\r\nContent-Type: multipart/mixed; boundary=b"
                + QByteArray::number(i) + "\r\n\r\n";
        deep += "--b200\r\nContent-Type: text/plain\r\n\r\ntoo deep\r\n";
        const QString path = write(QStringLiteral("deep.eml"), deep);
        EmailMessage message;
        // Reaching the nesting bound is no failure: the parse succeeds and the subject is there,
        // but the text beyond the bound is not reported.
        QVERIFY(message.parseFile(path));
        QCOMPARE(message.subject(), QStringLiteral("deep"));
        QCOMPARE(message.bodyText(), QString());

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Subject: big\r\n\r\n");
        // Growing the file by resize() avoids building a message of that size in memory. One byte
        // over the limit is the smallest size that must be refused.
        QVERIFY(file.resize(EmailMessage::kMaxMessageBytes + 1));
        file.close();
        QVERIFY(!message.parseFile(path));
        // The object still held "deep" from the first parse and the file starts with a valid
        // subject. An empty result shows that the old value was cleared and the new one not taken.
        QCOMPARE(message.subject(), QString());
        QVERIFY(file.remove());
    }
};

// The .moc include has to follow because the Q_OBJECT class is defined in this source file and not
// in a header.
PLUMDECK_TEST_MAIN(TestEmailMessage)
#include "tst_emailmessage.moc"
