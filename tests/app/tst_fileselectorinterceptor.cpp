/*
 * Compares the URL interceptor's answers with those of the QFileSelector it is built on, and finds
 * out which answers it keeps. A temporary folder gets a file and its +custom variant; the table
 * adds resource, image and qmldir cases. Each row asks the interceptor twice and clears the
 * selector's extra selectors in between, so a kept answer is one that does not change. A last test
 * installs the interceptor on an engine and asks through the engine.
 */
#include "testenvironment.h"

#include "xafileselectorinterceptor.h"

#include <QDir>
#include <QFile>
#include <QFileSelector>
#include <QQmlApplicationEngine>
#include <QQmlFileSelector>
#include <QTemporaryDir>
#include <QtTest>

using DataType = QQmlAbstractUrlInterceptor::DataType;

// The engine's URL interceptor: selects as QFileSelector does, and remembers the answers for
// resource URLs only.
class TestFileSelectorInterceptor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // QFile::open creates a file but no missing folder, so +custom has to exist before the
        // loop writes the second name.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("+custom")));
        for (const QString &name : {QStringLiteral("pick.txt"), QStringLiteral("+custom/pick.txt")}) {
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void answersAsTheSelector_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("type");
        QTest::addColumn<QUrl>("expected");
        QTest::addColumn<bool>("remembered");

        const QUrl pick(QStringLiteral("qrc:/fileselector/pick.txt"));
        const QUrl plain(QStringLiteral("qrc:/fileselector/plain.txt"));
        const QUrl file = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("pick.txt")));
        const QUrl image(QStringLiteral("image://theme/pick.txt"));
        QTest::newRow("resource with a selector folder")
            << pick << int(DataType::UrlString) << QUrl(QStringLiteral("qrc:/fileselector/+custom/pick.txt")) << true;
        QTest::newRow("plain resource") << plain << int(DataType::QmlFile) << plain << true;
        QTest::newRow("file with a selector folder")
            << file << int(DataType::UrlString)
            << QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("+custom/pick.txt"))) << false;
        QTest::newRow("other scheme") << image << int(DataType::UrlString) << image << false;
        // The URL has a +custom variant, so only the qmldir type can explain that it comes back
        // unchanged.
        QTest::newRow("qmldir left alone") << pick << int(DataType::QmldirFile) << pick << false;
    }

    void answersAsTheSelector()
    {
        QFETCH(QUrl, url);
        QFETCH(int, type);
        QFETCH(QUrl, expected);
        QFETCH(bool, remembered);

        // Selector and interceptor are made anew for each row, so nothing remembered for one row
        // can answer the next.
        QFileSelector selector;
        selector.setExtraSelectors({QStringLiteral("custom")});
        XAFileSelectorInterceptor interceptor(&selector);
        const auto dataType = DataType(type);
        const QUrl first = interceptor.intercept(url, dataType);
        QCOMPARE(first, expected);
        if (dataType != DataType::QmldirFile)
            QCOMPARE(first, selector.select(url));

        // The selector now answers otherwise: only a remembered answer stays.
        selector.setExtraSelectors({});
        // For the file row the first answer was +custom/pick.txt and this one is pick.txt again;
        // for the resource row both are the +custom URL.
        const QUrl second = interceptor.intercept(url, dataType);
        if (remembered)
            QCOMPARE(second, first);
        else if (dataType != DataType::QmldirFile)
            QCOMPARE(second, selector.select(url));
        else
            QCOMPARE(second, url);
    }

    // Installed on an application engine it keeps that engine's selection, extra selectors included.
    void installKeepsTheEngineSelection()
    {
        QQmlApplicationEngine engine;
        // The selector is set on the engine's QQmlFileSelector before the install, so the answer
        // below shows that install took that selection over.
        QQmlFileSelector::get(&engine)->setExtraSelectors(QStringList{QStringLiteral("custom")});
        XAFileSelectorInterceptor *interceptor = XAFileSelectorInterceptor::install(&engine);
        QCOMPARE(engine.urlInterceptor(), static_cast<QQmlAbstractUrlInterceptor *>(interceptor));
        QCOMPARE(interceptor->parent(), &engine);
        QCOMPARE(engine.urlInterceptor()->intercept(QUrl(QStringLiteral("qrc:/fileselector/pick.txt")),
                                                    DataType::UrlString),
                 QUrl(QStringLiteral("qrc:/fileselector/+custom/pick.txt")));
    }

private:
    QTemporaryDir m_dir;
};

PLUMDECK_TEST_MAIN(TestFileSelectorInterceptor)
#include "tst_fileselectorinterceptor.moc"
