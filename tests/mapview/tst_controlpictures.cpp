#include "testenvironment.h"

#include "controlpictures.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGTexture>
#include <QTest>

#include <memory>
#include <vector>

// The pictures rows share: a list scrolled end to end meets a picture per date, duration and context
// text; those shown stay, those no row shows any longer are kept only within a budget.
class TestControlPictures : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A window of its own per test: its pictures go with its scene graph.
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(200, 100);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->update();
        // Pictures are made on a scene graph that has drawn.
        QTRY_VERIFY(m_window->isSceneGraphInitialized());
        m_made = 0;
    }
    void cleanup() { m_window.reset(); }

    void keepsThePicturesShownAndABudgetOfTheOthers_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("many small texts") << QSize(60, 20) << 3000;
        QTest::newRow("fewer large ones") << QSize(300, 100) << 200;
    }
    void keepsThePicturesShownAndABudgetOfTheOthers()
    {
        QFETCH(QSize, size);
        QFETCH(int, count);
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        QVERIFY(bytes * count > ControlPictures::kIdlePictureBytes);
        const int before = ControlPictures::pictureCount(m_window.get());
        std::vector<std::unique_ptr<QSGNode>> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(add(size, i));
        QCOMPARE(m_made, count);
        // Every picture shown stays, whatever they weigh together.
        QCOMPARE(ControlPictures::pictureCount(m_window.get()) - before, count);
        for (const auto &row : rows)
            QCOMPARE(texture(row.get())->textureSize(), size);
        // Rows scrolled away in the order they were shown: the oldest of their pictures go.
        rows.clear();
        const int kept = ControlPictures::pictureCount(m_window.get()) - before;
        QVERIFY2(kept * bytes <= ControlPictures::kIdlePictureBytes && kept > 0, qPrintable(QString::number(kept)));
        // The row last scrolled away comes back with its picture; the first one has it made again.
        m_made = 0;
        rows.push_back(add(size, count - 1));
        QCOMPARE(m_made, 0);
        rows.push_back(add(size, 0));
        QCOMPARE(m_made, 1);
        // A picture shown by two rows stays while either shows it.
        rows.push_back(add(size, 0));
        rows.erase(rows.begin() + 1);
        m_made = 0;
        for (int i = 1; i < count; ++i)
            add(size, i + count);
        QCOMPARE(texture(rows.back().get())->textureSize(), size);
        rows.push_back(add(size, 0));
        QCOMPARE(m_made, count - 1);
    }

    // An item's own picture node gives its picture back when the item shows another.
    void anItemsPictureGoesBackWhenItShowsAnother()
    {
        QQuickItem item(m_window->contentItem());
        item.setSize(QSizeF(40, 40));
        const QSize size(40, 40);
        const auto make = [this, size] {
            ++m_made;
            return ControlPictures::canvas(size, 1);
        };
        QSGNode *node = ControlPictures::imageNode(&item, nullptr, QStringLiteral("first"), make);
        QVERIFY(node);
        QCOMPARE(ControlPictures::imageNode(&item, node, QStringLiteral("first"), make), node);
        QCOMPARE(m_made, 1);
        // While the first is idle, enough others shown and let go push it out.
        node = ControlPictures::imageNode(&item, node, QStringLiteral("second"), make);
        const int others = int(ControlPictures::kIdlePictureBytes / (40 * 40 * 4)) + 1;
        for (int i = 0; i < others; ++i)
            add(size, i);
        m_made = 0;
        QSGNode *again = ControlPictures::imageNode(&item, nullptr, QStringLiteral("first"), make);
        QCOMPARE(m_made, 1);
        // The second stayed while the item showed it.
        m_made = 0;
        delete again;
        QCOMPARE(ControlPictures::imageNode(&item, node, QStringLiteral("second"), make), node);
        QCOMPARE(m_made, 0);
        delete node;
    }

private:
    // A row's node showing picture i of that size.
    std::unique_ptr<QSGNode> add(const QSize &size, int i)
    {
        auto root = std::make_unique<QSGNode>();
        ControlPictures::addPicture(m_window.get(), root.get(), QStringLiteral("text %1 %2").arg(i).arg(size.width()),
                                    QPointF(), [this, size] {
                                        ++m_made;
                                        return ControlPictures::canvas(size, 1);
                                    });
        return root;
    }

    static QSGTexture *texture(const QSGNode *row)
    {
        for (const QSGNode *node = row; node; node = node->firstChild()) {
            if (const auto *image = dynamic_cast<const QSGImageNode *>(node))
                return image->texture();
        }
        return nullptr;
    }

    std::unique_ptr<QQuickWindow> m_window;
    int m_made = 0;
};

PLUMDECK_TEST_MAIN(TestControlPictures)
#include "tst_controlpictures.moc"
