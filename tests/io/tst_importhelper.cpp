// What a dropped URL or path gives a new task: its title, the file it names and a mail's text.
#include "emailmessage.h"
#include "fakedialogroot.h"
#include "readonlyfile.h"
#include "testenvironment.h"
#include "userprompt.h"
#include "xaimporthelper.h"

#include <QTemporaryDir>
#include <QtTest>

// The mails and files in m_dir are written once by initTestCase and shared by the tests after it,
// so a test must not change them. Two tests add a file of their own, long.eml and big.eml.
// XAImportHelper does its reading from the string it is constructed with, and the tests then ask
// its getters.
class TestImportHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // QVERIFY returns from this helper only: a failed open marks the test as failed, but the
    // caller goes on. Truncating lets long.eml be written anew for each data row.
    void write(const QString &name, const QByteArray &data)
    {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }

    // Lets the data rows name paths before the temporary folder's name is known. The text is taken
    // by value, so the row itself stays as written. One file name is looked up per text, and case
    // matters in both marks.
    QString expand(QString text) const
    {
        // FILEURL:name is the file URL of name in the folder, DIR the folder.
        const int at = text.indexOf(QLatin1String("FILEURL:"));
        if (at >= 0) {
            // The name ends at the next blank or at the end of the text. In "FILE:
            // FILEURL:gone.txt [DIR/gone.txt]" at is 6 and end is 22, so the name is the 8
            // characters from 14, "gone.txt".
            const int end = text.indexOf(QLatin1Char(' '), at);
            const QString name = text.mid(at + 8, end < 0 ? -1 : end - at - 8);
            text.replace(QLatin1String("FILEURL:") + name, QUrl::fromLocalFile(m_dir.filePath(name)).toString());
        }
        return text.replace(QLatin1String("DIR"), m_dir.path());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(QStringLiteral("plain.txt"), "x");
        write(QStringLiteral("note.eml"),
              "Subject: =?utf-8?q?Caf=C3=A9?= plans\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSee you\r\nat noon\r\n");
        // The mail offers the same content as plain text and as HTML. The drops test expects the
        // HTML part's words, "Hello there", without the script's text or the image.
        write(QStringLiteral("html.eml"),
              "Subject: Styled\r\nContent-Type: multipart/alternative; boundary=a\r\n\r\n--a\r\n"
              "Content-Type: text/plain\r\n\r\nplain\r\n--a\r\nContent-Type: text/html\r\n\r\n"
              "<p>Hello <b>there</b><script>alert(1)</script></p><img src=\"http://example.org/t.png\">\r\n--a--\r\n");
        write(QStringLiteral("empty.eml"), "");
        write(QStringLiteral("upper.EML"), "Subject: Upper\r\n\r\nx\r\n");
        write(QStringLiteral("card.VCF"), "BEGIN:VCARD\r\nFN:Ann\r\nEND:VCARD\r\n");
        write(QStringLiteral("ro.eml"), "Subject: Read only\r\n\r\nbody of it\r\n");
        // A mail that may not be written must still be read. cleanupTestCase lifts the protection
        // again, since some systems refuse to delete a read-only file with the folder.
        QVERIFY(ReadOnlyFile::makeReadOnly(m_dir.filePath(QStringLiteral("ro.eml"))));
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        // Encoded words that decode to line breaks, in the subject (Q and B) and the sender.
        write(QStringLiteral("crlf.eml"),
              "From: =?utf-8?q?Ann=0D=0ABcc:_x@example.org?= <ann@example.org>\r\n"
              "Subject: =?utf-8?q?Invoice=0D=0ABcc:_victim@example.org?=\r\n\r\nbody\r\n");
        write(QStringLiteral("lf.eml"), "Subject: =?utf-8?b?T25lCnR3bwl0aHJlZQ==?=\r\n\r\nbody\r\n");
    }

    void cleanupTestCase() { ReadOnlyFile::makeWritable(m_dir.filePath(QStringLiteral("ro.eml"))); }

    void drops_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("body");

        QTest::newRow("file") << "FILEURL:plain.txt" << "FILE: DIR/plain.txt" << "DIR/plain.txt" << true << "";
        QTest::newRow("mail") << "FILEURL:note.eml" << "MAIL: Café plans" << "DIR/note.eml" << true << "See you\nat noon";
        QTest::newRow("read-only mail") << "FILEURL:ro.eml" << "MAIL: Read only" << "DIR/ro.eml" << true << "body of it";
        QTest::newRow("mail, upper-case scheme and suffix")
            << "FILE://DIR/upper.EML" << "MAIL: Upper" << "DIR/upper.EML" << true << "x";
        QTest::newRow("HTML mail: its text") << "FILEURL:html.eml" << "MAIL: Styled" << "DIR/html.eml" << true
                                             << "Hello there";
        QTest::newRow("mail without header") << "FILEURL:empty.eml" << "MAIL: empty.eml" << "DIR/empty.eml" << true << "";
        QTest::newRow("mail as a plain path") << "DIR/note.eml" << "MAIL: Café plans" << "DIR/note.eml" << true
                                              << "See you\nat noon";
        QTest::newRow("vcf") << "FILEURL:card.VCF" << "FILE: DIR/card.VCF" << "DIR/card.VCF" << true << "";
        // A card that exists is titled as a plain file with its path, one that is missing by its
        // suffix and bare name.
        QTest::newRow("missing vcf") << "FILEURL:gone.vcf" << "VCF: gone.vcf" << "DIR/gone.vcf" << false << "";
        QTest::newRow("missing mail") << "FILEURL:gone.eml" << "MAIL: gone.eml" << "DIR/gone.eml" << false << "";
        // Without a file to show, the title keeps the dropped URL and adds the local path in
        // brackets.
        QTest::newRow("missing file") << "FILEURL:gone.txt" << "FILE: FILEURL:gone.txt [DIR/gone.txt]" << "DIR/gone.txt"
                                      << false << "";
        QTest::newRow("directory") << "FILEURL:folder" << "FILE: DIR/folder" << "DIR/folder" << true << "";
        QTest::newRow("http") << "http://example.org/a?b" << "WEB: http://example.org/a?b" << "" << false << "";
        QTest::newRow("https upper case") << "HTTPS://example.org" << "WEB: HTTPS://example.org" << "" << false << "";
        // The shortest text after the scheme: one character and no path, so it stays an ordinary
        // title and names no file.
        QTest::newRow("eight characters") << "file://x" << "file://x" << "" << false << "";
        QTest::newRow("text") << "buy milk" << "buy milk" << "" << false << "";
        // CR LF counts as one break and gives one blank, not two. The Unicode line separator is a
        // break as well.
        QTest::newRow("text with line breaks") << "buy\r\nmilk\nand\u2028bread" << "buy milk and bread" << "" << false
                                               << "";
        QTest::newRow("subject decoding to CR LF") << "FILEURL:crlf.eml" << "MAIL: Invoice Bcc: victim@example.org"
                                                   << "DIR/crlf.eml" << true << "body";
        QTest::newRow("subject decoding to LF and tab") << "FILEURL:lf.eml" << "MAIL: One two three" << "DIR/lf.eml"
                                                        << true << "body";
    }

    void drops()
    {
        QFETCH(QString, dropped);
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(bool, exists);
        QFETCH(QString, body);
        // The dropped text, title and path all go through expand, so both sides of a comparison
        // carry the same folder.
        const XAImportHelper helper(expand(dropped));
        QCOMPARE(helper.getTitle(), expand(title));
        QCOMPARE(helper.getFilePath(), expand(path));
        QCOMPARE(helper.localFileExists(), exists);
        QCOMPARE(helper.getBodyText(), body);
        QCOMPARE(helper.hasBodyText(), !body.isEmpty());
    }

    // The header fields a mail shows are one line each.
    void headerFieldsAreOneLine()
    {
        EmailMessage message;
        QVERIFY(message.parseFile(m_dir.filePath(QStringLiteral("crlf.eml"))));
        // The underscore in an encoded word stands for a blank and the decoded CR LF becomes one
        // too. Kept as a break, "Bcc:" would look like a header field of its own.
        QCOMPARE(message.from(), QStringLiteral("Ann Bcc: x@example.org <ann@example.org>"));
        QCOMPARE(message.subject(), QStringLiteral("Invoice Bcc: victim@example.org"));
    }

    // A mail's text becomes the note up to the bound, with a line saying it was shortened; the
    // file (the whole mail) is what the task keeps besides.
    void largeMailTextIsShortened_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shortened");
        QTest::addColumn<QString>("start");

        QByteArray lines;
        for (int i = 0; lines.size() < 3 * XAImportHelper::kMaxNoteChars; ++i)
            lines += "line " + QByteArray::number(i) + "\n";
        // Markup falls away, so this needs more bytes than the plain text: each 23-byte paragraph
        // leaves the 9 characters "word more". Ten times the bound in HTML is still almost four
        // times the bound as text.
        QByteArray html;
        while (html.size() < 10 * XAImportHelper::kMaxNoteChars)
            html += "<p>word <b>more</b></p>";
        QTest::newRow("plain, base64") << QByteArray("text/plain") << lines << true << "line 0\nline 1\n";
        QTest::newRow("HTML") << QByteArray("text/html") << html << true << "word more";
        // Exactly at the bound the text is kept whole, so the bound is inclusive.
        QTest::newRow("plain at the bound")
            << QByteArray("text/plain") << QByteArray(XAImportHelper::kMaxNoteChars, 'a') << false << "aaaa";
    }

    void largeMailTextIsShortened()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(bool, shortened);
        QFETCH(QString, start);
        QByteArray encoded = body.toBase64();
        // Breaks the base64 text into MIME lines of 76 characters. The first break goes in at 76
        // and takes two places, so the next line runs from 78 to 153 and its break goes in at 154.
        for (int at = 76; at < encoded.size(); at += 78)
            encoded.insert(at, "\r\n");
        write(QStringLiteral("long.eml"), "Subject: long\r\nContent-Type: " + type
                  + "; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + encoded + "\r\n");
        const XAImportHelper helper(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("long.eml"))).toString());
        const QString note = helper.getBodyText();
        QVERIFY(note.startsWith(start));
        QCOMPARE(note.endsWith(QLatin1String("The whole mail is in its file.]")), shortened);
        // The 100 characters leave room for the line that says the text was shortened.
        QVERIFY(note.size() <= XAImportHelper::kMaxNoteChars + 100);
        QCOMPARE(helper.getFilePath(), m_dir.filePath(QStringLiteral("long.eml")));
        // Taking off the notice leaves the kept text, which must be followed by a line feed in the
        // body. HTML is left out because its text is no prefix of its source.
        if (shortened && type == "text/plain")
            // Cut at a line's end.
            QVERIFY(body.startsWith(note.section(QStringLiteral("\n\n["), 0, 0).toUtf8() + "\n"));
    }

    // A mail over the bound is not read: the task keeps the file name and the user is told, after
    // the drop.
    void largeMailIsRefused()
    {
        FakeDialogRoot root;
        root.answers = { 1 };
        root.install();
        const QString path = m_dir.filePath(QStringLiteral("big.eml"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Subject: big\r\n\r\n");
            // Growing the file by resize gets it one byte over the bound without writing the
            // content. The subject is there, so a mail that was read would be titled "big" instead
            // of "big.eml".
            QVERIFY(file.resize(EmailMessage::kMaxMessageBytes + 1));
        }
        const XAImportHelper helper(QUrl::fromLocalFile(path).toString());
        QCOMPARE(helper.getTitle(), QStringLiteral("MAIL: big.eml"));
        QVERIFY(!helper.hasBodyText());
        // Constructing the helper must not open the dialog itself. It appears once the event loop
        // runs, which QTRY_COMPARE does while it waits.
        QVERIFY(root.shown.isEmpty());
        QTRY_COMPARE(root.shown.size(), 1);
        QCOMPARE(root.shown.first().title, QStringLiteral("The mail is too large to read."));
        // The factory is set for the whole program, so it is cleared before root goes out of
        // scope.
        UserPrompt::setFactory(nullptr);
        QFile::remove(path);
    }
};

PLUMDECK_TEST_MAIN(TestImportHelper)
#include "tst_importhelper.moc"
