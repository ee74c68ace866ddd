// Preloaded into the program by scripts/opening_order.py: notes each page of the program's and the library's files
// (their segments that are never written) that the program reads after its last letting go of its pages, which the
// opening of the records begins with. Each call of LetGoOfLoadingPages closes those pages to reads and begins the
// list in the file named by OPENING_PAGES anew; each read opens its page and writes "program" or "library" and the
// page's offset in the file's addresses.
//     cc -shared -fPIC -O2 scripts/opening_pages.c -o opening_pages.so -ldl
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

struct Closed {
    uintptr_t from, to, bias;
    int access;
    const char* file;
};
static struct Closed closed[16];
static int count, out = -1;

static void Opened(int signal, siginfo_t* info, void* context)
{
    (void)context;
    const uintptr_t at = (uintptr_t)info->si_addr & ~(uintptr_t)4095;
    for (int i = 0; i < count; ++i) {
        if (at < closed[i].from || at >= closed[i].to)
            continue;
        mprotect((void*)at, 4096, closed[i].access);
        char line[64];
        const int length =
            snprintf(line, sizeof line, "%s %lx\n", closed[i].file, (unsigned long)(at - closed[i].bias));
        if (write(out, line, length) != length)
            _exit(3);
        return;
    }
    struct sigaction usual = {.sa_handler = SIG_DFL};
    sigaction(signal, &usual, NULL);
}

static int Find(struct dl_phdr_info* object, size_t size, void* data)
{
    (void)size;
    int* seen = data;
    const char* file = (*seen)++ == 0 ? "program" : strstr(object->dlpi_name, "/libkvl.so") ? "library" : NULL;
    for (int i = 0; file && i < object->dlpi_phnum && count < 16; ++i) {
        const ElfW(Phdr)* segment = &object->dlpi_phdr[i];
        if (segment->p_type != PT_LOAD || (segment->p_flags & PF_W) || segment->p_offset == 0)
            continue;
        const uintptr_t start = object->dlpi_addr + segment->p_vaddr;
        closed[count++] =
            (struct Closed){(start + 4095) & ~(uintptr_t)4095, (start + segment->p_filesz) & ~(uintptr_t)4095,
                            object->dlpi_addr, PROT_READ | (segment->p_flags & PF_X ? PROT_EXEC : 0), file};
    }
    return 0;
}

// LetGoOfLoadingPages(std::span<const char* const>)
void _Z19LetGoOfLoadingPagesSt4spanIKPKcLm18446744073709551615EE(const char* const* names, size_t length)
{
    void (*real)(const char* const*, size_t) = (void (*)(const char* const*, size_t))dlsym(
        RTLD_NEXT, "_Z19LetGoOfLoadingPagesSt4spanIKPKcLm18446744073709551615EE");
    real(names, length);
    if (out >= 0)
        close(out);
    out = open(getenv("OPENING_PAGES"), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    struct sigaction watch = {.sa_sigaction = Opened, .sa_flags = SA_SIGINFO};
    sigaction(SIGSEGV, &watch, NULL);
    int seen = 0;
    count = 0;
    dl_iterate_phdr(Find, &seen);
    for (int i = 0; i < count; ++i)
        if (closed[i].from < closed[i].to)
            mprotect((void*)closed[i].from, closed[i].to - closed[i].from, PROT_NONE);
}
