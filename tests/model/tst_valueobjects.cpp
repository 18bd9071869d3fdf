/*
 * Checks the contracts of three small QObject classes: the layout of their meta-objects, when
 * their change signals fire, what their constructors store, and one value derived from a url.
 * DataObject and HistoryObject go through shared table-driven tests that reach their properties by
 * name through Qt's meta-object system, with makeObject() supplying a fresh object in a known
 * state. The rows of new values depend on that state, since each has to differ from what
 * makeObject() stored. UndoRedoObject is tested apart, as a record read through plain getters with
 * no properties of its own.
 */
#include "testenvironment.h"

#include "dataobject.h"
#include "historyobject.h"
#include "undoredoobject.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Any kind other than "data" gives a HistoryObject, so a misspelt kind in a row is not reported
// here. The object has no parent and belongs to the caller.
std::unique_ptr<QObject> makeObject(const QString &kind)
{
    if (kind == QLatin1String("data")) {
        // The colour has no constructor argument and starts out empty. The url is neither a web
        // link nor an image, so urlAllowsPreview starts at "0".
        return std::make_unique<DataObject>(QStringLiteral("File"), QStringLiteral("/tmp/a.txt"),
                                            QStringLiteral("qrc:/icon.png"), QStringLiteral("uid-1"),
                                            QStringLiteral("1"));
    }
    // Changing one of these numbers or dates can make it equal to a new value in
    // notifyOnChangeOnly_data(), whose test would then stop at its own check for a real
    // difference.
    return std::make_unique<HistoryObject>(QStringLiteral("GLOBAL INBOX"), 0, 3, 1,
                                           QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC),
                                           QDateTime(QDate(2024, 1, 31), QTime(8, 0), Qt::UTC), 10, 60);
}

} // namespace

// Qt Test runs each private slot as a test; a slot with the suffix _data fills the table first,
// and the test of the same name then runs once per row.
class TestValueObjects : public QObject
{
    Q_OBJECT

private slots:
    void metaObjectOrder_data();
    void metaObjectOrder();

    void notifyOnChangeOnly_data();
    void notifyOnChangeOnly();

    void constructors();

    void urlAllowsPreview_data();
    void urlAllowsPreview();
    void urlAllowsPreviewSignals();

    void dataObjectFromQml();

    void historyEqualInstantIsNoChange();

    void undoRecords_data();
    void undoRecords();
};


void TestValueObjects::metaObjectOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("properties");
    // The order of the names is part of the expectation. A new property has to be added here at
    // the place where the class declares it, and its signal declared at the same place among the
    // signals.
    QTest::addRow("DataObject") << QStringLiteral("data")
                                << QStringList{QStringLiteral("name"), QStringLiteral("url"),
                                               QStringLiteral("urlAllowsPreview"), QStringLiteral("iconpath"),
                                               QStringLiteral("uid"), QStringLiteral("att_type"),
                                               QStringLiteral("color")};
    QTest::addRow("HistoryObject") << QStringLiteral("history")
                                   << QStringList{QStringLiteral("selectionUID"), QStringLiteral("loadflag"),
                                                  QStringLiteral("aidfilterPreset"), QStringLiteral("order"),
                                                  QStringLiteral("start"), QStringLiteral("end"),
                                                  QStringLiteral("durationStart"), QStringLiteral("durationEnd")};
}

// Properties and their NOTIFY signals stand in the meta-object in the documented order.
void TestValueObjects::metaObjectOrder()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, properties);
    const auto object = makeObject(kind);
    const QMetaObject *mo = object->metaObject();

    // Count minus offset leaves the properties the class declares itself, so objectName from
    // QObject is not counted.
    QCOMPARE(mo->propertyCount() - mo->propertyOffset(), properties.size());
    int signalIndex = 0;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        // Slots and invokable methods are passed over without advancing signalIndex, so they may
        // be added to a class without upsetting the comparison.
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // Keeps at() below within range when a class declares more signals than properties.
        QVERIFY(signalIndex < properties.size());
        QCOMPARE(QString::fromLatin1(method.name()), properties.at(signalIndex) + QStringLiteral("Changed"));
        QCOMPARE(method.parameterCount(), 0);
        ++signalIndex;
    }
    // The loop alone would accept a class with too few signals; this catches the missing ones.
    QCOMPARE(signalIndex, properties.size());

    for (int i = 0; i < properties.size(); ++i) {
        // i counts from the first property of the class, while property() wants an index that
        // includes inherited ones, hence the added offset.
        const QMetaProperty property = mo->property(mo->propertyOffset() + i);
        QCOMPARE(QString::fromLatin1(property.name()), properties.at(i));
        QVERIFY(property.isReadable());
        QVERIFY(property.isWritable());
        QCOMPARE(QString::fromLatin1(property.notifySignal().name()), properties.at(i) + QStringLiteral("Changed"));
    }
}

// urlAllowsPreview has no row because a write to it is not stored, so reading back the new value
// would fail; urlAllowsPreviewSignals() covers it.
void TestValueObjects::notifyOnChangeOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("newValue");

    QTest::addRow("data name") << "data" << QByteArray("name") << QVariant(QStringLiteral("Link"));
    // This write also turns the derived urlAllowsPreview from "0" to "1", and still only
    // urlChanged may fire.
    QTest::addRow("data url") << "data" << QByteArray("url") << QVariant(QStringLiteral("https://x.org"));
    QTest::addRow("data iconpath") << "data" << QByteArray("iconpath") << QVariant(QStringLiteral("qrc:/b.png"));
    QTest::addRow("data uid") << "data" << QByteArray("uid") << QVariant(QStringLiteral("uid-2"));
    QTest::addRow("data att_type") << "data" << QByteArray("att_type") << QVariant(QStringLiteral("2"));
    QTest::addRow("data color") << "data" << QByteArray("color") << QVariant(QStringLiteral("#ff2b36"));

    QTest::addRow("history selectionUID") << "history" << QByteArray("selectionUID")
                                          << QVariant(QStringLiteral("INTERNAL FOCUS"));
    QTest::addRow("history loadflag") << "history" << QByteArray("loadflag") << QVariant(2);
    QTest::addRow("history aidfilterPreset") << "history" << QByteArray("aidfilterPreset") << QVariant(7);
    QTest::addRow("history order") << "history" << QByteArray("order") << QVariant(4);
    QTest::addRow("history start") << "history" << QByteArray("start")
                                   << QVariant(QDateTime(QDate(2024, 2, 1), QTime(9, 0), Qt::UTC));
    // An invalid QDateTime is a value like any other here: replacing a valid end with it has to be
    // stored and announced.
    QTest::addRow("history end") << "history" << QByteArray("end") << QVariant(QDateTime());
    // Zero is likewise a real new value, not a sign for unset.
    QTest::addRow("history durationStart") << "history" << QByteArray("durationStart") << QVariant(0);
    QTest::addRow("history durationEnd") << "history" << QByteArray("durationEnd") << QVariant(2880);
}

// Writing the stored value again is silent; a new value is stored and announced once, by its
// own signal only.
void TestValueObjects::notifyOnChangeOnly()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, newValue);

    const auto object = makeObject(kind);
    const QMetaObject *mo = object->metaObject();
    // An unknown name gives index -1 and an invalid QMetaProperty, which the next check turns into
    // a clear failure.
    const QMetaProperty meta = mo->property(mo->indexOfProperty(property.constData()));
    QVERIFY(meta.isValid());

    // A spy is a QObject and can be neither copied nor moved, so the vector holds pointers to
    // them.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    int ownSpy = -1;
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        // Notes the spy's position in the vector, which starts at 0, and not the property index,
        // which also counts inherited properties.
        if (i == meta.propertyIndex())
            ownSpy = int(spies.size());
        spies.push_back(std::make_unique<QSignalSpy>(object.get(), mo->property(i).notifySignal()));
    }
    // Captures the vector by reference, so each call counts afresh. The counts are never reset and
    // add up over the whole test.
    const auto totalSignals = [&spies] {
        int total = 0;
        for (const auto &spy : spies)
            total += spy->count();
        return total;
    };

    // The write has to succeed although nothing changes: silence must come from the setter's
    // comparison and not from a rejected write.
    QVERIFY(meta.write(object.get(), meta.read(object.get())));
    QCOMPARE(totalSignals(), 0);

    // Guards the row itself: with a new value equal to the stored one, the expected signal could
    // not come.
    QVERIFY(meta.read(object.get()) != newValue);
    QVERIFY(meta.write(object.get(), newValue));
    QCOMPARE(meta.read(object.get()), newValue);
    QCOMPARE(spies.at(ownSpy)->count(), 1);
    // Own count 1 and total 1 together rule out both a second emission and a signal from another
    // property.
    QCOMPARE(totalSignals(), 1);

    // The total stays at the 1 from the first write, so writing the new value again was silent.
    QVERIFY(meta.write(object.get(), newValue));
    QCOMPARE(totalSignals(), 1);
}

void TestValueObjects::constructors()
{
    QObject parent;
    // Each argument has a different value, so two swapped in the constructor would be noticed. The
    // object is on the heap, and its parent deletes it when the test ends.
    auto *data = new DataObject(QStringLiteral("File"), QStringLiteral("/tmp/a.png"), QStringLiteral("qrc:/i.png"),
                                QStringLiteral("uid-7"), QStringLiteral("3"), &parent);
    QCOMPARE(data->parent(), &parent);
    QCOMPARE(data->name(), QStringLiteral("File"));
    QCOMPARE(data->url(), QStringLiteral("/tmp/a.png"));
    QCOMPARE(data->iconpath(), QStringLiteral("qrc:/i.png"));
    QCOMPARE(data->uid(), QStringLiteral("uid-7"));
    QCOMPARE(data->att_type(), QStringLiteral("3"));
    QVERIFY(data->color().isEmpty());

    DataObject empty;
    QVERIFY(empty.name().isEmpty() && empty.url().isEmpty() && empty.iconpath().isEmpty());
    QVERIFY(empty.uid().isEmpty() && empty.att_type().isEmpty() && empty.color().isEmpty());
    QCOMPARE(empty.urlAllowsPreview(), QStringLiteral("0"));

    const QDateTime start(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    const QDateTime end(QDate(2024, 3, 8), QTime(0, 0), Qt::UTC);
    // This one is on the stack although it has a parent. That works because it is declared after
    // the parent and so destroyed first, taking itself off the parent's child list; in the reverse
    // order the parent would delete a stack object.
    HistoryObject history(QStringLiteral("INTERNAL REVIEW TODAY"), 2, 5, 9, start, end, 30, 120, &parent);
    QCOMPARE(history.selectionUID(), QStringLiteral("INTERNAL REVIEW TODAY"));
    QCOMPARE(history.loadflag(), 2);
    QCOMPARE(history.aidfilterPreset(), 5);
    QCOMPARE(history.order(), 9);
    QCOMPARE(history.start(), start);
    QCOMPARE(history.end(), end);
    QCOMPARE(history.durationStart(), 30);
    QCOMPARE(history.durationEnd(), 120);
}

// The rows describe three results: "1" for text starting with lower-case http, "2" for a name
// ending in a lower-case image extension, "0" for the rest. The web link is decided first and the
// result is text, not a number.
void TestValueObjects::urlAllowsPreview_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    QTest::addRow("http link") << "http://example.org/page.html" << "1";
    // Both rules match here, and the web link wins over the image.
    QTest::addRow("https link ending in an image") << "https://example.org/photo.png" << "1";
    QTest::addRow("scheme in capitals is no web link") << "HTTP://example.org/page" << "0";
    // The prefix comparison is case-sensitive, so HTTPS is no web link and the .jpg ending
    // decides: "2" and not "1".
    QTest::addRow("capital web link to an image is an image") << "HTTPS://example.org/a.jpg" << "2";
    QTest::addRow("ftp") << "ftp://example.org/file.txt" << "0";
    // Only the start of the text counts, with no check for "://" or a host.
    QTest::addRow("bare http") << "http" << "1";
    QTest::addRow("bare https") << "https" << "1";
    // Text shorter than the prefix or the extension, here and in the row for .gi, has to give "0"
    // without reading past its end.
    QTest::addRow("three characters") << "htt" << "0";
    QTest::addRow("short image name") << "a.png" << "2";
    QTest::addRow("three-character image name") << ".gi" << "0";
    QTest::addRow("jpg") << "/home/u/Pictures/cat.jpg" << "2";
    QTest::addRow("jpeg") << "C:\\pics\\dog.jpeg" << "2";
    QTest::addRow("gif") << "file:///tmp/anim.gif" << "2";
    // The extension is compared case-sensitively too: .png would give "2", .PNG gives "0".
    QTest::addRow("png in capitals") << "/tmp/shot.PNG" << "0";
    QTest::addRow("other file") << "/tmp/report.pdf" << "0";
    QTest::addRow("no extension") << "/tmp/README" << "0";
    QTest::addRow("empty") << "" << "0";
}

void TestValueObjects::urlAllowsPreview()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    DataObject data;
    data.setUrl(url);
    QCOMPARE(data.urlAllowsPreview(), expected);
    // The C++ getter and the property that QML reads have to agree.
    QCOMPARE(data.property("urlAllowsPreview").toString(), expected);
}

// The derived value follows url without its own announcement; writing it stores nothing.
void TestValueObjects::urlAllowsPreviewSignals()
{
    // Starts from a plain file, so that setting the web address changes the derived value from "0"
    // to "1".
    DataObject data(QStringLiteral("Link"), QStringLiteral("/tmp/a.txt"), QString(), QString(), QString());
    QSignalSpy previewSpy(&data, &DataObject::urlAllowsPreviewChanged);
    QSignalSpy urlSpy(&data, &DataObject::urlChanged);

    data.setUrl(QStringLiteral("https://example.org"));
    QCOMPARE(data.urlAllowsPreview(), QStringLiteral("1"));
    QCOMPARE(urlSpy.count(), 1);
    // A listener that needs the new preview value therefore has to watch urlChanged.
    QCOMPARE(previewSpy.count(), 0);

    // The property is writable, so setProperty() succeeds and its signal fires, yet the getter
    // goes on computing from url: "2" is written and "1" is read.
    QVERIFY(data.setProperty("urlAllowsPreview", QStringLiteral("2")));
    QCOMPARE(previewSpy.count(), 1);
    QCOMPARE(data.urlAllowsPreview(), QStringLiteral("1"));
    QCOMPARE(data.url(), QStringLiteral("https://example.org"));
    QCOMPARE(urlSpy.count(), 1);
}

void TestValueObjects::dataObjectFromQml()
{
    // The type has to be registered before the component is compiled, under the import name and
    // version used in the QML text.
    DataObject::registerQmlType();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\n"
                      "import com.brindlewax.DataObject 1.0\n"
                      "DataObject { name: \"Notes\"; url: \"https://example.org/a\"; color: \"white\" }\n",
                      QUrl());
    // Declared after the engine and therefore destroyed before it. create() gives null if the QML
    // is faulty, and errorString() then tells why.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *data = qobject_cast<DataObject *>(object.get());
    QVERIFY(data);
    QCOMPARE(data->name(), QStringLiteral("Notes"));
    QCOMPARE(data->urlAllowsPreview(), QStringLiteral("1"));
    QCOMPARE(data->color(), QStringLiteral("white"));
    // QML creates the object with the default constructor and then writes the named properties, so
    // one that is not named stays empty.
    QVERIFY(data->uid().isEmpty());
}

void TestValueObjects::historyEqualInstantIsNoChange()
{
    const QDateTime utcStart(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    HistoryObject history(QStringLiteral("GLOBAL INBOX"), 0, 0, 0, utcStart, QDateTime(), 0, 0);
    QSignalSpy spy(&history, &HistoryObject::startChanged);

    // The same instant written differently: 10:00 UTC is 11:00 at +01:00. QDateTime compares
    // instants, so the setter sees no change.
    history.setStart(utcStart.toOffsetFromUtc(3600));
    QCOMPARE(spy.count(), 0);
    // One second is already a change. The count of 1 also confirms that the spy is connected,
    // which the 0 above could not show.
    history.setStart(utcStart.addSecs(1));
    QCOMPARE(spy.count(), 1);
}

// Columns for the values are QVariants because a record can hold a single text or a whole list, as
// the last row does.
void TestValueObjects::undoRecords_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("oldValue");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QVariant>("extraValue");

    const QStringList uids{QStringLiteral("a"), QStringLiteral("b")};
    QTest::addRow("delete") << 3 << "deleted_flag" << QVariant(QStringLiteral("0")) << QVariant(QStringLiteral("1"))
                            << QVariant();
    QTest::addRow("complete") << 5 << "completed_dt" << QVariant(QString())
                              << QVariant(QStringLiteral("2024-05-01 10:00:00 +0000")) << QVariant();
    QTest::addRow("review date") << 7 << "review_dt" << QVariant(QStringLiteral("2024-05-01 10:00:00 +0000"))
                                 << QVariant(QStringLiteral("2024-05-02 10:00:00 +0000")) << QVariant();
    QTest::addRow("duration") << 7 << "duration" << QVariant(QStringLiteral("30")) << QVariant(QStringLiteral("60"))
                              << QVariant();
    QTest::addRow("move one") << 8 << "super_uid" << QVariant(QStringLiteral("p1")) << QVariant(QStringLiteral("p2"))
                              << QVariant();
    // The only row with an extra value; undoRecords() ties a valid extraValue to action 9, so
    // another action carrying one would need that check changed.
    QTest::addRow("move several") << 9 << "super_uid" << QVariant(uids) << QVariant(QStringList{"c", "d"})
                                  << QVariant(QStringList{"e", "f"});
}

void TestValueObjects::undoRecords()
{
    QFETCH(int, action);
    QFETCH(QString, field);
    QFETCH(QVariant, oldValue);
    QFETCH(QVariant, newValue);
    QFETCH(QVariant, extraValue);

    // Parent of the record, which is created with new and deleted along with it.
    QObject controller;
    // Leaves the last argument out when the row has no extra value, so the constructor's own
    // default is tested as well.
    const UndoRedoObject *record = extraValue.isValid()
        ? new UndoRedoObject(action, QStringLiteral("uid-9"), field, oldValue, newValue, &controller, extraValue)
        : new UndoRedoObject(action, QStringLiteral("uid-9"), field, oldValue, newValue, &controller);

    QCOMPARE(record->parent(), &controller);
    QCOMPARE(record->action(), action);
    QCOMPARE(record->uid(), QStringLiteral("uid-9"));
    QCOMPARE(record->field(), field);
    QCOMPARE(record->oldValue(), oldValue);
    QCOMPARE(record->newValue(), newValue);
    // Without the argument the record has to hold an invalid QVariant, not an empty text, so that
    // isValid() can tell the two apart.
    QCOMPARE(record->extraValue().isValid(), action == 9);
    QCOMPARE(record->extraValue(), extraValue);

    // A meta-object of its own, but nothing in it beyond QObject's.
    const QMetaObject *mo = record->metaObject();
    // The name comes from the Q_OBJECT macro; without it metaObject() would be the base class's
    // and the name would be QObject.
    QCOMPARE(QString::fromLatin1(mo->className()), QStringLiteral("UndoRedoObject"));
    // A count equal to the offset means that the class adds nothing itself: no properties here,
    // and no signals, slots or invokable methods in the next check. Adding one to the class fails
    // this test.
    QCOMPARE(mo->propertyCount(), mo->propertyOffset());
    QCOMPARE(mo->methodCount(), mo->methodOffset());
}

PLUMDECK_TEST_MAIN(TestValueObjects)
#include "tst_valueobjects.moc"
