/*
 * Edits the waypoints of the tour permit directly in the parallel arrays of TourPermit. The used
 * waypoints fill the slots from 0 without gaps, and an empty date marks a free slot; adding,
 * removing and moving keep it so by shifting or swapping whole waypoints. Each of these ends in
 * Refill, which builds the list, the total and the button states again from the arrays.
 */
#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/reports/activities/tour_permit_pages.h"

namespace {

constexpr int Waypoints = TOUR_PERMIT::MaxWaypoints;

bool InUse(int waypoint)
{
    return waypoint >= 0 && waypoint < Waypoints && !TourPermit.waypointDate[waypoint].IsEmpty();
}

// All that makes one waypoint, for moving it as a whole.
struct Waypoint {
    DateText date;
    std::int32_t miles = 0;
    std::int32_t reserved = 0;
    FixedText<30> from;
    FixedText<30> to;
    FixedText<30> overnight;
};

Waypoint Take(int n)
{
    // The braces follow the order of Waypoint's members. From, to and overnight have the same type
    // there, as have miles and reserved, so a mix-up would compile and move data into the wrong
    // field.
    const TOUR_PERMIT& permit = TourPermit;
    return {permit.waypointDate[n], permit.waypointMiles[n], permit.waypointReserved[n],
            permit.waypointFrom[n], permit.waypointTo[n],    permit.waypointOvernight[n]};
}

void Put(int n, const Waypoint& waypoint)
{
    TOUR_PERMIT& permit = TourPermit;
    permit.waypointDate[n] = waypoint.date;
    permit.waypointMiles[n] = waypoint.miles;
    permit.waypointReserved[n] = waypoint.reserved;
    permit.waypointFrom[n] = waypoint.from;
    permit.waypointTo[n] = waypoint.to;
    permit.waypointOvernight[n] = waypoint.overnight;
}

void Swap(int a, int b)
{
    const Waypoint first = Take(a);
    Put(a, Take(b));
    Put(b, first);
}

} // namespace

CTourPermitItinerary::CTourPermitItinerary() : FormPage("Itinerary")
{
    waypoints.Headings({"Date", "From", "To", "Miles"}).Rows(10).MinChars(70).OnActivate([this] { ChangeDate(); });
    totalMiles.NotAChange();
    SetContent(Stack{
        Group("Waypoint Information", Grid{{date, from, to}, {miles, overnight, reservations}}),
        Row{add, remove, Button("Move Up", [this] { MoveWaypoint(-1); }),
            Button("Move Down", [this] { MoveWaypoint(1); })},
        waypoints,
        totalMiles,
        Label("NOTE: Itinerary is required for the National Tour Permit. For local permits, add one waypoint to show "
              "departure point and destination.")
            .Wrap(90),
    });
}

void CTourPermitItinerary::OnLoad()
{
    Refill();
}

void CTourPermitItinerary::Refill(int selected)
{
    waypoints->clear();
    std::vector<std::int32_t> miles;
    for (int n = 0; n < Waypoints; ++n) {
        if (!InUse(n))
            continue;
        miles.push_back(TourPermit.waypointMiles[n]);
        // The miles end in one column.
        waypoints->Add(Format("%s\t%s\t%s\t%4d", DisplayDate(TourPermit.waypointDate[n]), TourPermit.waypointFrom[n],
                              TourPermit.waypointTo[n], TourPermit.waypointMiles[n]),
                       n);
        // An overnight stop adds a second row with the same number n, so either row selects the
        // waypoint. Rows and waypoints thus count differently: if waypoint 0 has a stop, waypoint
        // 1 is in row 2.
        if (!TourPermit.waypointOvernight[n].IsEmpty())
            waypoints->Add(Format("\tOvernight: %s\tReservations: %s", TourPermit.waypointOvernight[n],
                                  TourPermit.waypointReserved[n] ? "Yes" : "No"),
                           n);
    }
    totalMiles.Set(SumOf(miles));
    add.SetEnabled(!InUse(Waypoints - 1));
    remove.SetEnabled(InUse(0));
    if (selected >= 0)
        waypoints->SelectItemData(selected);
}

int CTourPermitItinerary::Selected() const
{
    return waypoints->CurrentRow() < 0 ? -1 : waypoints->CurrentData();
}

void CTourPermitItinerary::AddWaypoint()
{
    if (!date.Valid() || !RequireText(date->Text(), "Date"))
        return date.Focus();
    if (!RequireText(from.Value(), "Departure Point"))
        return from.Focus();
    if (!RequireText(to.Value(), "Destination"))
        return to.Focus();
    const QString stored = date.Value().GetDate();
    int place = 0;
    // A waypoint goes after those of the same date: if three are stored and the last two share the
    // new date, place is 3. The search stops at the first later date, even if moving has put
    // earlier ones behind it.
    while (place < Waypoints && InUse(place) && TourPermit.waypointDate[place].Text() <= stored)
        ++place;
    if (place == Waypoints)
        return;
    // Copying starts at the end so that each slot is read before it is overwritten. The Add button
    // is off once the last slot is used, so what drops out there is empty.
    for (int n = Waypoints - 1; n > place; --n)
        Put(n, Take(n - 1));
    Put(place, {stored, miles.Value(), reservations.Value(), from.Value(), to.Value(), overnight.Value()});
    Refill(place);
    date.Set({});
    from.Set({});
    to.Set({});
    miles.Set(0);
    overnight.Set({});
    reservations.Set(false);
    date.Focus();
}

void CTourPermitItinerary::RemoveWaypoint()
{
    const int chosen = Selected();
    if (chosen < 0) {
        Message("No waypoint selected.");
        return;
    }
    for (int n = chosen; n < Waypoints - 1; ++n)
        Put(n, Take(n + 1));
    // Without this, a full list would keep its last waypoint twice.
    Put(Waypoints - 1, {});
    Refill();
    waypoints->SelectRow(waypoints->Count() > 0 ? 0 : -1);
}

void CTourPermitItinerary::MoveWaypoint(int by)
{
    const int chosen = Selected();
    const int other = chosen + by;
    if (chosen < 0 || other < 0 || other >= Waypoints || !InUse(other))
        return;
    Swap(chosen, other);
    Refill(other);
}

// A new date is taken as it is; the list is not sorted again.
void CTourPermitItinerary::ChangeDate()
{
    const int chosen = Selected();
    const int row = waypoints->CurrentRow();
    if (chosen < 0)
        return;
    // Working on a copy leaves the permit alone if the prompt is given up. An empty date is
    // refused because it would mark the slot as free and end the printed itinerary there.
    QString changed = TourPermit.waypointDate[chosen];
    if (!GetDate(changed, "Enter New Itinerary Date") || changed.isEmpty())
        return;
    TourPermit.waypointDate[chosen] = changed;
    Refill();
    waypoints->SelectRow(row);
}
