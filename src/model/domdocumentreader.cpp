/*
 * Parses text in two passes: a streaming pass checks it, and only text that passes is handed to
 * QDomDocument. Each refusal leaves through one helper that fills in the message and the kind, and
 * the caller's document is not touched before the second pass.
 */
#include "domdocumentreader.h"

#include <QDomDocument>
#include <QXmlStreamReader>

bool DomDocumentReader::read(const QString &text, QDomDocument &document, QString *message, Refusal *refusal)
{
    // Both output pointers may be null. The helper returns false so that a check can report and
    // leave in one statement.
    const auto fail = [message, refusal](Refusal why, const QString &what) {
        if (message)
            *message = what;
        if (refusal)
            *refusal = why;
        return false;
    };
    // Clears a kind left over from an earlier call with the same variable; the message is not
    // cleared on success.
    if (refusal)
        *refusal = Refusal::None;
    if (text.isEmpty())
        return fail(Refusal::Empty, QStringLiteral("empty document"));
    // The streaming reader does not recurse, so it can measure the depth of any document.
    QXmlStreamReader reader(text);
    // Has to agree with the false given to setContent below, otherwise a prefix with no namespace
    // declaration would be refused in this pass.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The root counts as level 1, so 256 nested elements pass and the 257th start tag is
            // refused. An empty element also yields an end token, which keeps the count balanced.
            if (++depth > maxDepth)
                return fail(Refusal::TooDeep, QStringLiteral("nested deeper than %1 levels").arg(maxDepth));
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::DTD) {
            // A bare document type (a plist's names its public DTD) declares nothing; an internal
            // subset is refused before any reference to it is read.
            if (!reader.entityDeclarations().isEmpty() || !reader.notationDeclarations().isEmpty()
                || reader.text().contains(QLatin1Char('[')))
                return fail(Refusal::Declarations, QStringLiteral("the document type declares entities"));
        }
    }
    // The loop also ends when the reader meets an error, so malformed text is told apart from a
    // finished document only here.
    if (reader.hasError()) {
        return fail(Refusal::NotXml, QStringLiteral("not well-formed XML, line %1 column %2: %3")
                                         .arg(reader.lineNumber())
                                         .arg(reader.columnNumber())
                                         .arg(reader.errorString()));
    }
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, false, &error, &line, &column))
        return fail(Refusal::NotXml,
                    QStringLiteral("no valid document, line %1 column %2: %3").arg(line).arg(column).arg(error));
    return true;
}
