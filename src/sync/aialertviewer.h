#pragma once

#include <QQuickView>
#include <QSize>
#include <QString>

// A small always-on-top window with one notice and its title (the confirmation code of a new sync
// partner). The page is dragged by its title bar and hidden with Escape or its close area. Asked as
// a question it shows two buttons; hiding it without an answer refuses.
class AIAlertViewer : public QQuickView
{
    Q_OBJECT
public:
    explicit AIAlertViewer(QWindow *parent = nullptr);
    ~AIAlertViewer() override;

    void showAlertWithMessage(const QString &title, const QString &message);
    // The notice with an allowing and a refusing button; answered() tells the user's choice.
    void askWithMessage(const QString &title, const QString &message, const QString &allowText,
                        const QString &refuseText);
    bool isAsking() const { return m_asking; }
    // Hides a question that no longer needs an answer, without answering it.
    void withdrawQuestion();

signals:
    void answered(bool allowed);

public slots:
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void Resize(QSize newSize);
    void answerQuestion(bool allowed);

private:
    void showWithTexts(const QString &title, const QString &message, const QString &allowText,
                       const QString &refuseText);

    QPoint m_pressPosition;
    bool m_asking = false;
};
