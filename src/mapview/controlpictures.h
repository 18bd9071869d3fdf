#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QQuickItem;
class QQuickWindow;
class QSGNode;
class QSGTexture;
class XATheme;

// The small task controls (check box, priority meter, paper clip, progress bar, note bars) drawn
// as their QML items draw them, for views that show thousands of tasks as pictures and make the
// live controls only where the pointer is. Each function draws into r, the control's own box.
namespace ControlPictures {

QString hidpi(qreal scale);
// A transparent image of that size in item units at a device pixel ratio, to draw a picture on.
QImage canvas(const QSizeF &size, qreal dpr);
void drawImage(QPainter &p, const QRectF &target, const QString &path);
// A rectangle as a QML Rectangle draws it: the border inside the bounds, the fill inside the border.
void drawFrame(QPainter &p, const QRectF &r, const QColor &fill, int border, const QColor &borderColor);

// The check box: a frame of side `side` at the left, centred, and the mark of size `mark` over it
// when checked.
void checkBox(QPainter &p, const QRectF &r, qreal scale, qreal side, const QSizeF &mark, bool checked);
void priority(QPainter &p, const QRectF &r, qreal scale, int priority);
void paperClip(QPainter &p, const QRectF &r, qreal scale);
void progressBar(QPainter &p, const QRectF &r, qreal scale, int progress);
// The progress bar's two layers, for a picture of each.
void progressFill(QPainter &p, const QRectF &r, int progress);
void progressFrame(QPainter &p, const QRectF &r, qreal scale);
void noteBars(QPainter &p, const QRectF &r, qreal scale);

// The theme's light font of a size, looked up once per size.
QFont lightFont(XATheme *theme, int pixelSize);
// As wide as a one-line Text in the theme's light font of that size shows the text.
qreal textWidth(XATheme *theme, int pixelSize, const QString &text);

// Where an item centred in a parent of that extent sits, as a centre anchor puts it: both centres
// on whole pixels.
qreal centredTop(qreal parentExtent, qreal extent);

// One texture per look and window: items by the thousand share a handful of them.
QSGTexture *texture(QQuickWindow *window, const QString &key, const std::function<QImage()> &make);
// An item's paint node emptied (or a new one), to add its pictures to.
QSGNode *clearedRoot(QSGNode *oldNode);
// Adds the shared picture of key, made by make at its first use, at topLeft.
void addPicture(QQuickWindow *window, QSGNode *root, const QString &key, const QPointF &topLeft,
                const std::function<QImage()> &make);

// An item's paint node showing the shared picture of key (made by make at its first use)
// stretched over the item's whole box and filtered when scaled; null while there is nothing to show.
QSGNode *imageNode(QQuickItem *item, QSGNode *oldNode, const QString &key, const std::function<QImage()> &make);

} // namespace ControlPictures
