#include "kvl/platform/process_heap.h"

#include <malloc.h>

void SetUpProcessHeap()
{
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
}
