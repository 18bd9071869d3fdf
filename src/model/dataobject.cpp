/*
 * Keeps the string values of one list entry and tells QML when they change. Each setter for a
 * stored value compares first, stores next and emits last, so a handler that calls the getter
 * reads the new value. The preview class has no member of its own: it is worked out from the url
 * on each read.
 */
#include "dataobject.h"

#include <QStringList>
#include <QtQml/qqml.h>

DataObject::DataObject(QObject *parent)
    : QObject(parent)
{
}

// The colour is not among the arguments and stays empty until setColor is called.
DataObject::DataObject(const QString &name, const QString &url, const QString &iconpath, const QString &uid,
                       const QString &att_type, QObject *parent)
    : QObject(parent), m_name(name), m_url(url), m_iconpath(iconpath), m_uid(uid), m_attType(att_type)
{
}

// Has to run before QML that imports this module is loaded. The registration also needs the
// constructor that can be called without arguments, since QML creates instances through it.
void DataObject::registerQmlType()
{
    qmlRegisterType<DataObject>("com.brindlewax.DataObject", 1, 0, "DataObject");
}

QString DataObject::name() const
{
    return m_name;
}

void DataObject::setName(const QString &name)
{
    // Writing an equal value stops here without a signal, which keeps two properties bound to each
    // other from notifying in circles.
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

QString DataObject::url() const
{
    return m_url;
}

void DataObject::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

QString DataObject::urlAllowsPreview() const
{
    if (m_url.length() > 3) {
        // Without "://" the split returns the whole text as its first part, so "photo.png" matches
        // neither scheme and goes on to the extension test.
        const QString scheme = m_url.split(QStringLiteral("://"), Qt::KeepEmptyParts).first();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return QStringLiteral("1");
        const QString extension = m_url.split(QLatin1Char('.'), Qt::KeepEmptyParts).last();
        if (extension == QLatin1String("jpg") || extension == QLatin1String("png")
            || extension == QLatin1String("gif") || extension == QLatin1String("jpeg")) {
            return QStringLiteral("2");
        }
    }
    return QStringLiteral("0");
}

void DataObject::setUrlAllowsPreview(const QString &ignored)
{
    Q_UNUSED(ignored)
    emit urlAllowsPreviewChanged();
}

QString DataObject::iconpath() const
{
    return m_iconpath;
}

void DataObject::setIconpath(const QString &iconpath)
{
    if (m_iconpath == iconpath)
        return;
    m_iconpath = iconpath;
    emit iconpathChanged();
}

QString DataObject::uid() const
{
    return m_uid;
}

void DataObject::setUid(const QString &uid)
{
    if (m_uid == uid)
        return;
    m_uid = uid;
    emit uidChanged();
}

QString DataObject::att_type() const
{
    return m_attType;
}

void DataObject::setAtt_type(const QString &att_type)
{
    if (m_attType == att_type)
        return;
    m_attType = att_type;
    emit att_typeChanged();
}

QString DataObject::color() const
{
    return m_color;
}

void DataObject::setColor(const QString &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
}
