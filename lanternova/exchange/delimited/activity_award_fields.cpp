/*
 * Builds the column definitions of the activities and of the award kinds for delimited files. An
 * activity's definitions carry getters that format the global record's entry at the line's number
 * and, for the fields that can be imported, setters that parse text back into it. The award kinds
 * start with four name columns from the scout index. Most of their other columns have a heading
 * but no getter, and the exporter's FixedRow supplies the values, so the order of columns here has
 * to agree with the order of values there.
 */
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/exchange/delimited/field_kinds.h"

namespace catalogue {

namespace {

// Tenths, as the attendance markers show them: "2.5", "3"; a negative value is the character of that code.
QString ExportAmount(int tenths)
{
    if (tenths == 0)
        return {};
    // The character's code is the amount without its sign, so -65 gives "A"; the limit keeps it
    // within one UTF-16 unit.
    if (tenths < 0)
        return QString(QChar(char16_t(std::min(-tenths, 0xFFFF))));
    // From 1000 tenths on the decimal is dropped: 995 gives "99.5", but 1005 gives "100".
    if (tenths % 10 == 0 || tenths >= 1000)
        return QString::number(tenths / 10);
    return Format("%d.%d", tenths / 10, tenths % 10);
}

// "2.5" is 25 tenths and "3" is 30; further decimals are ignored.
int ImportAmount(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf('.');
    const int whole = LeadingNumber(trimmed.left(point < 0 ? trimmed.size() : point));
    // The length is tested before the character is looked at, since "3." has nothing after its
    // point.
    const int tenth =
        point >= 0 && point + 1 < trimmed.size() && trimmed[point + 1].isDigit() ? trimmed[point + 1].digitValue() : 0;
    // The sign is taken from the text because a whole part of 0 cannot carry it: "-0.5" gives 0 *
    // 10 - 5, which is -5.
    return trimmed.startsWith('-') ? whole * 10 - tenth : whole * 10 + tenth;
}

// The award kinds begin with the name columns of the index.
void BuildIndexNames(Builder& build)
{
    const auto column = [&](const QString& name, int width, auto member) {
        // The getter copies the member pointer, as it is called after this function has returned.
        return FieldDef{name,
                        FieldType::Text,
                        width,
                        false,
                        [=](const FieldLine& line) { return OneValue((ScoutIndex.*member)[line.number].Text()); },
                        {}};
    };
    build.Add(column("Last Name", 19, &SCOUT_INDEX::last));
    // The preference changes just the heading; the values come from the same column of the index.
    build.Add(column(Preferences.formalNames ? "First Name" : "Nickname", 15, &SCOUT_INDEX::first));
    build.Add(column("Middle Initial", 1, &SCOUT_INDEX::initial));
    build.Add(column("Suffix", 4, &SCOUT_INDEX::suffix));
}

FieldDef Named(const QString& name, FieldType type, int width)
{
    // With neither getter nor setter this is a heading alone, and Export does not take such a
    // definition into its chosen fields.
    return {name, type, width, false, {}, {}};
}

// An award and the date it was earned, repeated for each award of the member.
void AddDatedAward(Builder& build, const QString& award, int width)
{
    // The leading * marks a column that repeats; ExportedFieldNames takes it off for the line of
    // names.
    build.Add(Named(award, FieldType::Text, width));
    build.Add(Named("*Award Date", FieldType::Date, 8));
}

} // namespace

void BuildActivities(Builder& build)
{
    const auto column = [](auto member) {
        // Returning a reference lets one accessor serve both directions; with a copy, the setter's
        // assignment would not reach the record.
        return [=](const FieldLine& line) -> auto&
        {
            return (Activity.*member)[line.number];
        };
    };
    const auto text = [&](const QString& name, int width, auto member) {
        const auto at = column(member);
        return FieldDef{name,
                        FieldType::Text,
                        width,
                        false,
                        [=](const FieldLine& line) { return OneValue(at(line).Text()); },
                        [=](FieldLine& line, const QString& value) {
                            // The limit comes from the type of the stored text, so it follows the
                            // record if that text is resized, while the column width is given by
                            // hand.
                            NoteCut(line, name, value, std::remove_cvref_t<decltype(at(line))>::Limit);
                            at(line) = value;
                        }};
    };
    build.Add(text("Activity Type", 9, &ACTIVITY::type));
    build.Add({"Activity Date", FieldType::Date, 8, false,
               [=](const FieldLine& line) { return OneValue(ExportDate(Activity.date[line.number], line.dates)); },
               [=](FieldLine& line, const QString& value) {
                   // The line goes along because it carries the order in which dates are read and
                   // takes the notes on those that cannot be.
                   Activity.date[line.number] = ReadImportDate("Activity Date", value, line);
               }});
    build.Add({"Include on Calendar (Y/N)", FieldType::Text, 3, false,
               [=](const FieldLine& line) { return OneValue(ExportYesNo(Activity.onCalendar[line.number])); },
               [=](FieldLine& line, const QString& value) {
                   // Whatever does not begin with y or Y takes the activity off the calendar, an
                   // empty field included.
                   Activity.onCalendar[line.number] = value.startsWith('Y', Qt::CaseInsensitive) ? 1 : 0;
               }});
    build.Add(ExportOnly("Attendence Percentage", 4, [](const FieldLine& line) {
        return QString::number(Activity.attendancePercent[line.number]);
    }));
    FieldDef start = text("Start Time", 8, &ACTIVITY::startTime);
    FieldDef end = text("End Time", 8, &ACTIVITY::endTime);
    // The times can be exported but not set from a file, so the setters that text made are dropped
    // before the builder gets the definitions.
    start.set = end.set = {};
    build.AddExtended(start);
    build.AddExtended(end);
    build.Add({"Amount (Hours, Miles, etc.)", FieldType::Text, 5, false,
               [=](const FieldLine& line) { return OneValue(ExportAmount(Activity.amount[line.number])); },
               [=](FieldLine& line, const QString& value) { Activity.amount[line.number] = ImportAmount(value); }});
    build.Add(text("Location", 29, &ACTIVITY::location));
    build.Add(text("Remarks", 34, &ACTIVITY::remarks));
    build.Add(Spacer());
}

void BuildAwardKind(Builder& build, CatalogueKind kind, bool extended)
{
    BuildIndexNames(build);
    switch (kind) {
    case CatalogueKind::SpecialAwards:
        AddDatedAward(build, "*Special Award", 19);
        break;
    case CatalogueKind::Training:
        build.AddExtended(Named("*Training Course", FieldType::Text, 39));
        build.Add(Named("*Training Course Code", FieldType::Text, 4));
        build.Add(Named("*Course Date", FieldType::Date, 8));
        break;
    case CatalogueKind::RankDates:
        for (const Rank rank : AllRanks) {
            const RankDef& def = AdvancementDefs.OfRank(rank);
            // Without extended, one heading stands for a rank's whole run of requirement dates.
            // Both ends count, so a run from 5 to 16 is headed "(12 dates)". With it, the column
            // holds the rank's single date.
            build.Add(Named(extended ? def.name : Format("%s (%d dates)", def.name, def.last - def.first + 1),
                            FieldType::Date, 8));
            build.NameExtended(def.name);
        }
        break;
    case CatalogueKind::AcademicAwards:
        AddDatedAward(build, "*Academic Award", 24);
        break;
    case CatalogueKind::SportsAwards:
        AddDatedAward(build, "*Sports Award", 24);
        break;
    case CatalogueKind::ActivityBadges:
        for (const ActivityBadgeDef& badge : AdvancementDefs.activityBadges)
            build.Add(Named(badge.name + " Date", FieldType::Date, 8));
        break;
    case CatalogueKind::OtherAdvancement: {
        // One definition of this sort fills several fields of a line. The access function is
        // called anew for each line, since Advancement holds another scout by then.
        const auto dates = [](const QString& name, FieldType type, auto access) {
            return FieldDef{name,
                            type,
                            8,
                            false,
                            [=](const FieldLine& line) {
                                FieldValues values;
                                // Empty dates are appended too, so that the number of fields stays
                                // the same and the columns after them keep their places.
                                for (const DateText& date : access())
                                    values.append(ExportDate(date.Text(), line.dates));
                                return values;
                            },
                            {}};
        };
        const auto elective = [](int rank) {
            return [=]() -> auto&
            {
                return Advancement.electiveAwardDates[rank];
            };
        };
        build.Add(dates("Tiger Beads (12 dates)", FieldType::Text, elective(0)));
        build.Add(dates("Wolf Arrow Points (12 dates)", FieldType::Date, elective(1)));
        build.Add(dates("Bear Arrow Points (12 dates)", FieldType::Date, elective(2)));
        build.Add(dates(
            "Compass Emblem/Points (4 dates)", FieldType::Date,
            []() -> auto& { return Advancement.compassPointDates; }));
        break;
    }
    case CatalogueKind::FaithInGod:
        // One heading stands for all the dates, which FixedRow writes as separate fields.
        build.Add(Named("Faith In God (8 dates)", FieldType::Bare, 0));
        break;
    case CatalogueKind::Scouts:
    case CatalogueKind::Adults:
    case CatalogueKind::POCs:
    case CatalogueKind::Activities:
        break;
    }
}

} // namespace catalogue
