/*
 * Runs a group credit from the choice of members to the closing summary. Save walks through the
 * ticked members, and for each one CreditRecord reads the record, lets the derived dialog's Credit
 * change it, and writes it back if its bytes differ. A read or write failure ends the run, and
 * members already dealt with lose their ticks, so a second Save carries on with the rest. The
 * tally gathers counts and notes on the way.
 */
#include "lanternova/advancement/group_credit/group_credit_dialog.h"

#include "lanternova/advancement/ranks/award_row.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/store/record_updates.h"

namespace {

constexpr int ListRows = 20;
constexpr int MostNames = 6; // in a line of the summary

} // namespace

GroupCreditDialog::GroupCreditDialog(MemberKind kind, const QString& subject)
    : FormDialog("Group Credit - " + subject, "06.04"),
      kind(kind),
      selection("D&isplay:", kind),
      members('&' + MemberWord(kind) + 's')
{
    selection.OnChange([this] { ListMembers(); });
    date.Keys(EarnedKeys).Required("Date").NotAChange().Set(CDate8::Today());
    ListMembers();
}

CCheckListControl GroupCreditDialog::AddList(const QString& caption, const Entries& items, bool multiColumn)
{
    lists.emplace_back(caption, items, CheckListOptions{.multiColumn = multiColumn, .rows = ListRows});
    return lists.back().MinChars(38);
}

void GroupCreditDialog::Arrange(const QString& name)
{
    itemName = name;
    const Item buttons =
        Row{Button("Select A&ll", [this] { TickAll(true); }), Button("Select &None", [this] { TickAll(false); })};
    SetContent(
        Row{Group("Who", Stack{selection, members, buttons}),
            Wide(Group("What and When", Stack{date, Row(Cells(lists.begin(), lists.end()))}), int(lists.size()))});
}

// Those who stay in the list keep their ticks.
void GroupCreditDialog::ListMembers()
{
    const std::vector<int> ticked = members.CheckedData();
    members.SetEntries(SelectedMemberEntries(kind));
    for (const int member : ticked)
        members.SetCheck(member);
}

void GroupCreditDialog::TickAll(bool on)
{
    // Goes by the members in the present selection, the same choice that ListMembers shows.
    for (const int member : selection.Records())
        members.SetCheck(member, on);
    members.MarkChanged();
}

bool GroupCreditDialog::MaySave(bool ask)
{
    // A user limited to a den needs access only to that den when crediting scouts, while adults
    // call for access to the whole pack. Each scout is checked again in CreditMember, because the
    // list may hold scouts of other dens.
    const bool ownDen = kind == MemberKind::Scout && DBAccess.IsDenRestricted();
    return CheckDenAccess(ownDen ? DBAccess.CurrentDen() : WholePack, ask) && FormDialog::MaySave(ask);
}

bool GroupCreditDialog::OnCheck()
{
    const auto refuse = [](const QString& name, const CCheckListControl& list) {
        Message(Format("No %s selected.", name));
        list.Focus();
        return false;
    };
    const auto unticked = [](const CCheckListControl& list) { return list.CheckedData().empty(); };
    if (unticked(members))
        return refuse(MemberWord(kind) + 's', members);
    // One ticked list is enough. If all are empty, the message uses the name given to Arrange and
    // the focus goes to the first list.
    return !std::ranges::all_of(lists, unticked) || refuse(itemName, lists.front());
}

bool GroupCreditDialog::Save()
{
    Tally tally;
    BeginGroup();
    bool finished = false;
    // Each file is flushed once, after all the members' records are written.
    if (!WithHeldFileWrites([&] {
            // all_of stops at the first member for whom CreditMember returns false, which leaves
            // that member and those after him ticked.
            finished =
                std::ranges::all_of(members.CheckedData(), [&](int member) { return CreditMember(member, tally); });
        }))
        return false; // which the user has been told
    Message(Summary(tally) + (finished ? "" : "\n\nThose who are still ticked have not been credited."));
    return finished;
}

bool GroupCreditDialog::CreditMember(int member, Tally& tally)
{
    // A scout who may not be saved is noted and skipped, not treated as a failure: he is unticked
    // below and the run goes on.
    if (kind == MemberKind::Scout && !ConfirmSaveScoutData(member, false)) {
        ++tally.skipped;
        tally.notes["Not in your den"] << MemberName(kind, member);
    } else if (!(kind == MemberKind::Scout ? CreditRecord(Advancement, member, tally)
                                           : CreditRecord(AdultData, member, tally))) {
        return false;
    }
    // Another try after a failure must not count his electives twice.
    members.SetCheck(member, false);
    return true;
}

template <class Record>
bool GroupCreditDialog::CreditRecord(Record& record, int member, Tally& tally)
{
    if (!record.Read(member))
        return false;
    // The copy serves twice: to detect whether Credit changed anything, and to put the shared
    // record back if the write fails, so that memory does not hold credits that were never stored.
    const Record before = record;
    const QString note = Credit(member, date.Value().GetDate());
    const bool changed = !SameBytes(record, before);
    if (changed && !record.Write(member)) {
        record = before;
        return false;
    }
    // The count depends on the change alone, not on the note. A scout whose requirements were
    // dated but whose badge was refused counts as credited and still appears under "Badge not
    // credited".
    ++(changed ? tally.credited : tally.skipped);
    if (!note.isEmpty() || !changed)
        tally.notes[note.isEmpty() ? "Already credited" : note] << MemberName(kind, member);
    return true;
}

QString GroupCreditDialog::Summary(const Tally& tally) const
{
    QString text = Format("%d %s%s credited, %d skipped.", tally.credited, MemberWord(kind).toLower(),
                          Plural(tally.credited), tally.skipped);
    for (const auto& [note, names] : tally.notes) {
        // With eight names under one note, the first six are listed and "and 2 more" follows.
        text += Format("\n\n%s: %s", note, names.mid(0, MostNames).join("; ").simplified());
        if (names.size() > MostNames)
            text += Format(" and %d more", names.size() - MostNames);
    }
    return text;
}
