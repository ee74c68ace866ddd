/*
 * Turns a RecordFile and a number into a place on disk, and moves record bytes between memory and
 * that place. The table in the header decides the name, the size, the sets a file belongs to and
 * whether it is scrambled. PlaceOf comes first, and its result goes to ReadRecord or WriteRecord.
 */
#include "lanternova/data/records/record_files.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"

#include <algorithm>
#include <array>
#include <vector>

void SetUpFileSets()
{
    FileSet = DataSet::Active;
    FileExt = {{".exe", ".ln4", ".ln4a", ".ln4t"}};
    FileDir[DataSet::Program] = ProgramFolder();
    EncodeString = ScramblingKey();
}

QString DenFileName(int den)
{
    // Dens count from 0 but names from 1: den 0 gives DenActiv01 and den 29 gives DenActiv30.
    return Format("%s%02d", InfoOf(RecordFile::DenActiv).name, den + 1);
}

QStringList ListDataFiles(DataSet set, const QString& prefix)
{
    QStringList names;
    for (const RecordFileInfo& file : RecordFiles) {
        // The home is tested first because InSet would accept a program file for the active set.
        if (file.home == RecordFileInfo::ProgramFolder || !file.InSet(set))
            continue;
        // Compares addresses, so the loop must keep a reference to the table entry and not a copy.
        if (&file != &InfoOf(RecordFile::DenActiv)) {
            names << prefix + file.name;
            continue;
        }
        for (int den = 0; den < MaxDens; ++den)
            names << prefix + DenFileName(den);
    }
    return names;
}

RecordPlace PlaceOf(RecordFile file, int number, const QString& folder)
{
    // Made once: a work that reads many records names their files thousands of times.
    static const auto names = [] {
        std::array<QString, std::size(RecordFiles)> made;
        std::ranges::transform(RecordFiles, made.begin(), [](const RecordFileInfo& info) { return info.name; });
        return made;
    }();
    const RecordFileInfo& info = InfoOf(file);
    const bool programFile = info.home == RecordFileInfo::ProgramFolder;
    return {.folder = programFile && folder.isEmpty() ? FileDir[DataSet::Program] : folder,
            .name = names[std::size_t(file)],
            .number = number,
            .last = info.records - 1,
            .inSet = programFile || info.InSet(FileSet)};
}

bool ReadRecord(RecordFile file, const RecordPlace& place, std::span<std::byte> record)
{
    if (!InfoOf(file).scrambled)
        return DataFile(FileOperation::Read, place, record);
    RecordPlace scrambled = place;
    scrambled.scrambled = true;
    return DataFile(FileOperation::Read, scrambled, record);
}

bool WriteRecord(RecordFile file, const RecordPlace& place, std::span<const std::byte> record, FileOperation operation)
{
    // Scrambling works on this copy, so the caller's record stays plain. The record number takes
    // part, so it must be the one the record is stored under.
    std::vector<std::byte> stored(record.begin(), record.end());
    if (InfoOf(file).scrambled)
        EncryptRecord(stored, place.number);
    return DataFile(operation, place, stored);
}

void ReportDamage(const RecordPlace& place)
{
    Error(BuildPath(place.name, place.folder, FileSet), "Unable to Read File");
    FatalError();
}
