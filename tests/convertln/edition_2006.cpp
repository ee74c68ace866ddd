/*
 * Keeps the records of an edition 2006 pack in memory by record number until Write puts them on
 * disk. Adding a member fills his record, runs the caller's fill functions and enters him in the
 * matching index, so that the two agree on names and numbers. Write first has the files of the set
 * created and then writes the kept records into them. WriteBackup works apart from any pack: it
 * archives folders that are already on disk.
 */
#include "tests/convertln/edition_2006.h"
#include "convertln/edition_2006/member_layouts.h"

#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "kvl/foundation/archive/archive_format.h"
#include "kvl/foundation/files/file_tools.h"
#include "lanternova/data/store/packed_files.h"

#include <QDirIterator>
#include <QScopedValueRollback>
#include <gmock/gmock.h>

Pack2006::Pack2006(const QString& extension) : extension(extension)
{
    SetPassword(0, "tulip");
}

namespace {

// Appends without sorting, which is why members must be added in name order. Positions count from
// 1 while names are stored by record number: for the third member, number 2, the count becomes 3,
// order[3] is 2 and the names go to entry 2.
template <class Index>
void List(Record2006& record, int number, const QString& last, const QString& first)
{
    Index& index = record.As<Index>();
    index.order[++index.count] = number;
    index.lastNames[number] = last;
    index.firstNames[number] = first;
}

} // namespace

int Pack2006::AddScout(const QString& last, const QString& first, int household, const Fill& scout,
                       const Fill& advancement)
{
    // Nothing is ever removed from the map, so its size is the next free number and the numbers
    // have no gaps.
    const int number = int(scouts.size());
    if (household < 0) {
        household = int(households.size());
        households.emplace(household, Record2006(File2006::ParentData));
    }
    auto& [record, progress] =
        scouts.emplace(number, std::pair{Record2006(File2006::ScoutData), Record2006(File2006::Advancement)})
            .first->second;
    SCOUT_DATA_2006& data = record.As<SCOUT_DATA_2006>();
    data.name.first = first;
    data.name.last = last;
    data.household = household;
    // A household passed in must already exist, as at() throws for an unknown number. A brother's
    // comes from HouseholdOf.
    PARENT_DATA_2006& home = households.at(household).As<PARENT_DATA_2006>();
    home.scouts[home.scoutCount++] = number;
    // The fill functions run after the names and household are set and may change them. The index
    // below still gets the names passed in.
    if (scout)
        scout(record);
    if (advancement)
        advancement(progress);
    List<SCOUT_INDEX_2006>(scoutIndex, number, last, first);
    return number;
}

int Pack2006::HouseholdOf(int scout) const
{
    return scouts.at(scout).first.As<SCOUT_DATA_2006>().household;
}

int Pack2006::AddAdult(const QString& last, const QString& first, const Fill& adult)
{
    const int number = int(adults.size());
    Record2006& record = adults.emplace(number, Record2006(File2006::AdultData)).first->second;
    record.As<ADULT_DATA_2006>().name.first = first;
    record.As<ADULT_DATA_2006>().name.last = last;
    if (adult)
        adult(record);
    List<ADULT_INDEX_2006>(adultIndex, number, last, first);
    return number;
}

int Pack2006::AddPOC(const QString& last, const QString& first)
{
    const int number = int(pocs.size());
    Record2006& record = pocs.emplace(number, Record2006(File2006::POCData)).first->second;
    record.As<POC_DATA_2006>().name.first = first;
    record.As<POC_DATA_2006>().name.last = last;
    List<POC_INDEX_2006>(pocIndex, number, last, first);
    return number;
}

int Pack2006::AddActivity(const QString& type, const QString& date, const QString& start, bool morning)
{
    auto& activities = activity.As<ACTIVITY_2006>();
    const int number = activities.count++;
    // Positions count from 1 and numbers from 0, so the first activity gives order[1] = 0.
    activities.order[number + 1] = number;
    activities.columns.types[number] = type;
    activities.columns.dates[number] = date;
    activities.columns.startTimes[number] = start;
    activities.columns.startsBeforeNoon[number] = morning;
    return number;
}

int Pack2006::AddDenActivity(int den, const QString& type, const QString& date)
{
    auto& activities = dens.try_emplace(den, File2006::DenActiv).first->second.As<DEN_ACTIV_2006>();
    const int number = activities.count++;
    // The order holds numbers that follow on from the pack's activities, while the columns use the
    // den's own count. A den's first activity has PackActivities2006 in order[1] but its texts in
    // entry 0, and 0 is what the caller gets.
    activities.order[number + 1] = PackActivities2006 + number;
    activities.columns.types[number] = type;
    activities.columns.dates[number] = date;
    return number;
}

void Pack2006::SetPassword(int entry, const QString& plain)
{
    // value() throws if the password cannot be encoded, so a bad one stops the test here.
    access.As<DB_ACCESS_2006>().passwords[entry] = EncodePassword2006(plain).value();
}

void Pack2006::Write(const QString& folder)
{
    ASSERT_TRUE(MakeDirectory(folder));
    // FileSet is global, so the rollback restores it even when an ASSERT below returns early. Any
    // extension but ".ln3" selects the archive.
    const QScopedValueRollback set(FileSet, extension == ".ln3" ? DataSet::Active : DataSet::Archive);
    // Creating the whole set first gives files to the areas for which nothing was added.
    ASSERT_TRUE(CreateFiles2006(folder));
    for (Record2006* record : {&scoutIndex, &adultIndex, &pocIndex, &activity, &unit, &access})
        ASSERT_TRUE(record->Write(folder));
    for (const auto& [number, member] : scouts) {
        ASSERT_TRUE(member.first.Write(folder, number));
        ASSERT_TRUE(member.second.Write(folder, number));
        // Each scout also gets a blank fund record under his own number.
        ASSERT_TRUE(Record2006(File2006::ScoutFund).Write(folder, number));
    }
    // The map keys are the record numbers on disk; for dens the key is the den, counted from 0.
    for (auto* records : {&households, &adults, &pocs, &dens}) {
        for (const auto& [number, record] : *records)
            ASSERT_TRUE(record.Write(folder, number));
    }
}

void Pack2006::WriteBackup(const QString& path, const std::vector<std::pair<QString, QString>>& folders,
                           const QString& password)
{
    ArchiveWriter archive(path, GetZipHeader("Lanternova 2006"));
    for (const auto& [folder, within] : folders) {
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            // Entries are named relative to the folder with backslashes: "Photo/1.jpg" in a set
            // within "Archive 2" becomes "Archive 2\Photo\1.jpg".
            QString name = QDir(folder).relativeFilePath(file).replace('/', '\\');
            if (!within.isEmpty())
                name = within + '\\' + name;
            QFile source(file);
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            ASSERT_TRUE(archive.AddEntry(name, source.readAll()));
        }
    }
    ASSERT_TRUE(archive.Finish());
    // Comes after Finish, since EncryptData takes the path and needs the complete archive there.
    ASSERT_TRUE(EncryptData(path, password.isEmpty() ? QString() : EncodePassword2006(password).value()));
}

Pack2006 BrothersAndALeader()
{
    Pack2006 pack;
    // The inner call runs first, so Tom is record 0 and Ben, record 1, joins the household just
    // made for him.
    pack.AddScout("Smith", "Ben", pack.HouseholdOf(pack.AddScout("Smith", "Tom")));
    pack.AddAdult("Jones", "Ann");
    return pack;
}
