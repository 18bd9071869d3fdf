/*
 * Looks up a named entry in a zip archive and returns its unpacked bytes within a size limit.
 * read() drives the steps: findDirectory locates the central directory from the tail of the file,
 * findEntry walks it for the name, and the local header found through it leads to the data, which
 * is copied or passed to inflateEntry. The caller's buffer holds bytes only when the result is
 * Read.
 */
#include "zipentryreader.h"

#include "logcategories.h"

#include <QFile>

#include <zlib.h>

namespace {
constexpr quint32 kEndOfDirectorySignature = 0x06054b50;
constexpr quint32 kDirectoryEntrySignature = 0x02014b50;
constexpr quint32 kLocalHeaderSignature = 0x04034b50;
constexpr int kEndOfDirectorySize = 22;
constexpr int kDirectoryEntrySize = 46;
constexpr int kLocalHeaderSize = 30;
// The comment length is a 16-bit field, so the end record starts within the last 22 + 65535 =
// 65557 bytes of the file.
constexpr int kMaxCommentSize = 0xffff;
constexpr quint16 kEncryptedFlag = 0x0001;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
constexpr qint64 kChunk = 64 * 1024;

// Little-endian whatever the host: the bytes 50 4b give 0x4b50. There is no bounds check here;
// callers make sure that the bytes exist.
quint16 u16(const QByteArray &data, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData()) + at;
    return quint16(p[0] | (p[1] << 8));
}

quint32 u32(const QByteArray &data, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData()) + at;
    // Each byte is widened before the shift, because a top byte of 0x80 or more would overflow a
    // signed int.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// Filled from the central directory. The 32-bit sizes and the offset are held in 64 bits, so large
// values do not turn negative and sums do not wrap.
struct Entry
{
    quint16 flags = 0;
    quint16 method = 0;
    qint64 compressedSize = 0;
    qint64 size = 0;
    qint64 localHeader = 0;
};

// The end-of-directory record: the last one whose comment reaches exactly to the end of the file.
bool findDirectory(QFile &file, qint64 *offset, qint64 *size)
{
    const qint64 fileSize = file.size();
    const qint64 tailSize = qMin<qint64>(fileSize, kEndOfDirectorySize + kMaxCommentSize);
    if (tailSize < kEndOfDirectorySize || !file.seek(fileSize - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize);
    // Searches backwards from the last place a record fits. With a 100-byte comment the match is
    // at tail.size() - 122, since 122 + 100 - 100 leaves exactly 22 bytes for the record.
    // Signature bytes inside a comment are passed over unless the length after them fits too. The
    // directory must also end at or before the record.
    for (int at = tail.size() - kEndOfDirectorySize; at >= 0; --at) {
        if (u32(tail, at) != kEndOfDirectorySignature || at + kEndOfDirectorySize + u16(tail, at + 20) != tail.size())
            continue;
        *size = u32(tail, at + 12);
        *offset = u32(tail, at + 16);
        // ZIP64 archives mark these fields as all ones; maps are never that large.
        return *offset + *size <= fileSize - tailSize + at;
    }
    return false;
}

bool findEntry(const QByteArray &directory, const QByteArray &name, Entry *entry)
{
    int at = 0;
    while (at + kDirectoryEntrySize <= directory.size() && u32(directory, at) == kDirectoryEntrySignature) {
        const int nameSize = u16(directory, at + 28);
        // A record is 46 fixed bytes plus name, extra field and comment: with a name of 8 bytes
        // and nothing else, the next one starts 54 bytes on. The check below keeps the name inside
        // the directory.
        const int next = at + kDirectoryEntrySize + nameSize + u16(directory, at + 30) + u16(directory, at + 32);
        if (next > directory.size())
            return false;
        // Names are compared byte for byte, so case matters, and the first match wins.
        if (directory.mid(at + kDirectoryEntrySize, nameSize) == name) {
            entry->flags = u16(directory, at + 8);
            entry->method = u16(directory, at + 10);
            entry->compressedSize = u32(directory, at + 20);
            entry->size = u32(directory, at + 24);
            entry->localHeader = u32(directory, at + 42);
            return true;
        }
        at = next;
    }
    return false;
}

// Inflates raw deflate data from the file into data; stops as soon as the output would pass maxSize.
ZipEntryReader::Result inflateEntry(QFile &file, qint64 compressedSize, qint64 maxSize, QByteArray *data)
{
    z_stream stream {};
    // Negative window bits select raw deflate: zip entries carry no zlib header or checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return ZipEntryReader::Unreadable;
    // Declared outside the loop because the stream points into it until all its input is used.
    QByteArray input;
    QByteArray output(int(kChunk), Qt::Uninitialized);
    qint64 left = compressedSize;
    ZipEntryReader::Result result = ZipEntryReader::Unreadable;
    for (;;) {
        if (stream.avail_in == 0 && left > 0) {
            input = file.read(qMin(left, kChunk));
            // A file that ends early sets the rest to 0, so the loop cannot wait for bytes that
            // never come.
            left = input.isEmpty() ? 0 : left - input.size();
            stream.next_in = reinterpret_cast<Bytef *>(input.data());
            stream.avail_in = uInt(input.size());
        }
        stream.next_out = reinterpret_cast<Bytef *>(output.data());
        stream.avail_out = uInt(output.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const qint64 produced = output.size() - qint64(stream.avail_out);
        // Tested before appending, so the caller's buffer never grows past the limit; at most one
        // 64 KiB chunk is unpacked beyond it.
        if (data->size() + produced > maxSize) {
            result = ZipEntryReader::TooLarge;
            break;
        }
        data->append(output.constData(), int(produced));
        if (status == Z_STREAM_END) {
            result = ZipEntryReader::Read;
            break;
        }
        // Corrupt data, or the data ended before the stream did.
        if (status != Z_OK && !(status == Z_BUF_ERROR && left > 0))
            break;
    }
    // The loop is left only by break, so the state from inflateInit2 is released on every outcome.
    inflateEnd(&stream);
    return result;
}
}

ZipEntryReader::Result ZipEntryReader::read(const QString &archivePath, const QString &entryName, qint64 maxSize,
                                            QByteArray *data)
{
    data->clear();
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return NoArchive;
    qint64 directoryOffset = 0;
    qint64 directorySize = 0;
    if (!findDirectory(file, &directoryOffset, &directorySize) || !file.seek(directoryOffset))
        return NoArchive;
    const QByteArray directory = file.read(directorySize);
    Entry entry;
    if (directory.size() != directorySize || !findEntry(directory, entryName.toUtf8(), &entry))
        return NoEntry;
    if (entry.size > maxSize) {
        qCWarning(lcIo) << "archive entry" << entryName << "unpacks to" << entry.size << "bytes; the limit is" << maxSize;
        return TooLarge;
    }
    if ((entry.flags & kEncryptedFlag) || (entry.method != kStored && entry.method != kDeflated))
        return Unreadable;

    if (!file.seek(entry.localHeader))
        return Unreadable;
    const QByteArray header = file.read(kLocalHeaderSize);
    if (header.size() != kLocalHeaderSize || u32(header, 0) != kLocalHeaderSignature)
        return Unreadable;
    // The name and extra lengths are taken from the local header, as its extra field may differ
    // from the directory's. A header at 100 with lengths 8 and 4 puts the data at 100 + 30 + 8 + 4
    // = 142.
    const qint64 dataStart = entry.localHeader + kLocalHeaderSize + u16(header, 26) + u16(header, 28);
    if (!file.seek(dataStart))
        return Unreadable;
    // Cut to what the file still holds; a start beyond its end gives a negative size and is
    // refused.
    const qint64 compressedSize = qMin(entry.compressedSize, file.size() - dataStart);
    if (compressedSize < 0)
        return Unreadable;

    Result result = Unreadable;
    if (entry.method == kStored) {
        if (compressedSize > maxSize) {
            result = TooLarge;
        } else {
            *data = file.read(compressedSize);
            result = data->size() == compressedSize ? Read : Unreadable;
        }
    } else {
        result = inflateEntry(file, compressedSize, maxSize, data);
    }
    if (result == TooLarge)
        qCWarning(lcIo) << "archive entry" << entryName << "unpacks to more than" << maxSize << "bytes";
    // Drops what was unpacked before a failure, so no partial content gets out.
    if (result != Read)
        data->clear();
    return result;
}
