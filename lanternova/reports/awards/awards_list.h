#pragma once

#include "kvl/foundation/text/date8.h"
#include "lanternova/data/store/members.h"

#include <QString>

#include <cstdint>
#include <vector>

// The awards of one run of the awards report: what the ceremony hands out, what the council hears of, and what the
// labels, cards and export files are made from. The list is kept after the run for those later steps.

enum class AwardKind : std::int16_t {
    Rank = 0,           // the name carries a three-character order prefix, "001" for the first rank
    ActivityBadge = 1,  // Webelos activity badges
    TigerBead = 2,      // Tiger track beads
    WolfArrow = 3,      // Wolf arrow points
    BearArrow = 4,      // Bear arrow points
    Compass = 5,        // compass emblem and points
    AcademicSports = 6, // academics and sports loops and pins, and the letter
    Special = 7,        // special awards and bead counts
    ScoutServiceStar = 8,
    AdultSpecial = 10,
    Training = 11,
    AdultServiceStar = 12,
};

struct AwardEntry {
    AwardKind kind = AwardKind::Rank;
    MemberKind person = MemberKind::Scout;
    int record = -1; // scout 0-249 or adult 0-499
    QString lastName, suffix, firstName, middleInitial;
    QString category;  // "Rank Badges", "Web Activity Badge", ...
    QString awardName; // as collected: a rank keeps its order prefix
    CDate8 date;       // as stored: a day or a status word such as "Complete"
    QString flags;     // "", "R", "P", "&", "D", "#" or two of them
    // The two printed columns: the category and the award by recipient, the award and the recipient by award.
    QString column1, column2;

    // The award name as printed, exported and sent to the council: a rank without its order prefix.
    QString PrintedName() const { return kind == AwardKind::Rank ? awardName.mid(3) : awardName; }
    // MM/DD/YY, or the status word.
    QString ShortDate() const { return date.Display(DateFormat::Short); }
    // Short date, a blank, the flags (a trailing blank when there are none).
    QString DateAndFlags() const { return ShortDate() + ' ' + flags; }
    // Awards handed out at the ceremony: a scout's, not earned before he joined, not already reported and waiting
    // to be presented, except academics and sports, which are presented whenever they were reported.
    bool AtCeremony() const
    {
        return static_cast<int>(kind) <= 8 && !flags.contains('&') &&
               (kind == AwardKind::AcademicSports || !flags.contains('P'));
    }
    // "Last Suffix" and "First M", each pair joined by one blank, as the keys and labels read them.
    QString LastAndSuffix() const { return (lastName + ' ' + suffix).trimmed(); }
    QString FirstAndInitial() const { return (firstName + ' ' + middleInitial).trimmed(); }
};

struct AwardList {
    static constexpr int Capacity = 5000;
    std::vector<AwardEntry> entries;
    // Set when the council block was printed: the label step then takes the ceremony's awards in the council's order.
    bool councilOrder = false;
};

// All entries by recipient (last name and suffix, first name and initial, record), then kind, award name and date,
// ignoring case: the cards' order.
std::vector<const AwardEntry*> InRecipientOrder(const AwardList& list);
// The entries that AtCeremony holds for, by last name, first name and initial, record, kind, award name and date,
// ignoring case: the council block's order. The record keeps two scouts of one name apart.
std::vector<const AwardEntry*> InCouncilOrder(const AwardList& list);
// The ceremony's awards as the label step takes them: in collection order, or in council order after a run that
// printed the council block. A scout's awards lie together in both.
std::vector<const AwardEntry*> InLabelOrder(const AwardList& list);

// What the label and card steps need of the awards dialog.
struct AwardPrintOptions {
    QString packNumber;              // the dialog's "Pack Number:", kept in the charter renewal record
    bool omitAcademicSports = false; // "Omit academic/sports awards"
    bool packetLabels = false;       // "Print award packet labels"
    bool cardLabels = false;         // "Print labels for award cards"
};
