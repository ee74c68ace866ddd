#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <cstdint>

// An archive is a header text and then, for each file, an ARCHIVE_ENTRY and the imploded bytes. It has no directory
// and no trailer. Despite the names of the functions, it is not a ZIP file.

inline constexpr int ArchiveHeaderSize = 99;

struct ARCHIVE_ENTRY {
    std::uint32_t compressedSize = 0; // 0 for an empty file
    std::uint32_t crc = 0;            // of the plain bytes
    FixedText<176> name;              // relative, with backslashes
};
static_assert(sizeof(ARCHIVE_ENTRY) == 184);

// The header of a program's archives, padded with blanks.
QString GetZipHeader(const QString& name, const QString& version = {});

// Whether the name fits an entry and stays inside the folder that it is unpacked into.
bool IsSafeEntryName(const QString& name);
