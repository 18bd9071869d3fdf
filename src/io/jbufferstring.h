#pragma once

// A string over storage its caller supplies (capacity + 1 bytes, for the closing NUL): it never
// allocates. The view (data()) may start after the storage start; mid() and trim() move it
// forward, assign(), clear() and reset() put it back. An operation that would not fit, or that
// names bytes outside the string, changes nothing.
class JBufferString
{
public:
    JBufferString();
    JBufferString(char *storage, long capacity, bool filled);
    JBufferString(const JBufferString &other) = default;
    JBufferString &operator=(const JBufferString &other);
    JBufferString &operator=(JBufferString &&other);

    bool operator==(const JBufferString &other) const;
    bool operator<(const JBufferString &other) const;
    bool isEqual(const JBufferString &other) const;
    bool isEqual(const char *s, long n) const;

    void add(const JBufferString &other);
    void add(const char *s, long n);
    void add(char c);
    void assign(JBufferString &other);
    void assign(const char *s, long n);

    // The byte at view start + i; 0 outside the view.
    char at(long i) const;
    char *buffer() { return m_storage; }
    const char *data() const { return m_view; }
    char *data() { return m_view; }
    void clear();
    bool compareNoCase(const char *s) const;
    bool compareNoCase(const char *s, long n) const;
    bool endsWith(char c) const;
    int indexOf(char c, int from = 0) const;
    int indexOf(const char *s) const;
    static bool isAlpha(char c);
    static bool isDigit(char c);
    static bool isWhiteSpace(char c);
    // The end offset is 0: a view trimmed down to nothing is not empty, its size is 0.
    bool isEmpty() const { return m_end == 0; }
    int lastIndexOf(char c) const;
    void mid(long pos, long n);
    void remove(long pos, long n);
    void reset();
    void setSize(long n);
    long size() const;
    long capacity() const { return m_capacity; }
    // The end of the string, counted from the storage start.
    long end() const { return m_end; }
    bool startsWith(char c) const;
    bool startsWith(const char *s) const;
    void toLower();
    void trim();

private:
    long viewOffset() const { return long(m_view - m_storage); }
    void terminate() { m_storage[m_end] = '\0'; }

    char *m_storage;
    char *m_view;
    long m_end;
    long m_capacity;
};
