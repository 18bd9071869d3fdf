#pragma once

#include <QObject>
#include <QString>

// Addresses of web pages the QML opens, built here so that values from records (synced or shared
// data) are query data and never change the address itself. QML reaches the singleton
// XAWebAddresses of "com.brindlewax.XAWebAddresses" 1.0.
class XAWebAddresses : public QObject
{
    Q_OBJECT
public:
    explicit XAWebAddresses(QObject *parent = nullptr);
    static void registerQmlType();

    // The map search page for "street,city,country".
    Q_INVOKABLE QString mapSearch(const QString &street, const QString &city, const QString &country) const;
    // The cloud web application's page for managing shared projects.
    Q_INVOKABLE QString cloudManagePage() const;
};
