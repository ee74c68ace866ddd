/*
 * Builds a data set of edition 2000 in memory and writes it out as the .DAT files of that edition.
 * The Add methods take the next number from an index and fill the records that belong to it, each
 * created by Record when first asked for. Write then lays the records out by number and fills the
 * gaps with zeros, so a test sets only what it cares about.
 */
#include "tests/convertln/edition_2000.h"

#include "convertln/edition_2000/member_layouts.h"
#include "convertln/edition_2000/unit_layouts.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/safe_file.h"

#include <gmock/gmock.h>

// Sized to the file's record, so that a layout can be laid over the bytes, and zeroed, so that
// counts start at 0.
Raw2000::Raw2000(File2000 file) : bytes(qsizetype(InfoOf(file).size), '\0') {}

Pack2000::Pack2000(bool archive) : archive(archive) {}

void Pack2000::SetVersion(const QByteArray& edition, const QByteArray& level, const QByteArray& lineEnd)
{
    version = edition + lineEnd + level + lineEnd;
}

Raw2000& Pack2000::Record(File2000 file, int number)
{
    // try_emplace makes a blank record only if there is none yet; a later call for the same file
    // and number returns the same one with its contents.
    return records.try_emplace({file, number}, file).first->second;
}

int Pack2000::AddToIndex(File2000 index, const QString& last, const QString& first)
{
    // The scouts' index begins as the others do.
    Raw2000& list = Record(index);
    auto& order =
        index == File2000::ScoutIndex ? list.As<SCOUT_INDEX_2000>().order : list.As<MEMBER_INDEX_2000>().order;
    auto& count =
        index == File2000::ScoutIndex ? list.As<SCOUT_INDEX_2000>().count : list.As<MEMBER_INDEX_2000>().count;
    // Numbers count from 0 but positions from 1: the first member gets number 0, stored in
    // order[1], and the count becomes 1.
    const int number = count++;
    order[number + 1] = std::int16_t(number);
    if (index == File2000::ScoutIndex) {
        SCOUT_PERSONAL_2000& names = Record(File2000::ScoutPersonal, number).As<SCOUT_PERSONAL_2000>();
        names.last = last;
        names.first = first;
    } else if (index == File2000::AdultIndex) {
        ADULT_PERSONAL_2000& names = Record(File2000::AdultPersonal, number).As<ADULT_PERSONAL_2000>();
        names.last = last;
        names.first = first;
    }
    return number;
}

int Pack2000::AddScout(const QString& last, const QString& first, int den, const Fill& general, const Fill& advancement)
{
    const int number = AddToIndex(File2000::ScoutIndex, last, first);
    // -1 means not checked out. The zero of a blank record would mean the opposite, as
    // CheckOutToDen shows, so it has to be set for each scout.
    Record(File2000::ScoutIndex).As<SCOUT_INDEX_2000>().denCheckOut[number + 1] = -1;
    Record(File2000::ScoutDens).As<SCOUT_DENS_2000>().dens[number] = std::int16_t(den);
    Raw2000& scout = Record(File2000::ScoutGeneral, number);
    scout.As<SCOUT_GENERAL_2000>().first = first;
    // Runs after the defaults are set, so a test can override them, the name included.
    if (general)
        general(scout);
    if (advancement)
        advancement(Record(File2000::Advancement, number));
    return number;
}

void Pack2000::CheckOutToDen(int scout)
{
    Record(File2000::ScoutIndex).As<SCOUT_INDEX_2000>().denCheckOut[scout + 1] = 0;
}

int Pack2000::AddAdult(const QString& last, const QString& first, const Fill& general)
{
    const int number = AddToIndex(File2000::AdultIndex, last, first);
    Raw2000& adult = Record(File2000::AdultGeneral, number);
    adult.As<ADULT_GENERAL_2000>().first = first;
    if (general)
        general(adult);
    return number;
}

int Pack2000::AddPOC(const QString& last, const QString& first)
{
    const int number = AddToIndex(File2000::POCIndex, last, first);
    POC_DATA_2000& poc = Record(File2000::POCData, number).As<POC_DATA_2000>();
    poc.last = last;
    poc.first = first;
    return number;
}

void Pack2000::SetActivityType(int i, char code, const QByteArray& abbreviation)
{
    auto& types = Record(File2000::ActivityTypes).As<ACTIVITY_TYPES_2000>();
    types.codes[i] = code;
    types.abbreviations[i] = FromCodePage(abbreviation);
}

int Pack2000::AddActivity(int den, const QByteArray& date, char code, const QByteArray& text)
{
    const bool pack = den == 0;
    // The pack has one counter and all dens share the other, so activities of two dens never get
    // the same attendance record.
    const int record = attendance[pack ? 0 : 1]++;
    // Generic because the lists of pack and den are different types with the same fields. Entries
    // count from 1, hence the increment before use.
    const auto add = [&](auto& list) {
        const int p = ++list.count;
        list.attendance[p] = std::int16_t(record);
        list.dates[p] = FromCodePage(date);
        list.typeCodes[p] = code;
        list.texts[p] = FromCodePage(text);
    };
    if (pack)
        add(Record(File2000::PackActivities).As<PACK_ACTIVITIES_2000>());
    else
        add(Record(File2000::DenActivities, den - 1).As<DEN_ACTIVITIES_2000>());
    Record(File2000::Attend, record);
    return record;
}

void Pack2000::Attend(int record, int scout, int value)
{
    Record(File2000::Attend, record).As<ATTEND_2000>().scouts[scout] = std::int16_t(value);
}

void Pack2000::Write(const QString& folder, bool lowerCase) const
{
    // A failed ASSERT leaves only this function: the test records the failure, but its caller goes
    // on.
    ASSERT_TRUE(MakeDirectory(folder));
    // What an earlier write left in the other case would be found first.
    EraseFiles(folder, "*.dat");
    const auto path = [&](const QString& name) { return folder + '/' + (lowerCase ? name.toLower() : name); };
    ASSERT_TRUE(ReplaceFile(path("PVERSION.DAT"), version));
    for (int f = 0; f < int(std::size(Files2000)); ++f) {
        const File2000 file = File2000(f);
        const File2000Info& info = InfoOf(file);
        if (archive && !info.archived)
            continue;
        // Only the den activities have a file for each den; any other file goes through the loop
        // once, as den 0.
        for (int den = 0; den < (file == File2000::DenActivities ? Dens2000 : 1); ++den) {
            if (omitted.contains({file, den}))
                continue;
            QByteArray content;
            for (int number = 0; number < info.count; ++number) {
                // Den activities are stored under the den, counted from 0, so den 3 is found as 2.
                // A number without a record still takes its full size in zeros, which keeps later
                // records in their places.
                const auto record = records.find({file, file == File2000::DenActivities ? den : number});
                content += record == records.end() ? Raw2000(file).Bytes() : record->second.Bytes();
            }
            ASSERT_TRUE(ReplaceFile(path(FileName2000(file, archive, den)), content));
        }
    }
}
