/*
 * Turns a record's awards, training and advancement dates into tab-joined texts for the handheld
 * and reads such texts back. Each encoder and its decoder must agree on order and separators,
 * because a date in these lists is known by its position alone. Awards and training are rebuilt
 * whole unless the text equals a fresh export, while dates are merged one by one into the places
 * they came from. ScoutAdvancementRows gathers a scout's texts into table rows, and the Import
 * functions take such rows back.
 */
#include "lanternova/comms/handheld/handheld_lists.h"

#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/current_rank.h"

#include <QRegularExpression>

namespace {

constexpr std::array RankFields{"Bobcat", "Tiger", "Wolf", "Bear", "Webelos", "Arrow"};
// These counts cut requirementDates into consecutive runs in the order of RankFields, 85 dates in
// all, so a changed count or order moves the dates of the ranks after it.
constexpr std::array RankDateCounts{9, 17, 13, 25, 8, 13};
constexpr std::array SubjectFields{"CubAcademic", "CubSports", "WebelosAcademic", "WebelosSports"};
constexpr QLatin1StringView Blank("__/__/__");

// The date at the end of an item: "MM/DD/YY" or a status word; nothing when the tail reads as neither.
std::pair<QString, CDate8> SplitDate(const QString& item)
{
    // Eight asterisks do not count as a status word here, and the digit pattern below does not fit
    // them either.
    for (const char* word : CDate8::Text)
        if (item.endsWith(QLatin1StringView(word)) && word != QLatin1StringView("********"))
            return {item.chopped(int(qstrlen(word))), CDate8(QString(word))};
    static const QRegularExpression dated("\\d\\d/\\d\\d/\\d\\d$");
    // The right shape is not enough: Validate must accept the digits too, or they stay part of the
    // text.
    if (item.size() >= 8 && dated.match(item).hasMatch())
        if (const auto date = CDate8::Validate(item.right(8)))
            return {item.chopped(8), *date};
    return {item, {}};
}

// The order must match SubjectFields, as the same category number picks both the column and the
// awards. The number is not checked, so it must be 0 to 3.
SubjectAwards& Subjects(ADVANCEMENT& record, int category)
{
    std::array<SubjectAwards*, 4> all{&record.cubAcademic, &record.cubSports, &record.webelosAcademic,
                                      &record.webelosSports};
    return *all[category];
}

std::span<DateText> RankDates(ADVANCEMENT& record, int rank)
{
    // For rank 2 the start is 9 + 17 = 26 and the length 13, so the span covers entries 26 to 38.
    // It points into the record itself, so writing through it changes the record.
    int first = 0;
    for (int r = 0; r < rank; ++r)
        first += RankDateCounts[r];
    return std::span(record.requirementDates).subspan(first, RankDateCounts[rank]);
}

} // namespace

QString EncodeAwards(const SpecialAwardList& awards)
{
    // Empty slots are left out, so an award's place in the text need not be its slot number.
    QStringList items;
    for (int slot = 0; slot < SpecialAwardList::Capacity; ++slot)
        if (!awards.name[slot].IsEmpty())
            items << awards.name[slot].Text() + HandheldDate(CDate8(awards.date[slot])) +
                         (awards.presented[slot] ? "Y" : "N");
    return items.join('\t');
}

void DecodeAwards(const QString& text, SpecialAwardList& awards)
{
    // A list that comes back as it went keeps every date as stored, whatever its century.
    if (text == EncodeAwards(awards))
        return;
    // Emptied first, so an award the text no longer names is gone, and an empty text leaves the
    // list empty.
    awards = SpecialAwardList();
    for (QString item : text.split('\t').mid(0, SpecialAwardList::Capacity)) {
        item = item.left(39).trimmed();
        if (item.isEmpty())
            continue;
        // The last character is always the flag; only a capital Y means presented.
        const bool presented = item.endsWith('Y');
        // With the flag gone the date stands at the end, where SplitDate looks:
        // "Swimming05/12/07Y" gives Swimming, 05/12/07 and presented.
        item.chop(1);
        const auto [name, date] = SplitDate(item);
        if (!name.trimmed().isEmpty())
            awards.Add(name.trimmed(), date.GetDate(), presented);
    }
}

QString EncodeTraining(const TrainingList& training)
{
    QStringList items;
    for (int slot = 0; slot < TrainingList::Capacity; ++slot)
        if (!training.code[slot].IsEmpty())
            items << UserList.TrainingName(training.code[slot], CourseText::NameAndCode) +
                         HandheldDate(CDate8(training.date[slot]));
    return items.join('\t');
}

void DecodeTraining(const QString& text, ADULT_DATA& adult)
{
    // As with awards, a text that comes back unchanged leaves the stored courses and dates alone.
    if (text == EncodeTraining(adult.training))
        return;
    adult.training = TrainingList();
    for (QString item : text.split('\t').mid(0, TrainingList::Capacity)) {
        item = item.left(99).trimmed();
        const auto [course, date] = SplitDate(item);
        // The code is the last piece in parentheses, so a name with parentheses of its own does no harm.
        const QStringList pieces = course.split(QRegularExpression("[()]"), Qt::SkipEmptyParts);
        // "Leader (Basic) (D12)" splits into "Leader ", "Basic", " " and "D12"; blank pieces are
        // passed over and the last one left is D12. A course without parentheses is taken whole as
        // the code.
        QString code;
        for (const QString& piece : pieces.mid(0, 5))
            if (!piece.trimmed().isEmpty())
                code = piece.trimmed();
        if (!code.isEmpty())
            adult.AddTraining(code, date.GetDate());
    }
}

QString EncodeDates(std::span<const DateText> dates, bool mask)
{
    static const QString none[] = {"", HandheldDate(CDate8(), true)};
    QStringList texts;
    // An empty date still gets its piece, because leaving it out would shift the later dates on
    // import.
    for (const DateText& date : dates)
        texts << (date.IsEmpty() ? none[mask] : HandheldDate(CDate8(date), mask));
    return texts.join('\t');
}

void DecodeDates(const QString& text, std::span<DateText> dates)
{
    static const QString masked = HandheldDate(CDate8(), true);
    const QList<QStringView> pieces = QStringView(text).split(u'\t');
    // The record sets the count: surplus pieces are ignored and missing ones read as empty.
    for (std::size_t n = 0; n < dates.size(); ++n) {
        const QStringView piece = n < std::size_t(pieces.size()) ? pieces[qsizetype(n)].left(9) : QStringView();
        // Most of a scout's dates are none, and stay so.
        if (dates[n].IsEmpty() && (piece.trimmed().isEmpty() || piece.trimmed() == masked))
            continue;
        dates[n] = ImportedDate(piece.toString(), CDate8(dates[n])).GetDate();
    }
}

std::vector<HandheldRows> ScoutAdvancementRows(int scout, const ADVANCEMENT& record)
{
    HandheldValues partial{{"KVLRecno", scout}};
    // Each part becomes one character, so marks 1, 0, 1 travel as "101". The column names count
    // badges from 1, the array from 0.
    for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
        QString marks;
        for (const std::uint8_t mark : record.activityBadgePartMarks[badge])
            marks += mark ? '1' : '0';
        partial.emplace_back(Format("Badge%d", badge + 1), badge + 1);
        partial.emplace_back(Format("Badge%dReqt", badge + 1), marks);
    }
    HandheldValues ranks{{"KVLRecno", scout}, {"InitialDisplay", 0}};
    // RankDates and Subjects give writable access and so cannot take the const record; nothing is
    // written to the copy.
    ADVANCEMENT copy = record;
    for (std::size_t rank = 0; rank < RankFields.size(); ++rank)
        ranks.emplace_back(RankFields[rank], EncodeDates(RankDates(copy, int(rank)), true));
    ranks.emplace_back("CurrentRank", int(CurrentRank(record)));
    HandheldValues subjects{{"KVLRecno", scout}};
    for (std::size_t category = 0; category < SubjectFields.size(); ++category)
        subjects.emplace_back(SubjectFields[category], EncodeDates(Subjects(copy, int(category)).dates, true));
    return {{"LN_ActivityBadges",
             {{"KVLRecno", scout}, {"BadgeList", "\t" + EncodeDates(record.activityBadgeDates, false)}}},
            {"LN_PartialWAB", partial},
            {"LN_Advancement", ranks},
            {"LN_AcademicSports", subjects},
            {"LN_ScoutAwards", {{"KVLRecno", scout}, {"AwardList", EncodeAwards(record.specialAwards)}}}};
}

void ImportPartialBadges(const HandheldValues& row, ADVANCEMENT& record)
{
    for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
        const QString marks = FieldText(row, Format("Badge%dReqt", badge + 1));
        // Every mark is overwritten: "101" read into four parts clears the fourth, and a character
        // other than '1' clears its part.
        for (std::size_t j = 0; j < record.activityBadgePartMarks[badge].size(); ++j)
            record.activityBadgePartMarks[badge][j] = j < std::size_t(marks.size()) && marks[j] == '1';
    }
}

// Dropping piece 0 puts piece 1 on the first badge, index 0; otherwise the dates would land one
// badge too far on.
void ImportActivityBadges(const HandheldValues& row, ADVANCEMENT& record)
{
    // The list starts with a tab: piece 0 is not a badge.
    DecodeDates(FieldText(row, "BadgeList").section('\t', 1), record.activityBadgeDates);
}

Rank ImportRankDates(const HandheldValues& row, ADVANCEMENT& record)
{
    for (std::size_t rank = 0; rank < RankFields.size(); ++rank)
        DecodeDates(FieldText(row, RankFields[rank]), RankDates(record, int(rank)));
    // The rank is only returned, not stored in the record. It is clamped because a number from the
    // handheld may lie outside the enumeration.
    return Rank(std::clamp(FieldLong(row, "CurrentRank"), 0, int(Rank::ArrowOfLight)));
}

void ImportAcademicSports(const HandheldValues& row, ADVANCEMENT& record)
{
    for (std::size_t category = 0; category < SubjectFields.size(); ++category) {
        SubjectAwards& awards = Subjects(record, int(category));
        const QString text = FieldText(row, SubjectFields[category]);
        // The pieces are views into text, so text must stay alive and unchanged while they are
        // used.
        const QList<QStringView> pieces = QStringView(text).split(u'\t');
        DecodeDates(text, awards.dates);
        // A blanked award is no longer presented either.
        for (int n = 0; n < AwardSlots && n < pieces.size(); ++n)
            if (pieces[n] == Blank)
                awards.presented[n] = 0;
    }
}
