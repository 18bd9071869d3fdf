#pragma once

#include <QQuickView>
#include <QSize>
#include <QString>

// A small always-on-top window with one notice and its title (the confirmation code of a new sync
// partner). The page is dragged by its title bar and hidden with Escape or its close area.
class AIAlertViewer : public QQuickView
{
    Q_OBJECT
public:
    explicit AIAlertViewer(QWindow *parent = nullptr);
    ~AIAlertViewer() override;

    void showAlertWithMessage(const QString &title, const QString &message);

public slots:
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void Resize(QSize newSize);

private:
    QPoint m_pressPosition;
};
