#include "localdragorigin.h"

#include <QMimeData>
#include <QtTest>

namespace {
// A payload that counts how often its formats are read, as another program's drop answers them.
class CountingPayload : public QMimeData
{
public:
    mutable int reads = 0;

protected:
    QVariant retrieveData(const QString &format, QVariant::Type type) const override
    {
        ++reads;
        return QMimeData::retrieveData(format, type);
    }
};
}

class TestLocalDragOrigin : public QObject
{
    Q_OBJECT

private slots:
    // The task list of a payload: the "xa-uid-N" formats below its count, in the order of N. The
    // count is any program's word, up to two billion: only the formats the payload holds are read.
    void listedTaskUIDs_data()
    {
        QTest::addColumn<QVariantMap>("formats");
        QTest::addColumn<QStringList>("uids");
        QTest::newRow("in order") << QVariantMap { { "xa-uidcount", "2" }, { "xa-uid-0", "A" }, { "xa-uid-1", "B" } }
                                  << QStringList { "A", "B" };
        QTest::newRow("one missing") << QVariantMap { { "xa-uidcount", "3" }, { "xa-uid-0", "A" }, { "xa-uid-2", "C" } }
                                     << QStringList { "A", "C" };
        QTest::newRow("more listed than counted")
            << QVariantMap { { "xa-uidcount", "1" }, { "xa-uid-0", "A" }, { "xa-uid-1", "B" } } << QStringList { "A" };
        QTest::newRow("count no number") << QVariantMap { { "xa-uidcount", "many" }, { "xa-uid-0", "A" } } << QStringList();
        QTest::newRow("count of billions, names read as the count would")
            << QVariantMap { { "xa-uidcount", "2000000000" }, { "xa-uid-10", "J" }, { "xa-uid-01", "X" },
                             { "xa-uid-1", "B" }, { "xa-uid-0", "A" }, { "xa-uid--1", "N" } }
            << QStringList { "A", "B", "J" };
    }

    void listedTaskUIDs()
    {
        QFETCH(QVariantMap, formats);
        QFETCH(QStringList, uids);
        CountingPayload payload;
        for (auto it = formats.cbegin(); it != formats.cend(); ++it)
            payload.setData(it.key(), it.value().toString().toUtf8());
        payload.reads = 0;
        QCOMPARE(LocalDragOrigin::listedTaskUIDs(&payload), uids);
        QVERIFY2(payload.reads <= formats.size(), qPrintable(QString::number(payload.reads)));
        QCOMPARE(LocalDragOrigin::taskUIDsOf(&payload), uids);
    }
};

QTEST_MAIN(TestLocalDragOrigin)
#include "tst_localdragorigin.moc"
