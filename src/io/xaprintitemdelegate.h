#pragma once

#include <QFont>
#include <QImage>
#include <QStyledItemDelegate>

class XAPrintLookups;

// A delegate for printed task lists: besides painting a row it tells the height the row needs on
// the printed page. Rows come from a task model; what they look up beyond their own columns comes
// from the print run's lookups.
class XAPrintItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit XAPrintItemDelegate(QObject *parent = nullptr);

    virtual QSize printSizeHint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    void setLookups(const XAPrintLookups *lookups) { m_lookups = lookups; }
    // The width a row is measured in when the option names none, less 14 per nesting level.
    void setFallbackWidth(int width) { m_fallbackWidth = width; }

protected:
    // A row's values, read once per paint.
    struct Row
    {
        QString name, type, uid, projectUID, completed, comment, review;
        int priority = 0;
        bool flagged = false;
        bool richNote = false;
        bool isSectionHeader() const { return type == QLatin1String("I"); }
    };
    // Positions of a row laid out in the unit u.
    struct Frame
    {
        qreal u, x, y, w, L, T, E, P, F, Wt, Y0, Y1, Yc, Y2;
    };

    // Toward zero, as every integer rectangle of the layout is built.
    static int trunc(qreal value) { return int(value); }
    // A shipped image, loaded once for all rows and runs.
    static const QImage &image(const char *resource);
    static Row rowOf(const QModelIndex &index);
    static Frame frameOf(const QRect &rect, qreal u);
    static QFont font(int pointSize, bool bold = false);
    static void startPainting(QPainter *painter);
    int optionWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QList<QStringList> contextsOf(const Row &row) const;
    int attachmentsOf(const Row &row) const;
    QString projectOf(const Row &row) const;

    // The pieces both layouts draw.
    static void drawSectionHeader(QPainter *painter, const Frame &f, const QString &title, int pointSize);
    // The check box and the priority; leaves the painter with every render hint on and a black pen.
    static void drawCheckAndPriority(QPainter *painter, const Frame &f, const Row &row);
    // The title, with the attachment image when there are attachments; returns nothing.
    static void drawTitle(QPainter *painter, const Frame &f, const Row &row, const QFont &titleFont, bool withContexts,
                          int attachments, qreal dy, int height);
    static void drawContextPills(QPainter *painter, const QRect &strip, const QFont &font,
                                 const QList<QStringList> &contexts);
    static void drawFlag(QPainter *painter, const Frame &f, const Row &row);

private:
    const XAPrintLookups *m_lookups = nullptr;
    int m_fallbackWidth = 2400;
};
