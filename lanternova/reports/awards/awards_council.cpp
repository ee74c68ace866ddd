#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/engine.h"
#include "kvl/reports/person_text.h"
#include "lanternova/common/report_contact.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/awards/awards_report.h"

// The council's unit advancement report: a header whose right half is a box for the service center, the
// certification with its signature lines, and the awards to be presented, each scout's name once.

namespace {

constexpr int LeftHalf = 45;
constexpr int Box = 44;

const CellLayout Heavy = VerticalRule(2);
const Layouts CouncilColumns{Left(40), Left(15), Left(20)};

QString DateOrBlank(const CDate8& date)
{
    return date.IsEmpty() ? "__/__/__" : date.Display();
}

// The left half's last text before the box; the space after it keeps it in line with the texts above and below,
// which no rule follows.
Cells BesideTheBox(Cells left)
{
    left.back().layout.width = left.back().layout.width.hundredths / CharWidth - 1;
    left.emplace_back("", Left(1));
    left.emplace_back(Heavy);
    return left;
}

// A line of the header: a caption and its value at the left, a line of the box at the right.
Cells HeaderLine(const QString& caption, const QString& value, const QString& boxText, int captionWidth = 9)
{
    Cells cells = BesideTheBox({{caption, Left(captionWidth).Bold()}, {value, Left(LeftHalf - captionWidth)}});
    cells.insert(cells.end(), {{boxText, Left(Box).Bold()}, {Heavy}});
    return cells;
}

Block CouncilHeader(const QString& leaderName, const QStringList& address, const CDate8& awardsNeeded)
{
    Block block;
    block.Add({{"Council:", Left(9).Bold()},
               {UnitInfo.councilName, Left(LeftHalf - 9)},
               {"For Council Service Center Use Only", Centered(Box).Bold()}});
    // The box's top is the bottom of this line, so that its sides below meet it.
    block.Add({{"District:", Left(9).Bold()}, {UnitInfo.district, Left(LeftHalf - 9)}, {BottomRule(Box, 2)}});
    block.Add(HeaderLine("Leader:", leaderName, "Report Received:"));
    block.Add(HeaderLine("Address:", address.value(0), ""));
    block.Add(HeaderLine("", address.value(1), "Certificates issued:"));
    block.Add(HeaderLine("", address.value(2), ""));
    block.Add(HeaderLine("Expiration:", DateOrBlank(CDate8(UnitInfo.charterExpiration)), "Mailed or issued to:", 22));
    block.Add(HeaderLine("Date Awards Needed:", DateOrBlank(awardsNeeded), "", 22));
    block.Add(HeaderLine("Date Sent to Council:", CDate8::Today().Display(), "Date mailed:", 22));
    block.Add(HeaderLine("", "", "", 22));
    Cells certify = BesideTheBox({{"I certify that the following record of advancement", Left(LeftHalf)}});
    certify.insert(certify.end(), {{"Record posted:", Left(Box).Bold()}, {Heavy}});
    block.Add(certify);
    Cells standards = BesideTheBox({{"is correct and meets the standards and requirements", Left(LeftHalf)}});
    standards.insert(standards.end(), {{BottomRule(Box, 2)}, {Heavy}});
    block.Add(standards);
    return block;
}

Block Certification(const QString& copyLabel, const CDate8& boardOfReview)
{
    const QString signature = "_________________________";
    Block block;
    block.Add({{"of the BSA, and that merit badge counselors are", Left(LeftHalf)}, {copyLabel, Centered(Box).Bold()}});
    block.Add({{"registered adult members of the BSA.", Left(LeftHalf + 1)},
               {"For Boards of Review, two additional", Centered(Box)}});
    block.Add({{"", Left(LeftHalf + 1)}, {"signatures are required:", Centered(Box)}});
    block.Add({{signature, Centered(25)}, {"__________________", Centered(21)}});
    block.Add({{"Signed", Centered(25)}, {"Title", Centered(21)}, {signature + '\n', Centered(Box)}});
    block.Add({{"Board of Review Date:", Centered(25)},
               {DateOrBlank(boardOfReview), Centered(21)},
               {signature + '\n', Centered(Box)}});
    return block;
}

} // namespace

void AwardsReport::PrintCouncilBlock()
{
    councilAwards = scoutsQualified = 0;
    Header.title = Format("%s %s Advancement Report", UnitInfo.TypeName(), RecharterInfo.unitNumber);
    Header.date.clear();
    // The unit leader, or nobody rather than whoever was read last.
    ADULT_DATA leader;
    if (SetReportContact(false))
        leader = AdultData;
    const QStringList address = PackAddress(true, leader.homeAddress);
    const QString leaderName = Format("%s %s", leader.name.first, leader.name.last).trimmed();
    if (run.threeCopies) {
        bool counting = true;
        for (const char* label : {"COUNCIL COPY", "DISTRICT COPY", "UNIT COPY"})
            PrintCouncilCopy(label, address, leaderName, std::exchange(counting, false));
    } else {
        PrintCouncilCopy({}, address, leaderName, true);
    }
    ResetColumns();
    list.councilOrder = true;
}

void AwardsReport::PrintCouncilCopy(const QString& label, const QStringList& leaderAddress, const QString& leaderName,
                                    bool counting)
{
    ResetSubtitle();
    ResetColumns();
    Header.title.blankLines = 0;
    FormFeed(1, false, true);
    Header.subtitle = {.text = Format("(%s %s)", RunningProgram().productName, RunningProgram().productVersion),
                       .once = true};
    PrintSubtitle();
    Block header = CouncilHeader(leaderName, leaderAddress, run.awardsNeeded);
    BuildReportLines(header);
    Block certification = Certification(label, run.boardOfReview);
    BuildReportLines(certification);
    Column.main = {{"Name", Left(40)}, {"Date", Left(15)}, {"Award", Left(20)}};
    PrintColHeader(false);

    const AwardEntry* previous = nullptr;
    for (const AwardEntry* entry : InCouncilOrder(list)) {
        // Academics and sports, special and other awards and service stars are not reported to the council.
        if (int(entry->kind) > int(AwardKind::Compass))
            continue;
        // Two scouts of one name are two recipients.
        const bool sameScout = previous && previous->record == entry->record && previous->person == entry->person;
        const QString name = Format("%s, %s", entry->lastName.trimmed(), entry->FirstAndInitial());
        if (sameScout && LinesOnPage(FontSlot::Data) >= 1) {
            PrintLine(CouncilColumns, {"     \"     \"", entry->ShortDate(), entry->PrintedName()});
        } else {
            PrintLine(CouncilColumns, {name, entry->ShortDate(), entry->PrintedName()});
        }
        if (counting) {
            scoutsQualified += sameScout ? 0 : 1;
            ++councilAwards;
        }
        BlankLine(run.doubleSpace ? 1 : 0);
        previous = entry;
    }
    if (!run.doubleSpace)
        BlankLine();
    PrintLine({{Format("Total of %d scouts qualified for %d awards", scoutsQualified, councilAwards), Left(50)}});
}
