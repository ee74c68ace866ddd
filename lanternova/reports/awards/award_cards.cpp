/*
 * Prints a card for each award on the list that has a card type and whose type is switched on.
 * PrintAwardCards puts the card margins into the page preferences, starts a landscape report and
 * checks the pictures. CardOf then turns each award into a type and a text, and CardRows collects
 * the cards into rows of four. A row is printed when its fourth card is added, so the loop must be
 * followed by a last Flush for a row that is not full.
 */
#include "lanternova/reports/awards/award_cards.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/text_lists.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/award_card_options.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/award_card_types.h"

#include <optional>

namespace {

constexpr int CardsAcross = 4;
constexpr int CardTypes = 16;
constexpr const char* SignatureLine = "_________________________";

// The text is the bold line under "earned the".
struct CardAward {
    AwardCardType type;
    QString text;
};

// The subjects of one kind of academics and sports awards.
QStringList Subjects(SubjectKind kind)
{
    QStringList subjects;
    // Neighbouring slots hold the awards of one subject, so every second slot names each subject
    // once.
    for (int award = 0; award < AwardSlots; award += 2)
        subjects << AdvancementDefs.SubjectAward(kind, award).subject;
    return subjects;
}

// Finds the subject by cutting off the ending: "Chess Loop" loses 5 characters and "Chess Pin"
// loses 4, both leaving "Chess". The name must have at least as many characters as are cut, which
// CardOf checks first. Academics are searched first, so a subject found in both lists gets the
// academic card.
std::optional<AwardCardType> SubjectCard(const QString& award)
{
    const QString subject = award.chopped(award.contains("Loop") ? 5 : 4);
    if (subject.isEmpty())
        return std::nullopt;
    if (StringIndex(Subjects(SubjectKind::Academic), subject) >= 0)
        return AwardCardType::Academic;
    if (StringIndex(Subjects(SubjectKind::Sports), subject) >= 0)
        return AwardCardType::Sports;
    return std::nullopt;
}

// Any kind other than WolfArrow is written as Bear, so call it for the two arrow kinds only.
QString ArrowText(const QString& award, AwardKind kind)
{
    return award + (kind == AwardKind::WolfArrow ? " - Wolf Rank" : " - Bear Rank");
}

// The card that an award gets, and its text there; none for awards without a card.
std::optional<CardAward> CardOf(const AwardEntry& entry, const QStringList& typeNames, bool omitAcademicSports)
{
    const QString award = entry.awardName.trimmed();
    switch (entry.kind) {
    case AwardKind::Rank: {
        const QString rank = entry.PrintedName().trimmed();
        // The position in the list of names is used as the card type, so the names must be in the
        // order of AwardCardType. A rank that is not among them gets no card.
        const int type = StringIndex(typeNames, rank);
        if (type < 0)
            return std::nullopt;
        return CardAward{AwardCardType(type), rank + " Badge"};
    }
    case AwardKind::ActivityBadge:
        // Drops the last four characters, so "Artist Pin" becomes "Artist Activity Badge". The
        // minimum keeps the cut within a shorter name, since chopped must not be given more than
        // the length.
        return CardAward{AwardCardType::ActivityBadge,
                         award.chopped(std::min<qsizetype>(4, award.size())) + " Activity Badge"};
    case AwardKind::TigerBead:
        return CardAward{AwardCardType::TigerBead, award};
    case AwardKind::WolfArrow:
    case AwardKind::BearArrow:
        // An arrow without "Gold" in its name counts as silver.
        return CardAward{award.contains("Gold") ? AwardCardType::GoldArrow : AwardCardType::SilverArrow,
                         ArrowText(award, entry.kind)};
    case AwardKind::Compass:
        return CardAward{AwardCardType::Compass, award};
    case AwardKind::AcademicSports:
        // SubjectCard may cut five characters, so shorter names are turned away here.
        if (omitAcademicSports || award.size() < 5)
            return std::nullopt;
        if (const std::optional<AwardCardType> type = SubjectCard(award))
            return CardAward{*type, award};
        return std::nullopt;
    case AwardKind::Special:
    case AwardKind::AdultSpecial:
        return CardAward{AwardCardType::Special, entry.awardName};
    case AwardKind::Training:
        return CardAward{AwardCardType::Training, entry.awardName};
    case AwardKind::ScoutServiceStar:
    case AwardKind::AdultServiceStar:
        return CardAward{AwardCardType::Service, entry.awardName};
    }
    return std::nullopt;
}

// Clears the switch of each type whose picture is gone, so that the next run prints the others.
bool PicturesPresent(const AwardCardOptions& cards)
{
    bool present = true;
    // Goes on after the first missing picture, so one run clears all such switches and shows a
    // single message.
    for (int type = 0; type < CardTypes; ++type) {
        if (cards.switches[type] && !FileExists(GetAwardCardImagePath(AwardCardType(type)))) {
            cards.switches[type] = 0;
            present = false;
        }
    }
    if (!present)
        Message("One or more of the images needed for the award cards could not be located. Please check your award "
                "card settings and the image types to be included by clicking the Award Card Settings button.");
    return present;
}

// Rows of four cards; every other row is followed by the blank lines of the vertical spacing.
class CardRows {
public:
    CardRows(int width, const AwardCardOptions& cards)
        : width(Hundredths(width)), doubleSpace(cards.doubleSpace != 0), spacing(cards.verticalSpacing)
    {
    }

    // Adds one card to the right of those already in the row. It needs four texts: the name, the
    // award, the den and the unit line. Each card appends the same number of lines, 13 or with
    // double spacing 15, so an empty text must still be added or the rest of the card would no
    // longer be level with its neighbours.
    void Add(const QString& picture, const QStringList& texts)
    {
        const CellLayout data = Centered(width);
        const CellLayout bold = data.Bold();
        int line = 0;
        const auto add = [&](const QString& text, const CellLayout& layout) { block.Append(line++, {text, layout}); };
        add(picture, ArtworkBox(width));
        add(texts[0], bold);
        add("earned the", data);
        add(texts[1], bold);
        add("", data);
        add(texts[2], data);
        add("", data);
        add(texts[3], data);
        add("", data);
        if (doubleSpace)
            add("", data);
        add(SignatureLine, data);
        add("(den leader)", data);
        if (doubleSpace)
            add("", data);
        add(SignatureLine, data);
        add("(cubmaster)", data);
        if (++column == CardsAcross)
            Flush(true);
    }

    // A last row that is not full gets no spacing after it.
    void Flush(bool full = false)
    {
        // Makes the closing call harmless when the last row was full: after 8 cards the column is
        // already 0 and nothing more is printed.
        if (column == 0)
            return;
        BuildReportLines(block);
        // The exchange gives the old value and flips it, so full rows 1, 3 and 5 are followed by
        // the spacing and rows 2 and 4 are not. A row that is not full leaves the flag alone.
        if (full && std::exchange(firstOfPair, !firstOfPair))
            BlankLine(spacing);
        column = 0;
    }

private:
    CellWidth width;
    bool doubleSpace;
    int spacing;
    Block block;
    int column = 0;
    bool firstOfPair = true;
};

} // namespace

bool PrintAwardCards(const AwardList& list, const AwardPrintOptions& options)
{
    const AwardCardOptions cards = CardOptions();
    StoredPageSettings& page = Preferences.page;
    // The margins and the paper saver are set before StartReport, so that the report begins with
    // them.
    page.margins.left = cards.leftMargin;
    page.margins.top = cards.topMargin;
    // A double-spaced signature block has the full spacing between all of a card's lines; a single-spaced one
    // keeps them close, as the paper saver does.
    page.paperSaver = cards.doubleSpace ? NoPaperSaver : 0;
    if (!StartReport(false, 0, PageKind::Landscape))
        return false;
    Report.title = "Award Cards"; // the report window's caption; the cards themselves carry no title
    Header.date.clear();
    StartPage(0, true);
    if (!PicturesPresent(cards))
        return false;

    const QStringList typeNames = GetAwardCardTypeNames();
    // A quarter of the page's width, widened by the gutter and less 25: a width of 1000 and a
    // gutter of 22 give 250 + 22 - 25 = 247.
    const int width = GetPageWidth(100, true) / CardsAcross + cards.gutter - 25;
    CardRows rows(width, cards);
    for (const AwardEntry* entry : InRecipientOrder(list)) {
        const std::optional<CardAward> card = CardOf(*entry, typeNames, options.omitAcademicSports);
        if (!card || !cards.switches[int(card->type)])
            continue;
        // The den is looked up for scouts only; on an adult's card its line stays empty.
        const bool scout = entry->person == MemberKind::Scout;
        rows.Add(GetAwardCardImagePath(card->type),
                 {entry->FirstAndInitial() + ' ' + entry->LastAndSuffix() + ' ', card->text,
                  scout ? DenDisplayName(UnitInfo.DenOf(entry->record)) : QString(),
                  Format("Unit: %s   Date: %s", options.packNumber, entry->ShortDate())});
    }
    rows.Flush();
    return EndReport(true);
}
