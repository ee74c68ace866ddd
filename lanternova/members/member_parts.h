#pragma once

#include "lanternova/common/person_widgets.h"
#include "lanternova/data/records/member_fields.h"

// What the pages of the scout, adult and POC editors are made of.

// The windows that an editor was opened through. It does not lead back into them.
struct Openers {
    bool advancement = false;
    bool scoutEditor = false;
    bool adultEditor = false;
    bool pocEditor = false;

    bool AnyEditor() const { return scoutEditor || adultEditor || pocEditor; }
};

// What an editor's pages may know of it.
struct EditorState {
    int record = NoRecord; // until a new member has been saved
    Openers from;
    QString photoPath;

    bool Adding() const { return record == NoRecord; }
};

// Gives the nickname to store with the first name.
using NicknameOffer = std::function<QString(const QString& nickname, const QString& first)>;

// The names of a scout or an adult. While one is being added, the window's title follows them.
struct NameBlock {
    NameBlock(FULL_NAME& name, const QString& kind, EditorState& state);

    // For the page's OnStore.
    void Store() const;

    Text last, first, middle, suffix, nickname;
    Button photo;

private:
    FULL_NAME& name;
    NicknameOffer offer;
};

// Leaving the first name fills an empty nickname, and a nickname that is only a copy of the first name follows it,
// until the leader types one of his own. The result gives the nickname to store, for a first name edited but not left.
NicknameOffer OfferNickname(Text& first, const Text& nickname);
// The unit's city, state, ZIP code and country.
ADDRESS DefaultAddress();

Date BirthDateField(DateText& date);
Typed SSNField(FixedText<12>& ssn);
Text LicenseField(FixedText<20>& number);
Text LicenseStateField(FixedText<3>& state);
Radio SexField(Sex& sex);
Combo OccupationTypeField(std::int32_t& code);
Memo RemarksField(FixedText<400>& remarks);
AddressBlock MailingBlock(const QString& caption, ADDRESS& address);
// A member's further phones, with the unit's default types.
std::vector<Item> OtherPhoneRows(std::span<PHONE_NUMBER> phones, std::span<const std::int32_t> defaultTypes,
                                 const QString& name = "Phone");

// The fields that the numbered items of a "Missing Data" question stand for, in their order.
void FocusMissingItem(int item, const std::vector<Item>& fields);
// Those of an address: city, state, ZIP code missing and ZIP code invalid.
std::vector<Item> PlaceItems(const AddressBlock& address);

// A family link: a check box whose caption turns into a button, which opens the linked record, once the link exists.
class LinkBox {
public:
    LinkBox(const QString& caption, const std::int32_t& link);
    LinkBox(const LinkBox&) = delete;

    // For the page's OnLoad. An editor that was opened through a link neither changes links nor leads back.
    void Show(bool mayChange, bool mayOpen);
    bool Ticked() const { return box.Value(); }
    // Saving will make the record to link to.
    bool Pending() const { return Ticked() && link == NoRecord; }
    // As if the user had ticked it.
    void Tick();
    operator Item() const { return Row{box, button}; }

    // The box was ticked while there is no link. It is clear meanwhile, and the result says what it shows afterwards.
    std::function<bool()> makeLink;
    std::function<void()> open;
    Check box;

private:
    void OnClick();

    QString caption;
    const std::int32_t& link;
    Button button;
};

// "Link To:", or "Links Disabled" outside the active data set.
Item LinkRow(const std::vector<Item>& boxes);
