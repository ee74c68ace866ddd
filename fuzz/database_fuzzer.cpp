/*
 * Damages the record files of a small pack and checks that opening and repairing it still come to
 * a proper end. The pack is made once, and the plain content of its record files is kept in
 * memory. For each input these files are written anew with the input's edits in them, and the
 * database is opened. The records are global, so Open resets them before it reads. An input whose
 * first edit asks for it is repaired as well, and has to open without damage afterwards.
 */
#include "fuzz/unattended.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/repair.h"

#include <set>

namespace {

// An input is a list of these, made to the files of a small, sound pack.
struct Edit {
    enum Kind { Aimed, AimedSmall, Anywhere, Run, Truncate, Remove, Repair, KindCount };

    std::uint8_t file;
    std::uint8_t kind;
    std::uint16_t place;
    std::int32_t value;
};

// Offsets in aims are multiples of 4, in rising order and without duplicates. Offset 0 is among
// them even for a file of zeros, so the list is never empty.
struct SoundFile {
    QString path;
    RecordFileInfo info;
    QByteArray plain;
    std::vector<qsizetype> aims; // the words near to something other than zeros, which leaves out the padding
};

// Filled once at the start. An edit picks its file by the position here, so another order would
// give stored inputs another meaning.
std::vector<SoundFile> files;

// Works record by record, as the shift depends on the record's number. With records of 100 bytes,
// 250 bytes are shifted as records 0 and 1 and a last piece of 50 bytes as record 2. The bytes are
// a copy, so the caller's stay as they are.
QByteArray Shifted(QByteArray bytes, const RecordFileInfo& info, void (*shift)(std::span<std::byte>, int))
{
    const auto all = std::as_writable_bytes(std::span(bytes.data(), bytes.size()));
    for (std::size_t start = 0; info.scrambled && start < all.size(); start += info.size)
        shift(all.subspan(start, std::min(info.size, all.size() - start)), start / info.size);
    return bytes;
}

// Three brothers, whose father is a leader and a point of contact as well.
bool MakePack()
{
    if (!CreateDataFiles(DataSet::Active, FileDir[DataSet::Active]) || !Preferences.Read() || !OpenDatabase(false))
        return false;
    // The links and writes below name household 0, so the new index has to give 0 here.
    ParentData.recordNumber = ScoutData.household = ParentIndex.Allocate();
    UnitInfo.denLevel[0] = DenLevel::Wolf;
    UnitInfo.originalCharterDate = UnitInfo.charterExpiration = "20010101";
    for (int scout = 0; const char* first : {"Al", "Ben", "Tom"}) {
        ScoutData.name = {.first = first, .last = "Smith"};
        ScoutIndex.Add(ScoutData.name, false);
        ParentData.AddScout(scout);
        UnitInfo.scoutDen[scout] = 0;
        // The number goes up in the last of the three writes, so that all three use the same one.
        if (!ScoutData.Write(scout) || !Advancement.Write(scout) || !ScoutFund.Write(scout++))
            return false;
    }
    ParentData.parent1.name = AdultData.name = POCData.name = {.first = "Sam", .last = "Smith"};
    ParentData.parent1.adultLink = ParentData.parent1.pocLink = AdultData.pocLink = POCData.adultLink = 0;
    AdultData.householdLink = POCData.householdLink = HouseholdLink(0, Parent1);
    return AdultIndex.Add(AdultData.name, false) && POCIndex.Add(POCData, false) &&
           Activity.Add("20260912", "7:00 PM", "Meeting") && ParentData.Write(0) && AdultData.Write(0) &&
           POCData.Write(0) && ScoutIndex.Write() && ParentIndex.Write() && AdultIndex.Write() && POCIndex.Write() &&
           Activity.Write() && UnitInfo.Write() && ConfigFile(true);
}

void Remember(const QString& path, const RecordFileInfo& info)
{
    SoundFile file{path, info, Shifted(ReadWholeFile(path).value(), info, DecryptRecord)};
    std::set<qsizetype> aims{0};
    // Each byte other than zero brings in its own word and four on either side, so that empty
    // fields next to filled ones are hit too. Byte 42 lies in word 10, which gives words 6 to 14,
    // or offsets 24 to 56. Near the start, negative offsets become 0; near the end, some may lie
    // past the file.
    for (qsizetype at = 0; at < file.plain.size(); ++at)
        for (qsizetype word = at / 4 - 4; file.plain[at] != 0 && word <= at / 4 + 4; ++word)
            aims.insert(std::max<qsizetype>(word * 4, 0));
    file.aims.assign(aims.begin(), aims.end());
    files.push_back(file);
}

void Apply(const Edit& edit, const SoundFile& file, std::optional<QByteArray>& content)
{
    // Bytes that would not fit whole are dropped, so these edits never lengthen a file. After a
    // Remove the content is gone, and later edits change nothing.
    const auto put = [&](qsizetype at, QByteArrayView bytes) {
        if (content && at + bytes.size() <= content->size())
            content->replace(at, bytes.size(), bytes);
    };
    // The view points at the caller's value. A temporary such as the small number below lasts
    // until put has returned.
    const auto word = [](const std::int32_t& value) { return QByteArrayView((const char*)&value, sizeof value); };
    const qsizetype aim = file.aims[edit.place % file.aims.size()];
    // Repair has no case here: it changes no file and counts only as the kind of the first edit.
    switch (edit.kind % Edit::KindCount) {
    case Edit::Aimed:
        return put(aim, word(edit.value));
    case Edit::AimedSmall:
        // Gives -599 to 599, keeping the sign: 1234567 becomes 367.
        return put(aim, word(edit.value % 600));
    case Edit::Anywhere:
        return put(edit.place * 4 % file.plain.size(), word(edit.value));
    case Edit::Run:
        // The low byte is the filling and the next ten bits are the length, 0 to 1023: 0x12041
        // writes 288 bytes of 0x41.
        return put(aim, QByteArray(edit.value >> 8 & 0x3ff, char(edit.value)));
    case Edit::Truncate:
        // The 0 to 3 bytes added let the cut fall inside a word. An offset past the end cuts
        // nothing.
        if (content)
            content->truncate(aim + (edit.value & 3));
        return;
    case Edit::Remove:
        return content.reset();
    }
}

bool Open()
{
    // Whatever the last input left in these records has to go before the files are read. The
    // damage flag is cleared for the same reason, as FatalError only ever sets it.
    [](auto&... records) { (records.Init(), ...); }(ScoutIndex, ParentIndex, AdultIndex, POCIndex, UnitInfo, DBAccess);
    DataFilesDamaged = false;
    Preferences.Read();
    return OpenDatabase(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartUnattended();
    SetUpFileSets();
    FileDir[DataSet::Active] = StandardDataFolder();
    Require(MakePack() && Open() && !DataFilesDamaged && RepairFileSet().IsSound(), "the sound pack opens");
    for (const RecordFileInfo& info : RecordFiles) {
        // The position in the table serves as the RecordFile value, so the table has to keep the
        // order of that enumeration.
        const RecordPlace place = PlaceOf(RecordFile(&info - RecordFiles), 0, {});
        const bool den = &info == &InfoOf(RecordFile::DenActiv);
        Remember(BuildPath(den ? DenFileName(0) : place.name, place.folder, FileSet), info);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An edit takes 8 bytes and a shorter rest is left out: 20 bytes make two edits.
    std::vector<Edit> edits(size / sizeof(Edit));
    std::copy_n(data, edits.size() * sizeof(Edit), reinterpret_cast<std::uint8_t*>(edits.data()));
    // Files without an edit are written too, since the input before this one may have changed or
    // removed them.
    for (std::size_t number = 0; number < files.size(); ++number) {
        const SoundFile& file = files[number];
        std::optional content = file.plain;
        for (const Edit& edit : edits)
            if (edit.file % files.size() == number)
                Apply(edit, file, content);
        if (content)
            PutFile(file.path, Shifted(*content, file.info, EncryptRecord));
        else
            QFile::remove(file.path);
    }
    Open();

    // The repair takes several times as long as the opening, so only an input that asks for it gets one.
    if (!edits.empty() && edits[0].kind % Edit::KindCount == Edit::Repair) {
        Require(RepairFileSet().failedFile.isEmpty(), "the repair comes to its end");
        Open();
        Require(!DataFilesDamaged, "a repaired pack opens");
    }
    return 0;
}
