#pragma once

#include <QObject>
#include <QString>

// One entry of an attachment or link list handed to QML. Holds values only.
class DataObject : public QObject
{
    Q_OBJECT
    // Declaration order matters: QML and the lists rely on the property and signal indexes.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString urlAllowsPreview READ urlAllowsPreview WRITE setUrlAllowsPreview NOTIFY urlAllowsPreviewChanged)
    Q_PROPERTY(QString iconpath READ iconpath WRITE setIconpath NOTIFY iconpathChanged)
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(QString att_type READ att_type WRITE setAtt_type NOTIFY att_typeChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit DataObject(QObject *parent = nullptr);
    DataObject(const QString &name, const QString &url, const QString &iconpath, const QString &uid,
               const QString &att_type, QObject *parent = nullptr);

    // Makes the type creatable from QML ("com.brindlewax.DataObject" 1.0).
    static void registerQmlType();

    QString name() const;
    void setName(const QString &name);

    QString url() const;
    void setUrl(const QString &url);

    // "1" for a web link (http or https), "2" for an image file (jpg, png, gif, jpeg), else "0";
    // case-sensitive. Derived from url: writing it only announces a change.
    QString urlAllowsPreview() const;
    void setUrlAllowsPreview(const QString &ignored);

    QString iconpath() const;
    void setIconpath(const QString &iconpath);

    QString uid() const;
    void setUid(const QString &uid);

    QString att_type() const;
    void setAtt_type(const QString &att_type);

    QString color() const;
    void setColor(const QString &color);

signals:
    void nameChanged();
    void urlChanged();
    void urlAllowsPreviewChanged();
    void iconpathChanged();
    void uidChanged();
    void att_typeChanged();
    void colorChanged();

private:
    QString m_name;
    QString m_url;
    QString m_iconpath;
    QString m_uid;
    QString m_attType;
    QString m_color;
};
