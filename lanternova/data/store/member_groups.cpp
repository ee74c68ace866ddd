/*
 * Keeps the group files of the custom folder, one fixed-size record to a file. Member groups and
 * recipient groups share the helpers for the path, the read and the choice of the flags for a
 * member kind. A change that concerns all groups goes through ChangeEveryGroup, which loads the
 * files one by one, hands each record to a callback and writes back what differs. No group stays
 * in memory between calls.
 */
#include "lanternova/data/store/member_groups.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/indexes.h"

namespace {

QString GroupPath(const QString& name, QString files)
{
    // The pattern that lists the files also names one of them: with "*.mbr", the name "Camp" gives
    // "Camp.mbr".
    return JoinPath(CustomFolder(), files.replace('*', name));
}

bool ReadGroup(const QString& path, std::span<std::byte> record)
{
    // The file is read into a buffer of its own, so that a failed read cannot leave half a record
    // in the caller's group.
    QByteArray bytes(record.size(), Qt::Uninitialized);
    if (ReadAt(path, 0, bytes) != FileResult::Done)
        return false;
    std::memcpy(record.data(), bytes.constData(), record.size());
    return true;
}

std::span<std::uint8_t> FlagsOf(auto& group, MemberKind kind)
{
    if (kind == MemberKind::Scout)
        return group.scouts;
    return kind == MemberKind::Adult ? group.adults : group.pocs;
}

template <class Group>
void ChangeEveryGroup(const QString& files, auto change)
{
    for (const QString& file : ListFiles(CustomFolder(), files)) {
        const RecordPlace place{.folder = CustomFolder(), .name = file, .marksDamaged = false};
        Group group;
        // A file that cannot be read is passed over, and a failed write does not stop the loop:
        // the other groups still get the change.
        if (!DataFile(FileOperation::Read, place, BytesOf(group)))
            continue;
        const Group before = group;
        change(group);
        if (!std::ranges::equal(BytesOf(before), BytesOf(group)))
            DataFile(FileOperation::Write, place, BytesOf(group));
    }
}

} // namespace

std::span<std::uint8_t> GROUP_DATA::Flags(MemberKind kind)
{
    return FlagsOf(*this, kind);
}

MemberSet GROUP_DATA::Members(MemberKind kind)
{
    MemberSet members;
    // The counter runs along with the flags, so a flag's place in the array is the record number.
    // Bits beyond a shorter array stay clear.
    for (int number = 0; const std::uint8_t flag : Flags(kind))
        members[number++] = flag != 0;
    return members;
}

bool GROUP_DATA::Read(const QString& name)
{
    return ReadGroup(GroupPath(name, MemberGroupFiles), BytesOf(*this));
}

bool GROUP_DATA::Write(const QString& name) const
{
    // An empty name is refused, as it would make a file that has only an extension, which
    // GroupNames leaves out.
    return !name.isEmpty() && ReplaceFile(GroupPath(name, MemberGroupFiles), BytesOf(*this));
}

std::span<std::uint8_t> RecipientGroup::Flags(MemberKind kind)
{
    return FlagsOf(*this, kind);
}

bool RecipientGroup::Read(const QString& name)
{
    return ReadGroup(GroupPath(name, RecipientGroupFiles), BytesOf(*this));
}

bool RecipientGroup::Write(const QString& name) const
{
    return !name.isEmpty() && ReplaceFile(GroupPath(name, RecipientGroupFiles), BytesOf(*this));
}

QStringList GroupNames(const QString& files)
{
    QStringList names;
    for (const QString& file : ListFiles(CustomFolder(), files))
        names << file.section('.', 0, 0);
    // The name ends at the first dot, so "Camp.mbr" and "Camp.old.mbr" both give "Camp", and
    // ".mbr" gives an empty name.
    names.removeAll("");
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString CleanGroupName(const QString& typed)
{
    return CleanFileName(typed.section('.', 0, 0));
}

QString CleanRecipientGroupName(const QString& typed)
{
    return RemoveChars(ConvertChars(typed.section('.', 0, 0), ":/\\*", "----"), " ", " ");
}

bool DeleteGroup(const QString& name, const QString& files)
{
    return QFile::remove(GroupPath(name, files));
}

MemberSet MembersOfGroups(MemberKind kind, const QStringList& names, bool matchAll)
{
    MemberSet members;
    for (int place = 0; place < std::min<int>(names.size(), MaxChosenGroups); ++place) {
        GROUP_DATA group;
        if (!group.Read(names[place]))
            continue;
        const MemberSet listed = group.Members(kind);
        // The first group is added even with matchAll, for an intersection with the empty start
        // would leave nobody. Groups of 1, 2 and 2, 3 give 2 with matchAll, and 1, 2, 3 without.
        members = matchAll && place > 0 ? members & listed : members | listed;
    }
    return members;
}

void RemoveMemberFromGroups(MemberKind kind, int number)
{
    const auto remove = [&](auto& group) {
        if (InRange(number, group.Flags(kind)))
            group.Flags(kind)[number] = 0;
    };
    ChangeEveryGroup<RecipientGroup>(RecipientGroupFiles, remove);
    ChangeEveryGroup<GROUP_DATA>(MemberGroupFiles, remove);
}

void RemoveHouseholdFromGroups(int household)
{
    ChangeEveryGroup<RecipientGroup>(RecipientGroupFiles, [&](RecipientGroup& group) {
        if (InRange(household, group.households))
            group.households[household] = {};
    });
}

void RemoveUnlistedFromGroups()
{
    const auto keepListed = [](auto& group) {
        for (const MemberKind kind : {MemberKind::Scout, MemberKind::Adult, MemberKind::POC}) {
            MemberSet listed;
            for (const int number : MemberRecords(kind))
                listed.set(number);
            // A listed member's flag keeps its value rather than becoming 1, so a group with
            // nobody to drop compares equal and is not written.
            for (int number = 0; std::uint8_t & flag : FlagsOf(group, kind))
                flag = listed[number++] ? flag : 0;
        }
    };
    ChangeEveryGroup<GROUP_DATA>(MemberGroupFiles, keepListed);
    ChangeEveryGroup<RecipientGroup>(RecipientGroupFiles, [&](RecipientGroup& group) {
        keepListed(group);
        // Recipient groups also hold a row of flags for each household, one flag to a person; the
        // row of an unused household is cleared whole.
        for (int household = 0; household < MaxHouseholds; ++household)
            if (!ParentIndex.used[household])
                group.households[household] = {};
    });
}
