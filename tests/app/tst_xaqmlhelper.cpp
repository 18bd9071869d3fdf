#include "testenvironment.h"
#include "xaqmlhelper.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>
#include <QVariant>
#include <QtTest>
#include <functional>
#include <memory>

// Stands in for the main window's QML root: records what the bridge asks and answers like the
// dialog's QML, by calling a slot on whatever object the property holds at that moment.
class FakeRoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *messageDialogHandler READ messageDialogHandler WRITE setMessageDialogHandler)
public:
    QObject *messageDialogHandler() const { return m_handler; }
    void setMessageDialogHandler(QObject *handler) { m_handler = handler; }

    Q_INVOKABLE void prepMessageDialog(QVariant title, QVariant text, QVariant informativeText, QVariant detailedText)
    {
        ++prepCalls;
        prepArgs = { title, text, informativeText, detailedText };
    }

    Q_INVOKABLE void showMessageDialogWithButtons(QVariant infoLabel, QVariant cancelLabel, QVariant confirmLabel)
    {
        ++showCalls;
        showArgs = { infoLabel, cancelLabel, confirmLabel };
        handlerAtShow = m_handler;
        if (onShow)
            onShow();
        if (answerSlot.isEmpty())
            return;
        if (answerAtOnce)
            answer(answerSlot);
        else
            QTimer::singleShot(answerDelayMs, this, [this]() { answer(answerSlot); });
    }

    // What the dialog's QML does: call the slot only while the property holds an object.
    void answer(const QByteArray &slot)
    {
        if (m_handler)
            QMetaObject::invokeMethod(m_handler, slot.constData());
    }

    QPointer<QObject> m_handler;
    QPointer<QObject> handlerAtShow;
    QVariantList prepArgs;
    QVariantList showArgs;
    int prepCalls = 0;
    int showCalls = 0;
    QByteArray answerSlot;
    bool answerAtOnce = false;
    int answerDelayMs = 10;
    std::function<void()> onShow;
};

class TestXAQMLHelper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void noRootReturnsCancelAtOnce();
    void buttonCodes_data();
    void buttonCodes();
    void onlyTheFirstAnswerCounts();
    void secondRequestWhileOpenIsRefused();
    void rootDestroyedWhileWaitingReturnsCancel();
    void rootWithoutDialogFunctionsDoesNotWait();
    void bridgeDeletedWhileWaitingEndsTheWait();
    void quickInfoDialogShowsOneButtonTitledWithText();
    void realQmlRoot_data();
    void realQmlRoot();
};

void TestXAQMLHelper::cleanup()
{
    XAQMLHelper::setRootObject(nullptr);
}

void TestXAQMLHelper::noRootReturnsCancelAtOnce()
{
    XAQMLHelper::setRootObject(nullptr);
    QVERIFY(!XAQMLHelper::rootObject());

    XAQMLHelper helper;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(helper.execDialogForApplication("T", "X", "I", "D", "Help", "Cancel", "OK"), 0);
    helper.quickInfoDialog("X", "I", "Close");
    QVERIFY(timer.elapsed() < 1000);

    // A slot without root does nothing and must not crash.
    helper.dialogConfirmButtonClicked();
}

void TestXAQMLHelper::buttonCodes_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("answerAtOnce");
    QTest::addColumn<int>("expected");

    QTest::newRow("confirm") << QByteArray("dialogConfirmButtonClicked") << false << 1;
    QTest::newRow("cancel") << QByteArray("dialogCancelButtonClicked") << false << 0;
    QTest::newRow("info") << QByteArray("dialogInfoButtonClicked") << false << 2;
    // The QML may answer while the bridge is still calling into it.
    QTest::newRow("confirm during show") << QByteArray("dialogConfirmButtonClicked") << true << 1;
    QTest::newRow("info during show") << QByteArray("dialogInfoButtonClicked") << true << 2;
}

void TestXAQMLHelper::buttonCodes()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, answerAtOnce);
    QFETCH(int, expected);

    FakeRoot root;
    root.answerSlot = slot;
    root.answerAtOnce = answerAtOnce;
    XAQMLHelper::setRootObject(&root);
    QCOMPARE(XAQMLHelper::rootObject(), &root);

    XAQMLHelper helper;
    const int result = helper.execDialogForApplication("Title", "Text", "Informative", "Detailed", "Help",
                                                       "Cancel", "Delete");
    QCOMPARE(result, expected);

    QCOMPARE(root.prepCalls, 1);
    QCOMPARE(root.showCalls, 1);
    QCOMPARE(root.prepArgs, (QVariantList{ "Title", "Text", "Informative", "Detailed" }));
    QCOMPARE(root.showArgs, (QVariantList{ "Help", "Cancel", "Delete" }));
    QCOMPARE(root.handlerAtShow.data(), &helper);
    // The answer resets the channel so a second delivery is ignored.
    QVERIFY(!root.messageDialogHandler());

    // The process-wide busy state is released: the next request is shown again.
    root.answerSlot = "dialogConfirmButtonClicked";
    root.answerAtOnce = false;
    XAQMLHelper next;
    QCOMPARE(next.execDialogForApplication("T2", "X2", "", "", "", "", "OK"), 1);
    QCOMPARE(root.prepCalls, 2);
}

void TestXAQMLHelper::onlyTheFirstAnswerCounts()
{
    FakeRoot root;
    XAQMLHelper::setRootObject(&root);
    XAQMLHelper helper;

    // Both the dialog's handler and the window's handler deliver an answer before the loop returns.
    root.onShow = [&root, &helper]() {
        QTimer::singleShot(10, &root, [&helper]() {
            helper.dialogConfirmButtonClicked();
            helper.dialogInfoButtonClicked();
        });
    };
    QCOMPARE(helper.execDialogForApplication("T", "X", "", "", "Help", "Cancel", "OK"), 1);
    QVERIFY(!root.messageDialogHandler());

    // A late answer on an idle bridge changes nothing.
    helper.dialogCancelButtonClicked();
    QVERIFY(!root.messageDialogHandler());

    // Nor does it take the channel from a newer dialog, which still gets its own answer.
    XAQMLHelper next;
    QObject *handlerAfterLateAnswer = nullptr;
    root.onShow = [&]() {
        QTimer::singleShot(10, &root, [&]() {
            helper.dialogConfirmButtonClicked();
            handlerAfterLateAnswer = root.messageDialogHandler();
            root.answer("dialogInfoButtonClicked");
        });
    };
    QCOMPARE(next.execDialogForApplication("T2", "X2", "", "", "Help", "", "OK"), 2);
    QCOMPARE(handlerAfterLateAnswer, &next);
}

void TestXAQMLHelper::secondRequestWhileOpenIsRefused()
{
    FakeRoot root;
    XAQMLHelper::setRootObject(&root);
    XAQMLHelper first;
    int otherBridgeResult = -1;
    int sameBridgeResult = -1;
    int prepCallsSeen = -1;
    QObject *handlerDuringSecond = nullptr;

    // While the first dialog waits, a timer (as the nested loop delivers them) asks again.
    root.onShow = [&]() {
        if (root.showCalls > 1)
            return;
        QTimer::singleShot(10, &root, [&]() {
            XAQMLHelper other;
            otherBridgeResult = other.execDialogForApplication("Second", "Second", "", "", "", "", "OK");
            sameBridgeResult = first.execDialogForApplication("Third", "Third", "", "", "", "", "OK");
            prepCallsSeen = root.prepCalls;
            handlerDuringSecond = root.messageDialogHandler();
            root.answer("dialogConfirmButtonClicked");
        });
    };

    QCOMPARE(first.execDialogForApplication("First", "First", "", "", "", "Cancel", "OK"), 1);
    QCOMPARE(otherBridgeResult, 0);
    QCOMPARE(sameBridgeResult, 0);
    // The refused requests showed nothing and left the first one's channel alone.
    QCOMPARE(prepCallsSeen, 1);
    QCOMPARE(handlerDuringSecond, &first);
    QCOMPARE(root.prepArgs.value(0).toString(), QStringLiteral("First"));
}

void TestXAQMLHelper::rootDestroyedWhileWaitingReturnsCancel()
{
    auto *root = new FakeRoot;
    XAQMLHelper::setRootObject(root);
    root->onShow = [root]() { QTimer::singleShot(10, [root]() { delete root; }); };

    XAQMLHelper helper;
    QCOMPARE(helper.execDialogForApplication("T", "X", "", "", "", "", "OK"), 0);
    QVERIFY(!XAQMLHelper::rootObject());

    // A new window's root works again.
    FakeRoot second;
    second.answerSlot = "dialogInfoButtonClicked";
    XAQMLHelper::setRootObject(&second);
    XAQMLHelper again;
    QCOMPARE(again.execDialogForApplication("T", "X", "", "", "Help", "", "OK"), 2);
}

void TestXAQMLHelper::rootWithoutDialogFunctionsDoesNotWait()
{
    QObject plainRoot;
    XAQMLHelper::setRootObject(&plainRoot);
    XAQMLHelper helper;

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method .*prepMessageDialog")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no message dialog functions")));
    // Should the bridge wait anyway, this rescue answer makes the test fail instead of hang.
    QTimer::singleShot(2000, &helper, &XAQMLHelper::dialogConfirmButtonClicked);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(helper.execDialogForApplication("T", "X", "", "", "", "", "OK"), 0);
    QVERIFY(timer.elapsed() < 1500);
}

void TestXAQMLHelper::bridgeDeletedWhileWaitingEndsTheWait()
{
    FakeRoot root;
    XAQMLHelper::setRootObject(&root);
    auto *helper = new XAQMLHelper;
    root.onShow = [helper]() { QTimer::singleShot(10, [helper]() { delete helper; }); };

    QPointer<XAQMLHelper> guard(helper);
    QCOMPARE(helper->execDialogForApplication("T", "X", "", "", "", "", "OK"), 0);
    QVERIFY(guard.isNull());
    QVERIFY(!root.messageDialogHandler());

    root.onShow = nullptr;
    root.answerSlot = "dialogConfirmButtonClicked";
    XAQMLHelper next;
    QCOMPARE(next.execDialogForApplication("T", "X", "", "", "", "", "OK"), 1);
}

void TestXAQMLHelper::quickInfoDialogShowsOneButtonTitledWithText()
{
    FakeRoot root;
    root.answerSlot = "dialogConfirmButtonClicked";
    XAQMLHelper::setRootObject(&root);

    XAQMLHelper helper;
    helper.quickInfoDialog("Backup Folder does not exist", "It will be created.", "Close");

    QCOMPARE(root.prepArgs, (QVariantList{ "Backup Folder does not exist", "Backup Folder does not exist",
                                           "It will be created.", QString() }));
    QCOMPARE(root.showArgs, (QVariantList{ QString(), QString(), "Close" }));
    QVERIFY(!root.messageDialogHandler());
}

void TestXAQMLHelper::realQmlRoot_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    QTest::newRow("confirm") << "dialogConfirmButtonClicked" << 1;
    QTest::newRow("cancel") << "dialogCancelButtonClicked" << 0;
    QTest::newRow("info") << "dialogInfoButtonClicked" << 2;
}

void TestXAQMLHelper::realQmlRoot()
{
    QFETCH(QString, answer);
    QFETCH(int, expected);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQml 2.12
QtObject {
    property var messageDialogHandler: 0
    property string answer: ""
    property string shownTitle: ""
    property string shownDetail: ""
    property string shownButtons: ""
    function prepMessageDialog(title, text, informativeText, detailedText) {
        shownTitle = title
        shownDetail = detailedText
    }
    function showMessageDialogWithButtons(infoLabel, cancelLabel, confirmLabel) {
        shownButtons = infoLabel + "|" + cancelLabel + "|" + confirmLabel
        Qt.callLater(function() {
            if (messageDialogHandler)
                messageDialogHandler[answer]()
        })
    }
}
)",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    root->setProperty("answer", answer);
    XAQMLHelper::setRootObject(root.get());

    XAQMLHelper helper;
    QCOMPARE(helper.execDialogForApplication("Delete project?", "Delete project?", "", "All tasks go.", "Help",
                                             "Cancel", "Delete"),
             expected);
    QCOMPARE(root->property("shownTitle").toString(), QStringLiteral("Delete project?"));
    QCOMPARE(root->property("shownDetail").toString(), QStringLiteral("All tasks go."));
    QCOMPARE(root->property("shownButtons").toString(), QStringLiteral("Help|Cancel|Delete"));
    // The QML's var property is back to the integer 0.
    const QVariant handler = root->property("messageDialogHandler");
    QCOMPARE(handler.toInt(), 0);
    QVERIFY(!handler.value<QObject *>());
}

PLUMDECK_TEST_MAIN(TestXAQMLHelper)
#include "tst_xaqmlhelper.moc"
