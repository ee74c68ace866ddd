#pragma once

#include "convertln/edition_ts/records.h"

#include <functional>
#include <map>

// Writes the files of a pack as edition TS kept them. Members are added in name order; records are filled further
// through the fill functions, by edition TS layouts.
class PackTS {
public:
    using Fill = std::function<void(RecordTS&)>;

    // The extension names the set: ".ln21" active, ".ln2" as older installations kept it, ".ln21t" transfer files.
    explicit PackTS(const QString& extension = ".ln21");

    // A new household unless a brother's is given. Gives the scout's record number.
    int AddScout(const QString& last, const QString& first, int household = -1, const Fill& scout = {},
                 const Fill& advancement = {});
    int HouseholdOf(int scout) const;
    int AddAdult(const QString& last, const QString& first, const Fill& adult = {});
    // A pack activity (den -1) or a den's; the time as edition TS kept it, "7-830pm". Gives its number.
    int AddActivity(int den, const QString& type, const QString& date, const QString& times);
    RecordTS& Unit() { return unit; }
    RecordTS& AdultIndex() { return adultIndex; }
    RecordTS& Scout(int scout) { return scouts.at(scout).first; }
    RecordTS& Advancement(int scout) { return scouts.at(scout).second; }
    RecordTS& Den(int den) { return dens.try_emplace(den, FileTS::DenActiv).first->second; }
    RecordTS& Attendance(int activity);

    void Write(const QString& folder);
    // The folder's files packed as edition TS packed a backup, under the header given.
    static void WriteBackup(const QString& path, const QString& folder, const QString& header);

private:
    QString extension;
    RecordTS scoutIndex{FileTS::ScoutIndex}, adultIndex{FileTS::AdultIndex}, activities{FileTS::Activity};
    RecordTS unit{FileTS::UnitInfo};
    std::map<int, std::pair<RecordTS, RecordTS>> scouts; // with the advancement
    std::map<int, RecordTS> households, adults, dens, attendance;
};
