/*
 * Edits byte strings in place, inside storage that the caller supplies, and allocates nothing. The
 * visible text runs from m_view to the offset m_end, which counts from m_storage and not from the
 * view. trim() and mid() narrow that range without moving bytes, and reset() brings a skipped
 * front back. Positions passed to or returned by the searches count from the view. An edit that
 * does not fit, or a range outside the text, leaves the string as it was.
 */
#include "jbufferstring.h"

#include <cstring>

namespace {
// Shared by all strings without storage, so that m_view is never null; their capacity of 0 makes
// add() and assign() refuse any bytes.
char g_emptyStorage[1] = { '\0' };

char lowerAscii(char c)
{
    // ASCII letters only, whatever the locale; bytes of 128 and above stay unchanged.
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
}

JBufferString::JBufferString()
    : m_storage(g_emptyStorage)
    , m_view(g_emptyStorage)
    , m_end(0)
    , m_capacity(0)
{
}

JBufferString::JBufferString(char *storage, long capacity, bool filled)
    : m_storage(storage ? storage : g_emptyStorage)
    , m_view(m_storage)
    , m_end(0)
    , m_capacity(storage && capacity > 0 ? capacity : 0)
{
    // A filled buffer counts as content except for its last byte: a capacity of 8 gives a size of
    // 7.
    m_end = filled && m_capacity > 0 ? m_capacity - 1 : 0;
    terminate();
}

JBufferString &JBufferString::operator=(const JBufferString &other)
{
    // Copies the pointers, not the bytes: both strings then work on the same storage, and an edit
    // through one shows in the other, while each keeps its own view and end.
    m_storage = other.m_storage;
    m_view = other.m_view;
    m_end = other.m_end;
    m_capacity = other.m_capacity;
    return *this;
}

JBufferString &JBufferString::operator=(JBufferString &&other)
{
    return operator=(static_cast<const JBufferString &>(other));
}

long JBufferString::size() const
{
    const long s = m_end - viewOffset();
    return s > 0 ? s : 0;
}

bool JBufferString::isEqual(const char *s, long n) const
{
    return n >= 0 && size() == n && (n == 0 || (s && std::memcmp(m_view, s, size_t(n)) == 0));
}

bool JBufferString::isEqual(const JBufferString &other) const
{
    return isEqual(other.m_view, other.size());
}

bool JBufferString::operator==(const JBufferString &other) const
{
    return isEqual(other);
}

bool JBufferString::operator<(const JBufferString &other) const
{
    // Byte-wise up to the first NUL of either, bytes unsigned.
    const long a = size();
    const long b = other.size();
    for (long i = 0;; ++i) {
        // The end of a string reads as 0, so a prefix sorts first: "ab" against "abc" compares 0
        // with 'c' at index 2 and is less.
        const unsigned char x = i < a ? static_cast<unsigned char>(m_view[i]) : 0;
        const unsigned char y = i < b ? static_cast<unsigned char>(other.m_view[i]) : 0;
        if (x != y)
            return x < y;
        if (x == 0)
            return false;
    }
}

void JBufferString::add(const char *s, long n)
{
    // All or nothing: text that does not fit is not cut to the room left.
    if (!s || n < 0 || m_end + n > m_capacity)
        return;
    // memmove, because the source may lie in this same storage, as when a string is added to
    // itself.
    std::memmove(m_storage + m_end, s, size_t(n));
    m_end += n;
    terminate();
}

void JBufferString::add(const JBufferString &other)
{
    add(other.m_view, other.size());
}

void JBufferString::add(char c)
{
    if (m_end >= m_capacity)
        return;
    m_storage[m_end++] = c;
    terminate();
}

void JBufferString::assign(const char *s, long n)
{
    // The whole capacity counts here, since the text is written from the start of the storage and
    // the view goes back there.
    if (!s || n < 0 || n > m_capacity)
        return;
    std::memmove(m_storage, s, size_t(n));
    m_end = n;
    m_view = m_storage;
    terminate();
}

void JBufferString::assign(JBufferString &other)
{
    assign(other.m_view, other.size());
}

char JBufferString::at(long i) const
{
    return i >= 0 && i < size() ? m_view[i] : '\0';
}

void JBufferString::clear()
{
    m_view = m_storage;
    m_end = 0;
}

bool JBufferString::compareNoCase(const char *s) const
{
    return s && compareNoCase(s, long(std::strlen(s)));
}

bool JBufferString::compareNoCase(const char *s, long n) const
{
    // With m_end at 0 nothing matches, not even an empty s.
    if (m_end <= 0 || !s || size() != n)
        return false;
    for (long i = 0; i < n; ++i) {
        if (lowerAscii(m_view[i]) != lowerAscii(s[i]))
            return false;
    }
    return true;
}

bool JBufferString::endsWith(char c) const
{
    return size() > 0 && m_storage[m_end - 1] == c;
}

int JBufferString::indexOf(char c, int from) const
{
    const long s = size();
    if (m_end <= 0 || from < 0 || from > s)
        return -1;
    for (long i = from; i < s; ++i) {
        if (m_view[i] == c)
            return int(i);
    }
    return -1;
}

int JBufferString::indexOf(const char *s) const
{
    if (m_end <= 0 || !s)
        return -1;
    const long n = long(std::strlen(s));
    const long total = size();
    for (long i = 0; i + n <= total; ++i) {
        if (std::memcmp(m_view + i, s, size_t(n)) == 0)
            return int(i);
    }
    return -1;
}

bool JBufferString::isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool JBufferString::isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool JBufferString::isWhiteSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

int JBufferString::lastIndexOf(char c) const
{
    if (m_end <= 0)
        return -1;
    for (long i = size() - 1; i >= 0; --i) {
        if (m_view[i] == c)
            return int(i);
    }
    return -1;
}

void JBufferString::mid(long pos, long n)
{
    if (pos < 0 || n < 0 || pos > size() || n > size() - pos)
        return;
    m_view += pos;
    // m_end is computed after the view has moved, so that the offset includes pos. On "Subject:
    // Hi", mid(9, 2) gives offset 9 and m_end 11, which leaves "Hi".
    m_end = viewOffset() + n;
    terminate();
}

void JBufferString::remove(long pos, long n)
{
    if (pos < 0 || n < 0 || pos > size() || n > size() - pos)
        return;
    char *from = m_view + pos;
    // Closes the gap with the tail: remove(1, 2) on "abcdef" moves the 3 bytes "def" to index 1,
    // and m_end drops from 6 to 4.
    std::memmove(from, from + n, size_t(size() - pos - n));
    m_end -= n;
    terminate();
}

void JBufferString::reset()
{
    // m_end stays, so what was cut off at the back does not return.
    m_view = m_storage;
}

void JBufferString::setSize(long n)
{
    if (n < 0 || n > m_capacity)
        return;
    // n counts from the start of the storage, not from the view. With the view at offset 5,
    // setSize(3) pulls the view back to 3 and the size is 0.
    m_end = n;
    if (viewOffset() > m_end)
        m_view = m_storage + m_end;
    terminate();
}

bool JBufferString::startsWith(char c) const
{
    return size() > 0 && m_view[0] == c;
}

bool JBufferString::startsWith(const char *s) const
{
    if (m_end < 1 || !s)
        return false;
    const long n = long(std::strlen(s));
    return n <= size() && std::memcmp(m_view, s, size_t(n)) == 0;
}

void JBufferString::toLower()
{
    const long s = size();
    for (long i = 0; i < s; ++i)
        m_view[i] = lowerAscii(m_view[i]);
}

void JBufferString::trim()
{
    // On "  ab \r\n" the view moves to offset 2 and m_end falls from 7 to 4, leaving "ab". Text of
    // blanks alone ends with the view at m_end and size 0.
    while (m_view < m_storage + m_end && isWhiteSpace(*m_view))
        ++m_view;
    if (size() > 0) {
        while (m_end > viewOffset() && isWhiteSpace(m_storage[m_end - 1]))
            --m_end;
    }
    terminate();
}
