#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// A temp database for the QML tests that run pickers against the real models: reached from QML as
// the singleton TestDatabase of "Plumdeck.Test" 1.0. It opens a fresh SQLite "MASTER" under the
// test's temp HOME, runs statements with bound values, and builds the models the controllers hand
// to the pickers, the way the controllers build them.
class QmlTestDatabase : public QObject
{
    Q_OBJECT
public:
    explicit QmlTestDatabase(QObject *parent = nullptr);
    static void registerQmlType();

    // A new empty database; the models made on the previous one are released.
    Q_INVOKABLE QString openFresh();
    Q_INVOKABLE bool run(const QString &sql, const QVariantList &binds = QVariantList());
    // First column of the first row.
    Q_INVOKABLE QVariant value(const QString &sql, const QVariantList &binds = QVariantList());
    Q_INVOKABLE int count(const QString &table, const QString &where = QString(),
                          const QVariantList &binds = QVariantList());
    // A ContextModel for a task (forProject false, aiitemcontext) or a project (aiprojectcontext).
    Q_INVOKABLE QObject *contextModel(const QString &selectedUID, const QString &contextType, bool forProject,
                                      const QString &search);
    // The project picker's list: the inbox and the project tree, or the projects matching search.
    Q_INVOKABLE QObject *projectPickerModel(const QString &selectedProjectUID, const QString &search);
    // The library deck's projects (1) or contexts (2) list as the program starts it: the stored
    // fold state, then the first load.
    Q_INVOKABLE QObject *libraryModel(int modelType);
    // A row of such a list folded (open false) or unfolded, as the map view's handler does it.
    Q_INVOKABLE void fold(QObject *libraryModel, const QString &uid, bool open);

private:
    void releaseModels();

    QObject *m_models = nullptr;
};
