#pragma once

#include "cardpart.h"

#include <QPointer>

class QQmlComponent;

// What a map card shows under its title in the expanded layout: the note preview and the footer
// of the task (duration, progress, dates) or of the header (dates). Places and fills the parts
// declared in QML under the object names it looks for, and makes the footer of the card's kind,
// without a binding per card.
class CardContent : public CardPart
{
    Q_OBJECT
    Q_PROPERTY(QQmlComponent *taskFooterComponent MEMBER m_taskFooterComponent)
    Q_PROPERTY(QQmlComponent *projectFooterComponent MEMBER m_projectFooterComponent)
public:
    explicit CardContent(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private slots:
    void place();
    void showKind();
    void showOpacity();
    void showNote();
    void showNoteLook();
    void showDuration();
    void showProgress();
    void showReview();
    void showStart();
    void showEnd();
    void showFooterFont();

private:
    // The footers' parts, looked up once per footer.
    enum Part { TaskTopLine, TaskMidLine, Duration, Progress, DateTopLine, DateMidLine1, DateMidLine2, Review, Start,
                End, HeaderTopLine, HeaderMidLine, HeaderStart, HeaderEnd, PartCount };
    QQuickItem *m_parts[PartCount] = {};

    QQmlComponent *m_taskFooterComponent = nullptr;
    QQmlComponent *m_projectFooterComponent = nullptr;
    QQuickItem *m_note = nullptr;
    QPointer<QQuickItem> m_footer;
    bool m_taskFooter = false;
    bool m_complete = false;
};
