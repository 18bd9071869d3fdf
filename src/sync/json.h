#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// Maps of variants to JSON text and back: the request bodies and replies of the cloud service.
// Date-times travel as UTC text "yyyy-MM-dd HH:mm:ss +0000"; text that does not parse as a JSON
// object decodes to an empty map, so every key of a failed reply reads as its default.
class Json
{
public:
    // One object with the map's entries in key order, in the indented layout of Qt's writer.
    static QString encode(const QMap<QString, QVariant> &map);
    // The members of the top-level object (numbers as doubles, null as a null variant).
    static QMap<QString, QVariant> rawdecode(const QByteArray &json);
};
