#pragma once

// Sets the C library's heap for the whole run: called first thing in main(), before any thread starts.
//
// One heap serves every thread. The start's threads (the fonts' configuration, Qt's list of fonts and the icons, the
// window's drawing) would each take a heap of their own, where what lives on of their work keeps the pages of what
// they freed around it resident, out of reach of the window thread's later work; in one heap that work fills them.
//
// A block of 64 KB or more that the heap has no room for gets pages of its own, which go back to the system as it is
// freed, rather than growing the heap: the copies of whole record files that the opening reads, and its read-ahead,
// would otherwise stay in it as free pages. The library's own threshold for pictures (photo_check.cpp) is higher, so
// this one keeps what that promises.
void SetUpProcessHeap();

// From this size up a block that the heap has no room for has pages of its own.
inline constexpr int OwnPagesFrom = 64 * 1024;
