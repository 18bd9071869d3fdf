/*
 * Gives QML tests a database and the program's own models on top of it. Statements and queries
 * pass straight through to TestDatabase, while the models are built on its master() and handed one
 * holder object, m_models, as their parent. Replacing the holder releases all of them together,
 * which is how a fresh database starts without models of the previous one.
 */
#include "qmltestdatabase.h"

#include "contextmodel.h"
#include "projectlistmodel.h"
#include "testdatabase.h"

#include <QQmlEngine>

QmlTestDatabase::QmlTestDatabase(QObject *parent)
    : QObject(parent)
{
}

void QmlTestDatabase::registerQmlType()
{
    qmlRegisterSingletonType<QmlTestDatabase>("Plumdeck.Test", 1, 0, "TestDatabase",
                                              [](QQmlEngine *engine, QJSEngine *) -> QObject * {
                                                  return new QmlTestDatabase(engine);
                                              });
}

// Deletes the holder, and its children with it, then makes an empty one. It also makes the first
// holder: m_models starts null, and deleting null does nothing.
void QmlTestDatabase::releaseModels()
{
    delete m_models;
    m_models = new QObject(this);
}

QString QmlTestDatabase::openFresh()
{
    // The models go first, while the database they were built on is still the open one.
    releaseModels();
    return TestDatabase::openFreshSQLite(QStringLiteral("qml"));
}

bool QmlTestDatabase::run(const QString &sql, const QVariantList &binds)
{
    return TestDatabase::run(sql, binds);
}

QVariant QmlTestDatabase::value(const QString &sql, const QVariantList &binds)
{
    return TestDatabase::value(sql, binds);
}

int QmlTestDatabase::count(const QString &table, const QString &where, const QVariantList &binds)
{
    return TestDatabase::count(table, where, binds);
}

QObject *QmlTestDatabase::contextModel(const QString &selectedUID, const QString &contextType, bool forProject,
                                       const QString &search)
{
    // A test may ask for a model before any openFresh(), so the holder is made on demand.
    if (!m_models)
        releaseModels();
    return new ContextModel(TestDatabase::master(), selectedUID, contextType, m_models, forProject ? 1 : 0, search);
}

QObject *QmlTestDatabase::projectPickerModel(const QString &selectedProjectUID, const QString &search)
{
    if (!m_models)
        releaseModels();
    return new ProjectListModel(TestDatabase::master(), selectedProjectUID, search, 0, 0,
                                ProjectListModel::ProjectPickerModel, m_models);
}

QObject *QmlTestDatabase::libraryModel(int modelType)
{
    if (!m_models)
        releaseModels();
    auto *model = new ProjectListModel(TestDatabase::master(), QString(), QString(), 1, 0, modelType, m_models, false);
    model->fullReloadFromDB();
    return model;
}

void QmlTestDatabase::fold(QObject *libraryModel, const QString &uid, bool open)
{
    // Null or an object of another class gives null here and the call does nothing.
    auto *model = qobject_cast<ProjectListModel *>(libraryModel);
    if (!model)
        return;
    // Every model type other than ProjectsModel is folded by context.
    const bool projects = model->modelType() == ProjectListModel::ProjectsModel;
    if (projects)
        open ? model->expandProject(uid) : model->collapseProject(uid);
    else
        open ? model->expandContext(uid) : model->collapseContext(uid);
}
