#pragma once

#include <QWidget>

class QLabel;

// A short confirmation over everything near the middle of the primary screen: one line of white
// text on a dark rounded panel, gone 1.4 seconds after showToFade. Each message makes a new one,
// which frees itself when it closes.
class AIDesktopInfoViewer : public QWidget
{
    Q_OBJECT
public:
    explicit AIDesktopInfoViewer(QWidget *parent = nullptr, const QString &text = QString());
    ~AIDesktopInfoViewer() override;

    void setLabelFont(const QFont &font);
    // Shows the panel with the text (the initial one when empty) and closes it after the fade delay.
    void showToFade(const QString &text);
    QString text() const;
    void setFadeDelay(int msecs) { m_fadeDelay = msecs; }

    // The panel's place on a screen of the given geometry.
    static QRect panelGeometry(const QRect &screen);

    // Shows a new viewer with the text; with a pixel size above 0 in the theme's ultra-light font.
    static AIDesktopInfoViewer *showMessage(const QString &text, int pixelSize = 0);

public slots:
    void fadeOut();

private:
    void setText(const QString &text);

    QLabel *m_label = nullptr;
    QString m_text;
    int m_fadeDelay = 1400;
};
