/*
 * Walks through the text with one position that moves only forward, so a tokenizer gives its
 * tokens once.
 */
#include "stringtokenizer.h"

#include "jbufferstring.h"

StringTokenizer::StringTokenizer(const QByteArray &text, const QByteArray &delimiters)
    : m_text(text)
    , m_delimiters(delimiters)
{
}

// A null text or a size of zero or less gives an empty text.
StringTokenizer::StringTokenizer(const char *text, long size, const char *delimiters)
    : m_text(text, text && size > 0 ? int(size) : 0)
    , m_delimiters(delimiters)
{
}

bool StringTokenizer::nextToken(QByteArray &token)
{
    const int n = m_text.size();
    while (m_position < n && isDelimiter(m_text.at(m_position)))
        ++m_position;
    if (m_position >= n) {
        token.clear();
        return false;
    }
    const int start = m_position;
    while (m_position < n && !isDelimiter(m_text.at(m_position)))
        ++m_position;
    // With "," as delimiter, ",ab" starts at 1, stops at 3 and gives "ab".
    token = m_text.mid(start, m_position - start);
    return true;
}

bool StringTokenizer::nextToken(JBufferString &token)
{
    QByteArray bytes;
    if (!nextToken(bytes))
        return false;
    // assign() changes nothing when the token does not fit, so the old content must go first.
    token.clear();
    token.assign(bytes.constData(), bytes.size());
    return true;
}
