#pragma once

#include <QByteArray>
#include <QtGlobal>

// Byte-stream interfaces the mail parser reads through. Plain polymorphic classes for one thread;
// failures come back as return values, never as exceptions.
class JInputStream
{
public:
    JInputStream() = default;
    JInputStream(const JInputStream &) = default;
    JInputStream &operator=(const JInputStream &) = default;
    virtual ~JInputStream();

    virtual bool seek(qint64 pos) = 0;
    // Reads and drops up to n bytes; the number dropped.
    virtual qint64 skip(qint64 n);
    virtual qint64 size() = 0;
    virtual qint64 read(char *data, qint64 maxSize) = 0;
    // One byte as 0..255, -1 at the end.
    virtual int read();
    virtual QByteArray readLine();
    virtual qint64 readLine(char *data, qint64 maxSize);
    virtual bool atEnd() const;
    virtual qint64 pos() const;
    virtual void reset();
    virtual void close();
};

class JOutputStream
{
public:
    JOutputStream() = default;
    JOutputStream(const JOutputStream &) = default;
    JOutputStream &operator=(const JOutputStream &) = default;
    virtual ~JOutputStream();

    virtual bool seek(qint64 pos) = 0;
    virtual qint64 size() = 0;
    virtual qint64 write(const char *data, qint64 size) = 0;
    virtual qint64 write(const char *text);
    virtual int write(char c);
    virtual qint64 pos() const;
    virtual void reset();
    virtual void close();
    virtual void flush();
    virtual void resize(qint64 size);
};

// Both directions: a derived stream implements seek, size, pos, reset and close once for both.
class JStream : public JInputStream, public JOutputStream
{
public:
    JStream() = default;
    JStream(const JStream &) = default;
    JStream &operator=(const JStream &) = default;
    ~JStream() override;

    qint64 pos() const override = 0;
    void reset() override = 0;
    void close() override = 0;
};
