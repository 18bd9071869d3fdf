#pragma once

#include <QString>

class QDomDocument;

// Builds DOM documents from text that may come from outside. Qt's DOM parser and the code that walks
// a DOM recurse once per element level, so a document nested deeper than maxDepth is refused before
// any DOM is built; real maps and lists stay far below it.
class DomDocumentReader
{
public:
    static constexpr int maxDepth = 256;

    // Parses without namespace processing, so prefixed names such as "ap:Map" stay whole. False, with
    // a message for the log, for an empty text, one that is not well-formed XML or one nested too deep.
    static bool read(const QString &text, QDomDocument &document, QString *message);
};
