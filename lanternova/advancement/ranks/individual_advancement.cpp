/*
 * Shows one scout's advancement as a list of items and opens the dialog of the chosen one. The
 * item dialogs share the global Advancement record with this one, so pending changes are settled
 * before a dialog is opened, and the scout is read and shown again after it closes. DoModal fills
 * the list of scouts and picks the first to show, ReadMember loads his record, and OnLoad puts it
 * on the screen.
 */
#include "lanternova/advancement/ranks/individual_advancement.h"

#include "lanternova/advancement/ranks/academic_sports.h"
#include "lanternova/advancement/ranks/activity_badges.h"
#include "lanternova/advancement/ranks/electives.h"
#include "lanternova/advancement/ranks/faith_in_god.h"
#include "lanternova/advancement/ranks/rank_dialog.h"
#include "lanternova/advancement/ranks/remarks.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/members/scout_editor.h"

namespace {

int RunDialogOf(AdvancementItem item)
{
    switch (item) {
    case AdvancementItem::Electives:
        return CAdvElectives().DoModal();
    case AdvancementItem::ActivityBadges:
        return CAdvActivityBadges().DoModal();
    case AdvancementItem::AcademicSports:
        return CAdvAcademicSports().DoModal();
    case AdvancementItem::Remarks:
        return CAdvRemarks().DoModal();
    case AdvancementItem::FaithInGod:
        return CAdvFaithInGod().DoModal();
    default:
        // What remains are the ranks, which share one dialog and differ by the rank in their
        // definition.
        return CAdvRank(DefOf(item).rank).DoModal();
    }
}

// "Den 3-Wolf  ·  Bobcat  ·  Denner  ·  2 special awards"
QString Standing(int scout, const ADVANCEMENT& record)
{
    const Rank rank = CurrentRank(record);
    const int awards = record.SpecialAwardCount();
    QStringList parts{DenDisplayName(UnitInfo.DenOf(scout)),
                      rank == Rank::None ? QString("No rank yet") : Format("Rank: %s", DefOf(ItemOf(rank)).name),
                      record.CurrentDennerPosition(),
                      awards ? Format("%d special award%s", awards, Plural(awards)) : ""};
    // This also drops the parts that are "", because Qt treats a null and an empty string as
    // equal.
    parts.removeAll(QString());
    return parts.join("   ·   ");
}

} // namespace

CIndividualAdvancement::CIndividualAdvancement(int selection, bool fromEditor)
    : MemberDialog(MemberKind::Scout, selection, {"Individual Advancement", "Advancement"}, AdvancementHelp),
      fromEditor(fromEditor),
      standing(Muted({})),
      handbook(
          "Activity Badge Rules", {"&Old Webelos handbook", "&New Webelos handbook"},
          {[] { return Advancement.newWebelosHandbook != 0; }, [](int on) { Advancement.newWebelosHandbook = on; }})
{
    name.Heading();
    // Queued, because a question must not open in the middle of a click.
    scouts.MinChars(26).OnSelect([this] {
        QMetaObject::invokeMethod(
            this, [this] { OnScoutSelected(); }, Qt::QueuedConnection);
    });
    scouts.OnActivate([this] { items.Focus(); });
    items.OnActivate([this] { OpenItem(); });
    handbook.OnChange([this] { ShowItems(); });

    const SideTrip editor = [](int among) { CScoutMain(EditMode::Edit, among, {.advancement = true}).DoModal(); };
    const Item buttons = Buttons({Button("&Edit...", [this] { OpenItem(); }), Gap(16),
                                  TripButton("&Personal Data", editor).SetEnabled(!fromEditor),
                                  TripButton("Special &Awards", AwardsTrip(kind)),
                                  TripButton("&Leadership", LeadershipTrip(kind)), Stretch(), handbook});
    SetContent(Row{scouts, Gap(6), Wide(Stack{name, standing, Gap(2), Row{items, Gap(4), buttons}}, 4)});
    AddStepButtons();
}

// The scouts are listed first, as both checks below depend on the list, and taking its first entry
// needs one to be there. Opened from the scout editor, the dialog skips both and stays with the
// scout it was given.
int CIndividualAdvancement::DoModal()
{
    ListScouts();
    if (!fromEditor && FileEmpty(scouts->Count(), FileKind::Scouts))
        return Rejected;
    // A den's leader starts in his own den, whoever was worked on last.
    if (!fromEditor && scouts->GetItemDataIndex(member) < 0)
        member = scouts->DataAt(0);
    return MemberDialog::DoModal();
}

Button CIndividualAdvancement::TripButton(const QString& caption, SideTrip trip)
{
    return Button(caption, [this, trip] {
        if (!ResolveChanges())
            return;
        trip(selection);
        // The scout editor may have renamed or deleted scouts.
        if (ScoutIndex.count == 0)
            return done(Rejected);
        // The list is renewed before the scout is shown, because OnLoad looks him up in it. The
        // current member is asked for again, since another scout may have become current during
        // the trip.
        ListScouts();
        Show(CurrentMember(kind));
    });
}

void CIndividualAdvancement::ListScouts()
{
    scouts->SetEntries(SelectedMemberEntries(kind));
}

void CIndividualAdvancement::OnScoutSelected()
{
    // When the move is refused, the selection goes back to the scout still shown. Should that
    // raise another selection, it ends here, as the row's data then equals member.
    if (scouts->CurrentRow() >= 0 && scouts->CurrentData() != member && !GoTo(scouts->CurrentData()))
        scouts->SelectItemData(member);
}

void CIndividualAdvancement::OpenItem()
{
    if (!ResolveChanges())
        return;
    // Each turn runs one item's dialog and reads the record back, so the list is up to date before
    // a neighbour opens. From Wolf, NextItem selects Bear and goes round again, and a result that
    // is no step ends the loop. The index stays in range because the dialogs have a step button
    // only where there is a neighbour. Without a record, nothing opens.
    for (Show(member); hasRecord;) {
        const int result = RunDialogOf(items.Current());
        Show(member);
        if (result != PreviousItem && result != NextItem)
            break;
        items.Select(AdvancementItem(int(items.Current()) + (result == NextItem ? 1 : -1)));
    }
    items.Focus();
}

void CIndividualAdvancement::ShowItems()
{
    // A copy is drawn with the handbook chosen on the screen, so that progress follows the choice
    // at once, without this method altering the shared record.
    ADVANCEMENT shown = Advancement;
    shown.newWebelosHandbook = handbook.Value();
    items.Show(shown);
}

bool CIndividualAdvancement::ReadMember()
{
    hasRecord = Advancement.Read(member);
    // A failed read leaves a blank record instead of the previous scout's data, and hasRecord then
    // keeps OpenItem from opening a dialog on it.
    if (!hasRecord)
        Advancement.Init();
    return hasRecord;
}

void CIndividualAdvancement::OnLoad()
{
    scouts->SelectRow(scouts->GetItemDataIndex(member));
    name.Set(MemberName(kind, member).simplified());
    standing.Set(Standing(member, Advancement));
    ShowItems();
}

// It starts on the rank after the scout's highest, which he is probably working on.
void CIndividualAdvancement::OnShown()
{
    // Arrow of Light has no rank after it, so a scout who holds it starts there.
    items.Select(ItemOf(std::min(Rank(int(CurrentRank()) + 1), Rank::ArrowOfLight)));
    items.Focus();
}

bool CIndividualAdvancement::Save()
{
    return WriteIfChanged(Advancement, member);
}
