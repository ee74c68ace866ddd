#include "kvl/platform/loading_pages.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace {

struct Search {
    std::uintptr_t page = 0;
    std::uintptr_t ownCode = 0; // an address in this library
    std::span<const char* const> later;
    bool code = true; // the code goes too, not only the read-only data
    bool ours = true; // the program's file and this library go too, not only the libraries named
    int seen = 0;
};

bool Named(const char* path, std::span<const char* const> names)
{
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    return std::any_of(names.begin(), names.end(),
                       [name](const char* wanted) { return std::strncmp(name, wanted, std::strlen(wanted)) == 0; });
}

bool Holds(const dl_phdr_info& object, std::uintptr_t address)
{
    for (const ElfW(Phdr) & segment : std::span(object.dlpi_phdr, object.dlpi_phnum))
        if (segment.p_type == PT_LOAD && address - (object.dlpi_addr + segment.p_vaddr) < segment.p_memsz)
            return true;
    return false;
}

// A file whose code the loader wrote into keeps those writes only in its pages of memory.
bool CodeWritten(const dl_phdr_info& object)
{
    for (const ElfW(Phdr) & segment : std::span(object.dlpi_phdr, object.dlpi_phnum)) {
        if (segment.p_type != PT_DYNAMIC)
            continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
    }
    return false;
}

int LetGo(dl_phdr_info* object, std::size_t, void* data)
{
    auto& search = *static_cast<Search*>(data);
    // The program comes first.
    const bool ours = search.ours && search.code && (search.seen++ == 0 || Holds(*object, search.ownCode));
    if ((!ours && !Named(object->dlpi_name, search.later)) || CodeWritten(*object))
        return 0;
    std::uintptr_t sealedFrom = 0, sealedTo = 0;
    for (const ElfW(Phdr) & segment : std::span(object->dlpi_phdr, object->dlpi_phnum))
        if (segment.p_type == PT_GNU_RELRO) {
            sealedFrom = object->dlpi_addr + segment.p_vaddr;
            sealedTo = sealedFrom + segment.p_memsz;
        }
    const auto segmentTable = reinterpret_cast<std::uintptr_t>(object->dlpi_phdr + object->dlpi_phnum);
    for (const ElfW(Phdr) & segment : std::span(object->dlpi_phdr, object->dlpi_phnum)) {
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) || (!search.code && (segment.p_flags & PF_X)))
            continue;
        // The pages that lie wholly in it, but those of the file's table of segments: every walk of the loaded files
        // (an exception's unwinding, for one) reads it, and the kernel would bring back the pages around it too.
        const std::uintptr_t start = object->dlpi_addr + segment.p_vaddr;
        std::uintptr_t from = (start + search.page - 1) & ~(search.page - 1);
        if (segmentTable - start < segment.p_filesz)
            from = std::max(from, (segmentTable + search.page - 1) & ~(search.page - 1));
        const std::uintptr_t to = (start + segment.p_filesz) & ~(search.page - 1);
        if (from < to && (to <= sealedFrom || from >= sealedTo))
            madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
    return 0;
}

// Read a word at a time, and past the address sanitizer's guards: a page holds the guards between its variables too,
// zeros that no variable of the program reads, and they read as zeros again once the page is given back.
[[gnu::no_sanitize_address]] bool AllZeros(std::uintptr_t page, std::size_t size)
{
    const auto* words = reinterpret_cast<const std::uintptr_t*>(page);
    for (std::size_t word = 0; word < size / sizeof *words; ++word) {
        if (words[word] != 0)
            return false;
    }
    return true;
}

// The pages of the zero-initialised data that the file does not hold: the loader gave them to the program as pages of
// zeros.
int LetGoOfZeros(dl_phdr_info* object, std::size_t, void* data)
{
    auto& search = *static_cast<Search*>(data);
    if (search.seen++ != 0 && !Holds(*object, search.ownCode))
        return 0;
    for (const ElfW(Phdr) & segment : std::span(object->dlpi_phdr, object->dlpi_phnum)) {
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W) || segment.p_memsz <= segment.p_filesz)
            continue;
        const std::uintptr_t start = object->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t to = (start + segment.p_memsz) & ~(search.page - 1);
        std::uintptr_t run = 0; // the first page of the zeros found last
        for (std::uintptr_t page = (start + segment.p_filesz + search.page - 1) & ~(search.page - 1); page <= to;
             page += search.page) {
            const bool zeros = page < to && AllZeros(page, search.page);
            if (zeros && !run)
                run = page;
            if (!zeros && run) {
                madvise(reinterpret_cast<void*>(run), page - run, MADV_DONTNEED);
                run = 0;
            }
        }
    }
    return 0;
}

// Visits each loaded file with the search, which it completes with the size of a page and where this library lies.
void Walk(int (*visit)(dl_phdr_info*, std::size_t, void*), Search search)
{
    search.page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    search.ownCode = reinterpret_cast<std::uintptr_t>(&LetGoOfLoadingPages);
    dl_iterate_phdr(visit, &search);
}

} // namespace

void LetGoOfZeroPages()
{
    Walk(LetGoOfZeros, {});
}

void LetGoOfLoadingPages(std::span<const char* const> later)
{
    Walk(LetGo, {.later = later});
}

void LetGoOfLibraries(std::span<const char* const> libraries)
{
    Walk(LetGo, {.later = libraries, .ours = false});
}

void LetGoOfReadOnlyData(std::span<const char* const> libraries)
{
    Walk(LetGo, {.later = libraries, .code = false});
}
