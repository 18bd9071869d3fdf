// Fuzz targets for the readers of outside bytes: the mail parser and the CSV record splitter. Each
// feeds mutations of real and hand-made inputs for a fixed time (PLUMDECK_FUZZ_SECONDS, default 2;
// the sanitizer build gives them longer) from a fixed seed, and checks what must hold for any input.
// Under AddressSanitizer and UndefinedBehaviorSanitizer a memory or arithmetic fault ends the run.
#include "arrayinputstream.h"
#include "csvrecordreader.h"
#include "emailmessage.h"
#include "testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <random>

namespace {

// The bytes of one input and its mutations.
class Mutator
{
public:
    // Both lists must have at least one entry, since next() and mutate() index them without
    // checking for empty. The generator starts from a constant, so the same seeds and tokens lead
    // to the same series of inputs.
    Mutator(QList<QByteArray> seeds, QList<QByteArray> tokens)
        : m_seeds(std::move(seeds))
        , m_tokens(std::move(tokens))
        , m_random(20240611)
    {
    }

    QByteArray next()
    {
        QByteArray data = m_seeds.at(pick(m_seeds.size()));
        // One to eight mutations are stacked on a copy of a seed; the seed itself stays unchanged.
        const int rounds = 1 + pick(8);
        for (int i = 0; i < rounds; ++i)
            mutate(data);
        // Caps the input at 256 KiB, whatever the size of the seed and the insertions.
        return data.left(256 * 1024);
    }

private:
    // Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing a number, which also keeps
    // the modulo away from zero.
    int pick(int n) { return n <= 1 ? 0 : int(m_random() % unsigned(n)); }

    void mutate(QByteArray &data)
    {
        // The range includes data.size(), so insertions can also append. Flipping a byte has to
        // clamp this to the last index.
        const int at = pick(data.size() + 1);
        switch (pick(7)) {
        case 0: // flip a byte
            if (!data.isEmpty())
                data[qMin(at, data.size() - 1)] = char(m_random());
            break;
        case 1: // insert a token
            data.insert(at, m_tokens.at(pick(m_tokens.size())));
            break;
        case 2: // drop a range
            data.remove(at, pick(64));
            break;
        case 3: // repeat a range
            // Copies up to 127 bytes and inserts them 1 to 16 times, so one step adds at most 2032
            // bytes. At the end of the data the range is empty and nothing changes.
            data.insert(at, data.mid(at, pick(128)).repeated(1 + pick(16)));
            break;
        case 4: // splice another seed in
        {
            const QByteArray &other = m_seeds.at(pick(m_seeds.size()));
            const int from = pick(other.size() + 1);
            data.insert(at, other.mid(from, pick(512)));
            break;
        }
        case 5: // cut the end
            data.truncate(at);
            break;
        default: // a run of one byte
            data.insert(at, QByteArray(pick(300), char(m_random())));
            break;
        }
    }

    QList<QByteArray> m_seeds;
    QList<QByteArray> m_tokens;
    // Every draw moves this state on, so adding or removing a pick() changes all inputs that come
    // after it.
    std::mt19937 m_random;
};

int fuzzSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("PLUMDECK_FUZZ_SECONDS", &ok);
    // An unset variable, a value that is no number, zero and negative values all fall back to 2
    // seconds.
    return ok && seconds > 0 ? seconds : 2;
}

QList<QByteArray> sampleMails()
{
    QList<QByteArray> seeds;
    const QDir corpus(QStringLiteral("/usr/lib/python3.11/test/test_email/data"));
    // Sorted by name because seeds are picked by index: another order would give other inputs from
    // the same random series. If the directory is missing, the list is empty and the two seeds
    // below remain.
    for (const QString &name : corpus.entryList({ QStringLiteral("msg_*.txt") }, QDir::Files, QDir::Name)) {
        QFile file(corpus.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            seeds << file.readAll();
    }
    seeds << QByteArray("Subject: =?utf-8?B?w4RwZmVs?= =?iso-8859-1?q?=E9?=\r\nContent-Type: multipart/mixed; "
                        "boundary=a\r\n\r\n--a\r\nContent-Type: multipart/alternative; boundary=b\r\n\r\n--b\r\n"
                        "Content-Type: text/plain\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\nx=3Dy=\r\n"
                        "--b\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                        "PGI+aGk8L2I+\r\n--b--\r\n--a\r\nContent-Type: image/png\r\nContent-Disposition: attachment"
                        "\r\n\r\niVBO\r\n--a--\r\n")
          << QByteArray("Subject: uu\r\n\r\ntext\r\nbegin 644 f.bin\r\nM86)C\r\nend\r\n");
    return seeds;
}

// Invariants of one parse of any bytes.
void checkMail(const QByteArray &data)
{
    // The second argument lies between 1 and 97 and is computed from the size alone, so a failing
    // input meets the same value when replayed. The second parse below uses the default, so the
    // result must not depend on it.
    ArrayInputStream stream(data, 1 + int(uint(data.size()) % 97));
    EmailMessage message;
    const bool result = message.parse(&stream);
    for (const EmailMessage::Attachment &attachment : message.attachments()) {
        // A failed check returns from this function alone; the calling loop has to ask
        // QTest::currentTestFailed() to stop.
        QVERIFY(attachment.position >= 0 && attachment.position <= data.size());
        QVERIFY(!attachment.fileName.contains(QLatin1Char('/')));
    }
    // Line ends are added to lines the parser reads (a lone CR becomes CR CR LF), nothing else grows.
    QVERIFY(message.bodyText().size() <= 3 * data.size() + 2);
    QVERIFY(message.subject().size() <= data.size());
    QVERIFY(message.headerEnd() >= 0 && message.headerEnd() <= data.size());

    // The same bytes give the same message.
    ArrayInputStream again(data);
    EmailMessage second;
    QCOMPARE(second.parse(&again), result);
    QCOMPARE(second.subject(), message.subject());
    QCOMPARE(second.bodyText(), message.bodyText());
    QCOMPARE(second.attachments(), message.attachments());

    QVERIFY(EmailMessage::decodeHeaderWords(data.left(4096)).size() <= 4096);
    QByteArray bytes = data.left(4096);
    // Decodes in place with the header-word rules. The return value does not matter here, just
    // that the bytes have not grown.
    EmailMessage::decodeTransferEncoding(bytes, QByteArrayLiteral("quoted-printable"), true);
    QVERIFY(bytes.size() <= 4096);
}

void checkCsv(const QString &text)
{
    int position = 0;
    int records = 0;
    int fieldCharacters = 0;
    while (position < text.size()) {
        const int before = position;
        const QStringList record = CsvRecordReader::parseRecord(text, position);
        // parseRecord() moves position forward by reference. It must advance by at least one
        // character, or this loop would not end; that also bounds the number of records by the
        // text length.
        QVERIFY(position > before && position <= text.size());
        QVERIFY(!record.isEmpty());
        for (const QString &field : record)
            fieldCharacters += field.size();
        ++records;
    }
    QVERIFY(records <= text.size());
    // Separators, line ends and enclosing quotes are consumed and doubled quotes become one, so
    // the fields together cannot hold more characters than the text.
    QVERIFY(fieldCharacters <= text.size());
    // A start position past the end must give one empty field instead of reading outside the text.
    int outside = text.size() + 5;
    QCOMPARE(CsvRecordReader::parseRecord(text, outside), QStringList(QString()));
}

} // namespace

// Both targets run the same loop: take an input from a Mutator, check it, and stop at the first
// failure. The clock is read between inputs, so a slow input can run past the time limit.
class TestFuzzTargets : public QObject
{
    Q_OBJECT

private slots:
    void mailParser()
    {
        // The tokens are pieces of mail syntax, since random bytes alone would seldom form a
        // delimiter or an encoded word. "--a" and "--b--" fit the boundaries of the hand-made seed
        // in sampleMails().
        Mutator mutator(sampleMails(),
                        { "\r\n", "\n", "\r", " ", "\t", "--", "--a", "--a--", "--b--", ":", "=?", "?=", "=?utf-8?q?",
                          "=?koi8-r?b?", "?Q?", "=", "=3D", "=\r\n", "_", "\"", ";", "boundary=", "boundary=\"\"",
                          "Content-Type: multipart/mixed; boundary=a\r\n", "Content-Type: text/html\r\n",
                          "Content-Type: message/rfc822\r\n", "Content-Disposition: attachment; filename=\"../x\"\r\n",
                          "Content-Disposition: inline\r\n", "Content-Transfer-Encoding: base64\r\n",
                          "Content-Transfer-Encoding: quoted-printable\r\n", "begin 644 x\r\n", "end\r\n",
                          QByteArray(1, '\0'), "\xff\xfe", "charset=utf-16", "Date: Tue, 1 Nov 2016 10:30:00 +0100\r\n",
                          "X-Priority: -99999999999\r\n", "<", ">", "," });
        QElapsedTimer timer;
        timer.start();
        int runs = 0;
        while (timer.elapsed() < fuzzSeconds() * 1000) {
            const QByteArray input = mutator.next();
            checkMail(input);
            if (QTest::currentTestFailed()) {
                // Base64 because the input can contain zero bytes and invalid text that a log
                // would not carry intact; decoded, it can be fed to checkMail() again.
                qWarning() << "failing input (base64):" << input.toBase64();
                return;
            }
            ++runs;
        }
        qInfo() << runs << "mails in" << timer.elapsed() << "ms";
        // Guards against a run that passes without having checked a single input.
        QVERIFY(runs > 0);
    }

    void csvRecords()
    {
        Mutator mutator({ "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes\r\n"
                          "1,Project,Garden,Garden,,,,,,0,\r\n1.1,Action,\"Dig, \"\"beds\"\"\",Garden,Out,,,,90m,1,"
                          "\"a\r\nnote\"\r\n",
                          "a,b\n\nc\f\fd,\"\"\"\",\"unclosed\n" },
                        { ",", "\"", "\"\"", "\n", "\r\n", "\f", "\n\n", "\r", QByteArray(1, '\0'), "\xc3\xa9", "\xff" });
        QElapsedTimer timer;
        timer.start();
        int runs = 0;
        while (timer.elapsed() < fuzzSeconds() * 1000) {
            const QByteArray input = mutator.next();
            // Invalid UTF-8 such as the "\xff" token turns into replacement characters here, so
            // the splitter works on converted text while the failure message prints the bytes from
            // before the conversion.
            checkCsv(QString::fromUtf8(input));
            if (QTest::currentTestFailed()) {
                qWarning() << "failing input (base64):" << input.toBase64();
                return;
            }
            ++runs;
        }
        qInfo() << runs << "CSV texts in" << timer.elapsed() << "ms";
        QVERIFY(runs > 0);
    }
};

PLUMDECK_TEST_MAIN(TestFuzzTargets)
#include "tst_fuzztargets.moc"
