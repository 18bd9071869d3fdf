#pragma once

#include "xastartup.h"

#include <QHash>
#include <QIdentityProxyModel>
#include <QImage>
#include <QJSValue>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;
class RecordingDouble;

// The QML tests' view of the native side, one per engine (one per tst_<Component>.qml), reached
// from QML as the singleton Harness of "Plumdeck.Test" 1.0. It publishes the context properties
// of the program's views: recording doubles for the native objects (QtHandler and the others)
// and plain values (qtPixelScaleFactor, qtPlatformID, ...). See tests/qml/README.md.
class QmlHarness : public QObject
{
    Q_OBJECT
    // The folder grabs go to (environment PLUMDECK_QML_GRABS); empty when grabs are off.
    Q_PROPERTY(QString grabFolder READ grabFolder CONSTANT)
public:
    explicit QmlHarness(QQmlEngine *engine);

    static QmlHarness *forEngine(QQmlEngine *engine);
    static void registerQmlTypes();
    QString grabFolder() const;

    // Recorded calls: "QtHandler.keysUpPressed" gives one argument list per call, in order;
    // "QtHandler" gives every call on that object as {method, args}.
    Q_INVOKABLE QVariantList calls(const QString &target) const;
    // What "QtHandler.pickerButtonRadius" answers from now on: a value, or a function that gets the
    // call's arguments and returns the answer. For a property name it sets the property's value.
    Q_INVOKABLE void setReturn(const QString &target, const QJSValue &value);
    // Back to the start: no calls, no answers, the "main" scene's context properties, platform
    // "windows", no captured messages.
    Q_INVOKABLE void reset();
    // The platform name QML branches on (XATheme.platformOS): "windows", "osx", "ios", "android", "winrt".
    Q_INVOKABLE void setPlatformName(const QString &name);
    Q_INVOKABLE void setContextProperty(const QString &name, const QVariant &value);
    // The process time zone ("Asia/Kolkata", ...) for native code and for QML's Date alike; reset()
    // brings back the zone the runner started in.
    Q_INVOKABLE void setTimeZone(const QString &zone);
    // The default locale ("en_US", "de_DE", ...) that QML's Qt.locale() and Date's locale texts
    // use; reset() brings back the runner's.
    Q_INVOKABLE void setLocale(const QString &name);
    // The language setting as the start-up takes it: "de" or "fr" installs the program's
    // translators and that language's locale for the objects made after the call, "" goes back
    // to English; reset() does too.
    Q_INVOKABLE void setLanguage(const QString &code);
    // Publishes what another kind of view publishes, over the main window's: "main", "quickAdd"
    // (the quick-add window is QtHandler and QtWindowHandler), "comment" (the floating note window),
    // "alert" (the alert window is QtHandler and QtWindow), "collectionDetails" and "actionDetails"
    // (the hosts of standalonehosts.h).
    Q_INVOKABLE bool useScene(const QString &name);
    // A fresh double of a native class ("AIQuickAddInspector", "AIActionDockWidget", ...).
    Q_INVOKABLE QObject *createDouble(const QString &className);
    // Saves what the item shows as <grab folder>/<name>.png; does nothing when grabs are off.
    Q_INVOKABLE bool grab(QQuickItem *item, const QString &name);
    // A digest of what the item shows ("WxH:sha1"); empty when nothing could be grabbed. The picture
    // is kept under name until reset() for lookApart(), and saved as <name>.png when grabs are on.
    // TestCase.grabImage() reads the window's own copy, which the software renderer leaves empty
    // offscreen.
    Q_INVOKABLE QString lookOf(QQuickItem *item, const QString &name = QString());
    // Empty when the two kept looks have one size and no colour channel apart by more than 2 levels
    // (the same picture blended at an opacity rounds a level apart from a control drawn at it);
    // otherwise what differs and where.
    Q_INVOKABLE QString lookApart(const QString &first, const QString &second) const;
    // Whether the item's window is shown and exposed, for tryVerify: input and grabs need it.
    Q_INVOKABLE bool exposed(QQuickItem *item) const;
    // Exposed, and neither the item nor any item above it waits for its layout (positioners and
    // layouts place their children when polished): where a click at it lands is settled.
    Q_INVOKABLE bool settled(QQuickItem *item) const;
    // A drop from outside the program at (x, y) of the item: enter, move and drop events with the
    // given formats (MIME type to text). Answers the drop action the scene took, 0 when refused.
    Q_INVOKABLE int drop(QQuickItem *item, qreal x, qreal y, const QVariantMap &formats);
    // The same drag from outside moved over (x, y) of the item and taken away again: the action the
    // scene answers while it is over, the one a dragging program takes when the drop comes; 0 when
    // refused or answered with no action.
    Q_INVOKABLE int dragOver(QQuickItem *item, qreal x, qreal y, const QVariantMap &formats);
    // Debug and warning lines written since the last reset.
    Q_INVOKABLE QStringList messages() const;
    // The addresses QML asked the desktop to open (Qt.openUrlExternally) since the last reset; no
    // browser or file handler is started.
    Q_INVOKABLE QStringList openedUrls() const;
    // Every QML file the program carries, as qrc URLs.
    Q_INVOKABLE QStringList qmlFiles() const;
    Q_INVOKABLE bool resourceExists(const QString &url) const;
    // A fresh folder (its path, no trailing slash) holding the entries: "name/" a folder, any other
    // name a file, a copy of the file or resource `content` or empty. Removed at reset().
    Q_INVOKABLE QString tempFolder(const QStringList &entries, const QString &content = QString());

private slots:
    void captureOpenedUrl(const QUrl &url);

private:
    QImage frameOf(QQuickItem *item);
    RecordingDouble *doubleFor(const QString &contextName) const;
    RecordingDouble *makeDouble(const QMetaObject *real);

    QQmlEngine *m_engine;
    bool m_hadZone = false;
    QByteArray m_startZone;
    bool m_zoneChanged = false;
    QLocale m_startLocale;
    bool m_localeChanged = false;
    std::unique_ptr<XAStartup> m_startup;
    QList<RecordingDouble *> m_allDoubles;
    QHash<QString, RecordingDouble *> m_sceneDoubles;
    QStringList m_openedUrls;
    QHash<QString, QImage> m_looks;
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

// A model a test can reset as a whole, as the library models are on every change: it shows the
// rows of its source (a ListModel) and resets with reset().
class ResettableModel : public QIdentityProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source WRITE setSource)
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QObject *source() const { return sourceModel(); }
    void setSource(QObject *source) { setSourceModel(qobject_cast<QAbstractItemModel *>(source)); }
    Q_INVOKABLE void reset()
    {
        beginResetModel();
        endResetModel();
    }
};

// Warnings fail the QML tests: installed before the runner starts, it captures every message and
// marks the running test function failed on a warning that the test did not ignore. Returns the
// runner's result, failed when a warning came outside any test function.
namespace QmlWarnings {
void install();
void attachToTestLog();
int finish(int result);
}
