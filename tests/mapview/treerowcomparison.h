#pragma once

#include "aiactionmapwidget.h"
#include "treerowpainter.h"
#include "treerowscene.h"
#include "xastartup.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A task row of the tree list draws its task line as one picture until the pointer comes; then
// the live controls take over. A person must not see the swap: both look the same. The rows and
// the comparison are the same for every renderer; only how far apart two pixels may be is not.
class TreeRowComparison
{
public:
    // A window on the current display, shown and exposed.
    void start() { m_scene.start(QColor(QStringLiteral("#80848f"))); }

    QQuickWindow *window() const { return m_scene.window.get(); }

    static void addRows()
    {
        QTest::addColumn<qreal>("scale");
        // Where the row sits in the window: on a fraction of a pixel, as a list scrolled by part of
        // one or a scale of 1.5 puts it, the live controls fall on other pixels.
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QVariantMap>("values");
        const QPointF whole(10, 10);
        QTest::newRow("plain") << 1.0 << whole << QVariantMap { { "itemPriority", 0 } };
        QTest::newRow("every tag, completed, repeating, flagged")
            << 1.0 << whole
            << QVariantMap { { "itemAttachmentCount", 1 },   { "itemProgress", 40 },
                             { "itemDuration", "01:30h" },   { "itemHasNote", true },
                             { "itemProjectType", 1 },       { "itemAIDType", 2 },
                             { "itemCompleted", true },      { "itemCompletedDTS", "3/2/25 4:10 PM" },
                             { "itemRepeatReviewDTS", "Every 2 weeks on Monday" }, { "itemRepeatReviewIcon", 3 },
                             { "itemPriority", 3 },          { "itemIsFlagged", 1 } };
        QTest::newRow("pills, overdue, s1.5")
            << 1.5 << whole
            << QVariantMap { { "itemProjectName", "Home" },         { "itemReviewDTS", "3/1/25 9:00 AM" },
                             { "itemReviewDTSIsOverdue", true },    { "itemStartDTS", "2/1/25" },
                             { "itemStartDTSIsOverdue", true },     { "itemEndDTS", "3/9/25" },
                             { "itemPriority", 1 },                 { "itemDuration", "1d 02:00h" } };
        QTest::newRow("pills meeting a repeat rule")
            << 1.0 << whole
            << QVariantMap { { "itemProjectName", "Renovation of the house" }, { "itemReviewDTS", "12/24/2026 10:48 AM" },
                             { "itemStartDTS", "11/24/2026" },              { "itemEndDTS", "1/9/2027" },
                             { "itemRepeatReviewDTS", "Every month on the 15th" }, { "itemRepeatReviewIcon", 2 },
                             { "itemPriority", 2 } };
        QTest::newRow("s2") << 2.0 << whole
                            << QVariantMap { { "itemProjectName", "Home" }, { "itemEndDTS", "3/9/25" },
                                             { "itemRepeatReviewDTS", "Every day" }, { "itemRepeatReviewIcon", 1 },
                                             { "itemPriority", 2 }, { "itemHasNote", true }, { "itemIsFlagged", 3 } };

        const QVariantMap tags { { "itemAttachmentCount", 1 }, { "itemProgress", 40 }, { "itemDuration", "01:30h" },
                                 { "itemHasNote", true },      { "itemProjectType", 1 }, { "itemAIDType", 1 },
                                 { "itemPriority", 2 },        { "itemIsFlagged", 1 } };
        const QVariantMap done { { "itemCompleted", true }, { "itemCompletedDTS", "3/2/25 4:10 PM" },
                                 { "itemRepeatReviewDTS", "Every 2 weeks on Monday" }, { "itemRepeatReviewIcon", 3 },
                                 { "itemPriority", 3 } };
        const QVariantMap pills { { "itemProjectName", "Home" },      { "itemReviewDTS", "3/1/25 9:00 AM" },
                                  { "itemReviewDTSIsOverdue", true }, { "itemStartDTS", "2/1/25" },
                                  { "itemEndDTS", "3/9/25" },         { "itemEndDTSIsOverdue", true },
                                  { "itemPriority", 1 },              { "itemProgress", 75 } };
        // A narrow line: the pills are cut before the repeat icon.
        QVariantMap narrow = pills;
        narrow.insert("itemRepeatReviewDTS", "Every 2 weeks on Monday");
        narrow.insert("itemRepeatReviewIcon", 2);
        narrow.insert("width", 300);
        struct Row { const char *tag; qreal scale; QPointF at; const QVariantMap &values; };
        const Row rows[] = {
            { "tags, s1, half pixels", 1.0, { 10.5, 10.5 }, tags },
            { "tags, s1, quarter pixels", 1.0, { 10.25, 10.75 }, tags },
            { "tags, s1.5", 1.5, whole, tags },
            { "tags, s1.5, half pixels", 1.5, { 10.5, 10.5 }, tags },
            { "tags, s2, quarter pixels", 2.0, { 10.75, 10.25 }, tags },
            { "completed, s1, quarter pixels", 1.0, { 10.75, 10.25 }, done },
            { "completed, s1.5, half pixels", 1.5, { 10, 10.5 }, done },
            { "completed, s1.5, quarter pixels", 1.5, { 10.25, 10.25 }, done },
            { "completed, s2, half pixels", 2.0, { 10.5, 10 }, done },
            { "pills, s1, half pixels", 1.0, { 10.5, 10.5 }, pills },
            { "pills, s1.5, quarter pixels", 1.5, { 10.75, 10.75 }, pills },
            { "pills, s2, half pixels", 2.0, { 10.5, 10.5 }, pills },
            { "pills cut, s1", 1.0, whole, narrow },
            { "pills cut, s1, quarter pixels", 1.0, { 10.25, 10.75 }, narrow },
            { "pills cut, s1.5, half pixels", 1.5, { 10.5, 10.5 }, narrow },
        };
        for (const Row &row : rows)
            QTest::newRow(row.tag) << row.scale << row.at << row.values;
    }

    enum Texts { WithTexts, ShapesOnly };

    // Makes the current data row's task row, grabs it as pictures and with its live controls, and
    // fails where a pixel's channels lie more than `levels` apart (but for the texts, images and
    // round tag with ShapesOnly); `name` names the grabs it leaves in the temp folder then.
    void compare(int levels, const QString &name, Texts texts = WithTexts)
    {
        QFETCH(qreal, scale);
        QFETCH(QPointF, at);
        QFETCH(QVariantMap, values);
        QString error;
        std::unique_ptr<QQuickItem> row =
            makeTreeTaskRow(m_scene.engine.get(), m_scene.map.get(), m_scene.window->contentItem(), at, scale, 0, &error);
        QVERIFY2(row, qPrintable(error));
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            QVERIFY2(row->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
        if (!values.contains(QStringLiteral("width")))
            row->setWidth(680);

        QObject *controls = row->findChild<QObject *>(QStringLiteral("controlsLoader"));
        QVERIFY(controls);
        QVERIFY(!controls->property("item").value<QObject *>());
        const QImage picture = grab().convertToFormat(QImage::Format_ARGB32);
        controls->setProperty("active", true);
        QVERIFY(controls->property("item").value<QObject *>());
        const QImage live = grab().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), live.size());
        const QRegion skipped = texts == ShapesOnly ? drawnApartUnderGl(row.get()) : QRegion();

        int differing = 0;
        QRect where;
        for (int y = 0; y < live.height(); ++y) {
            const QRgb *a = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            const QRgb *b = reinterpret_cast<const QRgb *>(live.constScanLine(y));
            for (int x = 0; x < live.width(); ++x) {
                if (!skipped.isEmpty() && skipped.contains(QPoint(x, y)))
                    continue;
                const int apart = qMax(qMax(qAbs(qRed(a[x]) - qRed(b[x])), qAbs(qGreen(a[x]) - qGreen(b[x]))),
                                       qAbs(qBlue(a[x]) - qBlue(b[x])));
                if (apart > levels) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        if (differing > 0) {
            picture.save(QDir::temp().filePath(name + QStringLiteral("-picture.png")));
            live.save(QDir::temp().filePath(name + QStringLiteral("-live.png")));
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ in x %2-%3, y %4-%5")
                                                .arg(differing).arg(where.left()).arg(where.right())
                                                .arg(where.top()).arg(where.bottom())));
    }

private:
    // Where the row's pictures draw glyphs, in window pixels: the texts whole, the letter inside
    // a tag's ring and the words inside a pill's edges; and the images and the ring, which GL
    // samples and antialiases with arithmetic of its own.
    QRegion drawnApartUnderGl(QQuickItem *row) const
    {
        QRegion out;
        auto *painter = row->findChild<TreeRowPainter *>(QStringLiteral("taskLinePainter"));
        if (!painter)
            return out;
        const qreal s = row->property("pixelScaleFactor").toReal();
        const qreal dpr = m_scene.window->effectiveDevicePixelRatio();
        auto add = [&](int kind, qreal left, qreal top, qreal right, qreal bottom) {
            for (const QVariant &rect : painter->pieceRects(kind)) {
                const QRectF inner = rect.toRectF().adjusted(left * s, top * s, -right * s, -bottom * s);
                const QRectF scene(painter->mapToScene(inner.topLeft()), inner.size() * 1.0);
                out |= QRectF(scene.topLeft() * dpr, scene.size() * dpr).toAlignedRect().adjusted(-1, -1, 1, 1);
            }
        };
        for (int kind : { TreeRowPainter::Duration, TreeRowPainter::CompletedLabel, TreeRowPainter::RepeatLabel })
            add(kind, 0, 0, 0, 0);
        add(TreeRowPainter::Pill, 6, 2, 8, 2);
        for (int kind : { TreeRowPainter::AidTag, TreeRowPainter::PaperClip, TreeRowPainter::RepeatIcon })
            add(kind, 0, 0, 0, 0);
        if (row->property("itemCompleted").toBool())
            add(TreeRowPainter::CheckBox, 0, 0, 0, 0);
        return out;
    }

    QImage grab() { return m_scene.grab(); }

    PictureWindow m_scene;
};
