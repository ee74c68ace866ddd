/*
 * Prints a label to stderr with the monotonic clock's nanoseconds.
 */
#pragma once
#include <cstdio>
#include <ctime>
inline void MarkTmp(const char* what)
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "MARK %lld %s\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec, what);
}
