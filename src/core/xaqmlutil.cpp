/*
 * Locates the program's QML files and objects, extends a QML engine's search paths, and draws an
 * image with a fading mirror below it. setRootObject records one root for the whole process and
 * rootObject hands it back, so hideAllPicker has no effect until that call has been made.
 * findDescendant follows both QObject parents and visual parents, because Qt Quick keeps these two
 * trees apart.
 */
#include "xaqmlutil.h"

#include "logcategories.h"

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// Does not own the object: the guarded pointer turns null when the root is destroyed, so
// rootObject then returns null instead of a dangling address.
QPointer<QObject> s_rootObject;
}

void XAQmlUtil::setRootObject(QObject *root)
{
    s_rootObject = root;
}

QObject *XAQmlUtil::rootObject()
{
    return s_rootObject.data();
}

QString XAQmlUtil::getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor)
{
    Q_UNUSED(includeURLDescriptor)
    qCDebug(lcApp) << "QString XAQmlUtil::getPathFromQMLFolder(QString filename, bool includeURLDescriptor)"
                   << filename;
    const QString location = QStringLiteral("qrc:/QMLUI/") + filename;
    qCDebug(lcApp) << "LOCATION: " << location;
    return location;
}

QObject *XAQmlUtil::findDescendant(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    // The QObject tree comes first, since one recursive call covers it; items whose visual parent
    // is not their QObject parent can be missing from it and need the walk below.
    if (QObject *found = root->findChild<QObject *>(name))
        return found;
    // Items hang below a window's content item, and loaded items below their loader's item tree.
    QList<QQuickItem *> pending;
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        pending.append(window->contentItem());
    else if (auto *item = qobject_cast<QQuickItem *>(root))
        pending.append(item);
    // Breadth first: children go to the back of the list, so items nearer to the root are looked
    // at before deeper ones.
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item)
            continue;
        if (item != root && item->objectName() == name)
            return item;
        if (QObject *found = item->findChild<QObject *>(name))
            return found;
        pending.append(item->childItems());
    }
    return nullptr;
}

void XAQmlUtil::hideAllPicker()
{
    qCDebug(lcApp) << "void XAQmlUtil::hideAllPicker()";
    QObject *map = findDescendant(rootObject(), QStringLiteral("mapLayoutItem"));
    // The direct connection runs the QML function before this method returns.
    if (map)
        QMetaObject::invokeMethod(map, "hideAllPicker", Qt::DirectConnection);
}

void XAQmlUtil::setAppImportPath(QQmlEngine *engine)
{
    qCDebug(lcApp) << "void XAQmlUtil::setAppImportPath(QQmlEngine *engine)";
    if (!engine)
        return;
    qCDebug(lcApp) << " OLD importPathList() " << engine->importPathList();
    qCDebug(lcApp) << " OLD pluginPathList() " << engine->pluginPathList();

    // Qt's own import and plugin paths stay (the system's QML modules live there); the program's
    // folders are added in front of them.
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList importFolders = { appDir + QStringLiteral("/QtQuick.2/"), appDir + QStringLiteral("/QtQuick/"),
                                        appDir, QStringLiteral("qrc:/QMLUI/imports") };
    // addImportPath puts its folder first, so the last entry here, the qrc one, is the first of
    // them that the engine searches.
    for (const QString &folder : importFolders)
        engine->addImportPath(folder);

    static const char *const pluginFolders[] = {
        "/.", "/plugins", "/QtWinExtras/", "/QtGraphicalEffects/", "/QtGraphicalEffects/private/",
        "/QtQuick/Controls.2/", "/QtQuick/Templates.2/", "/QtQuick/Window.2/", "/QtQuick/Dialogs/",
        "/Qt/labs/folderlistmodel/", "/Qt/labs/calendar/", "/QtQuick/Layouts/", "/QtQuick/Controls/",
        "/QtQuick/Controls/Styles/Flat/", "/QtQuick/Extras/", "/QtQuick.2/",
    };
    QStringList plugins = engine->pluginPathList();
    for (const char *folder : pluginFolders) {
        const QString path = appDir + QLatin1String(folder);
        // These go behind the engine's own plugin folders, and one already listed is not added
        // again, so a repeated call does not lengthen the list.
        if (!plugins.contains(path))
            plugins.append(path);
    }
    engine->setPluginPathList(plugins);

    qCDebug(lcApp) << " NEW importPathList() " << engine->importPathList();
    qCDebug(lcApp) << " NEW pluginPathList() " << engine->pluginPathList();
}

QPixmap XAQmlUtil::createReflectedPixmap(const QString &fileName)
{
    const QImage image(fileName);
    if (image.isNull())
        return QPixmap();
    const int w = image.width();
    const int h = image.height();

    QImage mask(image.size(), QImage::Format_ARGB32);
    {
        // The block ends the painter before the mask's pixels are read below.
        QPainter painter(&mask);
        QLinearGradient gradient(0, 0, 0, h);
        gradient.setColorAt(0, QColor(QStringLiteral("#cccccc")));
        // Grey falls from 204 at the top to 0 at a quarter of the height and stays 0 below: with h
        // = 200 the black starts at row 50.
        gradient.setColorAt(0.25, Qt::black);
        painter.fillRect(mask.rect(), gradient);
    }
    // The mask's grey level becomes the mirror's alpha.
    QImage mirror = image.mirrored(false, true).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(mirror.scanLine(y));
        const auto *maskLine = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qGray(maskLine[x]));
    }

    // With h = 200 the pixmap has 250 rows: the image fills 0 to 199 and the mirror starts at 202,
    // so the last two of its 50 rows fall outside.
    QPixmap result(w, int(h * 1.25));
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Scales the mask's alpha further: 204 at the mirror's top row becomes about 49.
    painter.setOpacity(0.24);
    painter.drawImage(QPoint(0, h + 2), mirror, QRect(0, 0, w, int(h * 0.25)), Qt::ThresholdDither);
    painter.end();
    return result;
}
