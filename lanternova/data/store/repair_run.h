#pragma once

#include "lanternova/data/records/record.h"
#include "lanternova/data/store/repair.h"

#include <map>

// One run of RepairFileSet: its steps, and what they hand to each other.
class RepairRun {
public:
    DamageSummary Run(const Progress& progress);

private:
    void RepairPreferences();
    void RepairScouts();
    void RepairScoutFiles();
    void RepairHouseholds();
    void RepairAdults();
    void RepairPOCs();
    void RepairPackActivities();
    void RepairDenActivities();
    void RepairUnitFiles();
    void RepairFamilyLinks();

    template <class Files>
    std::vector<int> RepairMembers(auto visit);
    template <class Record>
    void RepairCompanions(RecordFile file, const std::vector<int>& members, auto isSound);
    void RepairActivities(auto& list, const QString& name, int first, int numbers, auto read, auto write);
    void RepairAttendance(const QString& name, int first, int end);
    void RehouseScouts();
    void MoveScout(int scout, int household);
    template <class Record>
    void BreakOneWayLinks(RecordFile file, const std::vector<int>& members, auto check);

    // "Scout Data".
    static QString NameOf(RecordFile file);
    static bool IsDataFileMissing(RecordFile file);
    // The whole records in a file; and whether it has none, or a part of another after them.
    static int RecordsIn(RecordFile file);
    static bool IsTruncated(RecordFile file);
    static bool Active() { return FileSet == DataSet::Active; }

    void AddRepairEntry(const QString& message, const QString& file);
    void ReportFileCreated(const QString& file) { AddRepairEntry("Unable to read - Created new file", file); }
    void ReportIndexRebuilt(const QString& file) { AddRepairEntry("File damaged - Rebuilt index", file); }
    void ReportRecordsSalvaged(const QString& file)
    {
        AddRepairEntry("Unable to read - Recovered as many records as possible", file);
    }
    // Both are true when they broke the link.
    bool BreakLinkIf(bool wrong, std::int32_t& link);
    bool ClampLink(std::int32_t& link, int limit) { return BreakLinkIf(link < NoRecord || link >= limit, link); }

    // After one failed write nothing more is written, since each change counts on those before it.
    bool Failed() const { return !summary.failedFile.isEmpty(); }
    void Attempt(const QString& file, const std::function<bool()>& write);
    void Create(RecordFile file);
    void Put(RecordFile file, const auto& record, auto... number)
    {
        Attempt(NameOf(file), [&] { return record.Write(number...); });
    }
    // Unless it is blank already.
    template <class Record>
    void Blank(RecordFile file, int number)
    {
        const Record blank;
        if (Record stored; !stored.Read(number) || !std::ranges::equal(BytesOf(stored), BytesOf(blank)))
            Put(file, blank, number);
    }

    DamageSummary summary;
    int group = 0;
    int householdLinkLimit = 0;
    int adultLimit = 0;
    int pocLimit = 0;
    std::vector<int> scouts;
    std::vector<int> adults;
    std::vector<int> pocs;
    std::map<int, int> householdOf;     // of every scout; NoRecord while he has none
    std::map<int, int> lostHouseholdOf; // the one that he names, where it cannot be read
};
