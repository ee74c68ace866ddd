// Built into the tests, and preloaded into the programs that they start, under the thread sanitizer only.
//
// Qt starts a process by a clone that shares the parent's memory until the exec. The sanitizer's hook of clone runs
// its handling of a fork in that child, on the parent's own record of its thread, and leaves the parent ignoring its
// own locks and hand-overs from then on: each later switch between the test's two stacks, and each hand-over to a
// worker, would then seem to share memory without a lock. Such a clone goes straight to the C library.
#if defined(__SANITIZE_THREAD__)
#include <dlfcn.h>
#include <sched.h>

#include <cstdarg>

extern "C" int clone(int (*body)(void*), void* stack, int flags, void* argument, ...)
{
    // The C library reads the rest only as the flags ask, as this passes them on.
    va_list rest;
    va_start(rest, argument);
    void* const parentId = va_arg(rest, void*);
    void* const threadStorage = va_arg(rest, void*);
    void* const childId = va_arg(rest, void*);
    va_end(rest);
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto own = reinterpret_cast<Clone>(dlsym(dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD), "clone"));
    static const auto hooked = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return (flags & CLONE_VM ? own : hooked)(body, stack, flags, argument, parentId, threadStorage, childId);
}
#endif
