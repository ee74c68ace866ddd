/*
 * Edits the pack's own record: identity, charter, meetings, mail, vehicles and photo. The
 * constructor puts the page together from the groups built by the methods below it. OnCheck
 * settles an unclear century in the charter date, and Save looks for missing data before it writes
 * the record and completes a change of photo.
 */
#include "lanternova/unit/general_info.h"

#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/shell_open.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/missing_data.h"

#include <QRegularExpression>

namespace {

constexpr char PhotoPrefix[] = "Unit";

Item WebsiteRow()
{
    const Text address = Text({}, UnitInfo.website).Name("Website Address");
    // The button opens what is in the box at that moment, even if it has not been saved.
    const Button visit("Website:", [address] {
        if (!address.IsEmpty() && !OpenWebsite(address.Value()))
            Message("Unable to open this website. Only http and https addresses can be opened.");
    });
    // Keeps Enter in the dialog from pressing this button.
    visit->setAutoDefault(false);
    Item row = address;
    // The button takes the place of the caption. It is also added to the fields of the row, as it
    // is a control of its own and not just a label.
    row.caption = visit.Get();
    row.fields.push_back(Item(visit).fields.front());
    return row;
}

} // namespace

CPackGeneralInfo::CPackGeneralInfo(bool focusExpiration)
    : FormDialog("Pack General Information", "04.01"), photoPath(GetPhotoPath(UnitInfo.photoKind, PhotoPrefix, 0))
{
    const Item meeting = Stack(Joined({{Needed(meetingPlace)},
                                       meetingAddress.Name("Meeting").Needed().Rows(),
                                       {PhoneHeadings(), meetingPhone.Needed(), Stretch()}}));
    const Item mail = Stack(Joined({{Text("Mail Recipient:", UnitInfo.mailRecipient)},
                                    AddressBlock("Address 1:", UnitInfo.mailAddress, "Address 2:").Name("Mail").Rows(),
                                    {Stretch()}}));
    SetContent(Stack{
        Row{Wide(Identity()), Gap(16), Wide(Details())},
        Row{Group("Charter", Charter()), Group("Meetings", meeting), Group("Mail", mail)},
        Group("Unit Vehicles", VehicleRows(UnitInfo.vehicles, {"Vehicle #1:", "Vehicle #2:"})),
    });
    CheckFirst(expiration, originalCharter);
    if (focusExpiration)
        expiration.Focus();
}

Item CPackGeneralInfo::Identity()
{
    originalCharter.Past().OnChange([this] {
        // Looks for four digits at the end after a character that is not a digit: "9/1/1985"
        // matches, "9/1/85" does not.
        static const QRegularExpression fullYear("\\D\\d{4}\\s*$");
        // Only a date the user has typed can be in doubt; one filled in by the program does not
        // count as modified.
        centuryUnknown = originalCharter->isModified() && !originalCharter->text().contains(fullYear);
    });
    return Stack{
        Row{Text("BSA Unit ID#", UnitInfo.bsaId),
            Check("LDS Unit", UnitInfo.ldsUnit).Tip("Church of Jesus Christ of Latter-day Saints")},
        Row{Text("Council Name/#:", UnitInfo.councilName),
            Text({}, UnitInfo.councilNumber).Digits().Name("Council Number").Tip("Council Number")},
        Needed(district),
        WebsiteRow(),
        Row{originalCharter, Needed(expiration).Required("Charter Expiration"), Stretch()},
    };
}

Item CPackGeneralInfo::Details()
{
    return Stack{
        Memo("Remarks:", UnitInfo.remarks).Lines(4),
        Row{SpecialNeedsRow(UnitInfo.specialNeeds, UnitInfo.specialNeedsDescription,
                            {"Unit Special Needs", "the unit", "Description"}),
            PhotoButton(
                "Unit Photo...", [] { return "Unit Photograph/Logo"; }, photoPath)},
    };
}

Item CPackGeneralInfo::Charter()
{
    return Stack(Joined({{Needed(organization)},
                         charterAddress.Name("Charter").Needed().Rows(),
                         {PhoneHeadings(), charterPhone.Needed(), Needed(Text("County:", UnitInfo.county))}}));
}

bool CPackGeneralInfo::OnCheck()
{
    // A charter is never in the future, so only a date that could lie in this century can be either.
    constexpr int ThisCentury = 2000;
    // The exchange clears the mark, so the question comes once for each edit. If "9/1/15" was read
    // as 2015 the user is asked, but if "9/1/85" was read as 1985 there is nothing to ask.
    if (std::exchange(centuryUnknown, false) && originalCharter.Value().GetYear() >= ThisCentury)
        originalCharter.Set(GetCentury(originalCharter.Value(), "Original Charter"));
    return true;
}

bool CPackGeneralInfo::MaySave(bool ask)
{
    return ConfirmSavePackData(ask);
}

bool CPackGeneralInfo::Save()
{
    if (const MissingData missing = MissingScoutNETData(ScoutNETRecord::Unit); missing.WantsToEnter()) {
        FocusMissing(missing.firstItem);
        // The user wants to fill the gap, so nothing is written and the first missing item gets
        // the focus.
        return false;
    }
    const PhotoChange photo(photoPath, UnitInfo.photoKind, PhotoPrefix, 0);
    if (!UnitInfo.Write())
        return false;
    // Reached only after the record has been written, so a failed write does not complete the
    // change of photo.
    photo.Finish();
    return true;
}

void CPackGeneralInfo::FocusMissing(int item) const
{
    // The order of the controls must be that of the item numbers from MissingScoutNETData, which
    // start at 1. District is 1, the charter site has 2 to 7 and the meeting site 8 to 13, so item
    // 8 goes to the meeting place. A number outside this range makes at() throw.
    std::vector<QWidget*> controls{district.Get()};
    const auto addSite = [&](const Text& name, const AddressBlock& address, const PhoneRow& phone) {
        controls.insert(controls.end(), {name.Get(), address.line1.Get(), address.city.Get(), address.state.Get(),
                                         address.zip.Get(), phone.areaCode.Get()});
    };
    addSite(organization, charterAddress, charterPhone);
    addSite(meetingPlace, meetingAddress, meetingPhone);
    FocusControl(controls.at(item - 1));
}
