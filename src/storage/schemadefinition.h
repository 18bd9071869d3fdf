#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The table layout of a Plumdeck database in creation order: the one place the DDL lives.
struct TableDefinition
{
    QString name;
    QString columns;        // column declarations as SQLite wants them
    QStringList indexes;    // "indexname(columns)"
};

class SchemaDefinition
{
public:
    static const QVector<TableDefinition> &tables();
    static const TableDefinition *table(const QString &name);

    // The declared length of a varchar or char column, 0 for any other column. SQLite stores a
    // longer text all the same; PostgreSQL refuses it.
    static int textLimit(const QString &table, const QString &column);

    // "create table ..." and its "create index ..." statements for one table.
    static QStringList createStatements(const TableDefinition &table, bool postgres);
    static QString createTableStatement(const TableDefinition &table, bool postgres);
    static QString createIndexStatement(const QString &table, const QString &index, bool postgres);

    // The PostgreSQL form of the whole layout with its fixed rows and version (the shipped SQL file).
    static QString postgreSQLScript();

    // SQLite declarations turned into PostgreSQL ones (serial keys, text dates, numeric, bytea).
    static QString toPostgres(QString ddl);
};
