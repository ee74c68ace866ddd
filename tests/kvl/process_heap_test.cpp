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

// What the start's threads keep, each alone and two at once, lies in the window thread's heap; during the start large
// blocks that the heap has no room for have pages of their own and do not grow it; once open, a freed window buffer
// serves the next, and a picture's blocks have their own pages only while it is decoded. In a process of its own, as
// the settings are the process's.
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
    // Both threads have ended before the heap's steps below, which no other thread's frees may disturb.
    const void* oneBlock = one.Get();
    const void* otherBlock = other.Get();
    const void* alone = StartWork([] { return std::malloc(5000); }).Get();
    const auto heapEnd = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t before = heapEnd();
    std::vector<void*> large(64);
    for (void*& block : large)
        block = std::malloc(OwnPagesFrom);
    const std::uintptr_t grown = heapEnd() - before;
    for (void* block : large)
        std::free(block);
    // Once open, a window's buffer comes from the heap, and the next window's takes its place when it is freed.
    HeapForOpenProgram();
    void* buffer = std::malloc(4 << 20);
    const bool bufferInHeap = InWindowThreadsHeap(buffer);
    std::free(buffer);
    void* next = std::malloc(4 << 20);
    const bool nextInPlace = next == buffer && InWindowThreadsHeap(next);
    std::free(next);
    // While a picture is decoded, its blocks that the heap has no room for have pages of their own; the program's
    // threshold comes back after.
    bool pictureOwnPages = false;
    {
        const PicturesOwnPages decoding;
        void* picture = std::malloc(6 << 20);
        pictureOwnPages = !InWindowThreadsHeap(picture);
        std::free(picture);
    }
    void* after = std::malloc(6 << 20);
    const bool afterInHeap = InWindowThreadsHeap(after);
    std::free(after);
    const struct {
        const char* what;
        bool holds;
    } checks[] = {
        {"a block kept by a thread that ran alone", InWindowThreadsHeap(alone)},
        {"a block kept by one of two threads at once", InWindowThreadsHeap(oneBlock)},
        {"a block kept by the other", InWindowThreadsHeap(otherBlock)},
        {"4 MB of large blocks without growing the heap", grown < std::uintptr_t(OwnPagesFrom)},
        {"a window's buffer from the heap once open", bufferInHeap},
        {"the next window's buffer in its place", nextInPlace},
        {"a picture's block on pages of its own", pictureOwnPages},
        {"a block of that size from the heap again after the picture", afterInHeap},
    };
    bool all = true;
    for (const auto& [what, holds] : checks) {
        if (!holds)
            std::fprintf(stderr, "not so: %s\n", what);
        all = all && holds;
    }
    std::_Exit(all ? 0 : 1);
}

TEST(ProcessHeap, OneHeapForEveryThreadWithLargeBlocksSetForTheStartTheWindowsAndPictures)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer brings an allocator of its own";
#endif
    EXPECT_EXIT(CheckHeap(), testing::ExitedWithCode(0), "");
}

} // namespace
