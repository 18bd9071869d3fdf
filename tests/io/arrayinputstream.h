/*
 * Serves a held QByteArray through the JInputStream interface, with m_pos as the one changing
 * state, which seek() sets, read() advances, and pos() and atEnd() report.
 */
#pragma once

#include "jstream.h"

#include <QByteArray>

#include <cstring>

// A byte array as an input stream, reading at most chunk bytes a call (a short read is legal).
class ArrayInputStream : public JInputStream
{
public:
    explicit ArrayInputStream(const QByteArray &data, int chunk = 1 << 30)
        : m_data(data)
        , m_chunk(chunk)
    {
    }
    bool seek(qint64 pos) override
    {
        // The end itself is a valid position: with 10 bytes, seek(10) succeeds and the next read()
        // returns -1.
        if (pos < 0 || pos > m_data.size())
            return false;
        m_pos = pos;
        return true;
    }
    qint64 size() override { return m_data.size(); }
    qint64 read(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(qMin<qint64>(maxSize, m_chunk), m_data.size() - m_pos);
        // The end of the data is -1, not 0, and so is a request for no bytes.
        if (n <= 0)
            return -1;
        memcpy(data, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    bool atEnd() const override { return m_pos >= m_data.size(); }
    qint64 pos() const override { return m_pos; }
    using JInputStream::read;

private:
    QByteArray m_data;
    int m_chunk;
    qint64 m_pos = 0;
};
