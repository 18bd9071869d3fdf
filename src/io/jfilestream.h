#pragma once

#include "jstream.h"

#include <QFile>

// A file as a stream. open() opens for reading and writing (a missing file is created);
// openReadOnly() only reads, for files that come from outside.
class JFileStream : public JStream
{
public:
    JFileStream();
    explicit JFileStream(const QFile &file);
    explicit JFileStream(const QString &path);
    ~JFileStream() override;

    bool open(const QString &path);
    bool openReadOnly(const QString &path);

    bool seek(qint64 pos) override;
    qint64 size() override;
    qint64 read(char *data, qint64 maxSize) override;
    QByteArray readLine() override;
    qint64 readLine(char *data, qint64 maxSize) override;
    bool atEnd() const override;
    qint64 pos() const override;
    void reset() override;
    void close() override;
    qint64 write(const char *data, qint64 size) override;
    void flush() override;
    void resize(qint64 size) override;

    using JInputStream::read;
    using JOutputStream::write;

private:
    bool openWithMode(const QString &path, QIODevice::OpenMode mode);

    QFile m_file;
};
