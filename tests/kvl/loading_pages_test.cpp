#include "kvl/foundation/text/format.h"
#include "kvl/platform/loading_pages.h"
#include "tests/support/copies.h"
#include "tests/support/own_pages.h"

#include <gtest/gtest.h>

#include <QString>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <utility>

namespace {

struct Table {
    std::uintptr_t from = 0, to = 0;
    std::uintptr_t laterFrom = 0, laterTo = 0; // the code of a library that is named as needed later
    std::uintptr_t dataFrom = 0, dataTo = 0;   // its read-only data, after its code
};

// Where the loader found the library's relocation table.
int FindTable(dl_phdr_info* object, std::size_t, void* data)
{
    const auto own = reinterpret_cast<std::uintptr_t>(&LetGoOfLoadingPages);
    auto& table = *static_cast<Table*>(data);
    for (const ElfW(Phdr) & segment : std::span(object->dlpi_phdr, object->dlpi_phnum))
        if (std::strstr(object->dlpi_name, "/libQt6Sql.so") && segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) {
            table.laterFrom = object->dlpi_addr + segment.p_vaddr;
            table.laterTo = table.laterFrom + segment.p_filesz;
        } else if (std::strstr(object->dlpi_name, "/libQt6Sql.so") && segment.p_type == PT_LOAD && table.laterFrom &&
                   !(segment.p_flags & PF_W) && !table.dataFrom) {
            table.dataFrom = object->dlpi_addr + segment.p_vaddr;
            table.dataTo = table.dataFrom + segment.p_filesz;
        }
    bool holds = false;
    for (const ElfW(Phdr) & segment : std::span(object->dlpi_phdr, object->dlpi_phnum))
        holds |= segment.p_type == PT_LOAD && own - (object->dlpi_addr + segment.p_vaddr) < segment.p_memsz;
    for (const ElfW(Phdr) & segment : std::span(object->dlpi_phdr, object->dlpi_phnum)) {
        if (!holds || segment.p_type != PT_DYNAMIC)
            continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object->dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_RELA)
                table.from = entry->d_un.d_ptr;
            if (entry->d_tag == DT_RELASZ)
                table.to = entry->d_un.d_val;
        }
        // The loader turns the table's place into an address as it loads the library.
        if (table.from < object->dlpi_addr)
            table.from += object->dlpi_addr;
        table.to += table.from;
    }
    return 0;
}

// Of the whole pages between from and to, how many are in the process's memory.
int Present(std::uintptr_t from, std::uintptr_t to)
{
    const std::uintptr_t page = sysconf(_SC_PAGESIZE);
    const int map = open("/proc/self/pagemap", O_RDONLY);
    int present = 0;
    for (std::uintptr_t at = (from + page - 1) & ~(page - 1); at + page <= to; at += page) {
        std::uint64_t entry = 0;
        if (pread(map, &entry, sizeof entry, off_t(at / page * sizeof entry)) == sizeof entry)
            present += int(entry >> 63);
    }
    close(map);
    return present;
}

// Zero-initialised: the loader gives the program its pages as pages of zeros.
alignas(4096) std::array<unsigned char, 16 * 4096> EmptySlots{};

struct Shape {
    virtual ~Shape() = default;
    virtual QString Name() const = 0;
};

struct Circle : Shape {
    QString Name() const override { return "circle"; }
};

int Changed = 1;

} // namespace

TEST(LoadingPages, OnlyTheLoadingsPagesGoAndWhatIsLeftStillWorks)
{
    Table table;
    dl_iterate_phdr(FindTable, &table);
    ASSERT_LT(table.from, table.to);
    ASSERT_LT(table.laterFrom, table.laterTo);
    // Made resident, as the loader left the one and a run of the other's code would.
    volatile char read = 0;
    for (const auto& [from, to] : {std::pair(table.from, table.to), {table.laterFrom, table.laterTo}})
        for (std::uintptr_t at = from; at < to; at += 64)
            read = read + *reinterpret_cast<const char*>(at);
    const int before = Present(table.from, table.to), laterBefore = Present(table.laterFrom, table.laterTo);
    ASSERT_GT(before, 2);
    Changed = 2;
    const std::unique_ptr<Shape> shape = std::make_unique<Circle>();

    LetGoOfLoadingPages(std::array{"libQt6Sql.so"});

    EXPECT_LT(Present(table.from, table.to), before / 2);
    EXPECT_LT(Present(table.laterFrom, table.laterTo), laterBefore / 2);
    // What the loader wrote (the tables of virtual functions, the addresses of the library's functions), what the
    // program wrote, and the code and texts of both, are as they were.
    EXPECT_EQ(Changed, 2);
    EXPECT_EQ(shape->Name(), "circle");
    const std::function<QString(int)> formatted = [](int den) { return Format("Den %d", den); };
    EXPECT_EQ(formatted(7), "Den 7");

    // Read back in, as the loading of a plug-in reads the tables of names, they go again.
    for (std::uintptr_t at = table.laterFrom; at < table.laterTo; at += 64)
        read = read + *reinterpret_cast<const char*>(at);
    ASSERT_GE(Present(table.laterFrom, table.laterTo), laterBefore / 2);
    LetGoOfLoadingPages(std::array{"libQt6Sql.so"});
    EXPECT_LT(Present(table.laterFrom, table.laterTo), laterBefore / 2);
}

TEST(LoadingPages, OnlyTheDataOfALibraryGoesWhereItsDataAloneIsNamed)
{
    Table table;
    dl_iterate_phdr(FindTable, &table);
    ASSERT_LT(table.from, table.to);
    ASSERT_LT(table.laterFrom, table.laterTo);
    ASSERT_LT(table.dataFrom, table.dataTo);
    volatile char read = 0;
    const auto touch = [&] {
        for (const auto& [from, to] :
             {std::pair(table.from, table.to), {table.laterFrom, table.laterTo}, {table.dataFrom, table.dataTo}})
            for (std::uintptr_t at = from; at < to; at += 64)
                read = read + *reinterpret_cast<const char*>(at);
    };
    touch();
    const int own = Present(table.from, table.to), code = Present(table.laterFrom, table.laterTo);
    const int data = Present(table.dataFrom, table.dataTo);
    ASSERT_GT(data, 2);

    LetGoOfReadOnlyData(std::array{"libQt6Sql.so"});

    EXPECT_LT(Present(table.dataFrom, table.dataTo), data / 2);
    EXPECT_EQ(Present(table.laterFrom, table.laterTo), code);
    EXPECT_EQ(Present(table.from, table.to), own); // the program's and the library's own pages are not named
    touch();
    EXPECT_EQ(Present(table.dataFrom, table.dataTo), data);

    // Named whole, as the drawing's library once the picture is drawn: its code goes too, the program's own stays.
    LetGoOfLibraries(std::array{"libQt6Sql.so"});
    EXPECT_LT(Present(table.dataFrom, table.dataTo), data / 2);
    EXPECT_LT(Present(table.laterFrom, table.laterTo), code / 2);
    EXPECT_EQ(Present(table.from, table.to), own);
}

TEST(LoadingPages, PagesOfZerosGoBackAndStillReadAsZeros)
{
    // In a copy of this process, which runs the test's thread alone, as main() does when it gives them back.
    const std::vector<CopyRun> runs = RunTogether(1, [](int, const std::function<void()>& together) {
        together();
        // Written, as a record's initialisers write its empty slots.
        std::memset(EmptySlots.data(), 0, EmptySlots.size());
        EmptySlots[5 * 4096 + 7] = 1;
        const int written = OwnPages(EmptySlots.data(), EmptySlots.size());
        LetGoOfZeroPages();
        const int held = OwnPages(EmptySlots.data(), EmptySlots.size());
        const auto nonZero = std::count_if(EmptySlots.begin(), EmptySlots.end(), [](unsigned char c) { return c; });
        std::printf("written %d, held %d, bytes not zero %d, the one %d\n", written, held, int(nonZero),
                    EmptySlots[5 * 4096 + 7]);
        std::fflush(stdout);
        return 0;
    });
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].output.trimmed(), "written 16, held 1, bytes not zero 1, the one 1");
}
