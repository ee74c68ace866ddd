/*
 * Sets up the scouts the tests use and reads printed tables back. Records go through the disk:
 * Earn reads one, lets the test change it and writes it back, while Date and Badge turn a rank
 * into an index inside that change. TableRow searches the finished pages of the last report.
 */
#include "tests/reports/advancement_pack.h"

#include "kvl/reports/page_layout.h"

AdvancementPack::AdvancementPack()
{
    DefineDen(1, DenLevel::Webelos, "Eagles");
    tim = AddScout("Webb", "Tim", {.den = 1});
    ed = AddScout("Webb", "Ed", {.den = 1, .household = ScoutData.household});
    max = AddScout("Webb", "Max", {.den = 1, .household = ScoutData.household});
}

void AdvancementPack::Earn(int scout, const std::function<void(ADVANCEMENT&)>& change)
{
    ADVANCEMENT record;
    // A failed assertion leaves only this function, so the test that called Earn still goes on.
    ASSERT_TRUE(record.Read(scout));
    change(record);
    ASSERT_TRUE(record.Write(scout));
}

void AdvancementPack::Date(ADVANCEMENT& record, Rank rank, int requirement, const QString& date)
{
    record.requirementDates[AdvancementDefs.OfRank(rank).first + requirement] = date;
}

void AdvancementPack::Badge(ADVANCEMENT& record, Rank rank, const QString& date)
{
    record.requirementDates[AdvancementDefs.OfRank(rank).last] = date;
}

QStringList AdvancementPack::TableRow(const QString& name)
{
    for (const int page : AllPages()) {
        for (const PageLine& line : ShownLines(page)) {
            QStringList texts;
            for (const Cell& cell : line.cells) {
                if (cell.layout.IsText())
                    texts << cell.text.trimmed();
            }
            // Only leading empty cells are dropped. Later ones stay, so a cell's index in the
            // result still tells its column.
            while (!texts.isEmpty() && texts.front().isEmpty())
                texts.pop_front();
            if (!texts.isEmpty() && texts.front() == name)
                return texts;
        }
    }
    return {};
}
