#pragma once

#include "kvl/reports/engine.h"
#include "kvl/reports/person_text.h"
#include "lanternova/data/records/report_options.h"
#include "lanternova/data/store/members.h"

// What reports print of a member, with the Hidden Fields preferences obeyed.

// "Smith, Tom".
QString ReportName(MemberKind kind, int number);
// A stored date of birth, or asterisks where it is hidden.
QString ReportBirthDate(const QString& stored);
// Label, TAB and number: always two cells, whichever is missing.
QString ReportPhone(const PHONE_NUMBER& phone, bool fullLabel = false);
// These are empty unless included. An e-mail address that is not given keeps its line.
PhoneLines ReportPhones(bool include, std::span<const PHONE_NUMBER> phones);
QStringList ReportEmails(bool include, const std::array<FixedText<60>, 2>& email);
QStringList ReportAddress(AddressChoice choice, const ADDRESS& home, const ADDRESS& mailing);

// Of the records in memory.
QString ScoutAge(); // empty without a date of birth
QString ScoutBadge();
// The adult's phones after his home phone.
std::span<const PHONE_NUMBER> FurtherAdultPhones();

// The texts that stand one below the other in a column; phone lines take two cells.
struct StackedTexts {
    QStringList lines;
    int cells = 1;

    StackedTexts() = default;
    StackedTexts(const QStringList& lines) : lines(lines) {}
    StackedTexts(const PhoneLines& phones) : lines(phones.lines), cells(2) {}
};

// Columns of unequal length side by side, as under a member's first line; {} is an empty column:
//     AddStacked(block, layouts, {{}, emails, {}, phones});
// Lines that would be empty are left out, but for the first so many.
void AddStacked(Block& block, const Layouts& layouts, const std::vector<StackedTexts>& columns, int keptLines = 0);

// The block that opens a member's section. It reads his records, and is false, with nothing printed, when it cannot.
// For the Tiger badge the caller has read his Advancement.
bool PrintScoutHeader(int scout, bool withTigerBadge, int blankLinesAfter);
bool PrintAdultHeader(int adult, int blankLinesAfter);
// Makes the open page, and those it runs on to, a member's: his name goes on top of further pages, and they are
// saved and mailed as his. His record is the one in memory.
void MarkMemberPages(MemberKind kind, int number);
