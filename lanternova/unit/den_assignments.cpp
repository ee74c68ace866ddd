/*
 * Moves the selected scouts into a den by changing UnitInfo at once, while a copy made on opening
 * allows the way back. FillScouts rebuilds the list from UnitInfo after each step. Save leaves the
 * effects on the scouts' records to DenChanges, and OnDiscard restores the copy.
 */
#include "lanternova/unit/den_assignments.h"

#include "lanternova/data/dialogs/select_den.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/unit/define_dens.h"

#include <QScrollBar>

namespace {

// A scout in a den that has no level stays there, and the list says where he is.
QString ShownDen(int den)
{
    return IsDenDefined(den) ? DenDisplayName(den) : UnlistedDenName(den) + " (no level)";
}

} // namespace

CDenAssignments::CDenAssignments() : FormDialog("Den Assignments", "04.03")
{
    const auto assign = [this] { Assign(); };
    SetContent(Stack{
        Row{shownDen.NotAChange().Chars(28).OnChange([this] { FillScouts(); }), Stretch()},
        Row{Wide(scouts.Sorted().Multiple().Rows(14).MinChars(56).OnActivate(assign), 2),
            Tall(Stack{Stretch(), Button("&Assign", assign), Stretch()}), dens.MinChars(32).OnActivate(assign)},
        Gap(),
        unlisted.Wrap(85),
        Label("IMPORTANT: Changing a scout's den assignment will erase his attendance at all den-level activities. "
              "Attendance at pack level activities is not affected.")
            .Wrap(85),
    });
    AddButton("&Define Dens...", [this] { DefineDens(); }).SetEnabled(IsActiveDataSet());
}

// Also called after Define Dens, since the names and the set of defined dens may have changed; the
// display then goes back to all scouts.
void CDenAssignments::OnLoad()
{
    Entries entries;
    for (int den = 0; den <= UnassignedDen; ++den) {
        if (IsDenDefined(den))
            entries.push_back({DenDisplayName(den), den});
    }
    dens->SetEntries(entries);
    // Added after the target list has been filled, because all scouts can be shown together but
    // not assigned to such a den.
    entries.insert(entries.begin(), {"All Scouts", WholePack});
    shownDen.SetEntries(entries);
    shownDen.Set(WholePack);
    unlisted.Set(UnlistedDensNote());
    unlisted.SetVisible(!unlisted.Value().isEmpty());
    FillScouts();
}

void CDenAssignments::OnDiscard()
{
    UnitInfo.scoutDen = oldDens;
    // The file already contains assignments that are now given up, so it has to be written again
    // with the old ones.
    if (writtenEarly)
        UnitInfo.Write();
}

void CDenAssignments::FillScouts()
{
    Entries entries;
    for (const int scout : ScoutIndex.Records()) {
        const int den = UnitInfo.DenOf(scout);
        // Scouts whose data may not be saved are left out, so they cannot be selected and moved.
        if (ConfirmSaveScoutData(scout, false) && (shownDen.Value() == WholePack || shownDen.Value() == den))
            entries.push_back({ScoutIndex.FormatName(scout) + '\t' + ShownDen(den), scout});
    }
    const int top = scouts->verticalScrollBar()->value();
    scouts->SetEntries(entries);
    // The new rows must be laid out now; otherwise the scroll bar could still have its old range
    // and cut off the position restored next.
    scouts->doItemsLayout();
    scouts->verticalScrollBar()->setValue(top);
}

void CDenAssignments::Assign()
{
    if (NoneSelected("Scouts", scouts) || NoneSelected("Den", dens))
        return;
    for (const int scout : scouts->SelectedData())
        UnitInfo.scoutDen[scout] = dens->CurrentData();
    // If a single den is shown, scouts who have just left it disappear from the list.
    FillScouts();
    SetChanged();
}

void CDenAssignments::DefineDens()
{
    if (!CheckOptionAvailable(PackSetUp))
        return;
    // The dens share their record with the assignments made so far.
    if (CDefineDens().DoModal() == Accepted && Changed())
        writtenEarly = true;
    OnLoad();
}
