// The byte streams and the caller-storage string the mail parser reads through.
#include "arrayinputstream.h"
#include "jbufferedinputstream.h"
#include "jbufferstring.h"
#include "jbyteoutputstream.h"
#include "jfilestream.h"
#include "readonlyfile.h"
#include "testenvironment.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Buffered = JBufferedInputStream<JInputStream, 65535>;

// Collects the lines of source through the buffered reader. max is both the size of the line
// storage and the limit given to readLine, which keeps one byte of it back, so the default takes
// lines of up to 65535 bytes whole.
QList<QByteArray> bufferedLines(JInputStream *source, qint64 max = 65536)
{
    Buffered reader;
    reader.setSource(source);
    QList<QByteArray> lines;
    QByteArray line(int(max), '\0');
    while (!reader.atEnd()) {
        const qint64 n = reader.readLine(line.data(), max);
        // Without this stop, a reader that delivers nothing while atEnd() stays false would loop
        // here for good.
        if (n <= 0)
            break;
        lines << line.left(int(n));
    }
    return lines;
}

// The lines as a device reads them, CR, LF and CR LF each ending one.
QList<QByteArray> directLines(const QByteArray &data)
{
    QList<QByteArray> lines;
    int start = 0;
    for (int i = 0; i < data.size(); ++i) {
        // A CR with an LF behind it does not end the line, the LF does; a CR as the very last byte
        // does end one. "a\r\nb\rc" gives "a\r\n", "b\r" and, from the rest below, "c".
        if (data.at(i) == '\n' || (data.at(i) == '\r' && (i + 1 >= data.size() || data.at(i + 1) != '\n'))) {
            lines << data.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    // Data that ends with a line end leaves start at its size, so no empty last line is added.
    if (start < data.size())
        lines << data.mid(start);
    return lines;
}

} // namespace

class TestMailStreams : public QObject
{
    Q_OBJECT

private slots:
    void bufferStringBounds()
    {
        // Ten characters and the terminating null that the one-argument QByteArray constructor
        // reads up to.
        char storage[11];
        JBufferString s(storage, 10, false);
        s.add("0123456789", 10);
        QCOMPARE(s.size(), 10L);
        // The string is full: what does not fit is dropped whole, and an assign that is too long
        // keeps the old content instead of cutting the new one.
        s.add('x');
        s.add("y", 1);
        QCOMPARE(QByteArray(s.data()), QByteArray("0123456789"));
        s.assign("too long for it", 15);
        QCOMPARE(QByteArray(s.data()), QByteArray("0123456789"));

        // Ranges outside the string change nothing and read nothing.
        s.mid(8, 5);
        // 9 + 4 reaches past the 10 characters, so not even the last one is removed.
        s.remove(9, 4);
        s.mid(-1, 2);
        QCOMPARE(QByteArray(s.data()), QByteArray("0123456789"));
        QCOMPARE(s.at(10), '\0');
        QCOMPARE(s.at(-1), '\0');
        s.remove(2, 3);
        QCOMPARE(QByteArray(s.data()), QByteArray("0156789"));
        s.mid(1, 3);
        QCOMPARE(QByteArray(s.data()), QByteArray("156"));
        QCOMPARE(s.indexOf('6'), 2);
        // The string has 3 characters here, so the search starts behind its end.
        QCOMPARE(s.indexOf('6', 4), -1);
        s.clear();
        QCOMPARE(s.indexOf('1'), -1);
        QCOMPARE(s.indexOf("1"), -1);
        QCOMPARE(s.lastIndexOf('1'), -1);
    }

    void bufferStringTrim()
    {
        char storage[33];
        JBufferString s(storage, 32, false);
        s.assign("  abc  ", 7);
        s.trim();
        // The size is passed along because trimming narrows a view into the storage. reset()
        // brings the two leading spaces back but not the trailing ones.
        QCOMPARE(QByteArray(s.data(), int(s.size())), QByteArray("abc"));
        QVERIFY(!s.isEmpty());
        s.reset();
        QCOMPARE(QByteArray(s.data(), int(s.size())), QByteArray("  abc"));

        // White space only: an empty view that is still not "empty".
        s.assign(" \t\r\n", 4);
        s.trim();
        QCOMPARE(s.size(), 0L);
        QVERIFY(!s.isEmpty());

        s.assign("content-type", 12);
        // True means equal here, unlike the zero of strcmp.
        QVERIFY(s.compareNoCase("Content-Type"));
        s.assign("content-type ", 13);
        QVERIFY(!s.compareNoCase("Content-Type"));
        QVERIFY(JBufferString::isWhiteSpace('\f') && !JBufferString::isWhiteSpace('\v'));
    }

    // Lines over a small-chunk source and past the 65535-byte block come out as read directly,
    // including a CR LF whose CR is the last byte of the first block.
    void bufferedLinesMatchDirect_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("chunk");
        // 3 + 65531 bytes come before the CR, which makes it byte 65535, the last of the first
        // block; its LF opens the next block.
        const QByteArray split = "xy\n" + QByteArray(65531, 'a') + "\r\nsecond line\r\nthird";
        QByteArray many;
        for (int i = 0; many.size() < 70000; ++i)
            many += "line " + QByteArray::number(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
        // The chunk is far larger than the data, so it does not limit a read; the last row uses 7
        // bytes to do just that.
        QTest::newRow("CR at the end of a block") << split << (1 << 30);
        QTest::newRow("mixed line ends, 70 000 bytes") << many << (1 << 30);
        QTest::newRow("short reads") << many << 7;
    }

    void bufferedLinesMatchDirect()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, chunk);
        ArrayInputStream source(data, chunk);
        QCOMPARE(bufferedLines(&source), directLines(data));
    }

    void bufferedReadSeekAndBytes()
    {
        // The length is given because the zero byte would otherwise end the data after one byte.
        QByteArray data("\xff\x00line\r\nrest", 12);
        ArrayInputStream source(data);
        Buffered reader;
        reader.setSource(&source);
        // Bytes come back unsigned, so 0xff stays distinct from the -1 that marks the end.
        QCOMPARE(reader.read(), 255);
        QCOMPARE(reader.read(), 0);
        QCOMPARE(reader.pos(), qint64(2));
        char out[64];
        // "line" and both bytes of its CR LF.
        QCOMPARE(reader.readLine(out, sizeof out), qint64(6));
        QVERIFY(reader.seek(0));
        QCOMPARE(reader.read(), 255);
        QCOMPARE(reader.read(out, 100), qint64(11));
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.read(), -1);
        // A line longer than the caller's buffer comes in pieces.
        ArrayInputStream longLine(QByteArray("abcdefgh\n"));
        reader.setSource(&longLine);
        // One byte of the four is kept back, so three characters arrive.
        QCOMPARE(reader.readLine(out, 4), qint64(3));
        QCOMPARE(QByteArray(out, 3), QByteArray("abc"));
    }

    void fileStreams()
    {
        QTemporaryDir dir;
        JFileStream none;
        QVERIFY(!none.open(QString()));
        QVERIFY(!none.open(dir.path()));
        QVERIFY(none.atEnd());
        char out[8];
        QCOMPARE(none.read(out, 8), qint64(-1));

        const QString path = dir.filePath("f.bin");
        {
            // The stream lives in its own block so that the file is closed before it is read back.
            JFileStream file(path);
            QCOMPARE(file.write("hello world"), qint64(11));
            file.resize(5);
        }
        QFile check(path);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("hello"));
        check.close();

        // Read only: a file without write permission still reads.
        QVERIFY(ReadOnlyFile::makeReadOnly(path));
        JFileStream readOnly;
        // Plain open() fails on the write-protected file, which is why openReadOnly exists beside
        // it.
        QVERIFY(!JFileStream().open(path));
        QVERIFY(readOnly.openReadOnly(path));
        QCOMPARE(readOnly.read(), int('h'));
        // Of "hello", 'h' is read and "el" skipped; "lo" is left for the next read, and the one
        // after reports the end as -1, not 0.
        QCOMPARE(readOnly.skip(2), qint64(2));
        QCOMPARE(readOnly.read(out, 8), qint64(2));
        QCOMPARE(readOnly.read(out, 8), qint64(-1));
        readOnly.close();
        // Windows does not delete read-only files, so the permission returns before QTemporaryDir
        // clears the folder.
        ReadOnlyFile::makeWritable(path);

        QByteArray array;
        {
            JByteOutputStream bytes(array, QIODevice::WriteOnly);
            bytes.write("abc");
            bytes.write('d');
            // Cutting "abcd" to two bytes leaves the write position at 4.
            bytes.resize(2);
            QCOMPARE(bytes.pos(), qint64(4));
        }
        QCOMPARE(array, QByteArray("ab"));
    }
};

PLUMDECK_TEST_MAIN(TestMailStreams)
#include "tst_mailstreams.moc"
