/*
 * Builds two form pages whose fields are bound by reference to a member's records, so those
 * records must outlive the page. The scout and adult classes only choose the records and pass a
 * MemberKind, which selects the wording and, on the remarks page, the unit's set of labels. The
 * custom texts, check boxes and link buttons are kept in parallel vectors, so that ApplyLabels can
 * rename them in place after the label dialog has run.
 */
#include "lanternova/members/shared_pages.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/widgets/path_field.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/unit/define_field_labels.h"

#include <QFileInfo>

namespace {

// Each row gives a name field and its phone field the same Name. The second contact needs it most,
// since its caption is empty.
std::vector<Item> ContactRows(MedicalData& medical)
{
    const auto row = [](const QString& caption, const QString& name, FixedText<30>& who, PHONE_NUMBER& phone) {
        return Indented(Row{Text(caption, who).Name(name), Gap(4), PhoneRow({}, phone).Name(name)});
    };
    return {
        Indented(Row{Wide({}), PhoneHeadings()}),
        row("Emergency &Contact(s):", "Emergency Contact 1", medical.emergencyContact[0], medical.emergencyPhone[0]),
        row({}, "Emergency Contact 2", medical.emergencyContact[1], medical.emergencyPhone[1]),
        row("Doctor:", "Doctor", medical.doctor, medical.doctorPhone),
        row("&Insurance Company:", "Insurance Company", medical.insuranceCompany, medical.insurancePhone),
        Row{Text("Policy Number:", medical.policyNumber), Text("Policy Group:", medical.policyGroup)},
    };
}

// The kind changes only the wording about special needs. IsLocked is asked while the page is being
// built, and its answer is handed to the two fields that can be protected.
std::vector<Item> HealthRows(MemberKind kind, MedicalData& medical)
{
    const SpecialNeedsWords words = kind == MemberKind::Scout ? SpecialNeedsWords{"Scout Special Needs", "this scout"}
                                                              : SpecialNeedsWords{"Adult Special Needs", "this adult"};
    const Memo other = Memo({}, medical.other).Lines(2).Name("Other").Protected(IsLocked(ProtectedField::MedicalOther));
    // Equal minimum and maximum heights hold the memo at its two lines, so it does not grow with
    // the page.
    other->setMaximumHeight(other->minimumHeight());
    return {
        Text("&Medications:", medical.medications),
        Text("&Allergies:", medical.allergies),
        Captioned("Other:", Tall(other, 0)),
        SpecialNeedsRow(medical.specialNeeds, medical.specialNeedsDescription, words,
                        IsLocked(ProtectedField::SpecialNeeds)),
    };
}

Item HealthForm(MedicalData& medical)
{
    return Row{
        Check("Health form on &file", medical.healthFormOnFile),
        Gap(),
        Date("Part A:", medical.healthFormA),
        Date("Part B:", medical.healthFormB),
        Date("Part C:", medical.healthFormC),
        Date("&Tetanus Shot:", medical.tetanusShot),
    };
}

// Tries the path as a file first and as a web address second. An empty path does nothing, without
// a message.
void OpenLinkedFile(const Text& path)
{
    if (path.IsEmpty())
        return;
    if (QFileInfo::exists(path.Value()))
        return OpenDocument(path.Value());
    // Text without "://" is not offered to the browser: a mistyped "notes.txt" goes straight to
    // the message. An address that fails to open ends there too.
    if (path.Value().contains("://") && OpenWebsite(path.Value()))
        return;
    Message("Unable to open specified file. Please check the file link and try again.");
    path.Focus();
}

} // namespace

// In the body, medical is the parameter, which hides the member of that name. Both refer to the
// same record, and the member is kept for OnStore.
MemberPersonal2::MemberPersonal2(MemberKind kind, MedicalData& medical, std::span<VEHICLE> vehicles,
                                 std::int32_t& linkVehicles)
    : FormPage("Personal #2"), medical(medical)
{
    const Check link(kind == MemberKind::Scout ? "Link vehicles to adult" : "Link vehicles to parent", linkVehicles);
    SetContent(Stack{
        Group("Medical", Stack(Joined({ContactRows(medical),
                                       HealthRows(kind, medical),
                                       {Captioned("Health/Medical Form", HealthForm(medical))}}))),
        Group("Family Vehicles", Stack{VehicleRows(vehicles), link}),
    });
}

void MemberPersonal2::OnStore()
{
    // Only the two emergency phones have their type reset; those of the doctor and the insurance
    // company stay as they are.
    for (PHONE_NUMBER& phone : medical.emergencyPhone)
        phone.type = PhoneType::None;
}

CScoutPersonal2::CScoutPersonal2()
    : MemberPersonal2(MemberKind::Scout, ScoutData.medical, ParentData.vehicles, ParentData.linkVehicles)
{
}

CAdultPersonal2::CAdultPersonal2()
    : MemberPersonal2(MemberKind::Adult, AdultData.medical, AdultData.vehicles, AdultData.linkVehicles)
{
}

// The layout names the indexes 0 to 3 outright, so the record must hold at least four texts and
// four checks. A fifth would be created and labelled, but not placed on the page.
MemberRemarks::MemberRemarks(MemberKind kind, OTHER_FIELDS& fields, FixedText<400>& remarks)
    : FormPage("Remarks/Other"), kind(kind)
{
    std::vector<Item> linkRows;
    // One loop fills all three vectors and so keeps them equally long. ApplyLabels relies on this
    // when it indexes checks and links by the size of texts.
    for (std::size_t i = 0; i < fields.text.size(); ++i) {
        texts.emplace_back("Label:", fields.text[i]);
        checks.emplace_back("Label:", fields.check[i]).MinChars(13);
        linkRows.push_back(FileLinkRow(fields.link[i]));
    }
    const QString note = Format(
        "Use this area to enter data for items that are not pre-defined in the system.  For example, you may want to "
        "record the names of the churches your %s attend.\n\nOther than 'Remarks', you can define field labels for as "
        "many of the fields listed below as desired. To do so, just click on the 'Define Field Labels' button and "
        "enter the desired field names in the space provided.",
        kind == MemberKind::Scout ? "scouts" : "adults");
    Label heading = Label("NOTE:").Bold();
    heading->setAlignment(Qt::AlignTop);
    SetContent(Stack{
        Row{heading, Gap(4), Label(note).Wrap(100)},
        Gap(2),
        Group("Custom Fields", Row{Wide(Stack{texts[0], texts[1]}, 3), Gap(), Wide(Stack{texts[2], texts[3]}, 3),
                                   Gap(16), Wide(Grid{{checks[0], checks[2]}, {checks[1], checks[3]}}, 2)}),
        RemarksField(remarks).Lines(3),
        Group("Links to other files:", Stack(linkRows)),
        Row{Button("Define Field &Labels", [this] { DefineLabels(); })},
    });
    // The controls start with a placeholder caption and get the unit's own captions here, once all
    // three vectors are full.
    ApplyLabels();
}

// Adds the open button to links and returns the whole row. The size of links is read before the
// button goes in, so the first path field is named "File Link 1".
Item MemberRemarks::FileLinkRow(FixedText<260>& stored)
{
    const Text path = Text({}, stored).Name(Format("File Link %d", links.size() + 1));
    const Button browse = BrowseButton([path] {
        if (QString chosen = path.Value(); SelectFile(chosen)) {
            // A path that the record could not hold unaltered is refused, and the field keeps its
            // earlier value. A path of exactly Limit characters still passes.
            if (chosen.size() > FixedText<260>::Limit || !FitsCodePage(chosen))
                return Message("The path of this file is too long, or has characters that cannot be stored.");
            path.Set(chosen);
            // The path was set by code and not typed, so it is marked as an edit explicitly.
            path.MarkChanged();
        }
    });
    // The reference holds only until links grows again, so the row is finished before another
    // button is added.
    Button& open = links.emplace_back("Label:", [path] { OpenLinkedFile(path); });
    // Qt makes push buttons in a dialog auto-default, which would let Enter open the file.
    open.Chars(16)->setAutoDefault(false);
    return Row{open, path, browse};
}

void MemberRemarks::DefineLabels()
{
    if (!CheckOptionAvailable(PackSetUp))
        return;
    CDefineFieldLabels(kind == MemberKind::Scout ? LabelsOf::Scouts : LabelsOf::Adults).DoModal();
    // Runs whichever way the dialog was closed; with unchanged labels it sets the same captions
    // again.
    ApplyLabels();
}

void MemberRemarks::ApplyLabels()
{
    const OTHER_FIELD_LABELS& labels = kind == MemberKind::Scout ? UnitInfo.scoutLabels : UnitInfo.adultLabels;
    // The unit's text is taken literally, since a bare & in a caption would mark a shortcut
    // letter. "Church" becomes "Church:", and an undefined label falls back to "Label:".
    const auto caption = [](const QString& label) { return label.isEmpty() ? "Label:" : LiteralCaption(label) + ":"; };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i].SetCaption(caption(labels.text[i]));
        checks[i].SetCaption(caption(labels.check[i]));
        links[i].SetCaption(caption(labels.link[i]));
    }
}

CScoutRemarks::CScoutRemarks() : MemberRemarks(MemberKind::Scout, ScoutData.otherFields, ScoutData.remarks) {}

CAdultRemarks::CAdultRemarks() : MemberRemarks(MemberKind::Adult, AdultData.otherFields, AdultData.remarks) {}
