// Preloaded into the program by scripts/start_data_order.py: from the moment main() begins, writes the offset in the
// program's file of each page of its read-only data (the segment after its code) that the program reads, once, to
// the file named by START_DATA_PAGES. The pages are closed to reads, and each read opens its page and notes it.
//     cc -shared -fPIC -O2 scripts/start_data_pages.c -o start_data_pages.so -ldl
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

static uintptr_t from, to, bias;
static int out = -1;

static void Opened(int signal, siginfo_t* info, void* context)
{
    (void)context;
    const uintptr_t at = (uintptr_t)info->si_addr & ~(uintptr_t)4095;
    if (at < from || at >= to) {
        struct sigaction usual = {.sa_handler = SIG_DFL};
        sigaction(signal, &usual, NULL);
        return;
    }
    mprotect((void*)at, 4096, PROT_READ);
    char line[32];
    const int length = snprintf(line, sizeof line, "%lx\n", (unsigned long)(at - bias));
    if (write(out, line, length) != length)
        _exit(3);
}

static int Find(struct dl_phdr_info* object, size_t size, void* data)
{
    (void)size;
    (void)data;
    int loads = 0;
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)* segment = &object->dlpi_phdr[i];
        if (segment->p_type == PT_LOAD && ++loads == 3 && !(segment->p_flags & (PF_W | PF_X))) {
            bias = object->dlpi_addr;
            from = (bias + segment->p_vaddr + 4095) & ~(uintptr_t)4095;
            to = (bias + segment->p_vaddr + segment->p_filesz) & ~(uintptr_t)4095;
        }
    }
    return 1; // the program is the first
}

static int (*RealMain)(int, char**, char**);

static int WatchedMain(int argc, char** argv, char** environment)
{
    dl_iterate_phdr(Find, NULL);
    out = open(getenv("START_DATA_PAGES"), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0 && from < to) {
        struct sigaction watch = {.sa_sigaction = Opened, .sa_flags = SA_SIGINFO};
        sigaction(SIGSEGV, &watch, NULL);
        mprotect((void*)from, to - from, PROT_NONE);
    }
    return RealMain(argc, argv, environment);
}

int __libc_start_main(int (*main)(int, char**, char**), int argc, char** argv, void (*init)(void), void (*fini)(void),
                      void (*loaderFini)(void), void* stack)
{
    RealMain = main;
    int (*real)(int (*)(int, char**, char**), int, char**, void (*)(void), void (*)(void), void (*)(void), void*) =
        dlsym(RTLD_NEXT, "__libc_start_main");
    return real(WatchedMain, argc, argv, init, fini, loaderFini, stack);
}
