#include "lanternova/reports/forms/permission_slip.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/paragraphs.h"
#include "lanternova/common/medical_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/protected_fields.h"

namespace {

// Captions in the label font, the rest in the data font; widths in characters.
constexpr CellLayout Caption(int width)
{
    return Left(width).Bold();
}

const QString NameBlank(25, '_');

QString Shown(const QString& stored)
{
    return CDate8(stored).Display(DateFormat::Short, true);
}

// What was left empty in the dialog is a line to write on, as an empty date is.
QString OrBlank(const QString& text, int blank)
{
    return text.trimmed().isEmpty() ? QString(blank, '_') : text;
}

// The outing in four lines: a heading over the locations, then what, when leaving and when coming back.
void AddActivityTable(Block& block, const SlipRequest& request, const SlipWording& words)
{
    constexpr int Time = 10;
    constexpr int Place = 35;
    const Layouts timeRow{Caption(16), Left(13), Caption(6), Left(10), Left(45)};
    block.Add({Caption(16), Left(13), Caption(6), Left(10), Left(13).In(FontSlot::ColumnHeading)},
              {"", "", "", "", words.location});
    block.Add({Caption(16), Left(29), Left(45)},
              {words.activity + ':', OrBlank(request.type, 27), OrBlank(request.location, Place) + '\n'});
    block.Add(timeRow, {Format("%s %s:", words.departure, words.time), OrBlank(request.departureTime, Time),
                        words.date + ':', Shown(request.departureDate), OrBlank(request.departureLocation, Place)});
    block.Add(timeRow, {Format("%s %s:", words.returning, words.time), OrBlank(request.returnTime, Time),
                        words.date + ':', Shown(request.returnDate), OrBlank(request.returnLocation, Place) + '\n'});
}

// The whole slip, however long its body: a slip that runs past its page goes on to the next one, which is still
// the scout's, so that the signature lines are never lost.
void PrintSlip(const SlipRequest& request, const QString& title, const QString& first, const QString& last)
{
    const SlipWording& words = WordingOf(request.language);
    Block block;
    block.Add(
        {{title + '\n', Centered(Hundredths(std::min(GetPageWidth(100, true), WidestCell))).In(FontSlot::Subtitle)}});
    BuildParagraph(block, FormatConsent(request.language, first, last));
    block.Blank();
    AddActivityTable(block, request, words);
    if (BuildParagraph(block, request.body) > 0)
        block.Blank(2);
    BuildParagraph(block, Format(words.signature, " ", "\n", " "), {.spaced = true});
    const QStringList label = words.parentLabel.split('\t');
    block.Add({Left(6), Left(6), Left(25)}, std::vector<CellText>(label.begin(), label.end()));
    BuildReportLines(block);
}

// Under the slip, for the leaders who take it along; the special needs stay with the rest of it.
void PrintMedical(int scout)
{
    Header.subtitle = "Medical Information";
    PrintSubtitle();
    Block block;
    AddMedicalBlock(block, MemberKind::Scout, scout,
                    {.medications = true, .allergies = true, .other = true, .withName = false});
    AddSpecialNeeds(block, ScoutData.medical, 14, 2);
    BuildReportLines(block);
}

QString SlipTitle(const SlipRequest& request, int den)
{
    const SlipWording& words = WordingOf(request.language);
    return den == WholePack ? words.title : Format(words.denTitle, DenDisplayName(den));
}

// A scout whose record cannot be read ends his pass, so that no slip carries another scout's data.
void PrintPass(const SlipRequest& request, const std::vector<int>& scouts, int den)
{
    for (const int scout : scouts) {
        if (!ReadMember(MemberKind::Scout, scout))
            break;
        SetScoutPageRecipients(scout);
        PrintSlip(request, SlipTitle(request, den), GetScoutFirstName(scout), GetScoutLastName(scout));
        if (request.includeMedical)
            PrintMedical(scout);
        FormFeed(1, false, false);
    }
    if (Page.hasBody)
        FormFeed(1, false, false);
}

} // namespace

bool BuildPermissionSlips(const SlipRequest& request)
{
    if (!StartReport(false))
        return false;
    Report.title = "Permission Slips";
    StartPage(0, true);
    if (!request.anyListed)
        return EndReport();
    if (request.scouts.empty()) {
        PrintSlip(request, SlipTitle(request, WholePack), NameBlank, "");
        FormFeed(1, false, false);
        return EndReport();
    }
    Report.key = "PF";
    Report.perMember = true;
    if (request.groupByDen) {
        for (int den = 0; den <= UnassignedDen; ++den)
            PrintPass(request, ScoutsOfDen(request.scouts, den), den);
    } else {
        PrintPass(request, request.scouts, WholePack);
    }
    return EndReport();
}
