/*
 * Default behaviour for streams that implement only the pure virtual calls: single-byte and text
 * calls are built on the block ones, and the rest do nothing or return a fixed value.
 */
#include "jstream.h"

#include <cstring>

JInputStream::~JInputStream() = default;

qint64 JInputStream::skip(qint64 n)
{
    qint64 skipped = 0;
    // Stops at the first failed read, so the count can be below n; a negative n skips nothing.
    while (skipped < n && read() != -1)
        ++skipped;
    return skipped;
}

int JInputStream::read()
{
    char c = 0;
    if (read(&c, 1) != 1)
        return -1;
    // Without this cast byte 0xFF could become -1 and pass for the end.
    return static_cast<unsigned char>(c);
}

QByteArray JInputStream::readLine()
{
    return QByteArray();
}

qint64 JInputStream::readLine(char *, qint64)
{
    return 0;
}

bool JInputStream::atEnd() const
{
    return true;
}

qint64 JInputStream::pos() const
{
    return -1;
}

void JInputStream::reset()
{
    seek(0);
}

void JInputStream::close()
{
}

JOutputStream::~JOutputStream() = default;

qint64 JOutputStream::write(const char *text)
{
    return text ? write(text, qint64(std::strlen(text))) : 0;
}

int JOutputStream::write(char c)
{
    return int(write(&c, 1));
}

qint64 JOutputStream::pos() const
{
    return -1;
}

void JOutputStream::reset()
{
    seek(0);
}

void JOutputStream::close()
{
}

void JOutputStream::flush()
{
}

void JOutputStream::resize(qint64)
{
}

JStream::~JStream() = default;
