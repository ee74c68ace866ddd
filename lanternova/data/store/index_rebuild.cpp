#include "lanternova/data/store/index_rebuild.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/paths.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace {

using Step = std::function<void()>;

// The number of a file named prefix (in any case), three digits and an extension of letters, digits and '_'. The
// opening asks this of every photo four times: a regular expression cost twice as much as listing the folder.
std::optional<int> NumberOf(QStringView name, QStringView prefix)
{
    const auto digit = [](QChar c) { return c >= '0' && c <= '9'; };
    const auto word = [&](QChar c) { return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const QStringView number = name.mid(prefix.size(), 3);
    const QStringView extension = name.mid(prefix.size() + 3);
    if (!name.startsWith(prefix, Qt::CaseInsensitive) || number.size() != 3 || !std::ranges::all_of(number, digit) ||
        extension.size() < 2 || extension[0] != '.' || !std::ranges::all_of(extension.mid(1), word))
        return std::nullopt;
    return number.toInt();
}

int heldListings = 0;
std::map<QString, QStringList> listings; // by folder, while a HeldFolderListings lives

// The files of the folder, less those deleted here since it was listed.
QStringList& ListingOf(const QString& folder, QStringList& fresh)
{
    if (!heldListings)
        return fresh = FileNamesIn(folder);
    const auto listed = listings.find(folder);
    return listed != listings.end() ? listed->second : listings.emplace(folder, FileNamesIn(folder)).first->second;
}

// Deletes the files named prefix, three digits and an extension, unless keep wants them.
void DeleteNumberedFiles(const QString& folder, const QString& prefix,
                         const std::function<bool(int number, const QString& extension)>& keep)
{
    if (DataFilesDamaged)
        return;
    const QString matched = MatchCase(folder);
    if (folder.isEmpty() || !QFileInfo(matched).isDir())
        return;
    QStringList fresh;
    QStringList& names = ListingOf(matched, fresh);
    for (qsizetype at = 0; at < names.size();) {
        const std::optional<int> number = NumberOf(names[at], prefix);
        if (number && !keep(*number, names[at].mid(prefix.size() + 3).toLower()) &&
            QFile::remove(folder + '/' + names[at]))
            names.removeAt(at);
        else
            ++at;
    }
}

void DeletePhotos(const QString& prefix, const std::function<bool(int number, int kind)>& keep)
{
    DeleteNumberedFiles(JoinPath(FileDir[FileSet], "Photo"), prefix, [&](int number, const QString& extension) {
        static constexpr std::array<QStringView, 4> kinds = {u"", u".bmp", u".gif", u".jpg"};
        const auto kind = std::ranges::find(kinds, QStringView(extension));
        return kind == kinds.end() || keep(number, int(kind - kinds.begin()));
    });
}

// Records are read in the order of their numbers, which is the order of their places in their files, so that the reads
// go through each file once from its start (HeldFileReads reads a few records at a time): the indexes made from them
// are the same in any order. The last in the index's order is read again at the end, so that the records in memory
// are his, as they were when the members were read in that order.
std::vector<int> ByNumber(std::vector<int> numbers)
{
    std::ranges::sort(numbers);
    return numbers;
}

// The reader fills in the index's other columns and gives the member's record, or null; the last listed member's
// records are read whole (last), so that they are the ones left in memory.
template <class Index>
void RebuildMemberIndex(Index& index, const QString& photoPrefix, const Step& step, auto read)
{
    if (DataFilesDamaged)
        return;
    const auto fresh = std::make_unique<Index>();
    std::map<int, int> photoKinds;
    const std::vector<int> members = index.Records();
    const std::vector<int> byNumber = ByNumber(members);
    for (const int member : byNumber) {
        const auto* record = read(member, *fresh, member == members.back());
        if (!record)
            return;
        fresh->Add(record->name, false, member, false); // the order is put right below
        photoKinds[member] = record->photoKind;
        if (step)
            step();
    }
    if (!members.empty() && members.back() != byNumber.back() && !read(members.back(), *fresh, true))
        return;
    HeldFileReads::LetGoOfReadAhead();
    // Namesakes and the free numbers keep their order.
    fresh->order = index.order;
    std::vector<QString> keys(Index::Capacity);
    for (const int member : members)
        keys[member] = fresh->SortKey(member).toCaseFolded();
    std::ranges::stable_sort(std::span(fresh->order).subspan(1, members.size()), {},
                             [&](int member) -> const QString& { return keys[member]; });
    fresh->current = std::max(fresh->Find(index.CurrentRecord()), 1);
    index = *fresh;
    DeletePhotos(photoPrefix, [&](int member, int kind) { return photoKinds[member] == kind; });
}

void DeleteOrphansOf(const auto& index, const QString& prefix)
{
    DeletePhotos(prefix, [&](int member, int) { return index.Find(member) != 0; });
    DeleteNumberedFiles(FileDir[FileSet], prefix + "Attend", [&](int member, const QString& extension) {
        return extension != FileExt[FileSet] || index.Find(member) != 0;
    });
}

struct AreaCodeChange {
    QString from;
    QString to;

    bool operator()(PHONE_NUMBER& phone) const
    {
        const bool matches = phone.areaCode == from;
        if (matches)
            phone.areaCode = to;
        return matches;
    }
    bool operator()(std::span<PHONE_NUMBER> phones) const { return std::ranges::count_if(phones, *this) > 0; }
    // Whether any changed; all are visited.
    bool In(auto&&... phones) const { return (0 + ... + (*this)(phones)) > 0; }
};

template <class Record>
void ChangeEach(const std::vector<int>& numbers, auto change)
{
    Record record;
    for (const int number : numbers) {
        if (!record.Read(number) || (change(record) && !record.Write(number)))
            return;
    }
}

} // namespace

void RebuildScoutIndex(const Step& step)
{
    // Of the advancement records, only what a whole read would find wrong is looked at, from each record's head (a
    // twenty-fifth of its bytes) and its file's size, apart from the last listed scout's, which is left in memory.
    const auto checked = std::make_unique<ADVANCEMENT>();
    RebuildMemberIndex(ScoutIndex, "Scout", step, [&](int scout, SCOUT_INDEX& index, bool last) -> const SCOUT_DATA* {
        // The other two are read so that damage shows at the start, not in the middle of an evening's work.
        if (!ScoutData.Read(scout) || !(last ? Advancement.Read(scout) : checked->CheckStored(scout)) ||
            (ScoutData.household != NoRecord && !ParentData.Read(ScoutData.household)))
            return nullptr;
        index.swimmingLevel[scout] = ScoutData.swimmingLevel;
        return &ScoutData;
    });
}

void RebuildAdultIndex(const Step& step, const std::function<bool(ADULT_DATA&)>& mend)
{
    RebuildMemberIndex(AdultIndex, "Adult", step, [&](int adult, ADULT_INDEX& index, bool) -> const ADULT_DATA* {
        if (!AdultData.Read(adult) || (mend && mend(AdultData) && !AdultData.Write(adult)))
            return nullptr;
        index.leader[adult] = AdultData.leader;
        return &AdultData;
    });
}

void RebuildPOCIndex(const Step& step, const std::function<bool(POC_DATA&)>& mend)
{
    if (DataFilesDamaged)
        return;
    const auto fresh = std::make_unique<POC_INDEX>();
    const std::vector<int> pocs = POCIndex.Records();
    const auto read = [&](int poc) { return POCData.Read(poc) && !(mend && mend(POCData) && !POCData.Write(poc)); };
    const std::vector<int> byNumber = ByNumber(pocs);
    for (const int poc : byNumber) {
        if (!read(poc))
            return;
        fresh->Add(POCData, false, poc, false); // the order stays as it was
        if (step)
            step();
    }
    if (!pocs.empty() && pocs.back() != byNumber.back() && !read(pocs.back()))
        return;
    HeldFileReads::LetGoOfReadAhead();
    fresh->order = POCIndex.order;
    fresh->current = POCIndex.current;
    if (!std::ranges::equal(BytesOf(*fresh), BytesOf(POCIndex))) {
        POCIndex = *fresh;
        POCIndex.Write();
    }
}

HeldFolderListings::HeldFolderListings()
{
    ++heldListings;
}

HeldFolderListings::~HeldFolderListings()
{
    if (--heldListings == 0)
        listings.clear();
}

void DeleteOrphanMemberFiles()
{
    DeleteOrphansOf(ScoutIndex, "Scout");
    DeleteOrphansOf(AdultIndex, "Adult");
}

void ChangeDefaultAreaCode(const QString& oldCode, const QString& newCode)
{
    const AreaCodeChange change{oldCode, newCode};
    std::vector<int> households;
    ChangeEach<SCOUT_DATA>(ScoutIndex.Records(), [&](SCOUT_DATA& scout) {
        if (scout.household != NoRecord)
            households.push_back(scout.household);
        return change.In(scout.phones);
    });
    ChangeEach<PARENT_DATA>(households, [&](PARENT_DATA& family) {
        return change.In(family.homePhone, family.parent1.phones, family.parent2.phones, family.altHomePhone,
                         family.altRelative.phones);
    });
    ChangeEach<ADULT_DATA>(AdultIndex.Records(), [&](ADULT_DATA& adult) { return change.In(adult.phones); });
    ChangeEach<POC_DATA>(POCIndex.Records(), [&](POC_DATA& poc) { return change.In(poc.phones); });
    change.In(UnitInfo.organizationPhone, UnitInfo.meetingPhone);
    UnitInfo.Write();
}
