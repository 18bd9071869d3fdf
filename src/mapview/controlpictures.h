#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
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
// sampled: as GL draws a texture, which samples a smooth image on a fraction of a pixel between
// its pixels where the painter would copy it to the nearest one.
void drawImage(QPainter &p, const QRectF &target, const QString &path, bool sampled = false);
// A rectangle as a QML Rectangle draws it: the border inside the bounds, the fill inside the border.
void drawFrame(QPainter &p, const QRectF &r, const QColor &fill, int border, const QColor &borderColor);
// A Rectangle of that size at the painter's origin, rounded, as the software scene graph paints
// one: on whole units, its corners cut from one antialiased circle.
void drawRectangle(QPainter &p, const QSizeF &size, qreal cornerRadius, const QColor &fill, int border = 0,
                   const QColor &borderColour = QColor());

// Where a plain Rectangle's edges fall in a picture: where they are (the software renderer's
// painter draws the fraction into the picture) or, under GL, each on the pixel boundary GL rounds
// it to, from the fraction of a pixel the picture was moved by to lie on whole pixels.
struct Edges
{
    bool gl = false;
    QPointF fraction;
    qreal dpr = 1;
    QRectF operator()(const QRectF &r) const;
};

// The check box: a frame of side `side` at the left, centred, and the mark of size `mark` over it
// when checked (under GL its image sampled where it lies, its frame on the edges GL rounds to).
void checkBox(QPainter &p, const QRectF &r, qreal scale, qreal side, const QSizeF &mark, bool checked,
              const Edges &edges = Edges());
void priority(QPainter &p, const QRectF &r, qreal scale, int priority);
void paperClip(QPainter &p, const QRectF &r, qreal scale, bool sampled = false);

// The progress bar's two layers, for a picture of each.
void progressFill(QPainter &p, const QRectF &r, int progress, const Edges &edges = Edges());
void progressFrame(QPainter &p, const QRectF &r, qreal scale, const Edges &edges = Edges());
// Each bar a Rectangle: the software renderer paints one in a box of whole units, so there they
// take their sizes rounded.
void noteBars(QPainter &p, const QRectF &r, qreal scale, bool wholeSizes = false, const Edges &edges = Edges());

// The theme's light font of a size, looked up once per size.
QFont lightFont(XATheme *theme, int pixelSize);
// As wide as a one-line Text in the theme's light font of that size shows the text.
qreal textWidth(XATheme *theme, int pixelSize, const QString &text);

// Where an item centred in a parent of that extent sits, as a centre anchor puts it: both centres
// on whole pixels.
qreal centredTop(qreal parentExtent, qreal extent);

// Where GL puts an edge at x (or y), in scene units: on the pixel boundary before the first pixel
// whose centre the shape covers. A centre right on an edge counts for a left edge but not for a
// top one (GL's own y runs up, so that is its bottom).
qreal glLeft(qreal x, qreal dpr);
qreal glTop(qreal y, qreal dpr);

// The pixels of the window a clip to an item's rect keeps under GL: each edge rounded to the
// nearest pixel, as the renderer works it out.
QRect glClip(const QQuickItem *item, const QRectF &rect);

// Whether the window's scene is drawn by the software renderer, with QPainter.
bool softwareScene(const QQuickWindow *window);

// Where a piece's picture goes for it to fall on the pixels its live control falls on: its top
// left in item units, and the fraction of a pixel to draw into it (zero where there is none).
struct Placement
{
    QPointF origin;
    QPointF offset;
    // Under GL, how far the shape lies from origin (under a pixel either way), for its Edges.
    QPointF fraction;
};
// How the live control is drawn: shapes and texts by the painter where they fall (GL moves shapes
// to whole pixels, never texts), or as an image the software renderer copies to the nearest whole
// pixel and GL samples where it falls.
enum class Drawn { Shape, Text, Pixmap };
Placement placement(const QQuickItem *item, const QRectF &rect, Drawn drawn = Drawn::Shape);
// A placement under GL for a picture whose frame's or bar's edges GL rounds from where it lies, or
// whose image GL samples where it lies: drawn from the pixel before when it lies under a pixel to
// the left or above, so that its fraction is never negative.
Placement fromPixelBefore(const Placement &placed, qreal dpr);
// What a picture's texture key adds for an offset: nothing on whole pixels, so that most pictures
// share their textures.
QString offsetKey(const QPointF &offset);

// One texture per look and window: items by the thousand share a handful of them. A picture no
// node shows any longer is kept within a budget, the oldest let go first; this counts those kept.
int pictureCount(QQuickWindow *window);
// The pictures no node shows that are kept for the rows scrolled back to, in bytes of their pixels.
constexpr qint64 kIdlePictureBytes = 2 * 1024 * 1024;
// An item's paint node emptied (or a new one), to add its pictures to.
QSGNode *clearedRoot(QSGNode *oldNode);
// Adds the shared picture of key, made by make at its first use, at topLeft.
void addPicture(QQuickWindow *window, QSGNode *root, const QString &key, const QPointF &topLeft,
                const std::function<QImage()> &make);

// An item's paint node showing the shared picture of key (made by make at its first use)
// stretched over the item's whole box and filtered when scaled; null while there is nothing to show.
QSGNode *imageNode(QQuickItem *item, QSGNode *oldNode, const QString &key, const std::function<QImage()> &make);

} // namespace ControlPictures
