#pragma once

#include <QString>

class QDomDocument;

// Builds DOM documents from text that may come from outside. Qt's DOM parser and the code that walks
// a DOM recurse once per element level, so a document nested deeper than maxDepth is refused before
// any DOM is built; real maps and lists stay far below it. A document type with an internal subset,
// entity or notation declarations is refused too: no file these readers take declares any, and the
// parsers would expand entities (nested ones without bound) and name outside files.
class DomDocumentReader
{
public:
    static constexpr int maxDepth = 256;

    enum class Refusal { None, Empty, NotXml, TooDeep, Declarations };

    // Parses without namespace processing, so prefixed names such as "ap:Map" stay whole. False, with
    // a message for the log and (when given) the kind of refusal, for an empty text, one that is not
    // well-formed XML, one nested too deep or one that declares entities.
    static bool read(const QString &text, QDomDocument &document, QString *message, Refusal *refusal = nullptr);
};
