/*
 * Wraps a QFile as a stream. Both ways of opening go through openWithMode(); afterwards the stream
 * calls pass to the file, with the reading ones first checking that it is open.
 */
#include "jfilestream.h"

#include <QFileInfo>

#include <limits>

JFileStream::JFileStream() = default;

JFileStream::JFileStream(const QFile &file)
{
    open(QFileInfo(file).absoluteFilePath());
}

JFileStream::JFileStream(const QString &path)
{
    open(path);
}

JFileStream::~JFileStream()
{
    if (m_file.isOpen()) {
        m_file.flush();
        m_file.close();
    }
}

bool JFileStream::openWithMode(const QString &path, QIODevice::OpenMode mode)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    // QFile must be closed before it takes a new name. A path refused above leaves the earlier
    // file open; a failed open below does not.
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    return m_file.open(mode);
}

bool JFileStream::open(const QString &path)
{
    return openWithMode(path, QIODevice::ReadWrite);
}

bool JFileStream::openReadOnly(const QString &path)
{
    return openWithMode(path, QIODevice::ReadOnly);
}

bool JFileStream::seek(qint64 pos)
{
    return m_file.seek(pos);
}

qint64 JFileStream::size()
{
    return m_file.size();
}

qint64 JFileStream::read(char *data, qint64 maxSize)
{
    if (!data || maxSize <= 0 || !m_file.isOpen())
        return -1;
    // A request above 2147483647 bytes is cut to that, so a caller must go by the returned count.
    const qint64 got = m_file.read(data, qMin<qint64>(maxSize, std::numeric_limits<int>::max()));
    // Zero bytes and an error both come back as -1.
    return got > 0 ? got : -1;
}

QByteArray JFileStream::readLine()
{
    return m_file.isOpen() ? m_file.readLine() : QByteArray();
}

qint64 JFileStream::readLine(char *data, qint64 maxSize)
{
    // QFile's readLine() needs room for a byte and the closing NUL, so a size of 1 is refused.
    if (!data || maxSize <= 1 || !m_file.isOpen())
        return -1;
    return m_file.readLine(data, maxSize);
}

bool JFileStream::atEnd() const
{
    return !m_file.isOpen() || m_file.atEnd();
}

qint64 JFileStream::pos() const
{
    return m_file.pos();
}

void JFileStream::reset()
{
    m_file.seek(0);
}

void JFileStream::close()
{
    m_file.close();
}

qint64 JFileStream::write(const char *data, qint64 size)
{
    return m_file.write(data, size);
}

void JFileStream::flush()
{
    m_file.flush();
}

void JFileStream::resize(qint64 size)
{
    m_file.resize(size);
}
