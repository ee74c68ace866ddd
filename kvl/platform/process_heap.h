#pragma once

// The C library's heap, set for the whole run: SetUpProcessHeap() first thing in main(), before any thread starts;
// HeapForOpenProgram() once the program is open.
//
// One heap serves every thread. The start's threads (the fonts' configuration, Qt's list of fonts and the icons, the
// window's drawing) would each take a heap of their own, where what lives on of their work keeps the pages of what
// they freed around it resident, out of reach of the window thread's later work; in one heap that work fills them.
//
// During the start a block of 64 KB or more that the heap has no room for gets pages of its own, which go back to the
// system as it is freed, rather than growing the heap: the copies of whole record files that the opening reads, and
// its read-ahead, would otherwise stay in it as free pages.
//
// Once the program is open, blocks up to 8 MB come from the heap, and the free pages at its end go back to the system
// only once they pass 4 MB (then all but 128 KB of them): a window's large buffers (its backing store, a report page's
// picture) serve the next window when they are freed, where pages of their own would be mapped and every one of them
// faulted in again at each opening. (Kept free up to 16 MB, as the C library's own rule would, the 10 MB import
// peaks 1.6 MiB higher.)
void SetUpProcessHeap();
void HeapForOpenProgram();

// From this size up a block that the heap has no room for has pages of its own: during the start, once open, and
// while pictures are decoded.
inline constexpr int OwnPagesFrom = 64 * 1024;
inline constexpr int OpenOwnPagesFrom = 8 << 20;
inline constexpr int PictureOwnPagesFrom = 1 << 20;
// How much may lie free at the heap's end once open before it is given back.
inline constexpr int OpenKeptFree = 4 << 20;

// While one lives, a block of 1 MB or more has pages of its own (or of 64 KB during the start), so that what a picture
// took goes back to the system as soon as it is freed; after the last the program's own threshold comes back. Made on
// the thread that starts the decoding, before its threads start.
class PicturesOwnPages {
public:
    PicturesOwnPages();
    ~PicturesOwnPages();
    PicturesOwnPages(const PicturesOwnPages&) = delete;
    PicturesOwnPages& operator=(const PicturesOwnPages&) = delete;
};
