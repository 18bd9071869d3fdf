#pragma once

#include <QByteArray>

class JBufferString;

// Splits its own copy of a text at any of a set of delimiter bytes, as the C library's strtok does:
// runs of delimiters separate tokens, leading and trailing ones give nothing, tokens are never
// empty and quotes mean nothing. Keeps no state outside the object.
class StringTokenizer
{
public:
    StringTokenizer(const QByteArray &text, const QByteArray &delimiters);
    StringTokenizer(const char *text, long size, const char *delimiters);

    // False when no token is left.
    bool nextToken(QByteArray &token);
    // The token into the caller's string; a token larger than the string's capacity leaves it empty.
    bool nextToken(JBufferString &token);

private:
    bool isDelimiter(char c) const { return m_delimiters.indexOf(c) >= 0; }

    QByteArray m_text;
    QByteArray m_delimiters;
    int m_position = 0;
};
