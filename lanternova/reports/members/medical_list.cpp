/*
 * Prints medical details, special needs or both for the chosen scouts and adults. The dialog's
 * boxes write to the remembered options, OnCheck makes sure there is somebody and something to
 * print, and BuildReport calls PrintMembers once for each kind of member. PrintMembers gathers one
 * member's lines in a Block and prints it only if something was put in.
 */
#include "lanternova/common/medical_lines.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/member_fields.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

class CRepMedical : public ReportDialog {
public:
    CRepMedical() : ReportDialog("Medical/Special Needs", "10.07j")
    {
        medical.Follow([this](bool on) {
            // The loop variable is a copy, so this relies on a copied Check still acting on the
            // same box. Switching medical off clears the three details; switching it on again
            // gives false for each, so they are enabled but stay unticked.
            for (Check detail : {medications, allergies, other})
                detail.SetEnabled(on).Set(on && detail.Value());
        });
        SetContent(Stack{
            scouts,
            adults,
            medical,
            Indented(Stack{medications, allergies, other}),
            specialNeeds,
            Check("Double space", options.doubleSpace),
        });
    }

private:
    bool OnCheck() override
    {
        if (!AnyIncluded({&scouts, &adults}))
            return false;
        if (!medical.Value() && !specialNeeds.Value())
            return Message("You must select either 'Medical Information' of 'Special Needs' to include on the report."),
                   false;
        return true;
    }

    bool BuildReport() override
    {
        if (!StartUnitReport("Medical Information"))
            return false;
        StartPage();
        PrintMembers(MemberKind::Scout, "Scouts", scouts.Records());
        if (options.includeAdults) {
            BlankLine();
            PrintMembers(MemberKind::Adult, "Adults", adults.Records());
        }
        return EndReport();
    }

    // A member who has nothing to show is left out, and so is the group's title while nobody has.
    void PrintMembers(MemberKind kind, const QString& group, const std::vector<int>& members) const
    {
        // Local to the call, so scouts and adults each get their own title, once.
        bool pending = true;
        Header.group = group;
        WalkMembers(kind, members, [&](int member) {
            Block block;
            if (options.includeMedical)
                AddMedicalBlock(block, kind, member,
                                {.medications = options.includeMedications != 0,
                                 .allergies = options.includeAllergies != 0,
                                 .other = options.includeOther != 0});
            if (options.includeSpecialNeeds && MemberMedical(kind).specialNeeds != 0) {
                // The line with name and phone is added here only when medical information is off.
                // When it is on, that line is left to AddMedicalBlock, and adding it here as well
                // could show the member twice.
                if (!options.includeMedical)
                    block.Add({Left(32).Bold(), Left(12).Bold(), Left(19)},
                              {ReportName(kind, member), ReportPhone(MemberHomePhone(kind), true)});
                AddSpecialNeeds(block, MemberMedical(kind), 12, 2);
            }
            // This test has to come before PrintGroup, which would otherwise use up the title on a
            // member without lines.
            if (block.IsEmpty())
                return;
            PrintGroup(pending);
            BuildReportLines(block);
            BlankLine(options.doubleSpace);
        });
    }

    // Declared before the boxes because their initializers take references to its fields.
    MedicalOptions& options = Remember(Preferences.reports.medical);
    IncludeMembers scouts{"Include scouts", MemberKind::Scout, options.includeScouts};
    IncludeMembers adults{"Include adults", MemberKind::Adult, options.includeAdults};
    Check medical{"Include medical information", options.includeMedical};
    Check medications{"Include medications", options.includeMedications};
    Check allergies{"Include allergies", options.includeAllergies};
    Check other{"Include 'other' medical info", options.includeOther};
    Check specialNeeds{"Include Special Needs/Description", options.includeSpecialNeeds};
};

} // namespace

void RunMedicalList()
{
    CRepMedical().DoModal();
}
