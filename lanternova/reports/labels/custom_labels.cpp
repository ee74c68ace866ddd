/*
 * Prints many copies of one typed address on labels or envelopes. The same dialog serves two
 * commands, which differ in title, remembered options and whether the lines start out filled with
 * the unit's address. The typed lines and output.returnAddress mirror each other while the dialog
 * is open. OnCheck trims the lines and refuses an empty address, and BuildReport then turns the
 * quantity into a number of copies.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/labels.h"
#include "kvl/reports/person_text.h"
#include "lanternova/common/label_settings.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/labels/label_reports.h"

namespace {

constexpr int AddressLines = 5;
constexpr EditFormat Quantity{EditKind::Number, 1, 9999};

// The values are the positions of the choices in the quantityKind radio, so both have to keep the
// same order.
enum class QuantityKind { Pages = 0, Labels = 1 };

class CRepCustomLabels : public ReportDialog {
public:
    explicit CRepCustomLabels(bool returnMode)
        : ReportDialog(returnMode ? "Return Address Labels" : "Custom Address Labels", "10.05"),
          options(Remember(returnMode ? Preferences.reports.customAddressLabels.returnAddress
                                      : Preferences.reports.customAddressLabels.customAddress)),
          output(options.output, true)
    {
        for (int line = 0; line < AddressLines; ++line)
            lines.push_back(Text(Format("Line %d:", line + 1)).Limit(35).Chars(36));
        if (returnMode) {
            lines[0].Set(Format("%s %s", UnitInfo.TypeName(), UnitInfo.unitNumber));
            const QStringList address = PackAddress(true, UnitInfo.mailAddress);
            // value() gives an empty string past the end of the list, so a short address leaves
            // lines blank. The fifth line is not filled in.
            for (int line = 1; line < 4; ++line)
                lines[line].Set(address.value(line - 1));
        }
        // The envelope settings edit the typed lines as the return address.
        for (int line = 0; line < AddressLines; ++line) {
            // The handler is attached after the lines were filled, so the starting text has to be
            // copied once by hand.
            output.returnAddress[line] = lines[line].Value();
            lines[line].OnChange([this, line] { output.returnAddress[line] = lines[line].Value(); });
        }
        output.settingsClosed = [this] {
            for (int line = 0; line < AddressLines; ++line)
                lines[line].Set(output.returnAddress[line]);
        };
        output.kind.Follow([this](int) { OnOutputKind(); });
        quantity.Called("Quantity").Set(1);
        std::vector<Item> typed;
        for (const Text& line : lines)
            typed.push_back(line);
        SetContent(Row{
            Group("Address", Stack(typed)),
            Gap(12),
            Stack{output.Content(), quantityKind, quantity},
        });
    }

private:
    // Envelopes are counted one by one.
    void OnOutputKind()
    {
        const bool envelopes = output.Envelopes();
        // Pages is selected before Labels is disabled, so the radio can't be left on a choice that
        // is greyed out.
        if (envelopes)
            quantityKind.Set(int(QuantityKind::Pages));
        quantityKind.Choice(int(QuantityKind::Pages))->setText(envelopes ? "Number of Envelopes" : "Number of Pages");
        quantityKind.Choice(int(QuantityKind::Labels))->setEnabled(!envelopes);
    }

    bool OnCheck() override
    {
        bool any = false;
        for (const Text& line : lines) {
            // The trimmed text is written back, so BuildReport reads it without outer blanks. The
            // loop has no early exit, as the lines after the first filled one need trimming too.
            line.Set(line.Value().trimmed());
            any = any || !line.Value().isEmpty();
        }
        if (!any)
            Message("No data to print on labels.");
        return any;
    }

    bool BuildReport() override
    {
        QStringList typed;
        for (const Text& line : lines)
            typed << line.Value();
        QStringList label = typed;
        // Labels close up the gaps while envelopes keep the typed lines: "A", "", "B" makes a
        // label of two lines, and that size goes to output.Start.
        label.removeAll(QString());
        if (!output.Start(output.Envelopes() ? 0 : int(label.size())))
            return false;
        int count = quantity.Value();
        if (!output.Envelopes() && quantityKind.Value() == int(QuantityKind::Pages)) {
            const StoredLabels& sheet = Report.Labels();
            // Turns pages into labels, less the positions skipped on the first sheet. Two pages of
            // 3 across and 10 down, starting at position 4, give 2 * 3 * 10 - 3 = 57. The max
            // keeps a start position of 0 from adding a label.
            count = count * sheet.across * sheet.down - std::max(Report.startPosition - 1, 0);
        }
        for (int n = 0; n < count; ++n) {
            if (output.Envelopes())
                PrintEnvelope(typed, {});
            else
                PrintLabel(label);
        }
        return EndReport();
    }

    CustomLabelOptions::Mode& options;
    LabelOutputFields output;
    std::vector<Text> lines;
    Radio quantityKind{"Quantity", {"Number of Pages", "Number of Labels"}};
    Number quantity{"How many:", Quantity};
};

} // namespace

void RunCustomLabels(bool returnAddress)
{
    CRepCustomLabels(returnAddress).DoModal();
}
