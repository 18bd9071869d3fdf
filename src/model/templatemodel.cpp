#include "templatemodel.h"

#include "domdocumentreader.h"
#include "logcategories.h"
#include "xadbhelper.h"

#include <QDomDocument>

namespace {
const QStringList kFields = { QStringLiteral("title"), QStringLiteral("uid"), QStringLiteral("comment"),
                              QStringLiteral("image"), QStringLiteral("template") };

QVector<QVariant> headers()
{
    QVector<QVariant> list;
    for (const QString &field : kFields)
        list.append(field);
    return list;
}
}

TemplateModel::TemplateModel(QObject *parent)
    : ProjectItemListModel(headers(), parent)
{
    setupModelDataFromTemplateIndex(readIncludedIndex(), includedTemplateFolder(true));
}

TemplateModel::TemplateModel(const QString &plistText, const QString &folderURL, QObject *parent)
    : ProjectItemListModel(headers(), parent)
{
    setupModelDataFromTemplateIndex(plistText, folderURL);
}

QString TemplateModel::templateLanguage()
{
    return XADBHelper::currentTemplateLanguage();
}

QString TemplateModel::includedTemplateFolder(bool asURL)
{
    return XADBHelper::getURLFromProjectTemplateQRC(QString(), asURL);
}

QString TemplateModel::readIncludedIndex()
{
    return XADBHelper::getFileFromProjectTemplateFolder(QStringLiteral("Templates.plist"));
}

void TemplateModel::setupModelDataFromTemplateIndex(const QString &plistText, const QString &folderURL)
{
    beginResetModel();
    rootItem()->deleteChildren();
    auto done = [this](bool parsed) {
        endResetModel();
        if (parsed)
            emit templateListDidReload();
        qCDebug(lcModel) << "void TemplateModel::setupModelDataFromTemplateIndex.";
    };
    if (plistText.isEmpty()) {
        qCWarning(lcModel) << "Error reading plist from ressource file.";
        return done(false);
    }
    QDomDocument document;
    QString error;
    if (!DomDocumentReader::read(plistText, document, &error)) {
        qCWarning(lcModel) << "Error parsing Plist File - no valid document." << error;
        return done(false);
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("plist")) {
        qCWarning(lcModel) << "Found wrong document root - no valid document.";
        return done(false);
    }
    if (root.hasAttribute(QStringLiteral("version")) && root.attribute(QStringLiteral("version")) != QLatin1String("1.0")) {
        qCWarning(lcModel) << "Found wrong document root version - no valid document.";
        return done(false);
    }
    qCDebug(lcModel) << "Plist File parsed.";
    for (QDomElement array = root.firstChildElement(); !array.isNull(); array = array.nextSiblingElement()) {
        if (array.tagName() != QLatin1String("array"))
            continue;
        for (QDomElement dict = array.firstChildElement(); !dict.isNull(); dict = dict.nextSiblingElement()) {
            if (dict.tagName() != QLatin1String("dict"))
                continue;
            QVector<QVariant> values(kFields.size(), QString());
            QDomElement keyElement = dict.firstChildElement();
            while (!keyElement.isNull()) {
                const QDomElement valueElement = keyElement.nextSiblingElement();
                const QString key = keyElement.firstChild().nodeValue();
                const QString value = valueElement.isNull() ? QString() : valueElement.firstChild().nodeValue();
                const int field = kFields.indexOf(key);
                if (field == 3)
                    values[field] = QString(folderURL + value);
                else if (field >= 0)
                    values[field] = value;
                keyElement = valueElement.isNull() ? QDomElement() : valueElement.nextSiblingElement();
            }
            rootItem()->appendChild(new ProjectItem(values, rootItem()));
        }
    }
    done(true);
}

QVariant TemplateModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ProjectItem *item = itemForIndex(index);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return item->data(index.column());
    if (role >= TitleRole && role <= TemplateRole)
        return item->data(role - TitleRole);
    return QVariant();
}

Qt::ItemFlags TemplateModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> TemplateModel::roleNames() const
{
    return { { TitleRole, "title" }, { UIDRole, "uid" }, { CommentRole, "comment" }, { ImageRole, "image" },
             { TemplateRole, "template" } };
}
