/*
 * Shown before award labels are printed: it explains what to load in the printer, shows the size
 * of the current label sheet and offers to change it. The label settings themselves are edited in
 * CLabelSettings, and this dialog only displays them and reports whether the user pressed OK.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/label_settings.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/reports/awards/award_cards.h"

namespace {

class CAwardPacketLabels : public FormDialog {
public:
    CAwardPacketLabels() : FormDialog("Labels For Award Packets/Cards", "10.03i")
    {
        // The dialog has no fields of its own that could be left unsaved.
        NeverAskToSave();
        explanation.Wrap(70);
        current.Centered();
        SetContent(Stack{
            explanation,
            Gap(4),
            Row{Stretch(), Stack{change, current}, Stretch()},
            Gap(4),
            Label("NOTE: When affixing these labels to the cards, please be sure to leave room for the required "
                  "signatures.")
                .Wrap(70),
        });
    }

private:
    void OnLoad() override
    {
        explanation.Set(
            "Lanternova will now print a set of stick-on labels for the award packets and/or rank and activity badge "
            "cards that you will be presenting at your Awards Ceremony. Award labels can be affixed to the cards so "
            "that you don't have to fill out each card by hand. Before continuing, please load your printer with the "
            "labels that you plan to use. By default, Lanternova will use the same label settings that you use for "
            "standard mailing labels, but you can change those if desired.");
        ShowCurrentLabels();
    }

    void ShowCurrentLabels() const
    {
        // Read afresh from the preferences at each call, so the text follows a change made since
        // the dialog opened.
        const StoredLabels& labels = Preferences.page.awardLabels;
        current.Set(Format("(Current labels: %d cols x %d rows)", labels.across, labels.down));
    }

    void OnChangeSettings() const
    {
        // DoModal returns only when the settings dialog is closed, so the line below shows the
        // sheet as it was left.
        CLabelSettings(LabelUse::AwardCards).DoModal();
        ShowCurrentLabels();
    }

    Label explanation;
    Label current;
    Button change{"Change &Label Settings...", [this] { OnChangeSettings(); }};
};

} // namespace

bool RunAwardPacketLabels()
{
    // Leaving the dialog in any way other than accepting it gives false.
    return CAwardPacketLabels().DoModal() == QDialog::Accepted;
}
