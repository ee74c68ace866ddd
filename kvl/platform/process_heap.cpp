#include "kvl/platform/process_heap.h"

#include <malloc.h>

#include <algorithm>
#include <mutex>

namespace {

std::mutex HeapSettings;
int ProgramThreshold = 0; // none set: the heap's own rule, until pictures fix one
int Decodings = 0;

void ApplyThreshold()
{
    if (Decodings > 0)
        mallopt(M_MMAP_THRESHOLD,
                ProgramThreshold > 0 ? std::min(ProgramThreshold, PictureOwnPagesFrom) : PictureOwnPagesFrom);
    else if (ProgramThreshold > 0)
        mallopt(M_MMAP_THRESHOLD, ProgramThreshold);
}

} // namespace

void SetUpProcessHeap()
{
    const std::scoped_lock lock(HeapSettings);
    mallopt(M_ARENA_MAX, 1);
    ProgramThreshold = OwnPagesFrom;
    ApplyThreshold();
}

void HeapForOpenProgram()
{
    const std::scoped_lock lock(HeapSettings);
    if (ProgramThreshold == 0) // a process that did not set up the heap (a tool, a test) keeps the library's rule
        return;
    ProgramThreshold = OpenOwnPagesFrom;
    mallopt(M_TRIM_THRESHOLD, OpenKeptFree);
    ApplyThreshold();
}

PicturesOwnPages::PicturesOwnPages()
{
    const std::scoped_lock lock(HeapSettings);
    ++Decodings;
    ApplyThreshold();
}

PicturesOwnPages::~PicturesOwnPages()
{
    const std::scoped_lock lock(HeapSettings);
    --Decodings;
    ApplyThreshold();
}
