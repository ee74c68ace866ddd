/*
 * Lets the user mark scouts and adult positions with a charter code and a Boys' Life flag, and
 * shows the resulting counts and fees. Marks go straight into the global RecharterInfo, and
 * FillList then rebuilds the list from it, recounts and refreshes the totals, so every change ends
 * there. A row carries the scout's record number, or for adults the record number times ten plus
 * the position slot, and the editing methods decode it again. OnOK checks the selection, stores
 * the counts, saves the record and starts the file step.
 */
#include "lanternova/exchange/recharter/recharter_selection.h"

#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/edit_format.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/exchange/recharter/charter_run.h"

#include <QGroupBox>
#include <QScrollBar>

namespace {

// Position numbers as the adult records hold them in positions.index, not council codes. SetStatus
// allows both only as Multiple.
constexpr int ExecutiveOfficer = 1;
constexpr int ScoutParent = 41;

QString StatusText(CharterCode code)
{
    // The texts stand in the order of the CharterCode values, so a new value needs its text at the
    // same place. The clamp keeps a damaged value inside the array.
    constexpr const char* Texts[] = {"", "Paid", "Transfer", "Multiple", "Non-Reg"};
    return Texts[std::clamp(int(code), 0, 4)];
}

QString Money(int cents)
{
    return CCash.Display(cents, true);
}

} // namespace

CRecharterSelection::CRecharterSelection(bool enrollment)
    : FormDialog("Recharter Selection", "10.07d"),
      enrollment(enrollment),
      viewChoice({}, {"Scout(s)", "Adult(s)"}, view),
      nonRegistering("Non-Registering", [this] { SetStatus(CharterCode::NonRegistering); })
{
    NeverAskToSave();
    SetButtons("OK", "<< &Back");
    // A filter that another window left behind would clear the marks of those whom it hides.
    ScoutFilter.SetSelection(AllMembers);
    AdultFilter.SetSelection(AllMembers);
    display.Select(AllMembers);
    list.Multiple(true).Rows(16).MinChars(56);
    viewChoice.NotAChange();
    // A new Display choice does more than redraw: refilling the list also clears the codes of
    // members who no longer qualify.
    display.OnChange([this] { FillList(); });
    const auto code = [this](const QString& caption, CharterCode value) {
        return Button(caption, [this, value] { SetStatus(value); });
    };
    Button boysLife("Boys' Life", [this] { ToggleBoysLife(); });
    boysLife.Tip("This button will toggle the selected member's Boys' Life setting for this report. It will not change "
                 "the Boys' Life checkbox setting on the member's personal data dialog.");
    // The fee rows are kept as one widget so that an enrollment can hide them together.
    const Item moneyRows =
        Panel(Stack{Separator(), Grid{{Label("Registration:"), registration}, {Label("Boys' Life:"), boysLifeMoney}}});
    money = moneyRows.widget;
    const Item totalsBox = Group("Scouts", Stack{Grid{{Label("Paid:"), counts[0]},
                                                      {Label("Transfer:"), counts[1]},
                                                      {Label("Multiple:"), Row{counts[2], stars[0]}},
                                                      {nonRegisteringCaption, counts[3]},
                                                      {Label("Boys' Life:"), Row{counts[4], stars[1]}}},
                                                 moneyRows, tigerNote});
    // The box is kept because ShowTotals changes its title with the view.
    totals = qobject_cast<QGroupBox*>(totalsBox.widget);
    SetContent(Row{
        Wide(Tall(Stack{Row{Stretch(), boysLife}, Tall(list)})),
        Stack{
            Group("Display", Stack{viewChoice.Across(), display}),
            Group("Recharter Code", Buttons({code("Paid", CharterCode::Paid), code("Multiple", CharterCode::Multiple),
                                             code("Transfer", CharterCode::Transfer), nonRegistering,
                                             code("Clear Charter Code", CharterCode::None)})),
            totalsBox,
            Stretch(),
        },
    });
    money->setVisible(!enrollment);
    // ShowView sets this choice itself. Since it stores the new view first, the comparison stops
    // the change from starting a second ShowView.
    viewChoice.Follow([this](int chosen) {
        if (chosen != int(view) && chosen >= 0)
            ShowView(View(chosen));
    });
}

void CRecharterSelection::OnLoad()
{
    viewChoice.Set(int(view));
    FillList();
}

void CRecharterSelection::ShowView(View newView)
{
    // The view must change before the list is filled, because FillList and ShowTotals choose
    // between scouts and adults by it.
    view = newView;
    viewChoice.Set(int(view));
    display.SetKind(view == View::Scouts ? MemberKind::Scout : MemberKind::Adult);
    FillList();
}

void CRecharterSelection::FillList()
{
    // Clearing the list loses scroll position and selection, so both are saved first. The
    // selection is kept by row data rather than by row number, since rows can come and go with the
    // filter.
    const int top = list->verticalScrollBar()->value();
    const std::vector<int> chosen = list->SelectedData();
    list->clear();
    if (view == View::Scouts)
        FillScouts();
    else
        FillAdults();
    for (const int data : chosen)
        list->SelectItemData(data);
    // Restored last, because a scroll bar does not go beyond the range that the rows give it.
    list->verticalScrollBar()->setValue(top);
}

void CRecharterSelection::FillScouts()
{
    const bool lds = UnitInfo.ldsUnit != 0;
    list.Headings({"Scouts", lds ? "Grade" : "Age at Recharter", "Status", "B/L"});
    for (const int scout : ScoutIndex.Records()) {
        if (!ScoutFilter.Qualifies(scout)) {
            // The mark itself is removed, not just the row, so the totals cover only listed
            // scouts. Widening the filter again does not bring it back.
            RecharterInfo.scoutCode[scout] = CharterCode::None;
            continue;
        }
        SCOUT_DATA record;
        if (!record.Read(scout))
            break;
        // Without an expiration date there is no age to show.
        const CDate8 expires(RecharterInfo.oldExpireDate);
        const QString age = lds ? record.grade.Text()
                            : expires.IsDate()
                                ? QString::number(CDate8(record.birthDate).ComputeYears(expires.AddTime(0, 1)))
                                : QString();
        list->Add(QStringList{ScoutIndex.FormatName(scout), age, StatusText(RecharterInfo.scoutCode[scout]),
                              RecharterInfo.scoutBoysLife[scout] ? "Yes" : ""}
                      .join('\t'),
                  scout);
    }
    // Counting has to follow the loop, which may just have cleared some codes.
    CountScouts();
    nonRegistering.SetEnabled(false);
    ShowTotals("Scouts");
}

void CRecharterSelection::FillAdults()
{
    list.Headings({"Adults", "Position Code", "Status", "B/L"});
    for (const int adult : AdultIndex.Records()) {
        // A reference into RecharterInfo: clearing a code here changes the charter data, not a
        // copy.
        auto& codes = RecharterInfo.adultCode[adult];
        if (!AdultFilter.Qualifies(adult)) {
            codes.fill(CharterCode::None);
            continue;
        }
        ADULT_DATA record;
        if (!record.Read(adult))
            break;
        QStringList shownCodes;
        for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
            const QString code = UserList.PositionCode(record.positions.index[slot]);
            // Tiger adult partners have their own step.
            if (code.isEmpty() || code.compare("AP", Qt::CaseInsensitive) == 0) {
                // A slot without a council code gets no row, so a mark left on it could not be
                // seen or cleared by the user.
                codes[slot] = CharterCode::None;
                continue;
            }
            if (shownCodes.contains(code))
                continue;
            // Only the first slot with a given council code gets a row.
            shownCodes << code;
            // Adult 3 in slot 1 becomes 31. This works only while a record has at most ten slots.
            list->Add(QStringList{AdultIndex.FormatName(adult), code, StatusText(codes[slot]),
                                  RecharterInfo.adultBoysLife[adult] ? "Yes" : ""}
                          .join('\t'),
                      adult * 10 + slot);
        }
    }
    CountAdults();
    nonRegistering.SetEnabled(true);
    ShowTotals("Adults");
}

void CRecharterSelection::CountScouts()
{
    youth = {};
    for (const int scout : ScoutIndex.Records()) {
        const CharterCode code = RecharterInfo.scoutCode[scout];
        youth.paid += code == CharterCode::Paid;
        youth.transfer += code == CharterCode::Transfer;
        youth.multiple += code == CharterCode::Multiple;
        // The flag alone is not enough: a subscription counts only for a scout who has some
        // charter code.
        youth.boysLife += code != CharterCode::None && RecharterInfo.scoutBoysLife[scout];
    }
}

void CRecharterSelection::CountAdults()
{
    const RECHARTER_INFO& charter = RecharterInfo;
    // Tiger adult partners are counted as Multiple from the start, and OnOK relies on that. The
    // other counts begin at zero.
    adult = {.multiple = charter.tigerAdults};
    for (const int member : AdultIndex.Records()) {
        bool chartered = false;
        for (const CharterCode code : charter.adultCode[member]) {
            adult.paid += code == CharterCode::Paid;
            adult.transfer += code == CharterCode::Transfer;
            adult.multiple += code == CharterCode::Multiple;
            adult.nonRegistering += code == CharterCode::NonRegistering;
            chartered |= code != CharterCode::None;
        }
        // Paid and the other codes are counted for each position, but a subscription once for each
        // person, even when he is both a Tiger partner and chartered in a position.
        adult.boysLife += (charter.tigersPartnered[member] != 0 && charter.tigerAdultBoysLife[member]) ||
                          (chartered && charter.adultBoysLife[member]);
    }
}

void CRecharterSelection::ShowTotals(const QString& caption)
{
    const bool adults = view == View::Adults;
    const Counts& shown = adults ? adult : youth;
    // The order must match the labels in counts; index 3 is Non-Registering, which is greyed out
    // for scouts.
    const int values[] = {shown.paid, shown.transfer, shown.multiple, shown.nonRegistering, shown.boysLife};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i].Set(QString::number(values[i]));
    totals->setTitle(caption);
    nonRegisteringCaption.SetEnabled(adults);
    counts[3].SetEnabled(adults);
    const RECHARTER_INFO& charter = RecharterInfo;
    // Multiple and Non-Registering cost nothing. Ten Paid at 1000 cents and two Transfers at 100
    // make 10200 cents.
    registration.Set(Money(shown.paid * charter.registrationFee + shown.transfer * charter.transferFee));
    boysLifeMoney.Set(Money(shown.boysLife * charter.boysLifeFee));
    // The stars stand beside Multiple and Boys' Life, the two adult counts that can include Tiger
    // partners, and the note appears along with them.
    const bool tigers = adults && charter.tigerAdults > 0;
    for (Label& star : stars)
        star.SetVisible(tigers);
    tigerNote.SetVisible(tigers);
}

void CRecharterSelection::SetStatus(CharterCode code)
{
    // The question comes back until it is answered with Yes, and after that no more while this
    // dialog exists. A No leaves all marks as they were.
    if (code == CharterCode::NonRegistering && askNonRegistering) {
        if (!YesNo("THIS OPTION IS NOT FOR ADULTS WHO ARE NOT BEING REGISTERED\n\nUse this option for rare instances "
                   "where you are not registering an adult, but would still like to transfer data on the adult into "
                   "ScoutNET.\n\nDo you wish to continue?",
                   "Non-Registering"))
            return;
        askNonRegistering = false;
    }
    for (const int data : list->SelectedData()) {
        if (view == View::Scouts) {
            RecharterInfo.scoutCode[data] = code;
            continue;
        }
        // Undoes the row number of FillAdults: 31 is adult 3, slot 1.
        const int member = data / 10;
        const int slot = data % 10;
        ADULT_DATA record;
        if (!record.Read(member))
            break;
        const int position = record.positions.index[slot];
        const bool multipleOnly = position == ExecutiveOfficer || position == ScoutParent;
        // For these two positions a click on Paid, Transfer or Non-Registering is stored as
        // Multiple, while Clear still clears.
        RecharterInfo.adultCode[member][slot] =
            multipleOnly && code != CharterCode::None ? CharterCode::Multiple : code;
    }
    FillList();
}

void CRecharterSelection::ToggleBoysLife()
{
    const std::vector<int> chosen = list->SelectedData();
    // Without a selection there is no first row to take the new value from.
    if (chosen.empty())
        return;
    const auto flags = view == View::Scouts ? std::span<std::int32_t>(RecharterInfo.scoutBoysLife)
                                            : std::span<std::int32_t>(RecharterInfo.adultBoysLife);
    const auto member = [this](int data) { return view == View::Scouts ? data : data / 10; };
    // The first selected row decides and all others follow, so a mixed selection becomes uniform.
    // Flipping row by row would also turn an adult with two selected positions back to where he
    // began.
    const int flag = !flags[member(chosen.front())];
    for (const int data : chosen)
        flags[member(data)] = flag;
    FillList();
}

bool CRecharterSelection::CheckPositions()
{
    // The check stops at the first adult with a problem. Where it can correct a code it does so,
    // but still returns false, so the user sees the changed list and has to press OK again.
    RECHARTER_INFO& charter = RecharterInfo;
    for (const int member : AdultIndex.Records()) {
        ADULT_DATA record;
        if (!record.Read(member))
            return false;
        int representatives = 0, chairmen = 0, members = 0, officers = 0, others = 0, demotions = 0;
        bool paid = false;
        for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
            // A reference, so the corrections below go directly into the charter data.
            CharterCode& code = charter.adultCode[member][slot];
            if (code == CharterCode::None)
                continue;
            const int position = record.positions.index[slot];
            const QString council = UserList.PositionCode(position);
            representatives += council == "CR";
            chairmen += council == "CC";
            members += council == "MC";
            officers += council == "IH";
            // Everything outside the four committee and officer codes counts as other; the
            // combination rule further down needs only these groups.
            others += council != "CR" && council != "CC" && council != "MC" && council != "IH";
            if (position == ExecutiveOfficer && code != CharterCode::Multiple) {
                Message("Executive Officer (IH) must be registered as a Multiple.");
                code = CharterCode::Multiple;
                FillList();
                return false;
            }
            // The range is tested before the position is used as an index into committeeCodes.
            const bool committee =
                position > 0 && position < MaxPositions && !UserList.committeeCodes[position].IsEmpty();
            if (code == CharterCode::NonRegistering && !committee) {
                Message(Format("%s (%s) cannot be Non-Registering.", UserList.PositionName(position), council));
                code = CharterCode::None;
                FillList();
                return false;
            }
            // The first Paid position stays and each later one becomes Multiple. Paid in three
            // slots leaves one Paid and two demotions, and the message names twice the
            // registration fee as the saving.
            if (code == CharterCode::Paid && std::exchange(paid, true)) {
                code = CharterCode::Multiple;
                ++demotions;
            }
        }
        const QString first = AdultIndex.first[member].Text();
        const QString last = AdultIndex.last[member].Text();
        // Refused are two other positions, another position together with CR, CC, MC or IH, and CC
        // together with MC. CR with MC, or IH with CC, is accepted.
        if (others > 1 || (others && (representatives || chairmen || members || officers)) || (chairmen && members)) {
            Message(Format("%s %s cannot be chartered in all of the positions selected. The same person cannot be "
                           "chartered in two or more positions except for the following:\n\nCR\t- Chartered Org "
                           "Rep\nCC\t- Committee Chairman\nMC\t- Member of Committee\nIH\t- Executive "
                           "Officer\n\nHowever, the Committee Chairman cannot also be chartered as a Member of "
                           "Committee.\n\nSince the combination you've selected is not valid, you need to decide which "
                           "position you wish to use; then, highlight the other entry and click 'Clear'.",
                           first, last));
            return false;
        }
        if (demotions) {
            Message(
                Format("You have chartered %s %s as 'Paid' in more than one position. You only need to pay for each "
                       "adult in one of his/her registered positions.\n\nThe charter status of this adult will be "
                       "corrected and your recharter fees reduced by %s.",
                       first, last, Money(charter.registrationFee * demotions)));
            FillList();
            return false;
        }
    }
    return true;
}

void CRecharterSelection::OnOK()
{
    CountScouts();
    CountAdults();
    RECHARTER_INFO& charter = RecharterInfo;
    // An enrollment may go on with nobody marked; a renewal needs at least one scout and one
    // adult.
    if (!enrollment) {
        if (youth.paid + youth.transfer + youth.multiple == 0) {
            Message("You must first select the scouts to be chartered (i.e., mark them as Paid, Transfer or Multiple) "
                    "before running this report.");
            return ShowView(View::Scouts);
        }
        // Since Multiple starts at the number of Tiger partners, equality means that no position
        // is marked Multiple. With 4 partners and nothing else the count is 4 and the message
        // appears; one Multiple position makes it 5. Non-Registering alone is not enough.
        if (adult.paid + adult.transfer == 0 && adult.multiple == charter.tigerAdults) {
            Message("You must first select the adults to be chartered (i.e., mark them as Paid, Transfer or Multiple) "
                    "before running this report.");
            return ShowView(View::Adults);
        }
    }
    if (!CheckPositions())
        return;
    CountAdults();
    // The counts are copied into RecharterInfo only after all checks have passed, so a refused
    // selection leaves the stored totals untouched. The adult Multiple total includes the Tiger
    // partners.
    charter.adultsPaid = adult.paid;
    charter.adultsTransfer = adult.transfer;
    charter.adultsNonRegistering = adult.nonRegistering;
    charter.adultsMultiple = adult.multiple;
    charter.adultSubscriptions = adult.boysLife;
    charter.youthPaid = youth.paid;
    charter.youthTransfer = youth.transfer;
    charter.youthMultiple = youth.multiple;
    charter.youthSubscriptions = youth.boysLife;
    charter.selectionDate = GetTodaysDate();
    // When saving fails the dialog stays open and no file is begun.
    if (!charter.Write())
        return;
    // The result reads the other way round from most: false means done, and closes the dialog.
    if (!WriteCharterFile(enrollment))
        accept();
}
