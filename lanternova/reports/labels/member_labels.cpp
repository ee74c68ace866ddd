/*
 * Holds three label dialogs: adults, POCs and labels with freely chosen fields. The first two
 * start the output, then walk the selected members through a Mailing that can limit them to one
 * label per household. The field labels bypass Mailing: FieldChoices numbers what can be shown,
 * the combos store those numbers, and FieldLines turns them back into text for the member that
 * WalkMembers has in memory.
 */
#include "kvl/reports/labels.h"
#include "kvl/reports/person_text.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/labels/label_reports.h"
#include "lanternova/reports/labels/mailing.h"

#include <QSignalBlocker>

namespace {

// Pins where these options lie within PREFERENCES, so a change that moves them stops the build.
static_assert(offsetof(PREFERENCES, reports.adultLabels) == 6988 && offsetof(PREFERENCES, reports.pocLabels) == 7252 &&
              offsetof(PREFERENCES, reports.customAddressLabels) == 7084);

constexpr int MailingLines = 4;

class CRepAdultLabels : public ReportDialog {
public:
    explicit CRepAdultLabels(bool presetSelection)
        : ReportDialog("Adult Mailing Labels/Envelopes", "10.05"), presetSelection(presetSelection)
    {
        SetContent(Row{
            Stack{output.Content(), Radio("Address", {"Home", "Mailing"}, options.address).Across()},
            Gap(12),
            Stack{adults.CaptionAbove(), Check("Print only one label per household", options.onePerHousehold),
                  Stretch()},
        });
    }

private:
    // The caller's selection is kept, and may not be changed here.
    void OnLoad() override
    {
        if (!presetSelection)
            return;
        // Restores the copy taken in callersFilter, then shows the matching entry in the list.
        // Signals are blocked meanwhile, so that handlers of the list don't react to the new index
        // and the filter stays as restored.
        AdultFilter = callersFilter; // which the selection list set to its first choice when it was made
        const QSignalBlocker quiet(adults.Get());
        adults->setCurrentIndex(adults->findData(FilteredSelection));
        adults.SetEnabled(false);
    }

    bool BuildReport() override
    {
        if (!output.Start(MailingLines))
            return false;
        // Made anew for each run, so households claimed in an earlier printing don't count.
        Mailing mailing(output, options.onePerHousehold, options.address);
        mailing.PrintAdults(adults.Records());
        return EndReport();
    }

    AdultLabelOptions& options = Remember(Preferences.reports.adultLabels);
    LabelOutputFields output{options.output};
    // Must be declared before adults: constructing that list changes AdultFilter, and members are
    // initialized in the order of declaration.
    const ADULT_FILTER callersFilter = AdultFilter;
    SelectionCombo adults{"Include", MemberKind::Adult, AdultLeaders};
    bool presetSelection;
};

class CRepPOCLabels : public ReportDialog {
public:
    CRepPOCLabels() : ReportDialog("POC Mailing Labels", "10.05")
    {
        SetContent(Stack{pocs.CaptionAbove(), output.Content(),
                         Check("Print only one label per household", options.onePerHousehold)});
    }

private:
    bool BuildReport() override
    {
        if (!output.Start(MailingLines))
            return false;
        Mailing mailing(output, options.onePerHousehold);
        WalkMembers(MemberKind::POC, pocs.Records(), [&](int) {
            // The one POC address is passed as the home address, which is what Mailing uses by
            // default.
            if (mailing.ClaimLinked(POCData.householdLink))
                mailing.Print({BuildFullName(POCData.name, false, true)}, POCData.address, {});
        });
        return EndReport();
    }

    POCLabelOptions& options = Remember(Preferences.reports.pocLabels);
    LabelOutputFields output{options.output};
    SelectionCombo pocs{"Include", MemberKind::POC};
};

// What a custom field label can show under the name. Entries with an empty text are not offered.
Entries FieldChoices(MemberKind kind)
{
    const bool scout = kind == MemberKind::Scout;
    QStringList texts = scout ? QStringList{"Home Phone",   "Email 1", "Email 2",     "Leadership Position",
                                            "Highest Rank", "Den",     "School/Grade"}
                              : QStringList{"Home Phone", "Email 1", "Email 2", "Leadership Position(s)"};
    // The unit's own captions follow the fixed texts, so they start at item 7 for scouts and at
    // item 4 for adults. FieldLines subtracts the same numbers, so adding a fixed text means
    // changing it as well.
    for (const auto& caption : (scout ? UnitInfo.scoutLabels : UnitInfo.adultLabels).text)
        texts << caption.Text();
    Entries entries{{"", CListBox::Nothing}};
    for (int item = 0; item < texts.size(); ++item) {
        // The item number is the position in texts, not in the offered list. If a scout's second
        // caption is empty, item 8 is left out and the third keeps 9.
        if (!texts[item].isEmpty())
            entries.push_back({texts[item], item});
    }
    return entries;
}

QString Phone(PHONE_NUMBER phone)
{
    // The parameter is a copy, so dropping the type here leaves the member's record as it was.
    phone.type = PhoneType::None;
    return phone.IsEmpty() ? QString() : ReportPhone(phone).simplified();
}

// The lines of one field of the member in memory.
QStringList FieldLines(MemberKind kind, int member, int item)
{
    if (kind == MemberKind::Scout) {
        switch (item) {
        case 0:
            return {Phone(ParentData.homePhone)};
        case 1:
        case 2:
            // Items 1 and 2 become the email indexes 0 and 1.
            return {GetScoutEmail(item - 1)};
        case 3:
            return {Advancement.CurrentDennerPosition()};
        case 4:
            return {ScoutBadge()};
        case 5:
            return {DenDisplayName(UnitInfo.DenOf(member))};
        case 6:
            return {Format("%s (Grade %s)", ScoutData.school, ScoutData.grade)};
        default:
            return {ScoutData.otherFields.text[item - 7]};
        }
    }
    switch (item) {
    case 0:
        return {Phone(AdultData.phones[0])};
    case 1:
    case 2:
        return {GetAdultEmail(item - 1)};
    // The one field that can yield several lines, or none when the adult holds no position. The
    // others yield one line, even if it is empty.
    case 3: {
        QStringList titles;
        for (const auto& title : AdultData.positions.title) {
            if (!title.IsEmpty())
                titles << title.Text();
        }
        return titles;
    }
    default:
        return {AdultData.otherFields.text[item - 4]};
    }
}

class CRepFieldLabels : public ReportDialog {
public:
    CRepFieldLabels() : ReportDialog("Custom Field Labels", "10.05")
    {
        kind.Across().OnChange([this] { OnMemberKind(); });
        name.SetEnabled(false);
        std::vector<Item> lists{name};
        for (Combo& field : fields)
            lists.push_back(field);
        SetContent(Row{
            Stack{Group("Members", Stack{kind, members.CaptionAbove()}), output.Content(false)},
            Gap(12),
            Group("Fields", Stack(lists)),
        });
    }

private:
    void OnLoad() override { OnMemberKind(); }

    void OnMemberKind()
    {
        // Changing the kind refills and clears the field lists, since a number can mean different
        // things: item 4 is the rank for a scout but the first unit caption for an adult.
        const auto who = kind.Value() == 1 ? MemberKind::Adult : MemberKind::Scout;
        const Entries choices = FieldChoices(who);
        for (std::size_t list = 0; list < fields.size(); ++list) {
            const bool offered = who == MemberKind::Scout || list + 1 < fields.size();
            fields[list].SetEntries(offered ? choices : Entries{{"", CListBox::Nothing}});
            fields[list].Set(CListBox::Nothing);
            fields[list].SetEnabled(offered);
        }
        members.SetKind(who, who == MemberKind::Scout ? AllMembers : AdultLeaders);
    }

    bool BuildReport() override
    {
        if (!output.Start(LabelLines))
            return false;
        Report.title = "Custom Field Labels";
        const MemberKind who = members.Kind();
        WalkMembers(who, members.Records(),
                    [&](int member) {
                        QStringList lines{ReportName(who, member)};
                        for (const Combo& field : fields) {
                            // Item numbers start at 0, so a negative value adds no line, and
                            // disabled lists are passed over.
                            if (field->isEnabled() && field.Value() >= 0)
                                lines << FieldLines(who, member, field.Value());
                        }
                        // Positions can push the label past its limit: a name, four titles and two
                        // other fields make seven lines, of which the first six are printed.
                        output.Print(lines.mid(0, LabelLines), true);
                    },
                    {.withAdvancement = who == MemberKind::Scout});
        // Advancement is asked for with scouts because FieldLines reads the denner position from
        // it.
        return EndReport();
    }

    static constexpr int LabelLines = 6;
    Radio kind{"", {"Scouts", "Adults"}};
    SelectionCombo members{"Include:", MemberKind::Scout};
    Combo name{"Line 1:", {{"Name", 0}}};
    std::array<Combo, 4> fields{Combo("Line 2:"), Combo("Line 3:"), Combo("Line 4:"), Combo("Line 5:")};
    LabelOutputFields output{{}, false};
};

} // namespace

void RunAdultLabels(bool presetSelection)
{
    CRepAdultLabels(presetSelection).DoModal();
}

void RunPOCLabels()
{
    CRepPOCLabels().DoModal();
}

void RunFieldLabels()
{
    CRepFieldLabels().DoModal();
}
