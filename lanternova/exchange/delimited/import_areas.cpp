/*
 * Describes each import area by a row of one constant table, and sorts the areas into those that
 * add records and those that update records already held. InfoOf finds a row by the value of the
 * enum, so the rows must stand in the order of ImportArea.
 */
#include "lanternova/exchange/delimited/delimited_import.h"

#include <array>

namespace {

constexpr std::array<ImportAreaInfo, ImportAreaCount> Areas{{
    {"Activities", CatalogueKind::Activities, ""},
    {"Adult Data", CatalogueKind::Adults, ""},
    {"Adult Special Awards", CatalogueKind::SpecialAwards, "*Repeat for each special award in the adult record"},
    {"Adult Training", CatalogueKind::Training, "*Repeat for each training course in the adult record"},
    {"Scout Data", CatalogueKind::Scouts, ""},
    {"Scout Rank Advancement", CatalogueKind::RankDates, ""},
    {"Webelos Activity Badges", CatalogueKind::ActivityBadges, ""},
    {"Scout Academic Awards", CatalogueKind::AcademicAwards, ""},
    {"Scout Sports Awards", CatalogueKind::SportsAwards, ""},
    {"Scout Special Awards", CatalogueKind::SpecialAwards, "*Repeat for each special award in the scout record"},
    {"POC Data", CatalogueKind::POCs, ""},
}};

} // namespace

const ImportAreaInfo& InfoOf(ImportArea area)
{
    return Areas[std::size_t(area)];
}

bool AddsRecords(ImportArea area)
{
    return area == ImportArea::Activities || area == ImportArea::AdultData || area == ImportArea::ScoutData ||
           area == ImportArea::POCData;
}

bool UpdatesScouts(ImportArea area)
{
    // A range test: it holds only while ImportArea keeps the areas that update scouts together,
    // from RankDates to ScoutAwards.
    return area >= ImportArea::RankDates && area <= ImportArea::ScoutAwards;
}
