/*
 * Fills a flat table model from a template index: TemplateIndex::read parses the text and each
 * entry becomes one ProjectItem under the root item. Both constructors load at once, and a later
 * call of setupModelDataFromTemplateIndex() replaces the rows. data() then answers by column or by
 * role from the stored values.
 */
#include "templatemodel.h"

#include "logcategories.h"
#include "templateindex.h"
#include "xadbhelper.h"

namespace {
// Same order as the Roles enum: data() turns a role into a column by subtracting TitleRole, and
// the loader takes position 3 as the image. A field moved here alone would show up under the wrong
// role.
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
    // The load runs inside the constructor, so a caller cannot yet be connected to the
    // templateListDidReload it emits.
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
    // Both exits go through here, so the reset begun above is closed on failure too; the model
    // then stays empty and no reload is signalled.
    auto done = [this](bool parsed) {
        endResetModel();
        if (parsed)
            emit templateListDidReload();
        qCDebug(lcModel) << "void TemplateModel::setupModelDataFromTemplateIndex.";
    };
    QList<TemplateIndex::Entry> entries;
    QString why;
    if (!TemplateIndex::read(plistText, &entries, &why)) {
        qCWarning(lcModel).noquote() << why;
        return done(false);
    }
    qCDebug(lcModel) << "Plist File parsed.";
    for (const TemplateIndex::Entry &entry : qAsConst(entries)) {
        QVector<QVariant> values(kFields.size(), QString());
        for (int field = 0; field < kFields.size(); ++field) {
            const QString value = entry.value(kFields.at(field));
            // Only the image gets the folder in front: "a.png" under "qrc:/t/" becomes
            // "qrc:/t/a.png". An entry without that key keeps an empty text, not the bare folder.
            values[field] = field == 3 && entry.contains(kFields.at(field)) ? QString(folderURL + value) : value;
        }
        rootItem()->appendChild(new ProjectItem(values, rootItem()));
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
