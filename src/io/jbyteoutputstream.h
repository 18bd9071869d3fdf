#pragma once

#include "jstream.h"

#include <QBuffer>

// Writes into a byte array that the caller owns and that outlives the stream.
class JByteOutputStream : public JOutputStream
{
public:
    JByteOutputStream(QByteArray &array, QIODevice::OpenModeFlag mode);
    ~JByteOutputStream() override;

    bool seek(qint64 pos) override;
    qint64 size() override;
    qint64 pos() const override;
    void reset() override;
    void close() override;
    qint64 write(const char *data, qint64 size) override;
    void flush() override;
    void resize(qint64 size) override;

    using JOutputStream::write;

private:
    QByteArray &m_array;
    QBuffer m_buffer;
};
