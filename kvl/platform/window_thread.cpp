#include "kvl/platform/window_thread.h"

#ifndef NDEBUG
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

void OnWindowThread(const char* entered)
{
    // The window thread is the process's first, whose id is the process's.
    if (gettid() == getpid())
        return;
    std::fprintf(stderr, "%s was entered on a thread other than the window thread\n", entered);
    std::abort();
}
#endif
