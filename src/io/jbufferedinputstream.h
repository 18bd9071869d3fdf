#pragma once

#include "jstream.h"

#include <QByteArray>

#include <cstring>

// Reads a source stream in blocks of Size bytes and hands out bytes and lines from its buffer.
// The buffer is allocated once with the object; every copy out of it is bounded by what it holds
// and by what the caller's buffer takes.
template <class Base, int Size>
class JBufferedInputStream : public Base
{
    static_assert(Size > 1, "the buffer holds at least two bytes");

public:
    JBufferedInputStream()
        : m_buffer(Size, '\0')
    {
    }

    // The source (not owned); all counters start again at 0.
    void setSource(JInputStream *source)
    {
        m_source = source;
        m_readPos = 0;
        m_valid = 0;
        m_streamPos = 0;
    }
    JInputStream *source() const { return m_source; }

    bool atEnd() const override
    {
        return m_readPos >= m_valid && (!m_source || m_source->atEnd());
    }

    int read() override
    {
        if (m_readPos >= m_valid && !refill())
            return -1;
        const unsigned char c = static_cast<unsigned char>(m_buffer.at(m_readPos));
        ++m_readPos;
        ++m_streamPos;
        return c;
    }

    qint64 read(char *dst, qint64 n) override
    {
        if (!dst || n <= 0)
            return 0;
        qint64 copied = 0;
        while (copied < n) {
            if (m_readPos >= m_valid && !refill())
                break;
            const qint64 chunk = qMin<qint64>(n - copied, m_valid - m_readPos);
            std::memcpy(dst + copied, m_buffer.constData() + m_readPos, size_t(chunk));
            copied += chunk;
            m_readPos += int(chunk);
            m_streamPos += chunk;
        }
        return copied;
    }

    // Up to and including the line end (CR LF, a lone CR or a lone LF, stored as they came), at
    // most max - 1 bytes; no NUL is written. A longer line comes back in pieces.
    qint64 readLine(char *dst, qint64 max) override
    {
        if (!dst || max <= 1)
            return 0;
        qint64 n = 0;
        while (n < max - 1) {
            if (m_readPos >= m_valid && !refill())
                break;
            const char c = m_buffer.at(m_readPos);
            dst[n++] = c;
            ++m_readPos;
            ++m_streamPos;
            if (c == '\n')
                break;
            if (c == '\r') {
                if (n < max - 1 && (m_readPos < m_valid || refill()) && m_buffer.at(m_readPos) == '\n') {
                    dst[n++] = '\n';
                    ++m_readPos;
                    ++m_streamPos;
                }
                break;
            }
        }
        return n;
    }

    qint64 pos() const override { return m_streamPos; }

    bool seek(qint64 p) override
    {
        const qint64 bufferStart = m_streamPos - m_readPos;
        if (p >= bufferStart && p <= bufferStart + m_valid - 2) {
            m_readPos = int(p - bufferStart);
            m_streamPos = p;
            return true;
        }
        m_streamPos = p;
        m_readPos = 0;
        m_valid = 0;
        return m_source && m_source->seek(p);
    }

    qint64 skip(qint64 n) override
    {
        for (qint64 i = 0; i < n; ++i)
            read();
        return n;
    }

    qint64 size() override { return m_source ? m_source->size() : 0; }

    using Base::readLine;

private:
    bool refill()
    {
        m_readPos = 0;
        m_valid = 0;
        if (!m_source)
            return false;
        const qint64 got = m_source->read(m_buffer.data(), Size);
        m_valid = got > 0 ? int(qMin<qint64>(got, Size)) : 0;
        return m_valid > 0;
    }

    JInputStream *m_source = nullptr;
    QByteArray m_buffer;
    int m_readPos = 0;
    int m_valid = 0;
    qint64 m_streamPos = 0;
};
