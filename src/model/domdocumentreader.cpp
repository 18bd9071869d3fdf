#include "domdocumentreader.h"

#include <QDomDocument>
#include <QXmlStreamReader>

bool DomDocumentReader::read(const QString &text, QDomDocument &document, QString *message)
{
    const auto fail = [message](const QString &why) {
        if (message)
            *message = why;
        return false;
    };
    if (text.isEmpty())
        return fail(QStringLiteral("empty document"));
    // The streaming reader does not recurse, so it can measure the depth of any document.
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > maxDepth)
                return fail(QStringLiteral("nested deeper than %1 levels").arg(maxDepth));
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError()) {
        return fail(QStringLiteral("not well-formed XML, line %1 column %2: %3")
                        .arg(reader.lineNumber())
                        .arg(reader.columnNumber())
                        .arg(reader.errorString()));
    }
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, false, &error, &line, &column))
        return fail(QStringLiteral("no valid document, line %1 column %2: %3").arg(line).arg(column).arg(error));
    return true;
}
