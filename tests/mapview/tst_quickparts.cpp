#include "testenvironment.h"

#include "quickparts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

// The property writer and reader that keep a property's slot from one item to the next.
class TestQuickParts : public QObject
{
    Q_OBJECT

private slots:
    // Items of one QML type each have a meta-object of their own; items of another type have the
    // property at another slot; a plain item lacks it.
    void slotsFollowTheItemsType()
    {
        QQmlEngine engine;
        auto make = [&engine](const QByteArray &qml) {
            QQmlComponent component(&engine);
            component.setData("import QtQuick 2.15\n" + qml, QUrl());
            std::unique_ptr<QObject> object(component.create());
            if (!object)
                qWarning() << component.errorString();
            return object;
        };
        const QByteArray typeA = "Item { property int first: 1; property int shared: 2 }";
        std::unique_ptr<QObject> a1 = make(typeA), a2 = make(typeA);
        std::unique_ptr<QObject> b = make("Item { property real before; property string also; property int shared: 3 }");
        std::unique_ptr<QObject> plain = make("Item {}");
        QVERIFY(a1 && a2 && b && plain);
        QVERIFY(a1->metaObject() != a2->metaObject());

        QuickParts::PropertyWriter write { "shared" };
        QuickParts::PropertyReader read { "shared" };
        int value = 10;
        for (QObject *object : { a1.get(), a2.get(), b.get(), a1.get(), b.get() }) {
            ++value;
            write(object, value);
            QCOMPARE(object->property("shared").toInt(), value);
            QCOMPARE(read(object).toInt(), value);
        }
        // The first property of each type is left alone.
        QCOMPARE(a1->property("first").toInt(), 1);
        QCOMPARE(a2->property("first").toInt(), 1);

        // The last item written goes; the next of its type and one of another type still take it.
        a1.reset();
        write(a2.get(), 40);
        QCOMPARE(a2->property("shared").toInt(), 40);
        a2.reset();
        write(b.get(), 41);
        QCOMPARE(read(b.get()).toInt(), 41);

        write(plain.get(), 5);
        QVERIFY(!read(plain.get()).isValid());
        QVERIFY(plain->dynamicPropertyNames().isEmpty());
        write(nullptr, 5);
        QVERIFY(!read(nullptr).isValid());
    }
};

PLUMDECK_TEST_MAIN(TestQuickParts)
#include "tst_quickparts.moc"
