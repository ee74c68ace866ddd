#pragma once

#include <QString>

#include <functional>

struct ADULT_DATA;
struct POC_DATA;

// Bring the indexes' copies of the names, and their order, into line with the members' records, and delete the
// photos that no record names. After a failed read the index stays as it was and nothing is deleted.
// The step, if given, is called once for each member. A mend, if given, sees each adult's or POC's record as it is
// read, and the record is written back when it says that it changed it.
void RebuildScoutIndex(const std::function<void()>& step = {});
void RebuildAdultIndex(const std::function<void()>& step = {}, const std::function<bool(ADULT_DATA&)>& mend = {});
void RebuildPOCIndex(const std::function<void()>& step = {}, const std::function<bool(POC_DATA&)>& mend = {});

// Deletes the photos and attendance files of the open set that belong to no member.
void DeleteOrphanMemberFiles();

// While one lives, the deletions above list each folder once, as they find it: an opening cleans the photos' folder
// four times and the data folder twice. A file that is added to the folder meanwhile is not seen.
class HeldFolderListings {
public:
    HeldFolderListings();
    ~HeldFolderListings();
    HeldFolderListings(const HeldFolderListings&) = delete;
    HeldFolderListings& operator=(const HeldFolderListings&) = delete;
};

// In every stored phone number.
void ChangeDefaultAreaCode(const QString& oldCode, const QString& newCode);
