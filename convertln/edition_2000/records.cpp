/*
 * Builds the file names of edition 2000 and checks what its index and version files hold before
 * the converter relies on it. Reading a group of records stops at the first failure, and an index
 * yields its record numbers only if the whole list holds up, so callers never get part of a list.
 */
#include "convertln/edition_2000/records.h"

#include "convertln/edition_2000/member_layouts.h"
#include "convertln/mapping.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

QString FileName2000(File2000 file, bool archive, int den)
{
    const File2000Info& info = InfoOf(file);
    // Only the den activities' name is a format. Den 0 gives "DAC01.DAT"; in an archive the scout
    // index gives "CUBNDXA.DAT", but the pack's general information stays "PACKGN.DAT".
    const QString name = file == File2000::DenActivities ? Format(info.name, den + 1) : QString(info.name);
    return name + (archive && info.archived ? "A.DAT" : ".DAT");
}

bool Table2000::ReadOutsideDens(int den)
{
    Error(Format("Den Out of Range: %d", den + 1));
    return false;
}

bool ReadAll2000(const QString& folder, std::initializer_list<Record2000*> records, int number)
{
    return std::ranges::all_of(records, [&](Record2000* record) { return record->Read(folder, number); });
}

namespace {

template <class Index>
std::optional<std::vector<int>> Listed(const Index& index)
{
    const int count = index.count;
    if (count < 0 || count > Members2000) {
        Error(Format("The index holds %d members, which cannot be.", count), "Error");
        return std::nullopt;
    }
    std::vector<int> numbers;
    // Positions count from 1, so the entry at 0 is not looked at.
    for (int position = 1; position <= count; ++position) {
        const int number = index.order[position];
        // Record 0 is a valid number; 200 is not.
        if (number < 0 || number >= Members2000 || std::ranges::count(numbers, number)) {
            Error(Format("The index lists the record %d at position %d, which cannot be.", number, position), "Error");
            return std::nullopt;
        }
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace

std::optional<std::vector<int>> Listed2000(const Record2000& index)
{
    // Any record but a scout index is taken for a member index.
    if (index.File() == File2000::ScoutIndex)
        return Listed(index.As<SCOUT_INDEX_2000>());
    return Listed(index.As<MEMBER_INDEX_2000>());
}

std::optional<std::pair<QString, QString>> ReadVersion2000(const QString& folder)
{
    const std::optional<QByteArray> content = ReadWholeFile(MatchCase(folder + "/PVERSION.DAT"));
    if (!content)
        return std::nullopt;
    // The lines end in CR LF, or in LF alone when the file was copied through another system.
    QList<QByteArray> lines = content->split('\n');
    // Pads a file of one line with an empty second one, so that both can be taken below.
    lines.resize(2);
    const auto line = [](const QByteArray& bytes) { return RemoveChars(FromCodePage(bytes.left(99)), "\r\n", " "); };
    return std::pair{line(lines[0]), line(lines[1])};
}
