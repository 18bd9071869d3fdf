/*
 * Passes the stream calls to a QBuffer opened on the caller's byte array, so written bytes land in
 * that array directly. Only resizing goes to the array itself.
 */
#include "jbyteoutputstream.h"

#include <limits>

JByteOutputStream::JByteOutputStream(QByteArray &array, QIODevice::OpenModeFlag mode)
    : m_array(array)
    , m_buffer(&array)
{
    m_buffer.open(mode);
}

JByteOutputStream::~JByteOutputStream() = default;

bool JByteOutputStream::seek(qint64 pos)
{
    return m_buffer.seek(pos);
}

qint64 JByteOutputStream::size()
{
    return m_buffer.size();
}

qint64 JByteOutputStream::pos() const
{
    return m_buffer.pos();
}

void JByteOutputStream::reset()
{
    m_buffer.reset();
}

void JByteOutputStream::close()
{
    m_buffer.close();
}

qint64 JByteOutputStream::write(const char *data, qint64 size)
{
    return m_buffer.write(data, size);
}

void JByteOutputStream::flush()
{
}

void JByteOutputStream::resize(qint64 size)
{
    // The array's size is an int here, so a size outside 0..2147483647 is ignored instead of being
    // narrowed to a wrong one.
    if (size >= 0 && size <= std::numeric_limits<int>::max())
        m_array.resize(int(size));
}
