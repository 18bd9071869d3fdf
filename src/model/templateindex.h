#pragma once

#include <QHash>
#include <QList>
#include <QString>

// A template index ("Templates.plist" of the included project and report templates): an XML
// property list whose root "plist" (version "1.0" when it names one) holds arrays of dicts, each
// dict child elements taken in pairs as key and value.
namespace TemplateIndex {
using Entry = QHash<QString, QString>;
// The entries in document order. False, with the reason for the log in *why, for an empty text, a
// text that does not parse, another root or another version.
bool read(const QString &plistText, QList<Entry> *entries, QString *why);
}
