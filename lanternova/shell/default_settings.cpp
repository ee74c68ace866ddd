/*
 * Builds the settings page, whose controls are bound to the unit's record and to the preferences.
 * The unit's own fields are enabled only where MayChangeUnitDefaults allows it, while the switches
 * of this computer stay open. The U.S. format box steers the rest: it sets the captions of the
 * code fields and decides how the zip and the code are checked. OnStore adds what no control is
 * bound to, the marks of the notices already seen.
 */
#include "lanternova/shell/default_settings.h"

#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/foundation/widgets/pick_lists.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/notices.h"

#include <QScopedValueRollback>

namespace {

// Hands the control back, so that it can wrap one in the middle of a layout. The permission is
// asked once for each control, as the page is built, and does not follow later changes.
auto UnitLevel(auto control)
{
    return control.SetEnabled(MayChangeUnitDefaults());
}

Item PhoneTypes(const QString& whose, std::span<std::int32_t> types)
{
    std::vector<Item> rows;
    // The reference binds each box to the record's own element. The caption counts the rows
    // already there: with none it says #1, with two #3.
    for (std::int32_t& type : types)
        rows.push_back(UnitLevel(Combo(Format("Phone type #%d:", rows.size() + 1), LoadPhoneTypes(), type)));
    rows.push_back(Stretch());
    return Wide(Group(whose + " Alternate Phone (default)", Stack(rows)));
}

} // namespace

// With an archive open the answer is false at once, and ConfirmSavePackData is not called.
bool MayChangeUnitDefaults()
{
    // An archive has no unit record of its own to write to.
    return IsActiveDataSet() && ConfirmSavePackData(false);
}

CDefaultSettings::CDefaultSettings() : FormPage("Default Settings")
{
    SetContent(Stack{
        Group("New Members", Location()),
        Row{PhoneTypes("Scout", UnitInfo.scoutPhoneTypes), PhoneTypes("Adult/Parent", UnitInfo.adultPhoneTypes)},
        Group("Options", Switches()),
        Stretch(),
        Row{Stretch(), Button("&Reactivate System Messages", [this] { Reactivate(); })
                           .Tip("Reactivate all disabled system warnings and FYI messages.")},
    });
    usFormats.Follow([this](bool on) {
        code.SetCaption(on ? "Area Code:" : "Country Code:");
        includeCode.SetCaption(on ? "Include area code on reports" : "Include country code on reports");
    });
}

Item CDefaultSettings::Location()
{
    // A disabled field passes its rule, or a stored value that the user may not correct would keep
    // him from saving the rest of the page.
    zip.Unchecked().Rule([this] { return !zip->isEnabled() || CheckZip(); });
    code.Rule([this] { return !code->isEnabled() || CheckCode(); });
    return Stack{
        Row{UnitLevel(Text("City:", UnitInfo.defaultCity).MinChars(16)),
            UnitLevel(Text("ST:", UnitInfo.defaultState).Upper()), UnitLevel(zip),
            UnitLevel(Combo("Country:", LoadCountryCodes(), UnitInfo.defaultCountry).Chars(4))},
        Row{UnitLevel(code), Gap(), UnitLevel(usFormats), Stretch()},
        Text("School:", UnitInfo.defaultSchool).SetEnabled(IsActiveDataSet() && DBAccess.CanUpdate()),
    };
}

Item CDefaultSettings::Switches()
{
    // The preference holds a colour and not a flag: anything but 0 shows as ticked, and clearing
    // the box writes 0.
    const NumberBinding highlight([] { return Preferences.highlightColor != 0; },
                                  [](int on) { Preferences.highlightColor = on ? PREFERENCES::Highlight : 0; });
    return Row{
        Wide(Stack{
            Check("Display 'Tip of the Day' on startup", Preferences.showTips),
            Check("Use large toolbar buttons", Preferences.largeToolbar),
            Check("Highlight links/ScoutNET required fields", highlight)
                .Tip("NOTE: Colorblind individuals may have difficulty viewing the highlighted fields."),
            Check("Prompt for data backup on program exit", Preferences.promptForBackup),
            Check("Save location of report display window", Preferences.saveReportWindow),
        }),
        Wide(Stack{
            Check("Use formal name on lists/reports", Preferences.formalNames),
            UnitLevel(includeCode),
            Check("Prompt for Data Access Password on startup", Preferences.promptForPassword),
            Check("Automatically check for newer version", Preferences.checkForUpdates),
            Stretch(),
        }),
    };
}

void CDefaultSettings::OnStore()
{
    if (!usFormats.Value())
        Preferences.noticeSeen[int(Notice::USPhoneFormat)] = 1;
    // Comes last, so that a reactivation also clears the mark that may just have been set for the
    // phone format.
    if (reactivateNotices)
        Preferences.noticeSeen = {};
}

bool CDefaultSettings::CheckZip() const
{
    // By the format that is about to apply.
    const QScopedValueRollback format(USTroop, usFormats.Value());
    // Worked out while USTroop still holds the box's value; the old value comes back on return,
    // whatever the result.
    return zip->Valid({});
}

bool CDefaultSettings::CheckCode() const
{
    // Trimmed for the check alone. In U.S. format "212" passes and "44" does not; otherwise both
    // pass. An empty code is accepted in either format.
    const QString text = code.Value().trimmed();
    const bool us = usFormats.Value();
    if (text.isEmpty() || (AllDigits(text) && (!us || text.size() == 3)))
        return true;
    Message(us ? "Area code must be 3 digits" : "Country code must be all digits");
    return false;
}

void CDefaultSettings::Reactivate()
{
    if (!OKCancel("This option will reactivate all disabled system warnings and FYI messages.",
                  "Reset System Messages"))
        return;
    // Only noted here: the marks are cleared in OnStore, so a page that is left without storing
    // keeps them. No bound field has changed, hence the call of SetChanged.
    reactivateNotices = true;
    SetChanged();
}
