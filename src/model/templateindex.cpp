/*
 * Turns the XML text of a template index into a list of key/value hashes, one per dict. The checks
 * run from the outside in (text, parse, root name, version) and the first that fails ends the
 * read. Entries are appended only after all of them have passed, so a false result leaves the list
 * empty.
 */
#include "templateindex.h"

#include "domdocumentreader.h"

#include <QDomDocument>

bool TemplateIndex::read(const QString &plistText, QList<Entry> *entries, QString *why)
{
    entries->clear();
    if (plistText.isEmpty()) {
        *why = QStringLiteral("Error reading plist from ressource file.");
        return false;
    }
    QDomDocument document;
    QString error;
    if (!DomDocumentReader::read(plistText, document, &error)) {
        *why = QStringLiteral("Error parsing Plist File - no valid document. ") + error;
        return false;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("plist")) {
        *why = QStringLiteral("Found wrong document root - no valid document.");
        return false;
    }
    if (root.hasAttribute(QStringLiteral("version")) && root.attribute(QStringLiteral("version")) != QLatin1String("1.0")) {
        *why = QStringLiteral("Found wrong document root version - no valid document.");
        return false;
    }
    for (QDomElement array = root.firstChildElement(); !array.isNull(); array = array.nextSiblingElement()) {
        if (array.tagName() != QLatin1String("array"))
            continue;
        for (QDomElement dict = array.firstChildElement(); !dict.isNull(); dict = dict.nextSiblingElement()) {
            if (dict.tagName() != QLatin1String("dict"))
                continue;
            Entry entry;
            QDomElement keyElement = dict.firstChildElement();
            while (!keyElement.isNull()) {
                // Children are taken two at a time by position, without a look at their tag names:
                // a dict with key "uid", string "A", key "title" gives uid = "A" and title = a
                // null string, as the last key has no partner. A key met twice keeps its later
                // value.
                const QDomElement valueElement = keyElement.nextSiblingElement();
                entry.insert(keyElement.firstChild().nodeValue(),
                             valueElement.isNull() ? QString() : valueElement.firstChild().nodeValue());
                keyElement = valueElement.isNull() ? QDomElement() : valueElement.nextSiblingElement();
            }
            entries->append(entry);
        }
    }
    return true;
}
