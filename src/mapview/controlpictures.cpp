#include "controlpictures.h"

#include "xatheme.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QTextLayout>
#include <QtMath>

namespace {

const QColor kTagGrey(QStringLiteral("#6d7783"));

// The pictures of a window, shared by key. A picture in use by a node stays; one no node uses any
// longer (its row scrolled away) waits among the idle ones, the oldest of which go beyond a budget:
// a list scrolled end to end meets a picture per text (a date, a duration, a context) and would
// otherwise keep every one it met.
class TextureCache : public QObject
{
public:
    static QSGTexture *acquire(QQuickWindow *window, const QString &key, const std::function<QImage()> &make)
    {
        QMutexLocker locker(&s_mutex);
        TextureCache *&cache = s_caches[window];
        if (!cache) {
            cache = new TextureCache;
            // The textures belong to the window's scene graph and go with it.
            QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, cache, [window] {
                QMutexLocker again(&s_mutex);
                if (TextureCache *gone = s_caches.take(window)) {
                    for (const Entry &entry : qAsConst(gone->m_entries))
                        delete entry.texture;
                    gone->deleteLater();
                }
            }, Qt::DirectConnection);
            QObject::connect(window, &QObject::destroyed, cache, [window] {
                QMutexLocker again(&s_mutex);
                if (TextureCache *gone = s_caches.take(window))
                    gone->deleteLater();
            }, Qt::DirectConnection);
        }
        Entry &entry = cache->m_entries[key];
        if (!entry.texture) {
            entry.texture = window->createTextureFromImage(make(), QQuickWindow::TextureHasAlphaChannel);
            if (!entry.texture) {
                cache->m_entries.remove(key);
                return nullptr;
            }
            const QSize size = entry.texture->textureSize();
            entry.bytes = qint64(size.width()) * size.height() * 4;
        } else if (entry.users == 0) {
            cache->m_idle.remove(entry.idleSince);
            cache->m_idleBytes -= entry.bytes;
        }
        ++entry.users;
        return entry.texture;
    }

    static void release(QQuickWindow *window, const QString &key)
    {
        QMutexLocker locker(&s_mutex);
        TextureCache *cache = s_caches.value(window);
        if (!cache)
            return;
        auto it = cache->m_entries.find(key);
        if (it == cache->m_entries.end() || it->users <= 0 || --it->users > 0)
            return;
        it->idleSince = ++cache->m_clock;
        cache->m_idle.insert(it->idleSince, key);
        cache->m_idleBytes += it->bytes;
        while (cache->m_idleBytes > ControlPictures::kIdlePictureBytes && !cache->m_idle.isEmpty()) {
            const QString oldest = cache->m_idle.take(cache->m_idle.firstKey());
            const Entry gone = cache->m_entries.take(oldest);
            cache->m_idleBytes -= gone.bytes;
            delete gone.texture;
        }
    }

    static int pictures(QQuickWindow *window)
    {
        QMutexLocker locker(&s_mutex);
        const TextureCache *cache = s_caches.value(window);
        return cache ? cache->m_entries.size() : 0;
    }

private:
    struct Entry
    {
        QSGTexture *texture = nullptr;
        int users = 0;
        quint64 idleSince = 0;
        qint64 bytes = 0;
    };
    QHash<QString, Entry> m_entries;
    QMap<quint64, QString> m_idle;   // idle pictures, oldest first
    qint64 m_idleBytes = 0;
    quint64 m_clock = 0;

    // Scene graphs may render on threads of their own.
    static QMutex s_mutex;
    static QHash<QQuickWindow *, TextureCache *> s_caches;
};

QMutex TextureCache::s_mutex;
QHash<QQuickWindow *, TextureCache *> TextureCache::s_caches;

// A node that holds its picture in use while it lives; the picture's node is its child.
class PictureUse : public QSGNode
{
public:
    PictureUse(QQuickWindow *window, const QString &key) : m_window(window), m_key(key) {}
    ~PictureUse() override { TextureCache::release(m_window, m_key); }
    const QString &key() const { return m_key; }

private:
    QQuickWindow *m_window;
    QString m_key;
};

// The four corners of a rounded rectangle, cut from one antialiased circle (a ring of the border's
// colour round the fill's) as the software scene graph cuts them for a Rectangle.
QImage cornerImage(int radius, qreal dpr, const QColor &fill, int border, const QColor &borderColour)
{
    // Software scene graphs may draw on a thread of their own.
    static QMutex mutex;
    static QHash<QString, QImage> corners;
    QMutexLocker locker(&mutex);
    const QString key = QString::number(radius) + QLatin1Char('|') + QString::number(dpr) + QLatin1Char('|')
        + QString::number(fill.rgba(), 16) + QLatin1Char('|') + QString::number(border) + QLatin1Char('|')
        + QString::number(borderColour.rgba(), 16);
    auto it = corners.constFind(key);
    if (it != corners.constEnd())
        return *it;
    const int side = qRound(radius * 2 * dpr);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    if (radius > 0) {
        QPainter corner(&image);
        corner.setRenderHint(QPainter::Antialiasing);
        corner.setCompositionMode(QPainter::CompositionMode_Source);
        corner.setPen(Qt::NoPen);
        if (border > 0) {
            corner.setBrush(borderColour);
            corner.drawRoundedRect(QRectF(0, 0, radius * 2, radius * 2), radius, radius);
        }
        const int inner = radius - qMax(0, border);
        if (inner > 0) {
            corner.setBrush(fill);
            corner.drawRoundedRect(QRectF(radius - inner, radius - inner, inner * 2, inner * 2), inner, inner);
        }
    }
    if (corners.size() > 256)
        corners.clear();
    corners.insert(key, image);
    return image;
}

} // namespace

namespace ControlPictures {

qreal glLeft(qreal x, qreal dpr)
{
    return qCeil(x * dpr - 0.5) / dpr;
}

qreal glTop(qreal y, qreal dpr)
{
    return qFloor(y * dpr + 0.5) / dpr;
}

QRect glClip(const QQuickItem *item, const QRectF &rect)
{
    QQuickWindow *win = item->window();
    if (!win)
        return rect.toAlignedRect();
    // As the GL renderer sets a clip's scissor: the place through its float matrices, then each
    // edge rounded to the nearest pixel. An edge on half a pixel goes either way by that float.
    const qreal dpr = win->effectiveDevicePixelRatio();
    const QPointF at = item->mapToScene(rect.topLeft());
    const float m00 = 2.0f / float(win->width()), m11 = -2.0f / float(win->height());
    const float m03 = m00 * float(at.x()) - 1.0f, m13 = m11 * float(at.y()) + 1.0f;
    const qreal width = qRound(win->width() * dpr), height = qRound(win->height() * dpr);
    auto column = [&](qreal x) { return qRound((x * m00 + m03 + 1) * width * 0.5); };
    auto row = [&](qreal y) { return int(height) - qRound((y * m11 + m13 + 1) * height * 0.5); };
    return QRect(QPoint(column(0), row(0)), QPoint(column(rect.width()) - 1, row(rect.height()) - 1));
}

QString hidpi(qreal scale)
{
    return scale < 2 ? QString() : QStringLiteral("@2x");
}

QImage canvas(const QSizeF &size, qreal dpr)
{
    QImage image(qMax(1, qCeil(size.width() * dpr)), qMax(1, qCeil(size.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

void drawImage(QPainter &p, const QRectF &target, const QString &path, bool sampled)
{
    QImage image(path);
    if (image.isNull())
        return;
    if (!sampled) {
        p.drawImage(target, image);
        return;
    }
    const QTransform &m = p.deviceTransform();
    const QRectF device = m.mapRect(target);
    const QPointF whole(qFloor(device.x()), qFloor(device.y()));
    const QPointF fraction = device.topLeft() - whole;
    const bool unscaled = m.type() <= QTransform::TxTranslate && qFuzzyCompare(device.width(), image.width())
        && qFuzzyCompare(device.height(), image.height());
    if (!unscaled || !p.testRenderHint(QPainter::SmoothPixmapTransform) || fraction.isNull()) {
        p.drawImage(target, image);
        return;
    }
    // The painter copies an image of its own size to the nearest pixel; a smooth image on a
    // fraction is each pixel's four neighbours weighted by how far it lies from them.
    p.save();
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    image.setDevicePixelRatio(1);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    const qreal fx = fraction.x(), fy = fraction.y();
    const qreal weights[4] = { (1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy };
    for (int i = 0; i < 4; ++i) {
        if (weights[i] <= 0)
            continue;
        p.setOpacity(weights[i]);
        p.drawImage(whole + QPointF(i % 2, i / 2), image);
    }
    p.restore();
}

void drawFrame(QPainter &p, const QRectF &r, const QColor &fill, int border, const QColor &borderColor)
{
    if (border > 0 && borderColor.alpha() > 0) {
        const QRectF inner = r.adjusted(border, border, -border, -border);
        // The border as four strips: clearing its inside would also wipe what lies under the frame
        // (a progress bar's fill).
        p.fillRect(QRectF(r.left(), r.top(), r.width(), border), borderColor);
        p.fillRect(QRectF(r.left(), inner.bottom(), r.width(), border), borderColor);
        p.fillRect(QRectF(r.left(), inner.top(), border, inner.height()), borderColor);
        p.fillRect(QRectF(inner.right(), inner.top(), border, inner.height()), borderColor);
        if (fill.alpha() > 0)
            p.fillRect(inner, fill);
    } else if (fill.alpha() > 0) {
        p.fillRect(r, fill);
    }
}

void drawRectangle(QPainter &p, const QSizeF &size, qreal cornerRadius, const QColor &fill, int border,
                   const QColor &borderColour)
{
    if (borderColour.alpha() == 0)
        border = 0;
    if (fill.alpha() == 0 && border <= 0)
        return;
    const QRect rect = QRectF(QPointF(0, 0), size).toAlignedRect();
    const int radius = qFloor(qMin(qMin(rect.width(), rect.height()) * 0.5, cornerRadius));
    p.setRenderHint(QPainter::Antialiasing, false);
    if (radius <= 0) {
        drawFrame(p, rect, fill, border, borderColour);
        return;
    }
    const QRectF brush(rect);
    const qreal r = radius;
    p.fillRect(QRectF(brush.x() + r, brush.y(), brush.width() - r * 2, brush.height()), fill);
    p.fillRect(QRectF(brush.x(), brush.y() + r, r, brush.height() - r * 2), fill);
    p.fillRect(QRectF(brush.x() + brush.width() - r, brush.y() + r, r, brush.height() - r * 2), fill);
    if (border > 0) {
        p.fillRect(QRectF(brush.x() + r, brush.y(), brush.width() - r * 2, border), borderColour);
        p.fillRect(QRectF(brush.x() + r, brush.bottom() - border, brush.width() - r * 2, border), borderColour);
        p.fillRect(QRectF(brush.x(), brush.y() + r, border, brush.height() - r * 2), borderColour);
        p.fillRect(QRectF(brush.right() - border, brush.y() + r, border, brush.height() - r * 2), borderColour);
    }
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QImage corner = cornerImage(radius, dpr, fill, border, borderColour);
    const qreal scaled = radius * dpr;
    p.drawImage(QRectF(rect.x(), rect.y(), r, r), corner, QRectF(0, 0, scaled, scaled));
    p.drawImage(QRectF(rect.x() + rect.width() - r, rect.y(), r, r), corner, QRectF(scaled, 0, scaled, scaled));
    p.drawImage(QRectF(rect.x(), rect.y() + rect.height() - r, r, r), corner, QRectF(0, scaled, scaled, scaled));
    p.drawImage(QRectF(rect.x() + rect.width() - r, rect.y() + rect.height() - r, r, r), corner,
                QRectF(scaled, scaled, scaled, scaled));
}

void checkBox(QPainter &p, const QRectF &r, qreal scale, qreal side, const QSizeF &mark, bool checked,
              const Edges &edges)
{
    const QPointF markShift = edges.gl ? edges.fraction : QPointF();
    const QRectF frame(r.x(), r.y() + qRound((r.height() - side) / 2), side, side);
    drawFrame(p, edges(frame), Qt::transparent, 1, QColor(QStringLiteral("#89919B")));
    if (!checked)
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawImage(p, QRectF(QPointF(frame.x(), frame.center().y() - mark.height() / 2) + markShift, mark),
              QStringLiteral(":/QMLUI/imports/XAComponents.2/pics/ActionCheckboxTaskOn25") + hidpi(scale)
                  + QStringLiteral(".png"),
              edges.gl);
    p.restore();
}

void priority(QPainter &p, const QRectF &r, qreal scale, int priority)
{
    const int separator = qFloor(scale);
    const int cellHeight = qFloor((r.height() - 2 * separator) / 3);
    const bool tiny = r.width() < 16 * scale;
    const QColor border(QStringLiteral("#c0c0c0"));
    const QColor red(QStringLiteral("#CB1C25")), orange(QStringLiteral("#F88021")), green(QStringLiteral("#3EAA09"));
    const QColor fills[3] = { priority == 3 ? red : QColor(Qt::transparent),
                              priority == 3 ? red : priority == 2 ? orange : QColor(Qt::transparent),
                              priority == 3 ? red : priority == 2 ? orange : priority == 1 ? green : QColor(Qt::transparent) };
    const bool bordered[3] = { !tiny || priority < 3, !tiny || priority < 2, !tiny || priority == 0 };
    for (int i = 0; i < 3; ++i)
        drawFrame(p, QRectF(r.x(), r.y() + i * (cellHeight + separator), r.width(), cellHeight), fills[i],
                  bordered[i] ? 1 : 0, border);
}

void paperClip(QPainter &p, const QRectF &r, qreal scale, bool sampled)
{
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawImage(p, r, QStringLiteral(":/ISD/QMLUI/Map/IconSetDark/770-mini-paper-clip") + hidpi(scale) + QStringLiteral(".png"),
              sampled);
    p.restore();
}

QRectF Edges::operator()(const QRectF &r) const
{
    if (!gl)
        return r;
    // Local edges, from a picture origin on a whole pixel that the shape lies `fraction` from.
    auto left = [this](qreal x) { return glLeft(x + fraction.x(), dpr); };
    auto top = [this](qreal y) { return glTop(y + fraction.y(), dpr); };
    return QRectF(QPointF(left(r.left()), top(r.top())), QPointF(left(r.right()), top(r.bottom())));
}

void progressFill(QPainter &p, const QRectF &r, int progress, const Edges &edges)
{
    p.fillRect(edges(QRectF(r.x(), r.y(), qFloor(r.width() / 100 * progress), r.height())),
               QColor(QStringLiteral("#c0c0c0")));
}

void progressFrame(QPainter &p, const QRectF &r, qreal scale, const Edges &edges)
{
    const int border = qFloor(scale);
    if (!edges.gl) {
        drawFrame(p, r, Qt::transparent, border, kTagGrey);
        return;
    }
    // GL rounds the frame's outer and inner edges one by one.
    const QRectF outer = edges(r), inner = edges(r.adjusted(border, border, -border, -border));
    p.fillRect(QRectF(outer.topLeft(), QPointF(outer.right(), inner.top())), kTagGrey);
    p.fillRect(QRectF(QPointF(outer.left(), inner.bottom()), outer.bottomRight()), kTagGrey);
    p.fillRect(QRectF(QPointF(outer.left(), inner.top()), inner.bottomLeft()), kTagGrey);
    p.fillRect(QRectF(inner.topRight(), QPointF(outer.right(), inner.bottom())), kTagGrey);
}

void noteBars(QPainter &p, const QRectF &r, qreal scale, bool wholeSizes, const Edges &edges)
{
    for (int i = 0; i < 4; ++i) {
        QSizeF bar(i == 3 ? r.width() - 3 * scale : r.width(), 1 * scale);
        if (wholeSizes)
            bar = QSizeF(qRound(bar.width()), qRound(bar.height()));
        p.fillRect(edges(QRectF(QPointF(r.x(), r.y() + 2 * scale * i), bar)), kTagGrey);
    }
}

QFont lightFont(XATheme *theme, int pixelSize)
{
    if (!theme) {
        QFont font;
        font.setPixelSize(pixelSize);
        return font;
    }
    // The theme's light family is fixed: one font per size for every item.
    static QHash<int, QFont> fonts;
    auto it = fonts.constFind(pixelSize);
    if (it == fonts.constEnd())
        it = fonts.insert(pixelSize, theme->lightFont(pixelSize));
    return *it;
}

qreal textWidth(XATheme *theme, int pixelSize, const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Items repeat the same few dates, durations and project names.
    static QHash<int, QHash<QString, qreal>> widths;
    QHash<QString, qreal> &sized = widths[theme ? pixelSize : -pixelSize];
    auto it = sized.constFind(text);
    if (it != sized.constEnd())
        return *it;
    QTextLayout layout(text, lightFont(theme, pixelSize));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    if (sized.size() > 4096)
        sized.clear();
    sized.insert(text, width);
    return width;
}

qreal centredTop(qreal parentExtent, qreal extent)
{
    auto centre = [](qreal h) { return int(h) % 2 ? (h + 1) / 2 : h / 2; };
    return centre(parentExtent) - centre(extent);
}

bool softwareScene(const QQuickWindow *window)
{
    return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

Placement placement(const QQuickItem *item, const QRectF &rect, Drawn drawn)
{
    QQuickWindow *win = item->window();
    if (!win)
        return { rect.topLeft(), QPointF() };
    const qreal dpr = win->effectiveDevicePixelRatio();
    // The fraction is the scene's: a row a list has scrolled by part of a pixel puts a control on
    // whole item units on a fraction all the same.
    const QPointF scene = item->mapToScene(rect.topLeft());
    const bool software = softwareScene(win);
    if (software && drawn == Drawn::Pixmap) {
        auto round = [dpr](qreal v) { return qFloor(v * dpr + 0.5) / dpr; };
        return { rect.topLeft() + QPointF(round(scene.x()) - scene.x(), round(scene.y()) - scene.y()), QPointF() };
    }
    if (software) {
        // The software renderer paints a control on a fraction with the painter a picture is drawn
        // with: the picture starts on the whole pixel, and the fraction is drawn into it.
        const QPointF whole(qFloor(scene.x() * dpr) / dpr, qFloor(scene.y() * dpr) / dpr);
        const QPointF origin = rect.topLeft() - (scene - whole);
        return { origin, rect.topLeft() - origin };
    }
    // GL samples a texture where it falls, as it does a picture's.
    if (drawn != Drawn::Shape)
        return { rect.topLeft(), QPointF() };
    // GL draws a shape or an image on the pixels whose centres it covers; a picture on the
    // fraction would be smeared over two.
    const QPointF snapped(glLeft(scene.x(), dpr), glTop(scene.y(), dpr));
    return { rect.topLeft() + snapped - scene, QPointF(), scene - snapped };
}

Placement fromPixelBefore(const Placement &placed, qreal dpr)
{
    Placement out = placed;
    const qreal pixel = 1 / dpr;
    if (out.fraction.x() < 0) {
        out.fraction.rx() += pixel;
        out.origin.rx() -= pixel;
    }
    if (out.fraction.y() < 0) {
        out.fraction.ry() += pixel;
        out.origin.ry() -= pixel;
    }
    return out;
}

QString offsetKey(const QPointF &offset)
{
    const int x = qRound(offset.x() * 64), y = qRound(offset.y() * 64);
    if (x == 0 && y == 0)
        return QString();
    return QLatin1Char('|') + QString::number(x) + QLatin1Char(',') + QString::number(y);
}

int pictureCount(QQuickWindow *window)
{
    return TextureCache::pictures(window);
}

QSGNode *clearedRoot(QSGNode *oldNode)
{
    QSGNode *root = oldNode ? oldNode : new QSGNode;
    while (QSGNode *child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    return root;
}

void addPicture(QQuickWindow *window, QSGNode *root, const QString &key, const QPointF &topLeft,
                const std::function<QImage()> &make)
{
    QSGTexture *picture = TextureCache::acquire(window, key, make);
    if (!picture)
        return;
    auto *use = new PictureUse(window, key);
    QSGImageNode *node = window->createImageNode();
    node->setTexture(picture);
    node->setOwnsTexture(false);
    node->setRect(QRectF(topLeft, QSizeF(picture->textureSize()) / window->effectiveDevicePixelRatio()));
    node->setFiltering(QSGTexture::Linear);
    use->appendChildNode(node);
    root->appendChildNode(use);
}

QSGNode *imageNode(QQuickItem *item, QSGNode *oldNode, const QString &key, const std::function<QImage()> &make)
{
    QQuickWindow *win = item->window();
    auto *use = static_cast<PictureUse *>(oldNode);
    if (use && use->key() == key && item->width() > 0 && item->height() > 0) {
        static_cast<QSGImageNode *>(use->firstChild())->setRect(item->boundingRect());
        return use;
    }
    // Another picture: the one held goes back first, so that it may be the one to stay idle.
    delete oldNode;
    QSGTexture *picture
        = win && item->width() > 0 && item->height() > 0 ? TextureCache::acquire(win, key, make) : nullptr;
    if (!picture)
        return nullptr;
    use = new PictureUse(win, key);
    QSGImageNode *node = win->createImageNode();
    node->setOwnsTexture(false);
    node->setFiltering(QSGTexture::Linear);
    node->setTexture(picture);
    node->setRect(item->boundingRect());
    use->appendChildNode(node);
    return use;
}

} // namespace ControlPictures
