#pragma once

#include "convertln/edition_2006/records.h"

#include <functional>
#include <map>

// Writes the files of a pack as edition 2006 kept them, scrambled, with its passwords under "Keys/Edition2006".
// Members are added in name order; records are filled further through the fill functions, by edition 2006 layouts.
class Pack2006 {
public:
    using Fill = std::function<void(Record2006&)>;

    // The extension names the set: ".ln3" active, ".ln3a" archive.
    explicit Pack2006(const QString& extension = ".ln3");

    // A new household unless a brother's is given. Gives the scout's record number.
    int AddScout(const QString& last, const QString& first, int household = -1, const Fill& scout = {},
                 const Fill& advancement = {});
    int HouseholdOf(int scout) const;
    int AddAdult(const QString& last, const QString& first, const Fill& adult = {});
    int AddPOC(const QString& last, const QString& first);
    // The time as "7:00"; before noon or after.
    int AddActivity(const QString& type, const QString& date, const QString& start, bool morning);
    // A den's own activity, counted from 0 in the den's file; the den counts from 0.
    int AddDenActivity(int den, const QString& type, const QString& date);
    // Access entry 0 is the administrator's.
    void SetPassword(int entry, const QString& plain);
    Record2006& Access() { return access; }
    Record2006& Unit() { return unit; }

    // All the files of the set, in the folder.
    void Write(const QString& folder);
    // The same packed as edition 2006 packed a backup, and encrypted with the data encryption password if one is
    // given. Each set goes into its sub-folder ("" or "Archive 2"), its photos into "Photo" within that.
    static void WriteBackup(const QString& path, const std::vector<std::pair<QString, QString>>& folders,
                            const QString& password = {});

private:
    struct Member {
        Record2006 record;
        Record2006 extra; // advancement, or nothing
    };

    QString extension;
    Record2006 scoutIndex{File2006::ScoutIndex}, adultIndex{File2006::AdultIndex}, pocIndex{File2006::POCIndex};
    Record2006 activity{File2006::Activity}, unit{File2006::UnitInfo}, access{File2006::DBAccess};
    std::map<int, std::pair<Record2006, Record2006>> scouts; // with the advancement; their sales are empty
    std::map<int, Record2006> households, adults, pocs, dens;
};

// The smallest pack that has every member area to convert: Tom and his brother Ben Smith, and Ann Jones, a leader.
Pack2006 BrothersAndALeader();
