/*
 * Walks through a markup string tag by tag and reports where each tag lies, its name, whether it
 * closes and how many columns it spans. next() moves the shared position m_pos forward and the
 * private helpers go on from there, so their order in next() follows the order of the characters
 * in a tag. The scanner keeps a reference to the string, which therefore has to outlive it and
 * stay unchanged while tags are read.
 */
#pragma once

#include <QString>

// Reads markup as the rich-text parser does: a tag begins at every "<", its name and attribute
// words take character references (but in single quotes), and names are compared in lower case.
class TableMarkupScanner
{
public:
    // A cell of a row, and any tag that makes up a table.
    static bool isCellTag(const QString &name);
    static bool isTableTag(const QString &name);

    explicit TableMarkupScanner(const QString &html)
        : m_text(html)
    {
    }

    struct Tag
    {
        // The tag covers the characters from start up to but not including end, so the text
        // between two tags runs from one end to the next start.
        int start = 0;
        int end = 0;
        bool closing = false;
        QString name;
        int colSpan = 1;
    };

    // The next tag from the current place on; false at the end of the text.
    bool next(Tag *tag)
    {
        const int n = m_text.size();
        m_pos = m_text.indexOf(QLatin1Char('<'), m_pos);
        if (m_pos < 0) {
            m_pos = n;
            return false;
        }
        *tag = Tag();
        tag->start = m_pos++;
        skipSpace();
        if (m_pos < n && m_text.at(m_pos) == QLatin1Char('!')) {
            ++m_pos;
            // A comment ends at its own terminator, so tags inside it are not reported;
            // unterminated, it takes the rest of the text. It comes back as a tag with an empty
            // name.
            if (m_text.midRef(m_pos, 2) == QLatin1String("--")) {
                const int end = m_text.indexOf(QLatin1String("-->"), m_pos + 2);
                m_pos = end >= 0 ? end + 3 : n;
            } else {
                skipPast(QLatin1Char('>'));
            }
            tag->end = m_pos;
            return true;
        }
        if (m_pos < n && m_text.at(m_pos) == QLatin1Char('/')) {
            ++m_pos;
            tag->closing = true;
            tag->name = word().toLower().trimmed();
            skipPast(QLatin1Char('>'));
            tag->end = m_pos;
            return true;
        }
        tag->name = word().toLower();
        while (m_pos < n) {
            skipSpace();
            if (m_pos >= n || m_text.at(m_pos) == QLatin1Char('>') || m_text.at(m_pos) == QLatin1Char('/'))
                break;
            const QString key = word().toLower();
            if (key.isEmpty())
                break;
            skipSpace();
            // An attribute without a value reads as 1, which leaves colSpan alone just as a zero,
            // negative or unreadable number does.
            QString value = QStringLiteral("1");
            if (m_pos < n && m_text.at(m_pos) == QLatin1Char('=')) {
                ++m_pos;
                skipSpace();
                value = word();
            }
            bool ok = false;
            const int span = value.toInt(&ok);
            if (key == QLatin1String("colspan") && ok && span > 1)
                tag->colSpan = span;
        }
        skipPast(QLatin1Char('>'));
        tag->end = m_pos;
        return true;
    }

private:
    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    void skipPast(QChar c)
    {
        const int at = m_text.indexOf(c, m_pos);
        m_pos = at >= 0 ? at + 1 : m_text.size();
    }

    // A character reference, "&" when it is none; numeric ones are all that can spell a name or a
    // number.
    QString reference()
    {
        const int start = m_pos;
        const int end = m_text.indexOf(QLatin1Char(';'), start);
        // With the position just after the ampersand, #116; and #x74; both give the letter t. The
        // length test keeps a distant semicolon from being taken for the end.
        if (end > start + 1 && end - start < 10 && m_text.at(start) == QLatin1Char('#')) {
            QStringRef number = m_text.midRef(start + 1, end - start - 1);
            int base = 10;
            if (number.startsWith(QLatin1Char('x'), Qt::CaseInsensitive)) {
                number = number.mid(1);
                base = 16;
            }
            bool ok = false;
            const uint code = number.toUInt(&ok, base);
            if (ok && !number.contains(QLatin1Char(' '))) {
                m_pos = end + 1;
                // A code past 16 bits does not fit one QChar, and no table tag name needs one, so
                // it reads as a blank.
                return code < 0x10000 ? QString(QChar(ushort(code))) : QStringLiteral(" ");
            }
        }
        return QStringLiteral("&");
    }

    QString word()
    {
        const int n = m_text.size();
        QString result;
        if (m_pos < n && (m_text.at(m_pos) == QLatin1Char('"') || m_text.at(m_pos) == QLatin1Char('\''))) {
            const QChar quote = m_text.at(m_pos++);
            while (m_pos < n) {
                const QChar c = m_text.at(m_pos++);
                if (c == quote)
                    break;
                if (c == QLatin1Char('&') && quote == QLatin1Char('"'))
                    result += reference();
                else
                    result += c;
            }
            return result;
        }
        while (m_pos < n) {
            const QChar c = m_text.at(m_pos);
            // A slash ends the word just before the closing bracket, so a self-closing br tag is
            // named br without the slash.
            if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('=') || c.isSpace()
                || (c == QLatin1Char('/') && m_pos + 1 < n && m_text.at(m_pos + 1) == QLatin1Char('>')))
                break;
            ++m_pos;
            result += c == QLatin1Char('&') ? reference() : QString(c);
        }
        return result;
    }

    const QString &m_text;
    int m_pos = 0;
};
