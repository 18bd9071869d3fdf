/*
 * Drives blocking dialog requests of XAQMLHelper against a root object and checks the button code
 * they return: 1 for confirm, 0 for cancel, 2 for info. A test registers a root with the static
 * setRootObject, prepares an answer through answerSlot or an onShow hook, and calls an exec
 * function. The request puts the helper into a handler property, calls the root's prep and show
 * functions and then waits, so timers queued during the show call run inside that wait. The root
 * and the busy state are shared by all helpers in the process, so requests affect each other.
 * Further tests swap the fake root for inline QML and for the real main window, and cover the
 * static path, picker and pixmap utilities.
 */
#include "testenvironment.h"
#include "xaqmlhelper.h"
#include "xastartup.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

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
    Q_PROPERTY(QVariant messageInputHandler MEMBER inputHandler)
    Q_PROPERTY(QVariant messageRatingInputHandler MEMBER ratingHandler)
public:
    QObject *messageDialogHandler() const { return m_handler; }
    void setMessageDialogHandler(QObject *handler) { m_handler = handler; }

    // Untyped parameters of a QML function appear as QVariant to callers from C++, so the fake
    // declares QVariant as well and is reached by the same call by name as a real QML root.
    Q_INVOKABLE void prepMessageDialog(QVariant title, QVariant text, QVariant informativeText, QVariant detailedText)
    {
        // Counted by the prep functions of all three kinds, so a total of 1 proves that no other
        // request got as far as the root.
        ++prepCalls;
        prepArgs = { title, text, informativeText, detailedText };
    }

    Q_INVOKABLE void showMessageDialogWithButtons(QVariant infoLabel, QVariant cancelLabel, QVariant confirmLabel)
    {
        ++showCalls;
        showArgs = { infoLabel, cancelLabel, confirmLabel };
        // Captured during the call because the property is already reset when the exec function
        // returns.
        handlerAtShow = m_handler;
        // The hook runs after showCalls was raised, so it can tell the first dialog from a later
        // one by the count.
        if (onShow)
            onShow();
        // Without an answerSlot nothing answers by itself: the onShow hook has to arrange an
        // answer, or some other end of the wait.
        if (answerSlot.isEmpty())
            return;
        // Answering at once calls the slot while the bridge is still inside this function.
        // Otherwise the timer fires from the event loop in which the bridge waits. The timer is
        // bound to this object, so it is dropped if the root is destroyed first.
        if (answerAtOnce)
            answer(answerSlot);
        else
            QTimer::singleShot(answerDelayMs, this, [this]() { answer(answerSlot); });
    }

    // Takes one value more than the message dialog: the text the input field starts with, recorded
    // as the fifth entry of prepArgs.
    Q_INVOKABLE void prepInputDialog(QVariant title, QVariant text, QVariant informativeText, QVariant detailedText,
                                     QVariant inputValue)
    {
        ++prepCalls;
        prepArgs = { title, text, informativeText, detailedText, inputValue };
    }
    Q_INVOKABLE void showInputDialogWithButtons(QVariant infoLabel, QVariant cancelLabel, QVariant confirmLabel)
    {
        showArgs = { infoLabel, cancelLabel, confirmLabel };
        shown(inputHandler);
    }
    Q_INVOKABLE void prepRatingInputDialog(QVariant title, QVariant text, QVariant local, QVariant store,
                                           QVariant reply, QVariant detailed, QVariant review, QVariant rating)
    {
        ++prepCalls;
        prepArgs = { title, text, local, store, reply, detailed, review, rating };
    }
    Q_INVOKABLE void showRatingInputDialogWithDefaultButtons()
    {
        // Cleared so that an empty list afterwards shows that no labels came with this kind, even
        // if an earlier request left some.
        showArgs.clear();
        shown(ratingHandler);
    }
    // These getters return constants whether or not a dialog was answered. An empty result seen
    // through the bridge therefore means that the bridge did not pass the root's value on.
    Q_INVOKABLE QVariant inputGetLastValue() { return QStringLiteral("typed text"); }
    Q_INVOKABLE QVariant ratingInputGetLastRatingValue() { return QStringLiteral("4"); }
    Q_INVOKABLE QVariant ratingInputGetLastReviewValue() { return QStringLiteral("fine"); }
    Q_INVOKABLE QVariant ratingInputGetLastReplyValue() { return QStringLiteral("me@example.org"); }
    Q_INVOKABLE QVariant ratingInputGetLastRateOnAppStoreValue() { return true; }

    // Common tail of the input and rating show functions. It ignores answerAtOnce, so these kinds
    // are answered through the timer only.
    void shown(const QVariant &handler)
    {
        ++showCalls;
        otherHandlerAtShow = handler.value<QObject *>();
        if (onShow)
            onShow();
        if (answerSlot.isEmpty())
            return;
        // The handler is copied into the lambda, so the slot is called on the object the property
        // held when the dialog was shown, whatever the property holds later. That object must
        // still exist when the timer fires. The message dialog differs: answer() reads the
        // property at the moment of delivery.
        QTimer::singleShot(answerDelayMs, this, [this, handler]() {
            // An idle channel holds the integer 0, which converts to a null pointer here, so no
            // call is made.
            if (QObject *target = handler.value<QObject *>())
                QMetaObject::invokeMethod(target, answerSlot.constData());
        });
    }

    // What the dialog's QML does: call the slot only while the property holds an object.
    void answer(const QByteArray &slot)
    {
        if (m_handler)
            QMetaObject::invokeMethod(m_handler, slot.constData());
    }

    // Both start as the integer 0, the idle value that the tests expect to find again after an
    // answer.
    QVariant inputHandler = 0;
    QVariant ratingHandler = 0;
    QPointer<QObject> otherHandlerAtShow;

    // A QPointer becomes null by itself when the helper is destroyed, so answer() cannot call into
    // a deleted one.
    QPointer<QObject> m_handler;
    QPointer<QObject> handlerAtShow;
    QVariantList prepArgs;
    QVariantList showArgs;
    int prepCalls = 0;
    int showCalls = 0;
    // Name of the helper slot to invoke, without parentheses, as invokeMethod expects it.
    QByteArray answerSlot;
    bool answerAtOnce = false;
    int answerDelayMs = 10;
    // Runs inside the show call, before the bridge starts to wait. Hooks queue a timer for
    // whatever has to happen during the wait itself.
    std::function<void()> onShow;
};

// QtTest finds the tests through the private slots, so a new one must be declared there to run. A
// slot ending in _data is no test: it fills the table for the slot of the same name, which then
// runs once for each row.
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
    void noticeDueWhileOpenShowsOnceAfterIt();
    void rootDestroyedWhileWaitingReturnsCancel();
    void rootWithoutDialogFunctionsDoesNotWait();
    void bridgeDeletedWhileWaitingEndsTheWait();
    void quickInfoDialogShowsOneButtonTitledWithText();
    void realQmlRoot_data();
    void realQmlRoot();

    void inputAndRatingRequests_data();
    void inputAndRatingRequests();
    void gettersReadTheRootOnlyAfterTheAnswer();
    void requestOfAnotherKindWhileOpenIsRefused();
    void nativeStandInOnlyWithoutRoot_data();
    void nativeStandInOnlyWithoutRoot();
    void mainWindowRoot_data();
    void mainWindowRoot();
    void qmlUtilities();
    void reflectedPixmap();
};

// QtTest calls this after each test function and each data row, also when a failed check returned
// early. Many tests register a root that lives on their stack, and this keeps the registration
// from reaching the next test.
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
    // With nobody to ask, the request gives the same 0 as a cancel, so a caller that acts only on
    // 1 does nothing.
    QCOMPARE(helper.execDialogForApplication("T", "X", "I", "D", "Help", "Cancel", "OK"), 0);
    helper.quickInfoDialog("X", "I", "Close");
    // The limit covers both calls above. Since no answer ever comes, a bridge that waited would
    // exceed it or hang.
    QVERIFY(timer.elapsed() < 1000);

    // A slot without root does nothing and must not crash.
    helper.dialogConfirmButtonClicked();
}

// The slot names are looked up at run time, so a renamed slot in the helper shows up as a failing
// row and not as a compile error.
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

    // One request leads to exactly one prep call and one show call.
    QCOMPARE(root.prepCalls, 1);
    QCOMPARE(root.showCalls, 1);
    QCOMPARE(root.prepArgs, (QVariantList{ "Title", "Text", "Informative", "Detailed" }));
    QCOMPARE(root.showArgs, (QVariantList{ "Help", "Cancel", "Delete" }));
    // The helper itself is the object in the property, which is why the QML can call its slots
    // directly.
    QCOMPARE(root.handlerAtShow.data(), &helper);
    // The answer resets the channel so a second delivery is ignored.
    QVERIFY(!root.messageDialogHandler());

    // The process-wide busy state is released: the next request is shown again.
    root.answerSlot = "dialogConfirmButtonClicked";
    root.answerAtOnce = false;
    XAQMLHelper next;
    QCOMPARE(next.execDialogForApplication("T2", "X2", "", "", "", "", "OK"), 1);
    // A refused request would have returned 0 and left this count at 1, so 2 shows that it reached
    // the root.
    QCOMPARE(root.prepCalls, 2);
}

void TestXAQMLHelper::onlyTheFirstAnswerCounts()
{
    FakeRoot root;
    XAQMLHelper::setRootObject(&root);
    XAQMLHelper helper;

    // Both the dialog's handler and the window's handler deliver an answer before the loop returns.
    root.onShow = [&root, &helper]() {
        // Both slots are called in one timer callback, so the waiting loop has no chance to return
        // in between. The second call finds the request already answered, and the result stays 1
        // and does not become 2.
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
    // Filled inside the timer, because the property is reset by the time the exec function
    // returns.
    QObject *handlerAfterLateAnswer = nullptr;
    root.onShow = [&]() {
        QTimer::singleShot(10, &root, [&]() {
            // The old helper says confirm (1) and the open dialog is then answered with info (2).
            // The two codes differ, so the result 2 can only come from the newer dialog's own
            // answer.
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
    // -1 is no button code. If the timer never ran, these values stay at -1 and are not mistaken
    // for the 0 of a refused request.
    int otherBridgeResult = -1;
    int sameBridgeResult = -1;
    int prepCallsSeen = -1;
    QObject *handlerDuringSecond = nullptr;

    // While the first dialog waits, a timer (as the nested loop delivers them) asks again.
    root.onShow = [&]() {
        // Only the first dialog starts the attempts. If a refused request were shown after all, it
        // would not set off another round.
        if (root.showCalls > 1)
            return;
        QTimer::singleShot(10, &root, [&]() {
            // Both ways to ask again are tried: from a different helper and from the one that is
            // already waiting. Each call has to return at once, since the first request's loop is
            // still on the stack below this timer.
            XAQMLHelper other;
            otherBridgeResult = other.execDialogForApplication("Second", "Second", "", "", "", "", "OK");
            sameBridgeResult = first.execDialogForApplication("Third", "Third", "", "", "", "", "OK");
            prepCallsSeen = root.prepCalls;
            handlerDuringSecond = root.messageDialogHandler();
            // Comes last: this answer ends the first request, and the values above must be taken
            // while it is still open.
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

// A failure told while a question is open is not dropped: it waits for the question to close, is
// shown then (once, however often it was told meanwhile), and the question's caller is not held up.
void TestXAQMLHelper::noticeDueWhileOpenShowsOnceAfterIt()
{
    // Nothing here sets answerSlot. The hook answers both dialogs itself, first the question and,
    // when it appears, the notice.
    FakeRoot root;
    XAQMLHelper::setRootObject(&root);
    int prepCallsDuringQuestion = -1;
    root.onShow = [&]() {
        QTimer::singleShot(10, &root, [&]() {
            // True only for the question. When the notice is shown, showCalls is 2 and the timer
            // merely confirms it.
            if (root.showCalls == 1) {
                // The same notice is raised twice to show that the copies are merged. Each helper
                // is a temporary that is gone at the end of its statement, so the waiting notice
                // must not depend on it.
                for (int i = 0; i < 2; ++i)
                    XAQMLHelper().quickInfoDialog("The change could not be saved.", "The database did not take it.", "OK");
                prepCallsDuringQuestion = root.prepCalls;
            }
            root.answer("dialogConfirmButtonClicked");
        });
    };

    XAQMLHelper question;
    QCOMPARE(question.execDialogForApplication("Delete?", "Delete?", "", "", "", "Cancel", "Delete"), 1);
    QCOMPARE(prepCallsDuringQuestion, 1);
    // Still 1 right after the question returned: the notice is shown later from the event loop and
    // not inside the question's own call.
    QCOMPARE(root.prepCalls, 1);
    // Runs the event loop until the notice appears, giving 2 shows: one question and one notice
    // for two identical calls.
    QTRY_COMPARE(root.showCalls, 2);
    QCOMPARE(root.prepArgs, (QVariantList { "The change could not be saved.", "The change could not be saved.",
                                            "The database did not take it.", QString() }));
    QCOMPARE(root.showArgs, (QVariantList { QString(), QString(), "OK" }));
    QTRY_VERIFY(!root.messageDialogHandler());
    // The notice is answered by now. The extra 50 ms give a second copy time to appear before the
    // count is checked again.
    QTest::qWait(50);
    QCOMPARE(root.showCalls, 2);
}

void TestXAQMLHelper::rootDestroyedWhileWaitingReturnsCancel()
{
    // On the heap because it is deleted in the middle of the request.
    auto *root = new FakeRoot;
    XAQMLHelper::setRootObject(root);
    // The deletion is queued and not done in the hook itself, as the hook runs inside one of the
    // root's own functions.
    root->onShow = [root]() { QTimer::singleShot(10, [root]() { delete root; }); };

    XAQMLHelper helper;
    // No slot is ever called here, so the destruction of the root alone must end the wait and give
    // 0.
    QCOMPARE(helper.execDialogForApplication("T", "X", "", "", "", "", "OK"), 0);
    QVERIFY(!XAQMLHelper::rootObject());

    // A new window's root works again.
    FakeRoot second;
    second.answerSlot = "dialogInfoButtonClicked";
    XAQMLHelper::setRootObject(&second);
    XAQMLHelper again;
    // Info is used because its 2 cannot be confused with the 0 of a refused or abandoned request.
    QCOMPARE(again.execDialogForApplication("T", "X", "", "", "Help", "", "OK"), 2);
}

void TestXAQMLHelper::rootWithoutDialogFunctionsDoesNotWait()
{
    // A plain QObject has none of the dialog functions, so the call by name fails as it would with
    // unsuitable QML.
    QObject plainRoot;
    XAQMLHelper::setRootObject(&plainRoot);
    XAQMLHelper helper;

    // The first warning comes from Qt's failed call by name, the second from the bridge. QtTest
    // also fails the test if an announced message does not appear, so both are required here.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method .*prepMessageDialog")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no message dialog functions")));
    // Should the bridge wait anyway, this rescue answer makes the test fail instead of hang.
    QTimer::singleShot(2000, &helper, &XAQMLHelper::dialogConfirmButtonClicked);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(helper.execDialogForApplication("T", "X", "", "", "", "", "OK"), 0);
    // The limit lies below the 2000 ms of the rescue timer, so passing means that the bridge
    // returned by itself. A rescue would also show as 1 in place of 0.
    QVERIFY(timer.elapsed() < 1500);
}

void TestXAQMLHelper::bridgeDeletedWhileWaitingEndsTheWait()
{
    FakeRoot root;
    XAQMLHelper::setRootObject(&root);
    auto *helper = new XAQMLHelper;
    // Deletes the helper while its own exec function is still waiting further down the stack. That
    // function must not touch its members once the loop ends.
    root.onShow = [helper]() { QTimer::singleShot(10, [helper]() { delete helper; }); };

    // Taken before the call, since the raw pointer cannot tell afterwards whether the object still
    // exists.
    QPointer<XAQMLHelper> guard(helper);
    QCOMPARE(helper->execDialogForApplication("T", "X", "", "", "", "", "OK"), 0);
    QVERIFY(guard.isNull());
    QVERIFY(!root.messageDialogHandler());

    // The old hook holds a pointer to the deleted helper and would delete it again at the next
    // show, so it has to go first.
    root.onShow = nullptr;
    root.answerSlot = "dialogConfirmButtonClicked";
    XAQMLHelper next;
    // The busy state outlives any single helper, so this result of 1 proves that it was released
    // although its owner died during the request.
    QCOMPARE(next.execDialogForApplication("T", "X", "", "", "", "", "OK"), 1);
}

void TestXAQMLHelper::quickInfoDialogShowsOneButtonTitledWithText()
{
    FakeRoot root;
    root.answerSlot = "dialogConfirmButtonClicked";
    XAQMLHelper::setRootObject(&root);

    XAQMLHelper helper;
    // Three arguments fill four dialog texts: the first serves as title and as text, the second is
    // the informative text and the detail stays empty. Empty info and cancel labels leave just the
    // confirm label.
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
    // Qt.callLater puts the answer off until control is back in the event loop, so it arrives
    // while the bridge waits. The slot is picked by name from the answer property.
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
    // Declared after the engine and the component, so it is destroyed before them. A QML error
    // gives a null object, whose reason the next check prints.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // Has to be set before the request, because the QML reads it when it answers.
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

// The kind column selects the exec function. Each kind has its own three slots, and their codes
// match those of the message dialog.
void TestXAQMLHelper::inputAndRatingRequests_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("expected");
    QTest::newRow("input confirm") << "input" << QByteArray("inputConfirmButtonClicked") << 1;
    QTest::newRow("input cancel") << "input" << QByteArray("inputCancelButtonClicked") << 0;
    QTest::newRow("input info") << "input" << QByteArray("inputInfoButtonClicked") << 2;
    QTest::newRow("rating confirm") << "rating" << QByteArray("ratingInputConfirmButtonClicked") << 1;
    QTest::newRow("rating cancel") << "rating" << QByteArray("ratingInputCancelButtonClicked") << 0;
    QTest::newRow("rating info") << "rating" << QByteArray("ratingInputInfoButtonClicked") << 2;
}

void TestXAQMLHelper::inputAndRatingRequests()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, slot);
    QFETCH(int, expected);

    FakeRoot root;
    root.answerSlot = slot;
    // Occupies the two channels that the request under test must leave alone. For "input" these
    // are the message and rating handlers: afterwards the input handler is 0 again, and both
    // others still point to this object.
    QObject sentinel;
    root.setMessageDialogHandler(&sentinel);
    XAQMLHelper::setRootObject(&root);

    XAQMLHelper helper;
    if (kind == "input") {
        root.ratingHandler = QVariant::fromValue<QObject *>(&sentinel);
        // The start text is the last argument here but reaches the root as the fifth prep value,
        // ahead of the button labels, which go to the show call.
        QCOMPARE(helper.execInputForApplication("Title", "Text", "Info", "Detail", "Help", "Cancel", "Save", "Start"),
                 expected);
        QCOMPARE(root.prepArgs, (QVariantList{ "Title", "Text", "Info", "Detail", "Start" }));
        QCOMPARE(root.showArgs, (QVariantList{ "Help", "Cancel", "Save" }));
        QCOMPARE(root.inputHandler.toInt(), 0);
        QCOMPARE(root.ratingHandler.value<QObject *>(), &sentinel);
    } else {
        root.inputHandler = QVariant::fromValue<QObject *>(&sentinel);
        // The last two arguments, review and rating, follow the detail text directly in the prep
        // call. The three labels between them are left out.
        QCOMPARE(helper.execRatingInputForApplication("Title", "Text", "Local", "Store", "Reply", "Detail", "Help",
                                                      "Cancel", "Send", "Review", 3),
                 expected);
        // The rating dialog shows its own buttons: the labels are not passed on.
        QCOMPARE(root.prepArgs, (QVariantList{ "Title", "Text", "Local", "Store", "Reply", "Detail", "Review", 3 }));
        QVERIFY(root.showArgs.isEmpty());
        QCOMPARE(root.ratingHandler.toInt(), 0);
        QCOMPARE(root.inputHandler.value<QObject *>(), &sentinel);
    }
    QCOMPARE(root.otherHandlerAtShow.data(), &helper);
    // Only the answering kind's channel was reset.
    QCOMPARE(root.messageDialogHandler(), &sentinel);
}

void TestXAQMLHelper::gettersReadTheRootOnlyAfterTheAnswer()
{
    FakeRoot root;
    XAQMLHelper::setRootObject(&root);
    XAQMLHelper helper;
    // Starts with a text so that the empty string returned during the wait differs from a getter
    // that was never called.
    QString duringWait = "unset";
    root.onShow = [&]() {
        QTimer::singleShot(10, &root, [&]() {
            // The root would return "typed text" here, so the empty result shows that the bridge
            // holds values back until the dialog is answered.
            duringWait = helper.inputGetLastValue();
            QMetaObject::invokeMethod(root.inputHandler.value<QObject *>(), "inputConfirmButtonClicked");
        });
    };
    QCOMPARE(helper.execInputForApplication("T", "X", "", "", "", "Cancel", "OK", "Start"), 1);
    QCOMPARE(duringWait, QString());
    QCOMPARE(helper.inputGetLastValue(), QStringLiteral("typed text"));
    // The rating values can be read as well, although the answered request was an input: an answer
    // of one kind opens the getters of the other.
    QCOMPARE(helper.ratingInputGetLastRatingValue(), QStringLiteral("4"));
    QCOMPARE(helper.ratingInputGetLastReviewValue(), QStringLiteral("fine"));
    QCOMPARE(helper.ratingInputGetLastReplyValue(), QStringLiteral("me@example.org"));
    QVERIFY(helper.ratingInputGetLastRateOnAppStoreValue());

    // Without a root the getters fall back to an empty string and false, even though the request
    // was answered before.
    XAQMLHelper::setRootObject(nullptr);
    QCOMPARE(helper.inputGetLastValue(), QString());
    QVERIFY(!helper.ratingInputGetLastRateOnAppStoreValue());
}

void TestXAQMLHelper::requestOfAnotherKindWhileOpenIsRefused()
{
    FakeRoot root;
    XAQMLHelper::setRootObject(&root);
    XAQMLHelper first;
    int inputResult = -1;
    int ratingResult = -1;
    root.onShow = [&]() {
        if (root.showCalls > 1)
            return;
        QTimer::singleShot(10, &root, [&]() {
            XAQMLHelper input;
            // Both kinds are tried while a message dialog is open, since the busy state covers all
            // kinds together and not each one separately.
            inputResult = input.execInputForApplication("I", "I", "", "", "", "", "OK", "");
            XAQMLHelper rating;
            ratingResult = rating.execRatingInputForApplication("R", "R", "", "", "", "", "", "", "", "", 0);
            root.answer("dialogConfirmButtonClicked");
        });
    };
    QCOMPARE(first.execDialogForApplication("M", "M", "", "", "", "", "OK"), 1);
    QCOMPARE(inputResult, 0);
    QCOMPARE(ratingResult, 0);
    QCOMPARE(root.prepCalls, 1);
    // The refused requests did not even enter themselves as handlers.
    QCOMPARE(root.inputHandler.toInt(), 0);
    QCOMPARE(root.ratingHandler.toInt(), 0);
}

void TestXAQMLHelper::nativeStandInOnlyWithoutRoot_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expected");
    QTest::newRow("confirm") << 1 << 1;
    QTest::newRow("info") << 2 << 2;
    QTest::newRow("cancel") << 0 << 0;
    // A code outside 0 to 2 counts as cancel, so an unexpected value cannot confirm anything.
    QTest::newRow("no such button") << 7 << 0;
}

void TestXAQMLHelper::nativeStandInOnlyWithoutRoot()
{
    QFETCH(int, answer);
    QFETCH(int, expected);
    QList<XAQMLHelper::DialogTexts> asked;
    // The function keeps references to locals of this test, so it is removed again at the end,
    // before they go out of scope.
    XAQMLHelper::setNativeDialogFunction([&](const XAQMLHelper::DialogTexts &texts) {
        asked.append(texts);
        return answer;
    });

    XAQMLHelper helper;
    QCOMPARE(helper.execDialogForApplication("Title", "Text", "Info", "Detail", "Create...", "Quit", "Select..."),
             expected);
    // No root is registered at this point, so the request goes to the function, once, with its
    // texts and labels in named fields.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].title, QStringLiteral("Title"));
    QCOMPARE(asked[0].detailedText, QStringLiteral("Detail"));
    QCOMPARE(asked[0].infoButtonLabel, QStringLiteral("Create..."));
    QCOMPARE(asked[0].cancelButtonLabel, QStringLiteral("Quit"));
    QCOMPARE(asked[0].confirmButtonLabel, QStringLiteral("Select..."));
    // Only message requests fall back; input needs the QML.
    QCOMPARE(helper.execInputForApplication("T", "X", "", "", "", "", "OK", ""), 0);
    QCOMPARE(asked.size(), 1);

    // With a root the QML dialog answers and the stand-in is not asked.
    FakeRoot root;
    root.answerSlot = "dialogConfirmButtonClicked";
    XAQMLHelper::setRootObject(&root);
    XAQMLHelper withRoot;
    QCOMPARE(withRoot.execDialogForApplication("T", "X", "", "", "", "", "OK"), 1);
    QCOMPARE(asked.size(), 1);
    XAQMLHelper::setNativeDialogFunction(nullptr);
}

// The how column is an action and its target separated by a space: a key name, or the objectName
// of the button to click.
void TestXAQMLHelper::mainWindowRoot_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("message confirm button") << "message" << "click dialogConfirmButton" << 1;
    QTest::newRow("message Return") << "message" << "key Return" << 1;
    QTest::newRow("message Escape") << "message" << "key Escape" << 0;
    QTest::newRow("message info button") << "message" << "click dialogInfoButton" << 2;
    QTest::newRow("input confirm unchanged") << "input" << "click dialogConfirmButton" << 1;
    QTest::newRow("input cancel button") << "input" << "click dialogCancelButton" << 0;
    QTest::newRow("rating confirm") << "rating" << "click dialogConfirmButton" << 1;
    QTest::newRow("rating Escape") << "rating" << "key Escape" << 0;
    QTest::newRow("input Return") << "input" << "key Return" << 1;
    QTest::newRow("input Escape") << "input" << "key Escape" << 0;
    // Closed through the window frame: answered as cancel, and the wait ends.
    QTest::newRow("message frame close") << "message" << "close frame" << 0;
    QTest::newRow("input frame close") << "input" << "close frame" << 0;
    QTest::newRow("rating frame close") << "rating" << "close frame" << 0;
}

void TestXAQMLHelper::mainWindowRoot()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);
    QFETCH(int, expected);

    // The registrations have to precede load(), which resolves the imports and types of the QML.
    XAStartup::registerResources();
    XAStartup::registerThemeSingleton();
    XAStartup::registerQmlTypes();
    QQmlApplicationEngine engine;
    XAQMLHelper::setAppImportPath(&engine);
    QQmlContext *context = engine.rootContext();
    // Context properties are set before loading because the bindings are evaluated while the
    // objects are created.
    context->setContextProperty("qtPixelScaleFactor", 1.0);
    context->setContextProperty("__x", QVariant(0));
    context->setContextProperty("__y", QVariant(0));
    context->setContextProperty("__width", 600);
    context->setContextProperty("__height", 400);
    context->setContextProperty("QtHandler", static_cast<QObject *>(nullptr));
    engine.load(QUrl("qrc:///QMLUI/mainWindows.qml"));
    // load() returns nothing. A QML error shows only in an empty list of root objects.
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    window->show();
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    XAQMLHelper::setRootObject(window);

    const QString dialogName = kind == "message" ? "messageDialog_" : kind == "input" ? "textInputDialog_" : "ratingInputDialog_";
    const char *property = kind == "message" ? "messageDialogHandler"
        : kind == "input"                    ? "messageInputHandler"
                                             : "messageRatingInputHandler";
    // The dialogs are windows of their own; their content item carries the buttons. The controller
    // has them made once the window has drawn.
    QVERIFY(QMetaObject::invokeMethod(window, "makeDialogs"));
    QObject *dialog = nullptr;
    // The dialogs need not exist when makeDialogs returns, so the search is repeated with the
    // event loop running until one is found or the time is up.
    QTRY_VERIFY((dialog = XAQMLHelper::findDescendant(window, dialogName)));
    auto *content = dialog->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    bool shownWhileWaiting = false;
    // Queued before the request because the exec call below blocks: this runs 50 ms into its wait
    // and plays the user. A failing check in here leaves only the lambda, and the request then
    // waits for the timers further down.
    QTimer::singleShot(50, window, [&]() {
        shownWhileWaiting = dialog->property("visible").toBool();
        QQuickWindow *dialogWindow = content->window();
        QVERIFY(dialogWindow);
        const QStringList step = how.split(' ');
        if (step[0] == "close") {
            QVERIFY(QTest::qWaitForWindowExposed(dialogWindow));
            dialogWindow->close();
        } else if (step[0] == "key") {
            // Key events need an active window, while for a click or a close it is enough that the
            // window is exposed.
            QVERIFY(QTest::qWaitForWindowActive(dialogWindow));
            QTest::keyClick(dialogWindow, step[1] == "Return" ? Qt::Key_Return : Qt::Key_Escape);
        } else {
            // The search starts at this dialog's content, as the dialogs use the same button names
            // and a search from the main window could find another one's button.
            auto *button = qobject_cast<QQuickItem *>(XAQMLHelper::findDescendant(content, step[1]));
            QVERIFY(button && button->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(dialogWindow));
            // mouseClick takes window coordinates, so the button's centre is mapped to the scene.
            // A button of 80 by 30 placed at (100, 200) is clicked at (140, 215).
            const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            QTest::mouseClick(dialogWindow, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        }
    });
    // Should the QML never answer, this ends the wait so the test fails instead of hanging.
    XAQMLHelper helper;
    // One timer for each kind, as each kind has its own cancel slot. They are bound to the helper
    // and vanish with it when the test ends sooner.
    QTimer::singleShot(5000, &helper, &XAQMLHelper::dialogCancelButtonClicked);
    QTimer::singleShot(5000, &helper, &XAQMLHelper::inputCancelButtonClicked);
    QTimer::singleShot(5000, &helper, &XAQMLHelper::ratingInputCancelButtonClicked);

    int result = -1;
    if (kind == "message")
        result = helper.execDialogForApplication("Delete?", "Delete?", "All tasks go.", "", "Help", "Cancel", "Delete");
    else if (kind == "input")
        result = helper.execInputForApplication("Name", "Name", "", "", "", "Cancel", "Save", "Start value");
    else
        result = helper.execRatingInputForApplication("Rate", "Rate", "", "", "", "", "", "", "", "Nice", 4);

    QVERIFY(shownWhileWaiting);
    QCOMPARE(result, expected);
    // The dialog must be hidden again when the caller gets its result, and the handler property
    // must be back at 0.
    QVERIFY(!dialog->property("visible").toBool());
    QCOMPARE(window->property(property).toInt(), 0);
    if (kind == "input")
        QCOMPARE(helper.inputGetLastValue(), QStringLiteral("Start value"));
    if (kind == "rating") {
        QCOMPARE(helper.ratingInputGetLastRatingValue(), QStringLiteral("4"));
        // The review text is the label above the field; the field itself stays empty.
        QCOMPARE(helper.ratingInputGetLastReviewValue(), QString());
    }
}

void TestXAQMLHelper::qmlUtilities()
{
    // The second argument makes no difference to the result here: both calls give the same
    // resource address.
    QCOMPARE(XAQMLHelper::getPathFromQMLFolder("AIAboutDialog.qml", true), QStringLiteral("qrc:/QMLUI/AIAboutDialog.qml"));
    QCOMPARE(XAQMLHelper::getPathFromQMLFolder("AIAboutDialog.qml", false), QStringLiteral("qrc:/QMLUI/AIAboutDialog.qml"));

    // hideAllPicker reaches the map container's function at any depth, and nothing without root.
    XAQMLHelper::hideAllPicker();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The named item lies two levels below the root, so parent.parent is the root whose counter is
    // raised.
    component.setData(R"(
import QtQuick 2.15
Item {
    property int hidden: 0
    Item { Item { objectName: "mapLayoutItem"; function hideAllPicker() { parent.parent.hidden++ } } }
}
)",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    XAQMLHelper::setRootObject(root.get());
    XAQMLHelper::hideAllPicker();
    // Exactly 1: the earlier call without a root had no effect, and this one ran the function a
    // single time.
    QCOMPARE(root->property("hidden").toInt(), 1);

    // The program's folders are added; Qt's own import paths stay, or no system module loads.
    QQmlEngine other;
    // Noted before the call, so that each path Qt itself provides can be looked for afterwards.
    const QStringList qtImports = other.importPathList();
    XAQMLHelper::setAppImportPath(&other);
    for (const QString &path : qtImports)
        QVERIFY2(other.importPathList().contains(path), qPrintable(path));
    QVERIFY(other.importPathList().contains(QCoreApplication::applicationDirPath()));
    QVERIFY(other.pluginPathList().contains(QCoreApplication::applicationDirPath() + "/plugins"));
}

void TestXAQMLHelper::reflectedPixmap()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("picture.png");
    QImage image(100, 40, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 30));
    QVERIFY(image.save(file));

    const QImage result = XAQMLHelper::createReflectedPixmap(file).toImage();
    // The picture's 40 rows are followed by 2 empty rows and 8 rows of reflection, which makes 50.
    // Rows 40 and 41 are the gap, rows 42 to 49 the reflection.
    QCOMPARE(result.size(), QSize(100, 50));
    QCOMPARE(QColor(result.pixel(50, 20)), QColor(200, 30, 30));
    QCOMPARE(qAlpha(result.pixel(50, 40)), 0);
    QCOMPARE(qAlpha(result.pixel(50, 41)), 0);
    // A faint copy below the gap, fading out.
    QVERIFY(qAlpha(result.pixel(50, 42)) > 0);
    // Alpha runs from 0 to 255, so the first reflected row must be visible but less than about
    // half opaque, and the last row may not be stronger than it.
    QVERIFY(qAlpha(result.pixel(50, 42)) < 128);
    QVERIFY(qAlpha(result.pixel(50, 49)) <= qAlpha(result.pixel(50, 42)));
    // A file that cannot be loaded gives a null pixmap, which the caller can test for.
    QVERIFY(XAQMLHelper::createReflectedPixmap(dir.filePath("missing.png")).isNull());
}

// The classes with Q_OBJECT are defined in a source file and not in a header, so the generated moc
// file has to be included after them. Without it their meta-object code would be undefined at link
// time.
PLUMDECK_TEST_MAIN(TestXAQMLHelper)
#include "tst_xaqmlhelper.moc"
