#include "freedmemory.h"
#include "testenvironment.h"

#include <QFile>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

// Freed memory the allocator keeps goes back to the system after a quiet spell, not before.
class TestFreedMemory : public QObject
{
    Q_OBJECT

private slots:
    void freedPagesGoBackAfterAQuietSpell();

private:
    static double residentMegabytes();
};

double TestFreedMemory::residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void TestFreedMemory::freedPagesGoBackAfterAQuietSpell()
{
#if !defined(__GLIBC__)
    QSKIP("only glibc's allocator keeps freed pages this way");
#endif
    // 96 MB in blocks the allocator serves from its heap, every sixteenth kept, so the freed ones
    // leave holes it does not give back by itself (as rows let go between newer ones do).
    std::vector<void *> blocks;
    for (int i = 0; i < 1536; ++i) {
        void *block = std::malloc(64 * 1024);
        std::memset(block, 1, 64 * 1024);
        blocks.push_back(block);
    }
    const double held = residentMegabytes();
    std::vector<void *> kept;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i % 16 == 15)
            kept.push_back(blocks[i]);
        else
            std::free(blocks[i]);
    }
    QVERIFY2(residentMegabytes() > held - 16, "the allocator gave the hole back by itself");

    // A burst of calls: nothing goes back while they come, once after they stop.
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceCall;
    qint64 longestGap = 0;
    while (clock.elapsed() < FreedMemory::quietSpell() + 300) {
        FreedMemory::releaseSoon();
        sinceCall.start();
        QTest::qWait(100);
        longestGap = qMax(longestGap, sinceCall.elapsed());
    }
    // A machine so busy that a wait outlasted the quiet spell made no burst of it.
    if (longestGap < FreedMemory::quietSpell() - 200)
        QVERIFY(residentMegabytes() > held - 16);
    QTRY_VERIFY_WITH_TIMEOUT(residentMegabytes() < held - 64, FreedMemory::quietSpell() * 3);
    for (void *block : kept)
        std::free(block);
}

PLUMDECK_TEST_MAIN(TestFreedMemory)
#include "tst_freedmemory.moc"
