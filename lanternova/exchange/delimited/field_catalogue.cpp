/*
 * Describes, for each kind of record, the fields that can stand in a delimited file: a name, a
 * type, a width and functions that read the value from the global records or write it there.
 * BuildFieldCatalogue picks the function for the kind, which adds its fields through a Builder.
 * The fields hold no data of their own, so the records of the person in question must be loaded
 * before a field is used. The rest turns phones, flags and dates into text for an export, and
 * reads dates and places phones for an import.
 */
#include "lanternova/exchange/delimited/field_catalogue.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/reports/person_text.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/exchange/delimited/field_kinds.h"

#include <atomic>

using namespace catalogue;

namespace {

// The field of a global record, and a part of its name, as the fields read and write them.
template <auto& record>
constexpr auto OwnField = [](auto member) {
    // The member is looked up at each call and returned by reference, so one function serves both
    // reading and writing, and finds whatever the global record holds at that moment.
    return [=]() -> auto&
    {
        return record.*member;
    };
};
template <auto& record>
constexpr auto NamePart = [](auto part) {
    return [=]() -> auto&
    {
        return record.name.*part;
    };
};

// The relation's caption; an import takes the first caption that equals the text, else the person's default.
FieldDef RelationField(const QString& prefix, int person)
{
    // The relation belongs to the scout, not to the household record: ScoutData keeps one for each
    // person.
    return {prefix + "Relation",
            FieldType::Text,
            11,
            false,
            [=](const FieldLine&) { return OneValue(RelationLabel[ScoutData.relation[person]]); },
            [=](FieldLine& line, const QString& text) {
                const QStringList captions = RelationLabel.Texts();
                const auto found = std::ranges::find_if(
                    captions, [&](const QString& caption) { return caption.compare(text, Qt::CaseInsensitive) == 0; });
                // The position of the caption becomes the Relation, so the captions must stand in
                // the order of that enumeration. With no match the third person becomes Other and
                // a parent becomes Father.
                ScoutData.relation[person] = found != captions.end() ? Relation(found - captions.begin())
                                             : person == AltRelative ? Relation::Other
                                                                     : Relation::Father;
                // A word that is no relation gives none; the household's rules then take one.
                line.household[person].relation = found != captions.end() && !text.isEmpty();
            }};
}

// What a person of the household is given when the line has a value for it.
FieldDef MarksGiven(FieldDef field, int person, bool FieldLine::Given::*given)
{
    // The old setter is copied into the new one before the assignment; calling field.set inside
    // instead would not reach it. A blank text still goes to the old setter, but leaves no mark.
    field.set = [=, set = field.set](FieldLine& line, const QString& text) {
        set(line, text);
        if (!text.trimmed().isEmpty())
            line.household[person].*given = true;
    };
    return field;
}

void AddHouseholdPerson(Builder& build, int person)
{
    // Persons are counted from 0 and shown from 1: person 0 has fields such as "Parent #1 Last
    // Name". These names are also what saved formats keep, so a changed prefix would lose the
    // fields from them.
    const QString prefix = Format("Parent #%d ", person + 1);
    // Finds the person at each call. A reference taken while the catalogue is built would tie the
    // field to that moment.
    const auto member = [=]() -> FamilyMember& { return ParentData.Person(person); };
    const auto name = [=](auto part) {
        return [=]() -> auto&
        {
            return member().name.*part;
        };
    };
    build.Add(RelationField(prefix, person));
    build.Add(TextField(prefix + "Last Name", 19, name(&FULL_NAME::last)));
    build.Add(TextField(prefix + "First Name", 15, name(&FULL_NAME::first)));
    build.Add(TextField(prefix + "Initial", 1, name(&FULL_NAME::initial)));
    build.Add(TextField(prefix + "Suffix", 4, name(&FULL_NAME::suffix)));
    build.Add(TextField(prefix + "Nickname", 15, name(&FULL_NAME::nickname)));
    // The guardian flag is kept with the scout, while the sex is kept with the person in the
    // household. Both note that the line gave them.
    build.Add(MarksGiven(FlagField(
                             prefix + "Guardian (Y/N)", [=]() -> auto& { return ScoutData.guardian[person]; }),
                         person, &FieldLine::Given::guardian));
    build.Add(MarksGiven(SexField(
                             prefix + "Sex (M/F)", [=]() -> auto& { return member().sex; }),
                         person, &FieldLine::Given::sex));
}

// Apart from AddHouseholdPerson because other fields stand between the two: phones for a parent,
// and also a spouse and addresses for the third person.
void AddHouseholdPersonDetails(Builder& build, int person)
{
    const QString prefix = Format("Parent #%d ", person + 1);
    const auto member = [=]() -> FamilyMember& { return ParentData.Person(person); };
    build.Add(TextField(
        prefix + "SSN", 11, [=]() -> auto& { return member().ssn; }, ProtectedField::SSN));
    build.Add(TextField(
        prefix + "Drivers License", 15, [=]() -> auto& { return member().driversLicense; },
        ProtectedField::DriversLicense));
    build.Add(TextField(
        prefix + "License State", 2, [=]() -> auto& { return member().licenseState; }));
    build.Add(TextField(
        prefix + "Employer", 29, [=]() -> auto& { return member().employer; }));
    build.Add(TextField(
        prefix + "Occupation", 29, [=]() -> auto& { return member().occupation; }));
    // Export only: the text is made from a code, and no way back from text to code is given here.
    build.Add(ExportOnly(prefix + "Work Code", 29,
                         [=](const FieldLine&) { return OccupationCode(member().occupationCode); }));
}

void AddParent(Builder& build, int person)
{
    AddHouseholdPerson(build, person);
    // Both parents share the home phone of the household; the other numbers and the e-mail address
    // are the person's own.
    build.AddPhones(
        Format("Parent #%d ", person + 1), StagedPerson(person), [] { return ParentData.homePhone; },
        [=] { return ParentData.Person(person).phones; }, [=]() -> auto& { return ParentData.Person(person).email; });
    AddHouseholdPersonDetails(build, person);
}

// A scout's or an adult's name.
void AddFullName(Builder& build, auto name)
{
    build.Add(TextField("Last Name", 19, name(&FULL_NAME::last)));
    build.Add(TextField("First Name", 15, name(&FULL_NAME::first)));
    build.Add(TextField("Middle Initial", 1, name(&FULL_NAME::initial)));
    build.Add(TextField("Suffix", 4, name(&FULL_NAME::suffix)));
    build.Add(TextField("Nickname", 15, name(&FULL_NAME::nickname)));
}

// Draws on several records: the scout's own data, the household in ParentData for addresses, home
// phone, parents and vehicles, and Advancement for the rank. They must all belong to the same
// scout when a field is read.
void BuildScouts(Builder& build)
{
    const auto own = OwnField<ScoutData>;
    AddFullName(build, NamePart<ScoutData>);
    build.AddAddress(
        "Home", []() -> auto& { return ParentData.homeAddress; });
    build.AddAddress(
        "Mailing", []() -> auto& { return ParentData.mailingAddress; });
    build.AddPhones(
        "", Own, [] { return ParentData.homePhone; }, [] { return ScoutData.phones; },
        []() -> auto& { return ScoutData.email; });
    build.Add(TextField("BSA ID#", 10, own(&SCOUT_DATA::bsaId)));
    build.Add(DateField("Date of Birth", own(&SCOUT_DATA::birthDate), ProtectedField::DOB));
    build.Add(TextField("SSN", 11, own(&SCOUT_DATA::ssn), ProtectedField::SSN));
    build.Add(TextField("Grade", 2, own(&SCOUT_DATA::grade)));
    build.Add(TextField("School", 29, own(&SCOUT_DATA::school)));
    build.Add(TextField("Church", 29, own(&SCOUT_DATA::church)));
    build.Add(DateField("Joined Unit", own(&SCOUT_DATA::joinedUnit)));
    build.Add(FlagField("Boys Life (Y/N)", own(&SCOUT_DATA::boysLife)));
    build.Add(DateField("Eligible Webelos", own(&SCOUT_DATA::eligibleWebelos)));
    build.Add(DateField("Date Became Tiger", own(&SCOUT_DATA::becameTiger)));
    build.Add(DateField("Date Became Cub", own(&SCOUT_DATA::becameCub)));
    build.Add(DateField("Date Became Webelos", own(&SCOUT_DATA::becameWebelos)));
    build.Add(DateField("Date Became Boy Scout", own(&SCOUT_DATA::becameBoyScout)));
    // The rank is worked out from Advancement at the time of the export. A scout without a rank
    // gets an empty value.
    build.Add(ExportOnly("Current Rank", 12, [](const FieldLine&) {
        const Rank rank = CurrentRank(Advancement);
        return rank == Rank::None ? QString() : AdvancementDefs.RankName(rank);
    }));
    FieldDef rankDate = ExportOnly("Rank Date", 8, [](const FieldLine& line) {
        return ExportDate(Advancement.RankDate(CurrentRank(Advancement)).Text(), line.dates);
    });
    // Makes Line show this field as a date, although its text is made here instead of by
    // DateField.
    rankDate.type = FieldType::Date;
    build.Add(rankDate);
    // The den is found by the number of the record on the line, not in ScoutData, so line.number
    // must be set before this field is read.
    build.Add(ExportOnly("Den", 19, [](const FieldLine& line) { return DenDisplayName(UnitInfo.DenOf(line.number)); }));
    build.Add(ManyLines(TextField("Remarks", 399, own(&SCOUT_DATA::remarks), ProtectedField::Remarks)));
    build.AddMedical([]() -> auto& { return ScoutData.medical; });
    build.AddOtherFieldLabels(
        UnitInfo.scoutLabels, []() -> auto& { return ScoutData.otherFields; });
    AddParent(build, Parent1);
    AddParent(build, Parent2);
    build.AddVehicle(
        " #1", "", []() -> auto& { return ParentData.vehicles[0]; });
    build.AddVehicle(
        " #2", "", []() -> auto& { return ParentData.vehicles[1]; });
    // AddParent does not fit the third person, who has a spouse, addresses and a home phone apart
    // from the household's.
    AddHouseholdPerson(build, AltRelative);
    build.Add(TextField(
        "Parent #3 Spouse", 15, []() -> auto& { return ParentData.altSpouse; }));
    build.AddAddress(
        "Parent #3 Home", []() -> auto& { return ParentData.altHomeAddress; });
    build.AddAddress(
        "Parent #3 Mailing", []() -> auto& { return ParentData.altMailingAddress; });
    build.AddPhones(
        "Parent #3 ", StagedPerson(AltRelative), [] { return ParentData.altHomePhone; },
        [] { return ParentData.altRelative.phones; }, []() -> auto& { return ParentData.altRelative.email; });
    AddHouseholdPersonDetails(build, AltRelative);
    build.AddVehicle(
        "", "Parent #3 ", []() -> auto& { return ParentData.altVehicle; });
    build.Add(Spacer());
}

void BuildAdults(Builder& build)
{
    const auto own = OwnField<AdultData>;
    AddFullName(build, NamePart<AdultData>);
    build.Add(SexField("Sex (M/F)", own(&ADULT_DATA::sex)));
    build.Add(TextField("Spouse", 15, own(&ADULT_DATA::spouse)));
    build.AddAddress("Home", own(&ADULT_DATA::homeAddress));
    build.AddAddress("Mailing", own(&ADULT_DATA::mailingAddress));
    // An adult's home phone is the first of his own numbers, unlike a scout's, which comes from
    // the household.
    build.AddPhones(
        "", Own, [] { return AdultData.phones[0]; }, [] { return AdultData.phones; }, own(&ADULT_DATA::email));
    build.Add(TextField("BSA ID#", 10, own(&ADULT_DATA::bsaId)));
    build.Add(DateField("Date of Birth", own(&ADULT_DATA::birthDate), ProtectedField::DOB));
    build.Add(TextField("SSN", 11, own(&ADULT_DATA::ssn), ProtectedField::SSN));
    build.Add(TextField("Drivers License", 15, own(&ADULT_DATA::driversLicense), ProtectedField::DriversLicense));
    build.Add(TextField("License State", 2, own(&ADULT_DATA::licenseState)));
    build.Add(TextField("Employer", 29, own(&ADULT_DATA::employer)));
    build.Add(TextField("Occupation", 29, own(&ADULT_DATA::occupation)));
    build.Add(TextField("Church", 29, own(&ADULT_DATA::church)));
    build.Add(ExportOnly("Work Code", 29, [](const FieldLine&) { return OccupationCode(AdultData.occupationCode); }));
    build.Add(DateField("Joined Unit", own(&ADULT_DATA::joinedUnit)));
    build.Add(FlagField("Unit Leader (Y/N)", own(&ADULT_DATA::leader)));
    build.Add(DateField("Became Leader", own(&ADULT_DATA::becameLeader)));
    build.Add(FlagField("Boys' Life (Y/N)", own(&ADULT_DATA::boysLife)));
    build.Add(ManyLines(TextField("Remarks", 399, own(&ADULT_DATA::remarks), ProtectedField::Remarks)));
    build.AddMedical(own(&ADULT_DATA::medical));
    build.AddVehicle(
        " #1", "", []() -> auto& { return AdultData.vehicles[0]; });
    build.AddVehicle(
        " #2", "", []() -> auto& { return AdultData.vehicles[1]; });
    build.AddLeadership();
    build.AddOtherFieldLabels(UnitInfo.adultLabels, own(&ADULT_DATA::otherFields));
    build.Add(Spacer());
}

QString CategoryName(int category)
{
    // A number outside the table, such as NoRecord for no category, gives an empty name.
    return InRange(category, UserList.pocCategories) ? UserList.pocCategories[category].Text() : QString();
}

// A category that no name matches is none.
int CategoryOf(const QString& text)
{
    const auto& names = UserList.pocCategories;
    for (int category = 0; category < std::ssize(names); ++category) {
        // Unnamed categories are skipped; otherwise an empty text would match the first of them.
        // Case does not matter, and the first of two equal names is taken.
        if (!names[category].IsEmpty() && names[category].Text().compare(text, Qt::CaseInsensitive) == 0)
            return category;
    }
    return NoRecord;
}

// Takes the catalogue as well as the builder, because the skills are put at their fixed line
// directly.
void BuildPOCs(Builder& build, FieldCatalogue& catalogue)
{
    const auto name = NamePart<POCData>;
    const auto own = OwnField<POCData>;
    // Listed here and not through AddFullName: a POC has a title, and no suffix or nickname.
    build.Add(TextField("Last Name", 19, name(&FULL_NAME::last)));
    build.Add(TextField("Title", 4, name(&FULL_NAME::title)));
    build.Add(TextField("First Name", 15, name(&FULL_NAME::first)));
    build.Add(TextField("Middle Initial", 1, name(&FULL_NAME::initial)));
    build.Add(TextField("Spouse", 15, own(&POC_DATA::spouse)));
    build.AddAddress("Home", own(&POC_DATA::address));
    build.AddPhones(
        "", Own, [] { return POCData.phones[0]; }, [] { return POCData.phones; }, own(&POC_DATA::email));
    build.Add(TextField("Position", 29, own(&POC_DATA::position)));
    build.Add(TextField("Employer", 29, own(&POC_DATA::employer)));
    build.Add(TextField("Occupation", 29, own(&POC_DATA::occupation)));
    // The record holds a number and the file a name. An import with an unknown or empty name
    // therefore clears the category.
    build.Add({"Category", FieldType::Text, 19, false,
               [](const FieldLine&) { return OneValue(CategoryName(POCData.category)); },
               [](FieldLine&, const QString& text) { POCData.category = CategoryOf(text); }});
    build.Add(ManyLines(TextField("Remarks", 399, own(&POC_DATA::remarks), ProtectedField::Remarks)));
    build.Add(Spacer());
    // The reader gives the skills the columns that follow, as many as there are.
    catalogue.fields[FieldCatalogue::SkillsLine] = {"*Skills/Interests",
                                                    FieldType::Text,
                                                    29,
                                                    false,
                                                    [](const FieldLine&) {
                                                        // One field gives several values, one for each skill
                                                        // that is filled in. Empty slots make no column, so
                                                        // skills in slots 0 and 3 stand in two adjoining
                                                        // columns. This is why the export dialog moves the
                                                        // field to the end.
                                                        FieldValues skills;
                                                        for (const auto& skill : POCData.skills) {
                                                            if (!skill.IsEmpty())
                                                                skills.append(skill.Text());
                                                        }
                                                        return skills;
                                                    },
                                                    {}};
}
} // namespace

// Makes the line that the lists show, its parts separated by TABs: a last name gives "Last Name",
// "Alphanumeric" and 19. FieldName takes the name back from the first part, so the name must stay
// first and hold no TAB.
QString FieldDef::Line() const
{
    if (!Exists())
        return {};
    switch (type) {
    case FieldType::Text:
        return Format("%s\tAlphanumeric\t%d", name, width);
    case FieldType::Date:
        // The listed form and width stay the same whether or not the export writes four-digit
        // years.
        return Format("%s\tMM/DD/YY\t8", name);
    case FieldType::Spacer:
        return name + "\tEmpty Spacer Field\t";
    case FieldType::Bare:
        break;
    }
    return name;
}

const FieldDef& FieldCatalogue::operator[](int number) const
{
    // Static, so that the reference returned for a number outside the table stays valid.
    static const FieldDef none;
    return InRange(number, fields) ? fields[number] : none;
}

std::vector<int> FieldCatalogue::Numbers() const
{
    std::vector<int> numbers;
    // Starts at 1, so a field at number 0 would not be listed. Numbers without a field are left
    // out, and the result may have gaps.
    for (int number = 1; number < Lines; ++number) {
        if (fields[number].Exists())
            numbers.push_back(number);
    }
    return numbers;
}

namespace {
// Counts the catalogues built since the start of the program; atomic, so that builds on several
// threads are all counted.
std::atomic<int> built = 0;
} // namespace

int FieldCataloguesBuilt()
{
    return built;
}

// Makes a new catalogue at each call and returns it by value, so a caller that needs it repeatedly
// does better to keep it. A kind without a case below would come back with no fields added.
FieldCatalogue BuildFieldCatalogue(CatalogueKind kind, bool extended)
{
    ++built;
    FieldCatalogue catalogue;
    Builder build(catalogue, extended);
    switch (kind) {
    case CatalogueKind::Scouts:
        BuildScouts(build);
        break;
    case CatalogueKind::Adults:
        BuildAdults(build);
        break;
    case CatalogueKind::POCs:
        BuildPOCs(build, catalogue);
        break;
    case CatalogueKind::Activities:
        BuildActivities(build);
        break;
    case CatalogueKind::SpecialAwards:
    case CatalogueKind::Training:
    case CatalogueKind::RankDates:
    case CatalogueKind::AcademicAwards:
    case CatalogueKind::SportsAwards:
    case CatalogueKind::ActivityBadges:
    case CatalogueKind::OtherAdvancement:
    case CatalogueKind::FaithInGod:
        BuildAwardKind(build, kind, extended);
        break;
    }
    return catalogue;
}

QString FieldName(const QString& line)
{
    // A line without a TAB is returned whole, so a bare name passes through unchanged.
    return line.section('\t', 0, 0);
}

QString ExportPhone(const PHONE_NUMBER& phone)
{
    // Tested first, so that an empty phone does not come out as the default area code alone.
    if (phone.IsEmpty())
        return {};
    const QString area = phone.areaCode.IsEmpty() ? DefaultAreaCode : phone.areaCode.Text();
    // With area code 801, number 555-0100 and extension 12 the text is "801-555-0100 x12", or
    // "555-0100 x12" when area codes are not included. A phone without an area code of its own
    // takes the default one.
    QString text = IncludeAreaCode && !area.isEmpty() ? area + '-' + phone.number.Text() : phone.number.Text();
    if (!phone.extension.IsEmpty())
        text += " x" + phone.extension.Text();
    return text;
}

QString ExportYesNo(std::int32_t flag)
{
    // A value other than 0 or 1 is neither answer and gives an empty text.
    return flag == 1 ? "Yes" : flag == 0 ? "No" : "";
}

QString ExportDate(const QString& stored, DateFormat format)
{
    return CDate8(stored).Display(format);
}

// Returns the date, or an empty text when there is none, and notes doubtful values on the line by
// field name and text. Nothing is shown to the user here; whoever owns the line finds the notes in
// its lists.
QString ReadImportDate(const QString& name, const QString& text, FieldLine& line, bool statusWords)
{
    QString date = ParseImportDate(text, statusWords, line.dateOrder == DateOrder::DayFirst);
    // Cut to 40 characters, so that a long text in the wrong column does not swamp the note.
    const QString named = Format("%s \"%s\"", name, text.trimmed().left(40));
    // A blank text is no error and is not noted as unread.
    if (date.isEmpty() && !text.trimmed().isEmpty())
        line.unreadDates << named;
    else if (line.bothOrders && ShownOrder(text) == DateShows::Either)
        (line.dateOrder == DateOrder::DayFirst ? line.eitherDayFirst : line.eitherDates) << named;
    return date;
}

// Closes the staged numbers up, in the order of their types from Work to Other. If the second and
// the fourth type are filled, they go to targets 0 and 1. Numbers beyond the last target are
// dropped, and targets that get no number keep what they held, so a caller that wants them empty
// must clear them first.
void PackPhones(const StagedPhones& staged, std::span<PHONE_NUMBER> targets)
{
    std::size_t slot = 0;
    for (int type = int(PhoneType::Work); type <= int(PhoneType::Other) && slot < targets.size(); ++type) {
        if (!staged[type].IsEmpty())
            targets[slot++] = staged[type];
    }
}
