/*
 * Runs the tabbed preferences dialog and then the follow-up work that its changes call for. The
 * pages work on the global Preferences and UnitInfo, so the dialog copies both before it builds
 * the pages and puts them back when a write fails. EditPreferences keeps its own copies of two
 * settings and compares them once the dialog has closed. It does not look at the dialog's result:
 * what has to be redone depends only on which values now differ.
 */
#include "lanternova/shell/preferences_dialog.h"

#include "kvl/foundation/widgets/tab_dialog.h"
#include "kvl/reports/font_selection.h"
#include "kvl/reports/page_settings.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/rules/notices.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/data/store/index_rebuild.h"
#include "lanternova/shell/background_page.h"
#include "lanternova/shell/default_settings.h"

namespace {

// The check boxes are given the members of Preferences.hide themselves. CPreferencesDlg::Save
// collects nothing from this page, so the choices must already be in Preferences when it runs.
class CHiddenFields : public FormPage {
public:
    CHiddenFields() : FormPage("Hidden Fields")
    {
        HiddenFields& hide = Preferences.hide;
        // The caption and the ProtectedField are chosen together here, and the same field picks
        // both the stored flag and the lock. A locked field keeps its box on the page, but
        // disabled, so its setting can be seen and not changed.
        const auto sensitive = [&hide](const char* caption, ProtectedField field) {
            return Check(caption, hide[field]).SetEnabled(!IsLocked(field));
        };
        SetContent(Stack{
            Label("Use these settings to hide sensitive fields when generating reports.\n\n"
                  "Changes you make to the report settings will only affect this computer."),
            Gap(),
            Row{Wide(Stack{Check("Convert Scout/Adult Last Name to Initial", hide.lastNameToInitial),
                           Check("Convert Scout/Adult First Name to Initial", hide.firstNameToInitial),
                           Check("Hide Phones", hide.phones), Check("Hide Email", hide.email), Stretch()}),
                Wide(Stack{sensitive("Hide SSN", ProtectedField::SSN), sensitive("Hide DOB", ProtectedField::DOB),
                           sensitive("Hide Drivers License", ProtectedField::DriversLicense),
                           sensitive("Hide Special Needs Description", ProtectedField::SpecialNeeds),
                           sensitive("Hide Other (Medical)", ProtectedField::MedicalOther),
                           sensitive("Hide Remarks (Personal Data)", ProtectedField::Remarks)})},
            Gap(),
            DBAccess.IsAdministrator() ? Item() : Note(),
            Stretch(),
        });
    }

private:
    // Only users who are not administrators get this text; for an administrator the constructor
    // puts an empty Item in its place.
    static Item Note()
    {
        return Stack{Label("NOTE:").Bold(), Label("Items that you are not allowed to view based on your Data Access "
                                                  "Password will always be hidden on reports.")
                                                .Wrap(70)};
    }
};

// Members are built in the order of their declaration, so the two copies exist before a page
// constructor can touch the globals. Keep them above the pages.
class CPreferencesDlg : public CTabDialog {
public:
    CPreferencesDlg() : CTabDialog("Preferences", "03.17")
    {
        // The pages have different types, so the list names FormPage* explicitly to let one loop
        // add them all. Its order is the order in which the pages are added. The constructor body
        // runs after the members are built, so the addresses point to finished pages.
        for (FormPage* each : std::initializer_list<FormPage*>{&defaults, &background, &page, &fonts, &hidden})
            AddPage(*each);
    }

private:
    void OnShown() override
    {
        if (DBAccess.IsDenRestricted())
            ShowFYINotice(Notice::MasterSettings);
    }

    bool Save() override
    {
        // A user who may not change the unit defaults skips the write, and that counts as success.
        // With that right, a failed UnitInfo.Write() also keeps Preferences.Write() from being
        // tried.
        const bool unitSaved = !MayChangeUnitDefaults() || UnitInfo.Write();
        if (unitSaved && Preferences.Write())
            return true;
        // UnitInfo goes back only if its own write failed. If it was written and
        // Preferences.Write() then failed, the new unit values are already stored, so memory must
        // keep them; only Preferences is put back.
        if (!unitSaved)
            UnitInfo = *oldUnit;
        Preferences = oldPreferences;
        return false;
    }

    // These come back after a failed write, so that Cancel then leaves nothing behind.
    const std::unique_ptr<UNIT_INFO> oldUnit = std::make_unique<UNIT_INFO>(UnitInfo);
    const PREFERENCES oldPreferences = Preferences;

    CDefaultSettings defaults;
    CBackground background;
    // The callback turns a SettingsTopic straight into a Notice, with no table between them. A
    // topic that the page may pass therefore needs a Notice it converts to correctly.
    CPageSettings page{Preferences.page, Preferences.fonts,
                       [](SettingsTopic topic, bool withCancel) { return ShowFYINotice(Notice(topic), withCancel); }};
    CFontSelection fonts{Preferences.fonts, Preferences.page.printInColor};
    CHiddenFields hidden;
};

} // namespace

void EditPreferences()
{
    // Both values are copied before the dialog opens, because the globals may hold new ones when
    // it returns.
    const bool formalNames = Preferences.formalNames;
    const QString oldCode = UnitInfo.defaultAreaCode;
    // The dialog is a temporary, so it and its pages are gone before the settings are copied to
    // the library.
    CPreferencesDlg().DoModal();
    CopySettingsToLibrary();

    // The indexes hold first names or nicknames.
    if (bool(Preferences.formalNames) != formalNames) {
        const WaitCursor wait;
        RebuildScoutIndex();
        RebuildAdultIndex();
    }
    const QString newCode = UnitInfo.defaultAreaCode;
    // The question comes last in the condition, so it is asked only when both codes are filled in
    // and differ. Going from 303 to 720 asks; going from empty to 720, or from 303 to empty,
    // changes no phone numbers and asks nothing.
    if (!oldCode.isEmpty() && !newCode.isEmpty() && oldCode != newCode &&
        YesNo("You have changed the default area code for the system. Would you like update the phone numbers for "
              "everyone who had the old area code?",
              "New Area Code")) {
        // The wait cursor is created after the answer, so it covers the update and not the
        // question, and it ends with the block.
        const WaitCursor wait;
        ChangeDefaultAreaCode(oldCode, newCode);
    }
}
