#pragma once

#include "kvl/foundation/text/person_fields.h"
#include "kvl/foundation/widgets/phone_checks.h"

#include <span>

// The groups of controls that the editors of members and of the unit share. Like single controls they are handles
// that load, check and store themselves, so a form keeps one as a member only to reach a part of it:
//     Stack(Joined({AddressBlock("Address:", unit.meetingAddress).Needed().Rows(),
//                   {PhoneHeadings(), PhoneRow("Meeting Phone:", unit.meetingPhone).Needed()}}))

// Whether the preferences colour the captions of the fields that ScoutNET needs.
bool HighlightsNeeded();
auto Needed(auto control)
{
    return control.Highlight(HighlightsNeeded());
}

// Several lists of rows as one, so that a Stack lines up all their captions.
std::vector<Item> Joined(std::initializer_list<std::vector<Item>> lists);

// Area code, number and extension, after a fixed caption or a list of phone types.
struct PhoneRow {
    PhoneRow(const QString& caption, PHONE_NUMBER& phone);
    // With the list. An unused row offers the default type and the unit's area code.
    PhoneRow(const QString& name, PHONE_NUMBER& phone, int defaultType);

    PhoneRow& Needed() { return areaCode.Highlight(HighlightsNeeded()), *this; }
    // For a row without a caption: what a screen reader calls it.
    PhoneRow& Name(const QString& name);
    // A member's home phone: it offers the unit's area code, and is stored with that type.
    PhoneRow& Home();
    operator Item() const;

    std::optional<Combo> type;
    Text areaCode;
    Typed number;
    Text extension;

private:
    PHONE_NUMBER* phone;
    bool home = false;
};

// "A/Code", "Number" and "Ext", for the row of a Stack above the phone rows.
Item PhoneHeadings();

struct AddressBlock {
    AddressBlock(const QString& caption, ADDRESS& address, const QString& secondCaption = {});

    // Colours the captions of the first line, the city, the ZIP code and, in the U.S., the state.
    AddressBlock& Needed();
    // Tells one block's fields from another's for a screen reader: "Mailing" gives "Mailing City".
    AddressBlock& Name(const QString& prefix);
    std::vector<Item> Rows() const;
    operator Item() const { return Stack(Rows()); }

    Text line1, line2, city, state;
    Typed zip;
    Combo country;
};

// Two rows of a Stack, each with its mail button and "Email reports" box; the first button has the mnemonic. An empty
// first address takes the second. With oneReports, the first address gets the reports when neither is ticked. The
// fields are named "Email 1" and "Email 2", after the owner where two people's stand on one page.
std::vector<Item> EmailRows(std::array<FixedText<60>, 2>& addresses, std::array<std::int32_t, 2>& reports,
                            bool oneReports = false, const QString& caption = "&Email:", const QString& owner = {});

// The vehicles under their column headings, with a caption for each or none. Brief rows take shorter texts.
Item VehicleRows(std::span<VEHICLE> vehicles, const QStringList& captions = {}, bool brief = false);

// "Special Needs:" with the button for its description.
struct SpecialNeedsWords {
    QString title; // "Scout Special Needs"
    QString whose; // "this scout"
    QString button = "Description...";
};
Item SpecialNeedsRow(std::int32_t& code, FixedText<1000>& description, const SpecialNeedsWords& words,
                     bool locked = false);

// Lets the user choose the picture whose path the form holds, which counts as an edit.
Button PhotoButton(const QString& caption, std::function<QString()> title, QString& path);
// Makes the path the record's photo; an empty one takes the photo away. When the new picture cannot be stored the
// user is told and the old one stays. Afterwards the path is that of the stored photo.
class PhotoChange {
public:
    PhotoChange(QString& path, std::int32_t& kind, const QString& prefix, int number);

    // The record has been written: the file that it named before can go.
    void Finish() const;

private:
    QString obsolete;
};
