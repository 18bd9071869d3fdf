/*
 * Reduces a stored HTML note to the text it shows, in two parallel ways. For SQLite,
 * addFunctionTo() registers a C function; for each note, that function checks whether the text
 * begins like markup and, if so, copies its shown text into a fresh buffer in a single forward
 * pass. For PostgreSQL, sqlOf() builds nested replace calls that do comparable work inside the
 * query. A change to the rules on one side usually needs its counterpart on the other, or the same
 * search would match differently on the two databases.
 */
#include "notetext.h"

#include "logcategories.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace {

// Spelled out by hand so that the result does not depend on the C locale, and so that a negative
// char from a UTF-8 sequence is no problem, as it would be for isspace().
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Bytes of UTF-8 sequences count as letters, as PostgreSQL's word boundary takes them.
bool isWordByte(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == '_' || (static_cast<unsigned char>(c) & 0x80) != 0;
}

// Changes ASCII capitals alone; bytes of UTF-8 sequences pass through unchanged.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether p starts with the lower-case ASCII name in any case.
bool startsWithName(const char *p, const char *end, const char *name, size_t length)
{
    // The length test comes first, so the loop never reads at or past end. It needs p to be no
    // further than end, since the difference is cast to an unsigned type.
    if (size_t(end - p) < length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (lower(p[i]) != name[i])
            return false;
    }
    return true;
}

// The name as a whole word at p: the tag <head>, not <header>.
bool startsWithWord(const char *p, const char *end, const char *name)
{
    const size_t length = std::strlen(name);
    // The end of the range counts as a word end too: for "<br>" the caller passes the position of
    // ">" as end, and "br" then fills the range exactly.
    return startsWithName(p, end, name, length) && (p + length == end || !isWordByte(p[length]));
}

// Where "</name>" (blanks allowed before its ">") ends, from p on; null where it does not come.
const char *afterClosingTag(const char *p, const char *end, const char *name)
{
    const size_t length = std::strlen(name);
    while (p < end) {
        const auto *open = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!open)
            return nullptr;
        // The search goes on right after this "<", so a closing tag that does not match, such as
        // "</b>" while looking for "</head>", is merely stepped over.
        p = open + 1;
        if (p < end && *p == '/' && startsWithName(p + 1, end, name, length)) {
            const char *q = p + 1 + length;
            while (q < end && isBlank(*q))
                ++q;
            // Anything but blanks between name and ">" disqualifies the tag: "</style >" ends the
            // element, "</styles>" does not.
            if (q < end && *q == '>')
                return q + 1;
        }
    }
    return nullptr;
}

// Decides whether a note is converted at all. "  <p>Hi" counts as markup, while "<3 this" and "<
// 5" do not, because the character after "<" must be a letter, "!", "/" or "?". The pattern at the
// end of sqlOf() makes the same decision for PostgreSQL.
bool looksLikeMarkup(const char *p, const char *end)
{
    while (p < end && isBlank(*p))
        ++p;
    return end - p >= 2 && p[0] == '<' && (isLetter(p[1]) || p[1] == '!' || p[1] == '/' || p[1] == '?');
}

// Expects a code already checked by decodeEntity() and room for up to four bytes. For example 0xE9
// lies below 0x800 and becomes the two bytes 0xC3 0xA9.
int encodeUtf8(unsigned code, char *out)
{
    if (code < 0x80) {
        out[0] = char(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = char(0xC0 | (code >> 6));
        out[1] = char(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = char(0xE0 | (code >> 12));
        out[1] = char(0x80 | ((code >> 6) & 0x3F));
        out[2] = char(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (code >> 18));
    out[1] = char(0x80 | ((code >> 12) & 0x3F));
    out[2] = char(0x80 | ((code >> 6) & 0x3F));
    out[3] = char(0x80 | (code & 0x3F));
    return 4;
}

// Decodes the entity at p ('&') into out: its length in p, 0 where it is none this knows. What it
// writes is never longer than the entity.
int decodeEntity(const char *p, const char *end, char *out, int *written)
{
    static const struct {
        const char *name;
        char value;
    } named[] = { { "&amp;", '&' }, { "&lt;", '<' }, { "&gt;", '>' }, { "&quot;", '"' }, { "&apos;", '\'' }, { "&nbsp;", ' ' } };
    for (const auto &entity : named) {
        const size_t length = std::strlen(entity.name);
        if (size_t(end - p) >= length && std::memcmp(p, entity.name, length) == 0) {
            *out = entity.value;
            *written = 1;
            return int(length);
        }
    }
    // The shortest numeric entity has four characters, such as "&#9;", so p[1] and p[2] can be
    // read once this test has passed.
    if (end - p < 4 || p[1] != '#')
        return 0;
    const bool hex = p[2] == 'x' || p[2] == 'X';
    const char *q = p + (hex ? 3 : 2);
    unsigned code = 0;
    int digits = 0;
    // Eight digits at most keep code within 32 bits, in hexadecimal as in decimal. A longer number
    // stops at its ninth digit, fails the ";" test below and stays in the text as written.
    for (; q < end && digits < 8; ++q, ++digits) {
        const char c = *q;
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = unsigned(c - '0');
        else if (hex && lower(c) >= 'a' && lower(c) <= 'f')
            digit = unsigned(lower(c) - 'a' + 10);
        else
            break;
        code = code * (hex ? 16 : 10) + digit;
    }
    // Zero, the surrogate range and values above 0x10FFFF are refused, as they have no place in
    // UTF-8 text; the caller then copies the "&" literally.
    if (digits == 0 || q == end || *q != ';' || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    *written = encodeUtf8(code, out);
    return int(q + 1 - p);
}

// Writes the shown text of the markup in [in, end) to out, never longer; gives its length.
size_t writeShownText(const char *in, const char *end, char *out)
{
    // Input is read once and output is not read again, so "&amp;lt;" gives "&lt;" and no further
    // decoding. As a whole example, "<p>a&amp;b<br/>c</p>" becomes "a&b", a line break and "c".
    char *w = out;
    const char *p = in;
    while (p < end) {
        const char c = *p;
        if (c == '<') {
            const char *after = nullptr;
            for (const char *raw : { "head", "style", "script" }) {
                if (startsWithWord(p + 1, end, raw)) {
                    after = afterClosingTag(p + 1 + std::strlen(raw), end, raw);
                    break;
                }
            }
            // Without a closing tag after stays null, and just the opening tag is dropped below;
            // the text following it is kept.
            if (after) {
                p = after;
                continue;
            }
            const auto *close = static_cast<const char *>(std::memchr(p + 1, '>', size_t(end - p - 1)));
            // A "<" with no ">" anywhere after it is no tag and is copied like an ordinary
            // character.
            if (close) {
                if (startsWithWord(p + 1, close, "br"))
                    *w++ = '\n';
                p = close + 1;
                continue;
            }
        } else if (c == '&') {
            int written = 0;
            const int length = decodeEntity(p, end, w, &written);
            if (length > 0) {
                w += written;
                p += length;
                continue;
            }
        }
        *w++ = c;
        ++p;
    }
    return size_t(w - out);
}

void noteTextFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    sqlite3_value *note = arguments[0];
    // NULL, numbers and blobs are handed back unchanged.
    if (sqlite3_value_type(note) != SQLITE_TEXT) {
        sqlite3_result_value(context, note);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(note));
    // Asked for after sqlite3_value_text(), which may convert the value to UTF-8; the byte count
    // then belongs to that converted text.
    const int size = sqlite3_value_bytes(note);
    if (!text || !looksLikeMarkup(text, text + size)) {
        sqlite3_result_value(context, note);
        return;
    }
    // The input's size is enough because the shown text is never longer. It is at least 2 here, as
    // looksLikeMarkup() demands two characters, so a null result means that memory ran out.
    auto *shown = static_cast<char *>(sqlite3_malloc64(sqlite3_uint64(size)));
    if (!shown) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const size_t length = writeShownText(text, text + size, shown);
    // SQLite takes over the buffer and releases it with sqlite3_free, so it must not be freed
    // here.
    sqlite3_result_text64(context, shown, length, sqlite3_free, SQLITE_UTF8);
}

} // namespace

bool NoteText::addFunctionTo(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    const QVariant handle = driver ? driver->handle() : QVariant();
    // The type name is compared before the cast: another driver's handle holds a different pointer
    // type, and the cast would misread it.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    if (!connection)
        return false;
    // The registration belongs to this one connection, so each connection that runs SQL from
    // sqlOf() for SQLite needs its own call.
    const int result = sqlite3_create_function_v2(connection, "note_text", 1,
                                                  SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                                  &noteTextFunction, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        qCWarning(lcStorage) << "note_text not added:" << sqlite3_errstr(result);
        return false;
    }
    return true;
}

QString NoteText::sqlOf(const QString &expression, bool postgres)
{
    if (!postgres)
        return QStringLiteral("note_text(") + expression + QLatin1Char(')');
    // The steps of note_text(), one after the other; &amp; last, so "&amp;lt;" stays "&lt;".
    QString text = expression;
    // These elements go first, with their contents; once the general tag pattern had removed their
    // tags, the style rules inside would be left as text.
    for (const char *raw : { "head", "style", "script" })
        text = QStringLiteral("regexp_replace(%1, '<%2\\M.*?</%2\\s*>', '', 'gi')").arg(text, QLatin1String(raw));
    text = QStringLiteral("regexp_replace(%1, '<br\\M[^>]*>', chr(10), 'gi')").arg(text);
    text = QStringLiteral("regexp_replace(%1, '<[^>]*>', '', 'g')").arg(text);
    // The doubled quote is how one quote is written inside an SQL string literal.
    static const char *const entities[][2] = { { "&lt;", "<" },     { "&gt;", ">" },     { "&quot;", "\"" },
                                               { "&apos;", "''" }, { "&#39;", "''" }, { "&nbsp;", " " },
                                               { "&amp;", "&" } };
    for (const auto &entity : entities) {
        text = QStringLiteral("replace(%1, '%2', '%3')")
                   .arg(text, QLatin1String(entity[0]), QLatin1String(entity[1]));
    }
    // The expression appears three times in the result, so it should be a column or something else
    // that gives the same value each time. A NULL note fails the test and comes back as NULL.
    return QStringLiteral("(case when ") + expression + QStringLiteral(" ~ '^\\s*<[A-Za-z!/?]' then ") + text
        + QStringLiteral(" else ") + expression + QStringLiteral(" end)");
}
