#pragma once

#include <QPixmap>
#include <QString>

class QObject;
class QQmlEngine;

// QML utilities every layer may use: where the program's QML lives, the main window's QML root
// (recorded by the dialog bridge) and what is looked up below it.
class XAQmlUtil
{
public:
    static void setRootObject(QObject *root);
    // The QML root object of the main window; null before it exists.
    static QObject *rootObject();

    static QString getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor = false);
    static void setAppImportPath(QQmlEngine *engine);
    static void hideAllPicker();
    static QPixmap createReflectedPixmap(const QString &fileName);

    // The first object named name below root at any depth (QObject children, and for a window the
    // items of its content item); null when there is none.
    static QObject *findDescendant(QObject *root, const QString &name);
};
