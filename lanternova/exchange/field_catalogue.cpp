/*
 * Builds the numbered list of fields for each kind of record that is exchanged, with functions
 * that turn a field into text and, where it can be imported, store text back. BuildFieldCatalogue
 * chooses a function for the kind, which adds its fields through a Builder in the order that fixes
 * their numbers. The functions hold no record data: they reach into the global records when
 * called, so the caller must load the right record, or set the number in FieldLine, first. Phones
 * of persons are staged in FieldLine, and PackPhones moves them into a record's slots.
 */
#include "lanternova/exchange/field_catalogue.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/foundation/text/parse.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/reports/person_text.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/rules/protected_fields.h"

namespace {

using Getter = std::function<QStringList(const FieldLine&)>;
using Setter = std::function<void(FieldLine&, const QString&)>;

// The person of a household, or AltRelative + 1 for the scout, adult or POC himself, as FieldLine::phones counts.
constexpr int Own = 0;
// Slot 0 of the staged phones belongs to the scout, adult or POC, so the persons of the household
// each move up by one.
constexpr int StagedPerson(int person)
{
    return person + 1;
}

QString Guarded(std::optional<ProtectedField> field, const QString& text)
{
    // Only a field named as protected goes through the display rule for exports; any other text is
    // passed on unchanged.
    return field ? DisplayProtectedField(*field, text, Audience::Export) : text;
}

void StoreGuarded(std::optional<ProtectedField> field, auto& stored, const QString& text)
{
    // A protected field must be stored through SetProtectedField, the counterpart of
    // DisplayProtectedField, so that Guarded can show it again. A plain one is assigned directly.
    if (field)
        SetProtectedField(*field, stored, text);
    else
        stored = text;
}

// The accessors give the record's field; they are called for each line, so that they always reach the globals.
FieldDef TextField(const QString& name, int width, auto access, std::optional<ProtectedField> locked = {})
{
    // The width is what the catalogue states for the field; the setter does not cut the text to
    // it. Name, accessor and protection are captured by value, because the functions live on in
    // the catalogue after this call has returned.
    return {name,
            FieldType::Text,
            width,
            false,
            [=](const FieldLine&) { return QStringList{Guarded(locked, access().Text())}; },
            [=](FieldLine&, const QString& text) { StoreGuarded(locked, access(), text); }};
}

FieldDef DateField(const QString& name, auto access, std::optional<ProtectedField> locked = {})
{
    // For a protected date the text is unlocked before it is formatted. On import, text that is no
    // date stores an empty string, so it clears what the record held.
    return {
        name,
        FieldType::Date,
        8,
        false,
        [=](const FieldLine& line) { return QStringList{ExportDate(Guarded(locked, access().Text()), line.dates)}; },
        [=](FieldLine&, const QString& text) { StoreGuarded(locked, access(), ParseImportDate(text)); }};
}

FieldDef FlagField(const QString& name, auto access)
{
    // Only the first letter counts: "y" and "Yes" set the flag, while "No", an empty value or a
    // blank in front of the Y clears it.
    return {name,
            FieldType::Text,
            3,
            false,
            [=](const FieldLine&) { return QStringList{ExportYesNo(access())}; },
            [=](FieldLine&, const QString& text) { access() = text.startsWith('Y', Qt::CaseInsensitive) ? 1 : 0; }};
}

FieldDef SexField(const QString& name, auto access)
{
    return {name,
            FieldType::Text,
            6,
            false,
            [=](const FieldLine&) { return QStringList{access() == Sex::Female ? "Female" : "Male"}; },
            [=](FieldLine&, const QString& text) {
                // Any text that does not begin with F, an empty one included, stores Male.
                // ImportedParents therefore relies on what the line gave, not on the stored sex,
                // to tell whether the file stated one.
                access() = text.startsWith('F', Qt::CaseInsensitive) ? Sex::Female : Sex::Male;
            }};
}

// The whole number at the start, after blanks and a sign; 0 when there is none.
int LeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A sign is taken into the number, so " -12 miles" gives -12. A sign alone fails to convert
    // and gives 0.
    qsizetype end = trimmed.startsWith('-') || trimmed.startsWith('+') ? 1 : 0;
    while (end < trimmed.size() && trimmed[end].isDigit())
        ++end;
    // Nine characters, the sign included, always fit an int, so a longer row of digits is cut and
    // does not overflow: 12345678901 becomes 123456789.
    return trimmed.left(std::min<qsizetype>(end, 9)).toInt();
}

FieldDef CountField(const QString& name, int width, auto access)
{
    // Text without a number at its start stores 0 and does not leave the old count.
    return {name,
            FieldType::Text,
            width,
            false,
            [=](const FieldLine&) { return QStringList{QString::number(access())}; },
            [=](FieldLine&, const QString& text) { access() = LeadingNumber(text); }};
}

// A phone that is a field of its own, such as the doctor's.
FieldDef SinglePhone(const QString& name, auto access)
{
    // Unlike the phones of AddPhones, this one has a fixed place in the record, so it is parsed
    // straight into it and needs no staging.
    return {name,
            FieldType::Text,
            19,
            false,
            [=](const FieldLine&) { return QStringList{ExportPhone(access())}; },
            [=](FieldLine&, const QString& text) { ParsePhone(text, access()); }};
}

FieldDef ExportOnly(const QString& name, int width, std::function<QString(const FieldLine&)> value)
{
    // The setter is left empty because the value is worked out from other data. Calling an empty
    // std::function throws, so whoever stores values must test set first.
    return {name, FieldType::Text, width, true, [=](const FieldLine& line) { return QStringList{value(line)}; }, {}};
}

FieldDef Spacer()
{
    // One empty string is returned, not an empty list, so that the spacer still takes up a column.
    return {
        FieldCatalogue::SpacerName, FieldType::Spacer, 0, false, [](const FieldLine&) { return QStringList{""}; }, {}};
}

class Builder {
public:
    // The catalogue is held by reference and must outlive the builder.
    Builder(FieldCatalogue& catalogue, bool extended) : catalogue(catalogue), extended(extended) {}

    void Add(FieldDef field)
    {
        // A field that is left out takes no number, so numbers can differ between the two
        // catalogues. The name columns of the training kind are 1 to 4; the course code is then 6
        // in the extended catalogue, after the course, but 5 in the basic one.
        if (!field.extendedOnly || extended)
            catalogue.fields[next++] = std::move(field);
    }
    void AddExtended(FieldDef field)
    {
        field.extendedOnly = true;
        Add(std::move(field));
    }
    // An empty line keeps its number.
    void Skip() { ++next; }

    // The prefix comes without a blank at its end, which is added here. AddPhones takes it with
    // the blank, so that an empty prefix gives just "Home Phone".
    void AddAddress(const QString& prefix, auto access)
    {
        // The accessor must return a reference, as auto& makes it do; the setter would otherwise
        // write into a copy and the record would stay as it was.
        Add(TextField(
            prefix + " Address Line 1", 29, [=]() -> auto& { return access().line1; }));
        Add(TextField(
            prefix + " Address Line 2", 29, [=]() -> auto& { return access().line2; }));
        Add(TextField(
            prefix + " City", 19, [=]() -> auto& { return access().city; }));
        Add(TextField(
            prefix + " State", 2, [=]() -> auto& { return access().state; }));
        Add(TextField(
            prefix + " Zip", 10, [=]() -> auto& { return access().zip; }));
        Add(TextField(
            prefix + " Country", 2, [=]() -> auto& { return access().country; }));
    }

    // The home phone is stored by the reader, which knows where it goes; the others are found by type.
    void AddPhones(const QString& prefix, int staged, auto homePhone, auto phones, auto email)
    {
        // Reading takes the phone from the record, but storing only fills the staged slot of this
        // person. The record changes when the staged phones are moved there.
        Add({prefix + "Home Phone", FieldType::Text, 20, false,
             [=](const FieldLine&) { return QStringList{ExportPhone(homePhone())}; },
             [=](FieldLine& line, const QString& text) {
                 ParsePhone(text, line.phones[staged][int(PhoneType::Home)]);
             }});
        constexpr std::array Types = {PhoneType::Work,  PhoneType::Fax,       PhoneType::Cellular,
                                      PhoneType::Pager, PhoneType::VoiceMail, PhoneType::Other};
        // Names and Types belong together by index, so an entry added to one needs its partner at
        // the same place in the other. Home is in neither, as it has its own field above.
        constexpr std::array Names = {"Work Phone", "Fax", "Cell Phone", "Pager", "Voice Mail", "Other Phone"};
        for (std::size_t i = 0; i < Types.size(); ++i) {
            const PhoneType type = Types[i];
            Add({prefix + Names[i], FieldType::Text, 20, false,
                 [=](const FieldLine&) {
                     // The accessor returns by value; binding the result to a const reference
                     // keeps it alive until the lambda ends.
                     const auto& list = phones();
                     // A type that the person has no phone for gives an empty phone and so an
                     // empty text, which keeps the column in place.
                     return QStringList{ExportPhone(GetPhone(type, list).value_or(PHONE_NUMBER{}))};
                 },
                 [=](FieldLine& line, const QString& text) { ParsePhone(text, line.phones[staged][int(type)]); }});
        }
        Add(TextField(
            prefix + "Email #1", 58, [=]() -> auto& { return email()[0]; }));
        Add(TextField(
            prefix + "Email #2", 58, [=]() -> auto& { return email()[1]; }));
    }

    void AddMedical(auto access)
    {
        // Turns a pointer to member into an accessor. The medical data is fetched anew on each
        // call, so the same field serves whichever record is loaded at the time.
        const auto field = [=](auto member) {
            return [=]() -> auto&
            {
                return access().*member;
            };
        };
        // A pointer to member cannot name a single element of an array, so the contacts and their
        // phones get accessors written out by hand.
        Add(TextField(
            "Emergency Contact #1", 29, [=]() -> auto& { return access().emergencyContact[0]; }));
        Add(SinglePhone(
            "Emergency Phone #1", [=]() -> auto& { return access().emergencyPhone[0]; }));
        Add(TextField(
            "Emergency Contact #2", 29, [=]() -> auto& { return access().emergencyContact[1]; }));
        Add(SinglePhone(
            "Emergency Phone #2", [=]() -> auto& { return access().emergencyPhone[1]; }));
        Add(FlagField("Health Form on File (Y/N)", field(&MedicalData::healthFormOnFile)));
        Add(TextField("Doctor", 29, field(&MedicalData::doctor)));
        Add(SinglePhone("Doctor's Phone", field(&MedicalData::doctorPhone)));
        Add(TextField("Insurance Company", 29, field(&MedicalData::insuranceCompany)));
        Add(SinglePhone("Insurance Phone", field(&MedicalData::insurancePhone)));
        Add(TextField("Insurance Policy", 19, field(&MedicalData::policyNumber)));
        Add(TextField("Insurance Group", 19, field(&MedicalData::policyGroup)));
        Add(TextField("Medications", 79, field(&MedicalData::medications)));
        Add(TextField("Allergies", 79, field(&MedicalData::allergies)));
        // The one medical text that is protected; its text passes through the protection rules
        // both ways.
        Add(TextField("Other Health Information", 149, field(&MedicalData::other), ProtectedField::MedicalOther));
        Add(DateField("Health Form A", field(&MedicalData::healthFormA)));
        Add(DateField("Health Form B", field(&MedicalData::healthFormB)));
        Add(DateField("Health Form C", field(&MedicalData::healthFormC)));
        Add(DateField("Tetanus Shot", field(&MedicalData::tetanusShot)));
    }

    void AddVehicle(const QString& suffix, const QString& prefix, auto access)
    {
        // The suffix numbers the vehicles of one owner and the prefix names another owner: " #1"
        // gives "Vehicle #1 Year" and "Make #1", while "Parent #3 " gives "Parent #3 Vehicle Year"
        // and "Parent #3 Make".
        const auto field = [=](auto member) {
            return [=]() -> auto&
            {
                return access().*member;
            };
        };
        Add(TextField(prefix + "Vehicle" + suffix + " Year", 2, field(&VEHICLE::year)));
        Add(TextField(prefix + "Make" + suffix, 15, field(&VEHICLE::make)));
        Add(TextField(prefix + "Model" + suffix, 15, field(&VEHICLE::model)));
        Add(CountField(prefix + "Number of Seat Belts" + suffix, 2, field(&VEHICLE::seatBelts)));
        Add(TextField(prefix + "License Plate" + suffix, 15, field(&VEHICLE::licensePlate)));
        Add(FlagField(prefix + "Trailer Hitch (Y/N)" + suffix, field(&VEHICLE::trailerHitch)));
        Add(TextField(prefix + "Ins Per Person" + suffix, 4, field(&VEHICLE::insurancePerPerson)));
        Add(TextField(prefix + "Ins Per Accident" + suffix, 4, field(&VEHICLE::insurancePerAccident)));
        Add(TextField(prefix + "Personal Property Ins" + suffix, 4, field(&VEHICLE::propertyInsurance)));
    }

    void AddLeadership()
    {
        // Each position is followed by its date, so title and date of one index stand side by
        // side. The index is captured by value and stays fixed in each accessor.
        for (int i = 0; i < CurrentPositions::Capacity; ++i) {
            AddExtended(TextField(
                Format("Leadership Pos #%d", i + 1), 24, [=]() -> auto& { return AdultData.positions.title[i]; }));
            AddExtended(DateField(
                Format("Leadership Pos Date #%d", i + 1), [=]() -> auto& { return AdultData.positions.date[i]; }));
        }
    }

    void AddOtherFieldLabels(const OTHER_FIELD_LABELS& labels, auto fields)
    {
        // The user's own labels become the field names. An unused label still uses up its number,
        // so the fields behind it do not move when a label is filled in or cleared. The names are
        // copied here, so a label changed later shows only in a newly built catalogue.
        for (std::size_t i = 0; i < labels.text.size(); ++i) {
            if (labels.text[i].IsEmpty())
                Skip();
            else
                Add(TextField(
                    labels.text[i].Text(), 29, [=]() -> auto& { return fields().text[i]; }));
        }
        // The check boxes follow the same rule, and their numbers begin after those of all the
        // text labels, used or not.
        for (std::size_t i = 0; i < labels.check.size(); ++i) {
            if (labels.check[i].IsEmpty())
                Skip();
            else
                Add(FlagField(
                    labels.check[i].Text() + " (Y/N)", [=]() -> auto& { return fields().check[i]; }));
        }
    }

    int Next() const { return next; }
    void MoveTo(int number) { next = number; }

private:
    FieldCatalogue& catalogue;
    bool extended;
    int next = 1;
};

// The relation's caption; an import takes the first caption that equals the text, else the person's default.
FieldDef RelationField(const QString& prefix, int person)
{
    return {prefix + "Relation",
            FieldType::Text,
            11,
            false,
            [=](const FieldLine&) { return QStringList{RelationLabel[ScoutData.relation[person]]}; },
            [=](FieldLine&, const QString& text) {
                // The position of a caption is taken as the value of Relation, so the captions
                // must stand in the order of the enum.
                const QStringList captions = RelationLabel.Texts();
                const auto found = std::ranges::find_if(
                    captions, [&](const QString& caption) { return caption.compare(text, Qt::CaseInsensitive) == 0; });
                // A text that matches no caption, even for a stray blank, becomes Other for the
                // third person and Father for the first two. The comparison ignores case but does
                // not trim.
                ScoutData.relation[person] = found != captions.end() ? Relation(found - captions.begin())
                                             : person == AltRelative ? Relation::Other
                                                                     : Relation::Father;
            }};
}

// The description of a person is split in two, this part and AddHouseholdPersonDetails, because
// the third person has a spouse, addresses and phones between them while the first two have only
// phones.
void AddHouseholdPerson(Builder& build, int person)
{
    const QString prefix = Format("Parent #%d ", person + 1);
    // Person is called on each use, so the accessor follows ParentData when another household is
    // loaded. Returning a reference lets the setters write through it.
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
    // The guardian tick, like the relation, is kept in ScoutData per person and not with the
    // household member, so both records must be loaded before this field is used.
    build.Add(FlagField(
        prefix + "Guardian (Y/N)", [=]() -> auto& { return ScoutData.guardian[person]; }));
    build.Add(SexField(
        prefix + "Sex (M/F)", [=]() -> auto& { return member().sex; }));
}

void AddHouseholdPersonDetails(Builder& build, int person)
{
    const QString prefix = Format("Parent #%d ", person + 1);
    const auto member = [=]() -> FamilyMember& { return ParentData.Person(person); };
    // Licence number and SSN carry their protection as the last argument; the licence state beside
    // them is plain.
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
    // The record keeps a code, which is exported as the text that OccupationCode gives for it; it
    // cannot be imported.
    build.Add(ExportOnly(prefix + "Work Code", 29,
                         [=](const FieldLine&) { return OccupationCode(member().occupationCode); }));
}

void AddParent(Builder& build, int person)
{
    AddHouseholdPerson(build, person);
    // Both parents show the one home phone of the household, so the two columns export the same
    // number. On import each is staged under its own person.
    build.AddPhones(
        Format("Parent #%d ", person + 1), StagedPerson(person), [] { return ParentData.homePhone; },
        [=] { return ParentData.Person(person).phones; }, [=]() -> auto& { return ParentData.Person(person).email; });
    AddHouseholdPersonDetails(build, person);
}

void BuildScouts(Builder& build)
{
    const auto name = [](auto part) {
        return [=]() -> auto&
        {
            return ScoutData.name.*part;
        };
    };
    const auto own = [](auto member) {
        return [=]() -> auto&
        {
            return ScoutData.*member;
        };
    };
    build.Add(TextField("Last Name", 19, name(&FULL_NAME::last)));
    build.Add(TextField("First Name", 15, name(&FULL_NAME::first)));
    build.Add(TextField("Middle Initial", 1, name(&FULL_NAME::initial)));
    build.Add(TextField("Suffix", 4, name(&FULL_NAME::suffix)));
    build.Add(TextField("Nickname", 15, name(&FULL_NAME::nickname)));
    // The addresses and the home phone of a scout lie in ParentData, so the household loaded there
    // must be the one of the scout in ScoutData.
    build.AddAddress(
        "Home", []() -> auto& { return ParentData.homeAddress; });
    build.AddAddress(
        "Mailing", []() -> auto& { return ParentData.mailingAddress; });
    // The scout's own phones are staged in slot Own, apart from those of the parents, though the
    // fields are named alike but for the prefix.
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
    build.Add(ExportOnly("Current Rank", 12, [](const FieldLine&) {
        const Rank rank = CurrentRank(Advancement);
        // The rank is worked out from the loaded Advancement record. A scout without a rank gives
        // an empty text and no name is looked up.
        return rank == Rank::None ? QString() : AdvancementDefs.RankName(rank);
    }));
    FieldDef rankDate = ExportOnly("Rank Date", 8, [](const FieldLine& line) {
        return ExportDate(Advancement.RankDate(CurrentRank(Advancement)).Text(), line.dates);
    });
    // ExportOnly makes text fields; the type is changed afterwards so that the catalogue lists
    // this one as a date.
    rankDate.type = FieldType::Date;
    build.Add(rankDate);
    // The den is found by the scout's number in the line and not from the loaded record, so
    // line.number must be set even though ScoutData is loaded.
    build.Add(ExportOnly("Den", 19, [](const FieldLine& line) { return DenDisplayName(UnitInfo.DenOf(line.number)); }));
    build.Add(TextField("Remarks", 399, own(&SCOUT_DATA::remarks), ProtectedField::Remarks));
    build.AddMedical([]() -> auto& { return ScoutData.medical; });
    // An unused label keeps its number, so the parents' fields that follow have the same numbers
    // whatever labels the unit uses.
    build.AddOtherFieldLabels(
        UnitInfo.scoutLabels, []() -> auto& { return ScoutData.otherFields; });
    AddParent(build, Parent1);
    AddParent(build, Parent2);
    build.AddVehicle(
        " #1", "", []() -> auto& { return ParentData.vehicles[0]; });
    build.AddVehicle(
        " #2", "", []() -> auto& { return ParentData.vehicles[1]; });
    // The third person comes in pieces, with the spouse, addresses and phones that only this
    // person has set between the name part and the details.
    AddHouseholdPerson(build, AltRelative);
    build.Add(TextField(
        "Parent #3 Spouse", 15, []() -> auto& { return ParentData.altSpouse; }));
    build.AddAddress(
        "Parent #3 Home", []() -> auto& { return ParentData.altHomeAddress; });
    build.AddAddress(
        "Parent #3 Mailing", []() -> auto& { return ParentData.altMailingAddress; });
    // This home phone is a separate one, not the household's that the other two parents share.
    build.AddPhones(
        "Parent #3 ", StagedPerson(AltRelative), [] { return ParentData.altHomePhone; },
        [] { return ParentData.altRelative.phones; }, []() -> auto& { return ParentData.altRelative.email; });
    AddHouseholdPersonDetails(build, AltRelative);
    build.AddVehicle(
        "", "Parent #3 ", []() -> auto& { return ParentData.altVehicle; });
    // The spacer closes the list and has no setter, so it stands for a column that is left empty.
    build.Add(Spacer());
}

void BuildAdults(Builder& build)
{
    const auto name = [](auto part) {
        return [=]() -> auto&
        {
            return AdultData.name.*part;
        };
    };
    const auto own = [](auto member) {
        return [=]() -> auto&
        {
            return AdultData.*member;
        };
    };
    build.Add(TextField("Last Name", 19, name(&FULL_NAME::last)));
    build.Add(TextField("First Name", 15, name(&FULL_NAME::first)));
    build.Add(TextField("Middle Initial", 1, name(&FULL_NAME::initial)));
    build.Add(TextField("Suffix", 4, name(&FULL_NAME::suffix)));
    build.Add(TextField("Nickname", 15, name(&FULL_NAME::nickname)));
    build.Add(SexField("Sex (M/F)", own(&ADULT_DATA::sex)));
    build.Add(TextField("Spouse", 15, own(&ADULT_DATA::spouse)));
    build.AddAddress("Home", own(&ADULT_DATA::homeAddress));
    build.AddAddress("Mailing", own(&ADULT_DATA::mailingAddress));
    // The home phone is read from slot 0 whatever its type; the others are looked up by type in
    // the whole array.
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
    build.Add(TextField("Remarks", 399, own(&ADULT_DATA::remarks), ProtectedField::Remarks));
    build.AddMedical(own(&ADULT_DATA::medical));
    build.AddVehicle(
        " #1", "", []() -> auto& { return AdultData.vehicles[0]; });
    build.AddVehicle(
        " #2", "", []() -> auto& { return AdultData.vehicles[1]; });
    // Leadership appears only in the extended catalogue, so the unit's own fields after it have
    // lower numbers in the basic one.
    build.AddLeadership();
    build.AddOtherFieldLabels(UnitInfo.adultLabels, own(&ADULT_DATA::otherFields));
    build.Add(Spacer());
}

QString CategoryName(int category)
{
    // The category may be NoRecord or lie outside the list, and then gives an empty text.
    return InRange(category, UserList.pocCategories) ? UserList.pocCategories[category].Text() : QString();
}

// A category that no name matches is none.
int CategoryOf(const QString& text)
{
    const auto& names = UserList.pocCategories;
    for (int category = 0; category < std::ssize(names); ++category) {
        // Unused entries are passed over, since an empty value in the file would otherwise match
        // the first of them and choose a category that has no name. Case is ignored, and of two
        // equal names the first wins.
        if (!names[category].IsEmpty() && names[category].Text().compare(text, Qt::CaseInsensitive) == 0)
            return category;
    }
    return NoRecord;
}

void BuildPOCs(Builder& build, FieldCatalogue& catalogue)
{
    const auto name = [](auto part) {
        return [=]() -> auto&
        {
            return POCData.name.*part;
        };
    };
    const auto own = [](auto member) {
        return [=]() -> auto&
        {
            return POCData.*member;
        };
    };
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
    build.Add({"Category", FieldType::Text, 19, false,
               [](const FieldLine&) { return QStringList{CategoryName(POCData.category)}; },
               [](FieldLine&, const QString& text) { POCData.category = CategoryOf(text); }});
    build.Add(TextField("Remarks", 399, own(&POC_DATA::remarks), ProtectedField::Remarks));
    build.Add(Spacer());
    // The reader gives the skills the columns that follow, as many as there are.
    catalogue.fields[FieldCatalogue::SkillsLine] = {"*Skills/Interests",
                                                    FieldType::Text,
                                                    29,
                                                    false,
                                                    [](const FieldLine&) {
                                                        QStringList skills;
                                                        for (const auto& skill : POCData.skills) {
                                                            // Empty entries are left out, so the number of
                                                            // values varies from one POC to the next: with the
                                                            // first and third of three skills filled in, two
                                                            // columns come out. Fields placed behind them would
                                                            // not line up.
                                                            if (!skill.IsEmpty())
                                                                skills << skill.Text();
                                                        }
                                                        return skills;
                                                    },
                                                    {}};
}

// Tenths, as the attendance markers show them: "2.5", "3"; a negative value is the character of that code.
QString ExportAmount(int tenths)
{
    // No amount is exported as an empty value and not as "0"; ImportAmount turns that back into 0.
    if (tenths == 0)
        return {};
    // An amount of -65 gives "A". The limit keeps the code within the one UTF-16 unit of a QChar.
    if (tenths < 0)
        return QString(QChar(char16_t(std::min(-tenths, 0xFFFF))));
    // 30 gives "3" and 25 gives "2.5". From 100 units upwards the tenth is dropped, so that 1005
    // gives "100".
    if (tenths % 10 == 0 || tenths >= 1000)
        return QString::number(tenths / 10);
    return Format("%d.%d", tenths / 10, tenths % 10);
}

// "2.5" is 25 tenths and "3" is 30; further decimals are ignored.
int ImportAmount(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf('.');
    // With nothing before the point the whole part is 0, so ".5" gives 5 tenths.
    const int whole = LeadingNumber(trimmed.left(point < 0 ? trimmed.size() : point));
    const int tenth =
        point >= 0 && point + 1 < trimmed.size() && trimmed[point + 1].isDigit() ? trimmed[point + 1].digitValue() : 0;
    // The sign is taken from the text, because the whole part of "-0.5" is 0 and has lost it. The
    // tenth then counts in the same direction: "-2.5" gives -20 - 5 = -25.
    return trimmed.startsWith('-') ? whole * 10 - tenth : whole * 10 + tenth;
}

void BuildActivities(Builder& build)
{
    // Activity holds an array for each column, so a field is a pointer to the array plus the
    // activity's number from the line. No single record needs to be loaded, but line.number must
    // be a valid index on reading and storing alike.
    const auto column = [](auto member) {
        return [=](const FieldLine& line) -> auto&
        {
            return (Activity.*member)[line.number];
        };
    };
    const auto text = [&](const QString& name, int width, auto member) {
        // The accessor is copied into both functions, which are used long after this local one is
        // gone.
        const auto at = column(member);
        return FieldDef{name,
                        FieldType::Text,
                        width,
                        false,
                        [=](const FieldLine& line) { return QStringList{at(line).Text()}; },
                        [=](FieldLine& line, const QString& value) { at(line) = value; }};
    };
    build.Add(text("Activity Type", 9, &ACTIVITY::type));
    // Text that is no date stores an empty date for the activity.
    build.Add({"Activity Date", FieldType::Date, 8, false,
               [=](const FieldLine& line) { return QStringList{ExportDate(Activity.date[line.number], line.dates)}; },
               [=](FieldLine& line, const QString& value) { Activity.date[line.number] = ParseImportDate(value); }});
    build.Add({"Include on Calendar (Y/N)", FieldType::Text, 3, false,
               [=](const FieldLine& line) { return QStringList{ExportYesNo(Activity.onCalendar[line.number])}; },
               [=](FieldLine& line, const QString& value) {
                   Activity.onCalendar[line.number] = value.startsWith('Y', Qt::CaseInsensitive) ? 1 : 0;
               }});
    build.Add(ExportOnly("Attendence Percentage", 4, [](const FieldLine& line) {
        return QString::number(Activity.attendancePercent[line.number]);
    }));
    FieldDef start = text("Start Time", 8, &ACTIVITY::startTime);
    FieldDef end = text("End Time", 8, &ACTIVITY::endTime);
    // The times can be exported but not stored, so the setters that the helper made are taken away
    // again.
    start.set = end.set = {};
    build.AddExtended(start);
    build.AddExtended(end);
    build.Add({"Amount (Hours, Miles, etc.)", FieldType::Text, 5, false,
               [=](const FieldLine& line) { return QStringList{ExportAmount(Activity.amount[line.number])}; },
               [=](FieldLine& line, const QString& value) { Activity.amount[line.number] = ImportAmount(value); }});
    build.Add(text("Location", 29, &ACTIVITY::location));
    build.Add(text("Remarks", 34, &ACTIVITY::remarks));
    build.Add(Spacer());
}

// The award kinds begin with the name columns of the index.
void BuildIndexNames(Builder& build)
{
    // The names come from the index by line.number, so listing awards does not need each scout's
    // record in ScoutData. There is no setter: the name identifies the scout and is not changed by
    // an award line.
    const auto column = [&](const QString& name, int width, auto member) {
        return FieldDef{name,
                        FieldType::Text,
                        width,
                        false,
                        [=](const FieldLine& line) { return QStringList{(ScoutIndex.*member)[line.number].Text()}; },
                        {}};
    };
    build.Add(column("Last Name", 19, &SCOUT_INDEX::last));
    // The heading follows the preference as it stands when the catalogue is built; the column read
    // from the index is the same in both cases.
    build.Add(column(Preferences.formalNames ? "First Name" : "Nickname", 15, &SCOUT_INDEX::first));
    build.Add(column("Middle Initial", 1, &SCOUT_INDEX::initial));
    build.Add(column("Suffix", 4, &SCOUT_INDEX::suffix));
}

FieldDef Named(const QString& name, FieldType type, int width)
{
    // Such a field has a name, a type and a width for the list, but neither function, so get and
    // set must not be called on it.
    return {name, type, width, false, {}, {}};
}

void BuildAwardKind(Builder& build, CatalogueKind kind, bool extended)
{
    BuildIndexNames(build);
    switch (kind) {
    case CatalogueKind::SpecialAwards:
        build.Add(Named("*Special Award", FieldType::Text, 19));
        build.Add(Named("*Award Date", FieldType::Date, 8));
        break;
    case CatalogueKind::Training:
        // The course name is listed only in the extended catalogue; the basic one identifies a
        // course by its code alone.
        build.AddExtended(Named("*Training Course", FieldType::Text, 39));
        build.Add(Named("*Training Course Code", FieldType::Text, 4));
        build.Add(Named("*Course Date", FieldType::Date, 8));
        break;
    case CatalogueKind::RankDates:
        for (const Rank rank : AllRanks) {
            const RankDef& def = AdvancementDefs.OfRank(rank);
            // The range includes both ends, hence the + 1: a rank whose definition runs from 10 to
            // 16 is listed with 7 dates. The extended catalogue gives the bare name.
            build.Add(Named(extended ? def.name : Format("%s (%d dates)", def.name, def.last - def.first + 1),
                            FieldType::Date, 8));
        }
        break;
    case CatalogueKind::AcademicAwards:
        build.Add(Named("*Academic Award", FieldType::Text, 24));
        build.Add(Named("*Award Date", FieldType::Date, 8));
        break;
    case CatalogueKind::SportsAwards:
        build.Add(Named("*Sports Award", FieldType::Text, 24));
        build.Add(Named("*Award Date", FieldType::Date, 8));
        break;
    case CatalogueKind::ActivityBadges:
        for (const ActivityBadgeDef& badge : AdvancementDefs.activityBadges)
            build.Add(Named(badge.name + " Date", FieldType::Date, 8));
        break;
    case CatalogueKind::OtherAdvancement: {
        const auto dates = [](const QString& name, FieldType type, auto access) {
            return FieldDef{name,
                            type,
                            8,
                            false,
                            [=](const FieldLine& line) {
                                QStringList values;
                                // Empty dates are not skipped, so the field always gives as many
                                // values as the record has dates and the columns after it stay
                                // aligned.
                                for (const DateText& date : access())
                                    values << ExportDate(date.Text(), line.dates);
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
        // This one is typed as text although its values are dates, so the list calls it
        // Alphanumeric with a width of 8 while the others read MM/DD/YY.
        build.Add(dates("Tiger Beads (12 dates)", FieldType::Text, elective(0)));
        build.Add(dates("Wolf Arrow Points (12 dates)", FieldType::Date, elective(1)));
        build.Add(dates("Bear Arrow Points (12 dates)", FieldType::Date, elective(2)));
        build.Add(dates(
            "Compass Emblem/Points (4 dates)", FieldType::Date,
            []() -> auto& { return Advancement.compassPointDates; }));
        break;
    }
    case CatalogueKind::FaithInGod:
        // A Bare field is listed by its name alone, without a type or width.
        build.Add(Named("Faith In God (8 dates)", FieldType::Bare, 0));
        break;
    // These kinds have builders of their own and do not come here from BuildFieldCatalogue.
    case CatalogueKind::Scouts:
    case CatalogueKind::Adults:
    case CatalogueKind::POCs:
    case CatalogueKind::Activities:
        break;
    }
}

} // namespace

QString FieldDef::Line() const
{
    // A number that was skipped gives an empty line, so a list of all lines keeps its numbering.
    if (!Exists())
        return {};
    switch (type) {
    case FieldType::Text:
        // Tabs part the name, type and width, as in "Grade", "Alphanumeric" and "2". FieldName
        // relies on the name coming first.
        return Format("%s\tAlphanumeric\t%d", name, width);
    case FieldType::Date:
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
    // A number outside the list gives one shared empty field, whose Exists is false. It is static,
    // so the returned reference stays valid.
    static const FieldDef none;
    return InRange(number, fields) ? fields[number] : none;
}

std::vector<int> FieldCatalogue::Numbers() const
{
    std::vector<int> numbers;
    for (int number = 1; number < Lines; ++number) {
        // Skipped numbers are left out and the rest come in ascending order, so the result can be
        // used directly as a list of fields to offer.
        if (fields[number].Exists())
            numbers.push_back(number);
    }
    return numbers;
}

// Labels, preferences and advancement definitions are read while building, so a catalogue must be
// built again when they change. The values of records are not: they are fetched on each call of a
// field's functions.
FieldCatalogue BuildFieldCatalogue(CatalogueKind kind, bool extended)
{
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
    // Undoes FieldDef::Line: the text up to the first tab, or the whole line when there is none,
    // as with a Bare field.
    return line.section('\t', 0, 0);
}

QString ExportPhone(const PHONE_NUMBER& phone)
{
    if (phone.IsEmpty())
        return {};
    // A phone without an area code takes the default one, and IncludeAreaCode can leave the code
    // out altogether. With 801 as the default, 555-1234 and extension 12 give "801-555-1234 x12",
    // or "555-1234 x12" without area codes.
    const QString area = phone.areaCode.IsEmpty() ? DefaultAreaCode : phone.areaCode.Text();
    QString text = IncludeAreaCode && !area.isEmpty() ? area + '-' + phone.number.Text() : phone.number.Text();
    if (!phone.extension.IsEmpty())
        text += " x" + phone.extension.Text();
    return text;
}

QString ExportYesNo(std::int32_t flag)
{
    // A value other than 0 and 1 is neither answer and is exported as an empty text.
    return flag == 1 ? "Yes" : flag == 0 ? "No" : "";
}

QString ExportDate(const QString& stored, DateFormat format)
{
    return CDate8(stored).Display(format);
}

// The parts are taken strictly as month, day and year. Returns YYYYMMDD, an empty string when the
// text is no date, or, with statusWords, a status word in the spelling of the table.
QString ParseImportDate(const QString& text, bool statusWords)
{
    if (statusWords) {
        for (const char* word : CDate8::Text) {
            if (text.trimmed().compare(word, Qt::CaseInsensitive) == 0 && QString(word) != "********")
                return word;
        }
    }
    // Empty parts are kept, or a missing day would let the year move into its place.
    const QStringList parts = ParseString(text, "/-. ", {.keepEmpty = true, .maxCount = 3, .maxLength = 4});
    const auto leading = [&](int part) {
        const QString piece = parts.value(part).trimmed();
        qsizetype end = 0;
        while (end < piece.size() && piece[end].isDigit())
            ++end;
        // Digits are read up to the first other character, so "5th" gives 5; a part without any
        // gives 0. Asking for a part beyond the last is allowed, as value returns an empty string
        // for it.
        return end == 0 ? QString("0") : piece.left(end);
    };
    // The year keeps as many digits as it was written with, so that 1925 stays 1925.
    const QString year = QString::number(leading(2).toInt());
    // Numbers are rebuilt without leading zeros: 03/05/1925 goes to Validate as 3/5/1925, and
    // 03/05/25 as 3/5/25, which leaves the century to Validate.
    const QString typed = Format("%d/%d/%s", leading(0).toInt(), leading(1).toInt(),
                                 leading(2).size() > 2 ? year : QString::number(leading(2).toInt() % 100));
    const std::optional<CDate8> date = CDate8::Validate(typed);
    // Validate may accept something that is not a calendar date, so IsDate is asked as well before
    // the stored form is returned.
    return date && date->IsDate() ? date->GetDate() : QString();
}

void PackPhones(const StagedPhones& staged, std::span<PHONE_NUMBER> targets)
{
    std::size_t slot = 0;
    // The home phone is not handled here, as the loop starts at Work. Given phones fill the
    // targets from the front without gaps: with only a fax and a cell phone, the fax goes to slot
    // 0 and the cell phone to slot 1. Once the targets are full the remaining types are dropped,
    // and slots that no phone reaches keep what they held.
    for (int type = int(PhoneType::Work); type <= int(PhoneType::Other) && slot < targets.size(); ++type) {
        if (!staged[type].IsEmpty())
            targets[slot++] = staged[type];
    }
}
