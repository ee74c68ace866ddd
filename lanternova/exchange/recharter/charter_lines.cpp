/*
 * Prints the members of a charter renewal or an enrollment as blocks of two or three lines, taken
 * from the global records that the caller has filled. Each printing function joins its texts with
 * TABs, and AddCoded pairs them one to one with the width codes beside them, so a text that is
 * added or dropped needs the same change in the codes. AddAddressLines continues the address
 * column below the first line, and Finish sends the block out. The two renewal lines also open a
 * continuation page when the current one runs short; the enrollment lines leave paging alone.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/reports/person_text.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/rules/trained_status.h"
#include "lanternova/exchange/recharter/charter_run.h"
#include "lanternova/exchange/recharter/layout_codes.h"

namespace {

// The label of a phone has a cell of its own, also when there is none.
QString PhoneCells(const PHONE_NUMBER& phone)
{
    // A text without a TAB gets one in front, so a phone fills two codes in either case, such as 4
    // and 18. With a cell missing, the number would slide into the label's column and pull the
    // texts after it along.
    const QString text = BuildPhone(phone);
    return text.contains('\t') ? text : "\t" + text;
}

QString Mark(int flag)
{
    return flag ? "Y" : "N";
}

QString BirthDate(const QString& date)
{
    return CDate8(date).Display(DateFormat::FullYear);
}

QString PositionTitle(int slot)
{
    // Slot -1 stands for a Tiger adult partner and must be caught before it can index the titles.
    return slot < 0 ? QString("Tiger Adult Partner") : AdultData.positions.title[slot].Text();
}

// The second line, and a third only when the address has one.
void AddAddressLines(Block& block, const QStringList& address, const QString& second,
                     std::initializer_list<int> secondCodes, std::initializer_list<int> thirdCodes)
{
    AddCoded(block, second, secondCodes);
    if (!address.value(2).isEmpty())
        AddCoded(block, "\t" + address.value(2), thirdCodes);
}

void Finish(Block& block)
{
    BuildReportLines(block);
    BlankLine(1);
}

void StartContinuation(const CharterRun& run, const QString& subtitle)
{
    // The header comes first because it opens the new page. The subtitle must be in Header before
    // PrintSubtitle runs, which takes no text of its own.
    PrintCharterPageHeader(run, false);
    Header.subtitle = subtitle;
    PrintSubtitle();
    PrintColHeader();
}

} // namespace

QStringList CharterAddress(const ADDRESS& home, const ADDRESS& mailing)
{
    return RecharterInfo.useMailingAddress ? PackAddress(true, home, mailing) : PackAddress(true, home);
}

QString CharterName(const FULL_NAME& name)
{
    return Format("%s %s %s %s", name.first.Text(), name.initial.Text(), name.last.Text(), name.suffix.Text());
}

QString GetTrainedLetter(const QString& positionCode)
{
    TrainedDates dates;
    // Only the status decides the letter: empty, or beginning with P or F, gives "N" and anything
    // else "T".
    const QString status = GetTrainedStatus(positionCode.isEmpty() ? "CM" : positionCode, dates);
    return status.isEmpty() || status.startsWith('P') || status.startsWith('F') ? "N" : "T";
}

void PrintCharterPageHeader(const CharterRun& run, bool titlePage)
{
    if (titlePage) {
        Header.title = "Charter Renewal Report";
        FormFeed(0, false, false);
    } else {
        EndPage();
        StartPage(0, false);
    }
    Block block;
    // Date and time are those of the run's ScoutNET file, not of the moment of printing.
    AddCoded(block, Format("Date:\t%s\t%s", CDate8(run.file.Date()).Display(), UnitInfo.councilName.Text()),
             {1010, 40, 30});
    AddCoded(block, Format("Time:\t%s\t%s %s\n", run.file.Time(), UnitInfo.TypeName(), RecharterInfo.unitNumber.Text()),
             {1010, 40, 30});
    BuildReportLines(block);
}

bool PrintCharterAdultLine(const CharterRun& run, int adult, int slot)
{
    const QString code = slot < 0 ? QString() : UserList.PositionCode(AdultData.positions.index[slot]);
    // An Executive Officer gets no line. The test stands before the page check, so he cannot open
    // a page either, and false tells the walk not to count him.
    if (code == "IH")
        return false;
    if (LinesOnPage() < 3)
        StartContinuation(run, "Adult Members");
    const QStringList address = CharterAddress(AdultData.homeAddress, AdultData.mailingAddress);
    Block block;
    AddCoded(block,
             Format("%s\t%s\t%s\t%s\t%s\t%s\t%s", PositionTitle(slot), CharterName(AdultData.name), address.value(0),
                    Mark(RecharterInfo.adultBoysLife[adult]), BirthDate(AdultData.birthDate),
                    AdultData.sex == Sex::Female ? "F" : "M", PhoneCells(AdultData.phones[0])),
             {20, 30, 30, 20005, 20012, 20007, 4, 18});
    // A Tiger adult partner holds no position whose training could be judged.
    const QString trained = slot < 0 ? QString() : GetTrainedLetter(code);
    // The widths 5 and 45 add up to 50, the same as title (20) and name (30) above, so the address
    // stays in its column. The third line gets there with a single cell of 50.
    AddAddressLines(block, address, Format("\t%s\t%s", trained, address.value(1)), {5, 45, 30}, {50, 30});
    Finish(block);
    return true;
}

void PrintCharterYouthLine(const CharterRun& run, int scout, int group)
{
    if (LinesOnPage() < 7) {
        const bool lds = UnitInfo.ldsUnit != 0;
        const QString subtitles[] = {"Youth Members", lds ? "" : "Tiger Members (Boys in grade 1)",
                                     lds ? "Cub Scout Members (Boys ages 8 & 9)"
                                         : "Cub Scout Members (Boys in grades 2 & 3)",
                                     lds ? "Webelos Members (Boys age 10)" : "Webelos Members (Boys in grades 4 & 5)"};
        // The group matters only when the page turns. It is clamped because it indexes the four
        // subtitles directly.
        StartContinuation(run, subtitles[std::clamp(group, 0, 3)]);
    }
    const QStringList address = CharterAddress(ParentData.homeAddress, ParentData.mailingAddress);
    Block block;
    AddCoded(block,
             Format("%s\t%s\t%s\t%s\t%s\t%s\tM\t%s", AdvancementDefs.RankName(CurrentRank()),
                    CharterName(ScoutData.name), address.value(0), Mark(RecharterInfo.scoutBoysLife[scout]),
                    BirthDate(ScoutData.birthDate), ScoutData.grade.Text(), PhoneCells(ParentData.homePhone)),
             {12, 30, 30, 20005, 20012, 20009, 20007, 4, 18});
    AddAddressLines(block, address, "\t" + address.value(1), {42, 30}, {42, 30});
    Finish(block);
}

void PrintEnrollmentYouthLine(int scout)
{
    const QStringList address = CharterAddress(ParentData.homeAddress, ParentData.mailingAddress);
    Block block;
    AddCoded(block,
             Format("%s\t%s\t%s\t%s", CharterName(ScoutData.name), address.value(0), PhoneCells(ParentData.homePhone),
                    Mark(RecharterInfo.scoutBoysLife[scout])),
             {30, 30, 3, 17, 20010});
    AddAddressLines(block, address, "\t" + address.value(1), {30, 30}, {30, 30});
    Finish(block);
}

void PrintEnrollmentLeaderLine(int adult, int slot)
{
    const QStringList address = CharterAddress(AdultData.homeAddress, AdultData.mailingAddress);
    Block block;
    AddCoded(block,
             Format("%s\t%s\t%s\t%s\t%s", CharterName(AdultData.name), address.value(0),
                    PhoneCells(AdultData.phones[0]), Mark(RecharterInfo.adultBoysLife[adult]), PositionTitle(slot)),
             {30, 30, 3, 17, 20010, 20});
    AddAddressLines(block, address, "\t" + address.value(1), {30, 30}, {30, 30});
    Finish(block);
}
