#include "kvl/platform/process_heap.h"
#include "kvl/platform/worker.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <vector>

#include <unistd.h>

namespace {

// Whether the block lies in the heap that the window thread grows, at the program's break.
bool InWindowThreadsHeap(const void* block)
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QFile::ReadOnly))
        return false;
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    for (const QString& line : QString::fromLatin1(maps.readAll()).split('\n')) {
        if (!line.endsWith("[heap]"))
            continue;
        const QStringList range = line.section(' ', 0, 0).split('-');
        if (address >= range[0].toULongLong(nullptr, 16) && address < range[1].toULongLong(nullptr, 16))
            return true;
    }
    return false;
}

// What the start's threads keep, each alone and two at once, lies in the window thread's heap; large blocks that the
// heap has no room for have pages of their own and do not grow it. In a process of its own, as the setting is the
// process's.
void CheckHeap()
{
    SetUpProcessHeap();
    std::latch bothHold(2);
    const auto keep = [&bothHold] {
        void* block = std::malloc(200);
        bothHold.arrive_and_wait();
        return block;
    };
    Worker<void*> one = StartWork(keep);
    Worker<void*> other = StartWork(keep);
    const void* alone = StartWork([] { return std::malloc(5000); }).Get();
    const auto heapEnd = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t before = heapEnd();
    std::vector<void*> large(64);
    for (void*& block : large)
        block = std::malloc(OwnPagesFrom);
    const std::uintptr_t grown = heapEnd() - before;
    const struct {
        const char* what;
        bool holds;
    } checks[] = {
        {"a block kept by a thread that ran alone", InWindowThreadsHeap(alone)},
        {"a block kept by one of two threads at once", InWindowThreadsHeap(one.Get())},
        {"a block kept by the other", InWindowThreadsHeap(other.Get())},
        {"4 MB of large blocks without growing the heap", grown < std::uintptr_t(OwnPagesFrom)},
    };
    bool all = true;
    for (const auto& [what, holds] : checks) {
        if (!holds)
            std::fprintf(stderr, "not so: %s\n", what);
        all = all && holds;
    }
    std::_Exit(all ? 0 : 1);
}

TEST(ProcessHeap, EveryThreadTakesFromTheOneHeapAndLargeBlocksDoNotGrowIt)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer brings an allocator of its own";
#endif
    EXPECT_EXIT(CheckHeap(), testing::ExitedWithCode(0), "");
}

} // namespace
