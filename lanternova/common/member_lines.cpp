/*
 * Formats members' names, dates, phones and addresses for reports, and prints the header blocks of
 * a scout's or an adult's section. A TAB inside a text separates cells; a phone text from
 * ReportPhone has one and so takes two cells, which the headers rely on. The header functions load
 * the records they print, while ScoutAge, ScoutBadge, FurtherAdultPhones and MarkMemberPages use
 * what the global records hold, so they must follow a successful read.
 */
#include "lanternova/common/member_lines.h"

#include "kvl/foundation/text/date8.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/rules/protected_fields.h"

QString ReportBirthDate(const QString& stored)
{
    // The hiding comes first, so a hidden date reaches DisplayDate already masked.
    return DisplayDate(DisplayProtectedField(ProtectedField::DOB, stored));
}

QString ReportName(MemberKind kind, int number)
{
    if (kind == MemberKind::POC)
        return POCIndex.FormatName(number);
    return kind == MemberKind::Scout ? ScoutIndex.FormatName(number, true) : AdultIndex.FormatName(number, true);
}

QString ReportPhone(const PHONE_NUMBER& phone, bool fullLabel)
{
    const QString text = BuildPhone(phone, fullLabel, Preferences.hide.phones);
    // A text without a TAB, such as "555-0100", gets one in front: an empty label cell, then the
    // number. An empty text becomes a lone TAB, so the cells after it do not shift.
    return text.contains('\t') ? text : '\t' + text;
}

PhoneLines ReportPhones(bool include, std::span<const PHONE_NUMBER> phones)
{
    return PackPhone(include, phones, Preferences.hide.phones);
}

QStringList ReportEmails(bool include, const std::array<FixedText<60>, 2>& email)
{
    return include ? QStringList{ReportEmail(email[0]), ReportEmail(email[1])} : QStringList();
}

QStringList ReportAddress(AddressChoice choice, const ADDRESS& home, const ADDRESS& mailing)
{
    return choice == AddressChoice::Mailing ? PackAddress(true, home, mailing) : PackAddress(true, home);
}

QString ScoutAge()
{
    const CDate8 born = ScoutData.birthDate;
    return born.IsDate() ? QString::number(born.ComputeYears(CDate8::Today())) : QString();
}

QString ScoutBadge()
{
    return AdvancementDefs.RankName(CurrentRank());
}

std::span<const PHONE_NUMBER> FurtherAdultPhones()
{
    // The span points into AdultData, so reading another adult changes what it shows.
    return std::span(AdultData.phones).subspan(1);
}

void AddStacked(Block& block, const Layouts& layouts, const std::vector<StackedTexts>& columns, int keptLines)
{
    // The longest column sets the number of rows. With keptLines 1 and columns of 2 and 4 lines,
    // four rows are tried: the first is added even if blank, the others only if some cell has
    // text.
    qsizetype count = keptLines;
    for (const StackedTexts& column : columns)
        count = std::max(count, column.lines.size());
    for (qsizetype line = 0; line < count; ++line) {
        std::vector<CellText> texts;
        // A column that has run out still has to fill its cells: an empty text for one cell, a
        // single TAB for two. Otherwise the columns to its right would move left.
        for (const StackedTexts& column : columns)
            texts.emplace_back(column.lines.value(line, QString(column.cells - 1, '\t')));
        Cells cells = Spread(layouts, texts);
        if (line < keptLines || !std::ranges::all_of(cells, &Cell::IsBlank))
            block.Add(std::move(cells));
    }
}

bool PrintScoutHeader(int scout, bool withTigerBadge, int blankLinesAfter)
{
    // Has to come first: the age, grade, birth date and phone below are taken from the global
    // records it fills.
    if (!ReadMember(MemberKind::Scout, scout))
        return false;
    const Layouts columns{Left(12).Bold(), Left(33), Left(15).Bold(), Left(10), Left(7).Bold(), Left(3)};
    const QString phone = ReportPhone(ParentData.homePhone, true);
    Block block;
    block.Add(columns, {"Scout:", ReportName(MemberKind::Scout, scout), "Age:", ScoutAge(), "Grade:", ScoutData.grade});
    block.Add(columns,
              {"Den:", DenDisplayName(UnitInfo.DenOf(scout)), "Date of Birth:", ReportBirthDate(ScoutData.birthDate)});
    // The phone fills the first two cells, so the badge caption lands in the third, under "Age:"
    // and "Date of Birth:".
    if (withTigerBadge)
        block.Add(columns, {phone, "Tiger Badge:", DisplayDate(Advancement.RankDate(Rank::Tiger))});
    else
        block.Add(columns, {phone}).Blank();
    BuildReportLines(block.Blank(blankLinesAfter));
    return true;
}

bool PrintAdultHeader(int adult, int blankLinesAfter)
{
    if (!AdultData.Read(adult))
        return false;
    const CurrentPositions& held = AdultData.positions;
    // The date starts at 16 + 30 = 46, as it does in the first position's row (16 + 19 + 11), so
    // the dates line up although the titles here get more room.
    const Layouts further{Left(16), Left(30), Left(9), Left(17).Bold(), Left(10)};
    Block block;
    block.Add({Left(16).Bold(), Left(39), Left(17).Bold(), Left(18)},
              {"Name:", ReportName(MemberKind::Adult, adult), ReportPhone(AdultData.phones[0], true)});
    block.Blank();
    block.Add({Left(16).Bold(), Left(19), Left(11).Bold(), Left(9), Left(17).Bold(), Left(10)},
              {"Leadership Pos:", held.title[0], "Pos Date:", DisplayDate(held.date[0]),
               "Date of Birth:", ReportBirthDate(AdultData.birthDate)});
    block.Add(further,
              {"", held.title[1], DisplayDate(held.date[1]), "Date Joined Unit:", DisplayDate(AdultData.joinedUnit)});
    // The rows of the first two positions are printed even without a title, since they also carry
    // the birth and joining dates. The further slots hold only a position, so empty ones are
    // skipped.
    for (int slot = 2; slot < CurrentPositions::Capacity; ++slot) {
        if (!held.title[slot].IsEmpty())
            block.Add(further, {"", held.title[slot], DisplayDate(held.date[slot])});
    }
    BuildReportLines(block.Blank(blankLinesAfter));
    return true;
}

// The number gives the name, but the e-mail addresses of an adult or a POC come from the global
// record. If that held another member, the pages would be addressed to him.
void MarkMemberPages(MemberKind kind, int number)
{
    Header.continued = ReportName(kind, number);
    if (kind == MemberKind::Scout)
        SetScoutPageRecipients(number);
    else if (kind == MemberKind::Adult) {
        SetPageRecipients(MemberName(kind, number), AdultData.email, AdultData.emailReports);
        TagPageMember(AdultData.name, number);
    } else {
        SetPageRecipients(MemberName(kind, number), POCData.email, POCData.emailReports);
        TagPageMember(POCData.name, number);
    }
}
