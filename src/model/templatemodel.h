#pragma once

#include "projectitem.h"

#include <QString>

// The project templates that come with the program, one row per entry of the "Templates.plist"
// index of the language's included template folder.
class TemplateModel : public ProjectItemListModel
{
    Q_OBJECT
public:
    enum Roles { TitleRole = Qt::UserRole + 1, UIDRole, CommentRole, ImageRole, TemplateRole };

    // Reads the included index of the user's language.
    explicit TemplateModel(QObject *parent = nullptr);
    // Reads the given index text; pictures are looked up under folderURL (ending in "/").
    TemplateModel(const QString &plistText, const QString &folderURL, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The template language and the included project template folder (with "qrc" in front as a
    // URL), as the storage helpers give them.
    static QString templateLanguage();
    static QString includedTemplateFolder(bool asURL);

    // Replaces the rows with the entries of an index text.
    void setupModelDataFromTemplateIndex(const QString &plistText, const QString &folderURL);

signals:
    void templateListDidReload();

private:
    static QString readIncludedIndex();
};
