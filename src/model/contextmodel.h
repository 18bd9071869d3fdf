#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

class ContextItem;
class SyncDispatcher;

// The model of a context picker: every live context in tree order (a flat list, the depth in the
// level column) with a check mark for the contexts assigned to one task or project with one
// assignment type. Clicking a row toggles that assignment in the database. "QUICK ADD TEMP" stands
// for the task the quick-add window has not created yet. A picker keeps its model and reloads it.
class ContextModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { SubjectColumn = 0, TypeColumn, UIDColumn, LevelColumn, IsSelectedColumn, ViewSettingsColumn, ColumnCount };
    enum Roles {
        SubjectRole = Qt::UserRole + 1,
        IsSelectedRole,
        IsSelectedImagePathRole,
        NameRole,
        LevelRole,
        IsOpenedRole,
        HasChildrenRole,
        UIDRole,
        ViewSettingsRole,
    };

    static const char *quickAddPlaceholderUID() { return "QUICK ADD TEMP"; }
    // The placeholder a quick-add window keeps its contexts under (its "placeholderUID" property),
    // quickAddPlaceholderUID() for any other sender.
    static QString placeholderUIDForSender(const QObject *sender);
    // Set true by the task list on a quick-add window whose task it could not store: the window
    // then keeps what was typed.
    static const char *quickAddRefusedProperty() { return "quickAddRefused"; }

    // projectFlag non-zero: selectedItemUID is a project (aiprojectcontext), else a task
    // (aiitemcontext). contextType is empty for plain assignments, else the type letter. A search
    // string lists the matching contexts of every depth at level 0.
    ContextModel(QSqlDatabase db, const QString &selectedItemUID, const QString &contextType, QObject *parent = nullptr,
                 int projectFlag = 0, const QString &searchString = QString());
    ~ContextModel() override;

    void setIsDarkCheckBoxStyle(bool dark) { m_darkCheckBoxStyle = dark; }
    // A read-only model lists the assignments and changes none (a project the user may not edit).
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    void setPrivateCloudSyncController(SyncDispatcher *controller);

    // Deletes every placeholder assignment of the quick-add window (no change log: never synced).
    bool removeQuickAddTemps();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Renames the row's context (any role).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Soft-deletes the rows' contexts, all or none, and takes the rows out.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString selectedItemUID() const { return m_selectedItemUID; }
    QString contextType() const { return m_contextType; }
    int projectFlag() const { return m_projectFlag; }
    QString searchString() const { return m_searchString; }

    // Reads the rows again. The same contexts in the same order keep their rows and report only
    // the rows whose values changed, so a view keeps its delegates; other rows reset the model.
    // A failed read keeps the rows shown.
    void reload();

public slots:
    // Assigns the row's context to the selected item, or takes it off.
    void switchSelectionOnItem(int numIndex);
    void switchSelectionOnIndex(const QModelIndex &index);
    // Tells the views that every row may have changed; reads nothing.
    void setNeedsRefresh();

public:
    // Creates a context (below super_uid when given) and returns its uid; empty when nothing was
    // inserted. The rows of this model do not change.
    Q_INVOKABLE QString appendContext(const QString &tag, const QString &super_uid);
    Q_INVOKABLE QString appendContext(const QString &tag);
    Q_INVOKABLE QString appendContext();
    // Assigns a context to the selected item without looking for an existing assignment.
    Q_INVOKABLE bool assignContextToSelectedTask(const QString &contextuid);

signals:
    // A stored task's assignment is about to be written (not the quick-add placeholder's).
    void taskAssignmentAboutToChange(const QString &taskUID);

private:
    void announceTaskAssignment();
    bool setupModelDataFromDatabase(const QString &selectedItemUID, const QString &contextType, int projectFlag,
                                    const QString &searchString);
    static QVector<QVariant> headerRow();
    ContextItem *itemForIndex(const QModelIndex &index) const;
    bool isQuickAdd() const;
    QString assignmentTable() const;
    QString assignmentOwnerColumn() const;
    // " and (type='' or type is null)" or " and type=?" (with its value appended to binds).
    QString typeCondition(QVariantList &binds) const;
    // Whether the selected item is a task or project of the database (or the quick-add placeholder).
    bool ownerExists() const;
    bool insertAssignment(const QString &contextuid, const QString &uid);
    bool removeAssignment(const QString &contextuid, const QString &assignmentuid);
    bool exec(const QString &sql, const QVariantList &binds);
    // One aisynclog row and the hand-over to the cloud sync controller, in the caller's transaction.
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid);

    QSqlDatabase m_db;
    bool m_darkCheckBoxStyle = false;
    bool m_readOnly = false;
    QPointer<SyncDispatcher> m_syncController;
    ContextItem *m_rootItem = nullptr;
    QString m_selectedItemUID;
    QString m_contextType;
    QString m_searchString;
    int m_projectFlag = 0;
};
