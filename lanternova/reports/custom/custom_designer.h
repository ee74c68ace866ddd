#pragma once

#include "kvl/foundation/text/person_fields.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/saved_layouts.h"
#include "lanternova/data/records/custom_layouts.h"

// A list report whose columns the user lays out: six columns of up to three items each, one item to a report line,
// kept under a name. The scout and adult dialogs give the items and the walk through their members.

// One item that a column can print, of the member whose records are in memory. An address runs down its column,
// a line to each report line, and so takes the whole column.
struct CustomItem {
    QString name;
    int width = 0;
    std::function<QStringList(int number)> value;
    bool address = false;
};
using CustomValue = std::function<QStringList(int number)>;
// An item of one line.
CustomValue ItemText(std::function<QString()> text);
// Item 0 is the blank item. An item without a name is not offered.
using CustomCatalogue = std::vector<CustomItem>;

// The remembered design that the dialog binds to.
struct CustomOptions {
    FixedText<52>& title;
    CustomItemNumbers& items;
    std::int32_t& doubleSpace;
    std::int32_t& alwaysPortrait;
};

class CustomDesigner : public ReportDialog {
protected:
    CustomDesigner(const QString& title, const LayoutKind& files, CustomCatalogue catalogue);

    // Binds the designer to the dialog's remembered options; before Content.
    void UseOptions(const CustomOptions& options);

    // The designer's controls around the dialog's own: its member selection, and its options beside the two checks.
    Item Content(const Item& selection, const Item& ownOptions);
    // The dialog's own options, from a layout or, for the new entry, as remembered.
    virtual void ShowOptions(const CUSTOM_REPORT_LAYOUT* layout) = 0;
    virtual void DesignOptions(CUSTOM_REPORT_LAYOUT& layout) const = 0;

    // The column part of a build, up to the first page. False, when the user has been told why.
    bool StartDesign();
    // The lines of the member in memory.
    void PrintMemberLines(int number) const;

    void OnLoad() override;
    void OnStore() override;

    Check doubleSpace{"Double space"};
    Check alwaysPortrait = AlwaysPortrait({});

private:
    struct DesignColumn {
        std::array<int, CustomLines> items{};
        int width = 0;
    };

    Combo& Picker(int line, int column) { return pickers[line * CustomColumns + column]; }
    int ItemOf(int line, int column) const;
    void CheckAddressColumn(int line, int column);
    void OnClearLine(int line);
    void Show(const CUSTOM_REPORT_LAYOUT* layout);
    CUSTOM_REPORT_LAYOUT Design() const;

    CustomCatalogue catalogue;
    QString defaultTitle;
    LayoutChooser<CUSTOM_REPORT_LAYOUT> layouts;
    Text title{"Title:"};
    CustomItemNumbers* remembered = nullptr;
    std::vector<Combo> pickers;
    std::vector<DesignColumn> columns; // of the report being built
};

// The scouts den by den, each under its den's name, which a blank line parts from the den before. With separate
// pages each den ends its page, and the page numbers start again. Gives the number printed.
int WalkDens(const std::vector<int>& scouts, int choice, bool separatePages, const std::function<void(int)>& print,
             const WalkOptions& options);
// Sorts scouts by their dates of birth as reports may show them: the oldest first, those without a date before all.
// Collecting stops at a scout whose record cannot be read.
void SortByBirthday(std::vector<int>& scouts);
// The parts of the texts that reports print of members.
QString CheckText(std::int32_t value);
// A phone without its label.
QString PlainPhone(const PHONE_NUMBER& phone);
// The first phone of a type among a member's, without its label.
QString PhoneOfType(std::span<const PHONE_NUMBER> phones, PhoneType type);
// The member's user-defined fields under the unit's labels: four texts, then four checks.
void AddUserFields(CustomCatalogue& items, const OTHER_FIELD_LABELS& labels, const OTHER_FIELDS& fields);
QString DriversLicense(const QString& number, const QString& state);
