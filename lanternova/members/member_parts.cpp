/*
 * Builds the fields and small composite widgets that the member editors put on their pages, bound
 * to the records they are given. NameBlock and LinkBox hold references to record data, and their
 * callbacks refer back to the objects themselves, so they must stay in place while their widgets
 * live. LinkBox leaves the linking itself to its owner, through makeLink and open.
 */
#include "lanternova/members/member_parts.h"

#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/pick_lists.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/protected_fields.h"

NameBlock::NameBlock(FULL_NAME& name, const QString& kind, EditorState& state)
    : last("&Last:", name.last),
      first("First:", name.first),
      middle("Middle:", name.middle),
      suffix("Suffix:", name.suffix),
      nickname("Nickname:", name.nickname),
      photo(PhotoButton(
          "Ph&oto...",
          [this, kind] {
              // For the kind "Scout" this gives "Scout - Bob Lee", or "Scout Photograph" while the
              // nickname or the last name is empty.
              return nickname.IsEmpty() || last.IsEmpty() ? kind + " Photograph"
                                                          : Format("%s - %s %s", kind, nickname.Value(), last.Value());
          },
          state.photoPath)),
      name(name)
{
    Needed(last).Required("Last Name");
    Needed(first).Required("First Name");
    offer = OfferNickname(first, nickname);
    const auto updateCaption = [this, kind, &state] {
        const Text& shown = Preferences.formalNames ? first : nickname;
        // Lee and Bob give "Scout - Lee,   Bob". Until both names are there, the title keeps its
        // old text.
        if (state.Adding() && !last.IsEmpty() && !shown.IsEmpty())
            last->window()->setWindowTitle(Format("%s - %s,   %s", kind, last.Value(), shown.Value()));
    };
    last.OnLeave(updateCaption);
    first.OnLeave(updateCaption);
}

void NameBlock::Store() const
{
    name.nickname = offer(name.nickname.Text(), name.first.Text());
    // A name that came through a family link may have an initial without a middle name.
    if (middle.Changed() || !middle.IsEmpty())
        name.initial = middle->Text().left(1).trimmed();
}

NicknameOffer OfferNickname(Text& first, const Text& nickname)
{
    // The first name that the nickname copies when it is a copy: as the program showed it, or as it was last left.
    auto copied = std::make_shared<QString>();
    CLineEdit* edit = first.Get();
    // Typing does not move copied, which keeps the earlier name for the comparison; text that the
    // program shows does.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, copied](const QString& text) {
        if (edit->Showing())
            *copied = text.trimmed();
    });
    // If both names were "Jon" and the first name becomes "John", the nickname matches copied and
    // turns into "John". A nickname "Jack" stays.
    const NicknameOffer offer = [copied](const QString& nickname, const QString& first) {
        return nickname.isEmpty() || nickname == *copied ? first : nickname;
    };
    // copied moves on after the comparison; moved earlier, it would no longer match a nickname
    // copied from the old name.
    first.OnLeave([edit, nickname, copied, offer] {
        const QString typed = edit->Text().trimmed();
        if (const QString offered = offer(nickname.Value(), typed); offered != nickname.Value())
            nickname.Set(offered);
        *copied = typed;
    });
    return offer;
}

ADDRESS DefaultAddress()
{
    return {.city = UnitInfo.defaultCity,
            .state = UnitInfo.defaultState,
            .zip = UnitInfo.defaultZip,
            .country = UnitInfo.defaultCountry};
}

Date BirthDateField(DateText& date)
{
    return Needed(Date("DO&B:", date)).Past().Protected(IsLocked(ProtectedField::DOB)).Tip("Date of Birth");
}

Typed SSNField(FixedText<12>& ssn)
{
    return Typed("SSN:", EditKind::SSN, ssn)
        .Protected(IsLocked(ProtectedField::SSN))
        .Tip("Social Security Number (optional)");
}

Text LicenseField(FixedText<20>& number)
{
    return Text("Drivers Lic:", number).MinChars(10).Protected(IsLocked(ProtectedField::DriversLicense));
}

Text LicenseStateField(FixedText<3>& state)
{
    return Text("ST:", state).Upper().Name("Drivers License State").Tip("Drivers License State");
}

Radio SexField(Sex& sex)
{
    return Radio({}, {"Male", "Female"}, sex).Across().Name("Sex");
}

Combo OccupationTypeField(std::int32_t& code)
{
    return Combo("Occ. Type:", LoadOccupationCodes().Sorted(), code).MinChars(20);
}

Memo RemarksField(FixedText<400>& remarks)
{
    TextBinding binding(remarks);
    // The setter alone is replaced: white space is dealt with on the way into the record.
    binding.set = [&remarks](const QString& text) { remarks = RemoveChars(text, " \t\r\n", " "); };
    return Memo("&Remarks:", binding).Protected(IsLocked(ProtectedField::Remarks));
}

AddressBlock MailingBlock(const QString& caption, ADDRESS& address)
{
    return AddressBlock(caption, address, "(if different)").Name("Mailing");
}

std::vector<Item> OtherPhoneRows(std::span<PHONE_NUMBER> phones, std::span<const std::int32_t> defaultTypes,
                                 const QString& name)
{
    std::vector<Item> rows;
    // defaultTypes is indexed along with phones and must be at least as long.
    for (std::size_t i = 0; i < phones.size(); ++i)
        rows.push_back(PhoneRow(Format("%s %d", name, i + 1), phones[i], defaultTypes[i]));
    return rows;
}

void FocusMissingItem(int item, const std::vector<Item>& fields)
{
    // Items count from 1, so item 1 is fields[0]. A number outside the list moves no focus.
    if (InRange(item - 1, fields))
        FocusControl(fields[item - 1].widget);
}

std::vector<Item> PlaceItems(const AddressBlock& address)
{
    // The ZIP field stands twice so that items 3 and 4 both lead to it.
    return {address.city, address.state, address.zip, address.zip};
}

// link stays bound to the record's field and so follows each save. makeLink and open are looked up
// when they are used, so the owner can assign them after construction.
LinkBox::LinkBox(const QString& caption, const std::int32_t& link)
    : box(caption), caption(caption), link(link), button(caption, [this] { open(); })
{
    box.Name(caption).OnChange([this] { OnClick(); });
    button.Name("Open " + caption).Tip("Open the linked record");
    // An auto-default button can become the dialog's default and be pressed by Enter.
    button->setAutoDefault(false);
    // As high as the button, so that the rows keep their places from one member to the next.
    box->setMinimumHeight(button->sizeHint().height());
}

void LinkBox::Show(bool mayChange, bool mayOpen)
{
    const bool linked = link != NoRecord;
    box.Set(linked);
    box.SetCaption(linked ? QString() : caption).SetEnabled(mayChange && IsActiveDataSet());
    button.SetVisible(linked).SetEnabled(mayOpen);
}

void LinkBox::Tick()
{
    box.Set(true);
    box.MarkChanged();
    OnClick();
}

void LinkBox::OnClick()
{
    // Clearing the box, or ticking it again while the link is still stored, starts nothing here;
    // such a change waits for the save.
    if (!Pending())
        return;
    // The save that comes before linking would make a new record for a ticked box.
    box.Set(false);
    box.Set(makeLink());
}

Item LinkRow(const std::vector<Item>& boxes)
{
    return Captioned(IsActiveDataSet() ? "Link To:" : "Links Disabled", Row(boxes));
}
