/*
 * Makes field definitions and numbers them into a catalogue. Each maker takes an accessor to a
 * place in a record and wraps it in two closures: one turns the stored value into export text, the
 * other parses an import column and stores it. Builder gives the definitions consecutive numbers,
 * so the order of the calls on it decides the numbering. Imported phones of a person take a
 * detour: they wait in the FieldLine until they are packed into the record.
 */
#pragma once

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/parse.h"
#include "kvl/platform/code_page.h"
#include "kvl/reports/person_text.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/member_fields.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/exchange/delimited/field_catalogue.h"

#include <optional>

// The kinds of field that the catalogues are made of, and the builder that numbers them in order. Used only by the
// files that build the catalogues.
namespace catalogue {

using Getter = std::function<FieldValues(const FieldLine&)>;
using Setter = std::function<void(FieldLine&, const QString&)>;

// The person of a household, or AltRelative + 1 for the scout, adult or POC himself, as FieldLine::phones counts.
constexpr int Own = 0;
// Household persons 0, 1 and 2 take slots 1, 2 and 3 of the four in FieldLine::phones, which
// leaves slot 0 to Own.
constexpr int StagedPerson(int person)
{
    return person + 1;
}

// A field without a ProtectedField passes through unchanged; the others give what the export
// audience may see.
inline QString Guarded(std::optional<ProtectedField> field, const QString& text)
{
    return field ? DisplayProtectedField(*field, text, Audience::Export) : text;
}

// The import side of Guarded. The target is taken by reference because both branches write into
// the record itself.
void StoreGuarded(std::optional<ProtectedField> field, auto& stored, const QString& text)
{
    if (field)
        SetProtectedField(*field, stored, text);
    else
        stored = text;
}

// A value longer than its field holds is cut there, and the line names the field.
inline void NoteCut(FieldLine& line, const QString& name, const QString& text, int limit)
{
    // Both lengths must exceed the limit: a text of 31 characters that NearestLetters brings down
    // to 29 is not reported for a field that holds 29. The cheap test comes first, so the
    // conversion runs for long texts only.
    if (text.size() > limit && NearestLetters(text).size() > limit)
        line.cutFields << name;
}

// The accessors give the record's field; they are called for each line, so that they always reach the globals.
FieldDef TextField(const QString& name, int width, auto access, std::optional<ProtectedField> locked = {})
{
    return {name,
            FieldType::Text,
            width,
            false,
            [=](const FieldLine&) { return OneValue(Guarded(locked, access().Text())); },
            [=](FieldLine& line, const QString& text) {
                // The limit comes from the type that the accessor returns, not from the width
                // shown in the lists. This call only records the name; the text goes on whole to
                // the store.
                NoteCut(line, name, text, std::remove_cvref_t<decltype(access())>::Limit);
                StoreGuarded(locked, access(), text);
            }};
}

// A text of many lines, such as remarks.
inline FieldDef ManyLines(FieldDef field)
{
    field.manyLines = true;
    return field;
}

FieldDef DateField(const QString& name, auto access, std::optional<ProtectedField> locked = {})
{
    // Import runs the export steps backwards: the text is first read as a date and then stored
    // through the guard, just as export passes the guard before it formats. The size of 8 fits
    // MM/DD/YY; the format report shows 10 for full years.
    return {name,
            FieldType::Date,
            8,
            false,
            [=](const FieldLine& line) { return OneValue(ExportDate(Guarded(locked, access().Text()), line.dates)); },
            [=](FieldLine& line, const QString& text) {
                StoreGuarded(locked, access(), ReadImportDate(name, text, line));
            }};
}

// Only the first letter counts on import: "Y" and "yes" give 1, and all else, an empty column
// included, gives 0 and so clears a flag that was set.
FieldDef FlagField(const QString& name, auto access)
{
    return {name,
            FieldType::Text,
            3,
            false,
            [=](const FieldLine&) { return OneValue(ExportYesNo(access())); },
            [=](FieldLine&, const QString& text) { access() = text.startsWith('Y', Qt::CaseInsensitive) ? 1 : 0; }};
}

// Two-way in both directions: a text that does not start with F, even an empty one, stores Male.
FieldDef SexField(const QString& name, auto access)
{
    return {name,
            FieldType::Text,
            6,
            false,
            [=](const FieldLine&) { return OneValue(access() == Sex::Female ? "Female" : "Male"); },
            [=](FieldLine&, const QString& text) {
                access() = text.startsWith('F', Qt::CaseInsensitive) ? Sex::Female : Sex::Male;
            }};
}

// The whole number at the start, after blanks and a sign; 0 when there is none.
inline int LeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = trimmed.startsWith('-') || trimmed.startsWith('+') ? 1 : 0;
    while (end < trimmed.size() && trimmed[end].isDigit())
        ++end;
    // Nine characters, sign included, always fit an int, so toInt cannot overflow: "1234567890"
    // gives 123456789 and "-12 seats" gives -12. A sign alone fails to convert and gives 0.
    return trimmed.left(std::min<qsizetype>(end, 9)).toInt();
}

FieldDef CountField(const QString& name, int width, auto access)
{
    return {name,
            FieldType::Text,
            width,
            false,
            [=](const FieldLine&) { return OneValue(QString::number(access())); },
            [=](FieldLine&, const QString& text) { access() = LeadingNumber(text); }};
}

// A phone that is a field of its own, such as the doctor's.
FieldDef SinglePhone(const QString& name, auto access)
{
    // Parsed straight into the record, with no staging, since the field has a fixed place of its
    // own.
    return {name,
            FieldType::Text,
            19,
            false,
            [=](const FieldLine&) { return OneValue(ExportPhone(access())); },
            [=](FieldLine&, const QString& text) { ParsePhone(text, access()); }};
}

inline FieldDef ExportOnly(const QString& name, int width, std::function<QString(const FieldLine&)> value)
{
    // The empty setter makes an import skip the column, and the true flag keeps the field out of
    // the basic form.
    return {name, FieldType::Text, width, true, [=](const FieldLine& line) { return OneValue(value(line)); }, {}};
}

// Unlike Builder::Skip, this makes a line that exists: it has a name, can be chosen and writes one
// empty value.
inline FieldDef Spacer()
{
    return {FieldCatalogue::SpacerName, FieldType::Spacer, 0, false, [](const FieldLine&) { return OneValue(""); }, {}};
}

class Builder {
public:
    Builder(FieldCatalogue& catalogue, bool extended) : catalogue(catalogue), extended(extended) {}

    void Add(FieldDef field)
    {
        if (!field.extendedOnly || extended)
            catalogue.fields[next++] = std::move(field);
        else
            catalogue.extendedNames << field.name;
    }
    // A field that the extended form names otherwise.
    void NameExtended(const QString& name)
    {
        if (!extended)
            catalogue.extendedNames << name;
    }
    // For fields that have a setter yet belong to the extended form alone.
    void AddExtended(FieldDef field)
    {
        field.extendedOnly = true;
        Add(std::move(field));
    }
    // An empty line keeps its number.
    void Skip() { ++next; }

    void AddAddress(const QString& prefix, auto access)
    {
        // The outer lambda may capture by reference as it runs only here. The inner one must copy
        // the accessor and the member pointer, since the catalogue keeps it after this call; its
        // auto& return lets the setter reach the record and not a copy.
        const auto part = [&](const char* name, int width, auto member) {
            Add(TextField(
                prefix + name, width, [=]() -> auto& { return access().*member; }));
        };
        part(" Address Line 1", 29, &ADDRESS::line1);
        part(" Address Line 2", 29, &ADDRESS::line2);
        part(" City", 19, &ADDRESS::city);
        part(" State", 2, &ADDRESS::state);
        part(" Zip", 10, &ADDRESS::zip);
        part(" Country", 2, &ADDRESS::country);
    }

    // The home phone is stored by the reader, which knows where it goes; the others are found by type.
    void AddPhones(const QString& prefix, int staged, auto homePhone, auto phones, auto email)
    {
        Add({prefix + "Home Phone", FieldType::Text, 20, false,
             [=](const FieldLine&) { return OneValue(ExportPhone(homePhone())); },
             [=](FieldLine& line, const QString& text) {
                 ParsePhone(text, line.phones[staged][int(PhoneType::Home)]);
             }});
        // Types and Names are matched by position, so a change to one needs the same change in the
        // other. Their order is also the order of the field numbers.
        constexpr std::array Types = {PhoneType::Work,  PhoneType::Fax,       PhoneType::Cellular,
                                      PhoneType::Pager, PhoneType::VoiceMail, PhoneType::Other};
        constexpr std::array Names = {"Work Phone", "Fax", "Cell Phone", "Pager", "Voice Mail", "Other Phone"};
        for (std::size_t i = 0; i < Types.size(); ++i) {
            const PhoneType type = Types[i];
            Add({prefix + Names[i], FieldType::Text, 20, false,
                 [=](const FieldLine&) {
                     // A type that the person has no phone for is exported as an empty
                     // PHONE_NUMBER, so the column stays in its place.
                     const auto& list = phones();
                     return OneValue(ExportPhone(GetPhone(type, list).value_or(PHONE_NUMBER{})));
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
        // Turns a member pointer into an accessor that keeps its own copies. The emergency
        // contacts and phones are array elements, which a member pointer cannot name, so they have
        // lambdas of their own.
        const auto field = [=](auto member) {
            return [=]() -> auto&
            {
                return access().*member;
            };
        };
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
        // Wrapped so that an import keeps the line breaks of this text, which is also stored and
        // shown under its ProtectedField.
        Add(ManyLines(
            TextField("Other Health Information", 149, field(&MedicalData::other), ProtectedField::MedicalOther)));
        Add(DateField("Health Form A", field(&MedicalData::healthFormA)));
        Add(DateField("Health Form B", field(&MedicalData::healthFormB)));
        Add(DateField("Health Form C", field(&MedicalData::healthFormC)));
        Add(DateField("Tetanus Shot", field(&MedicalData::tetanusShot)));
    }

    // The suffix follows the noun and the prefix leads the whole name: a suffix of " #2" with no
    // prefix gives "Vehicle #2 Year" and "Make #2".
    void AddVehicle(const QString& suffix, const QString& prefix, auto access)
    {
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
        // Each closure copies i, so it stays bound to its own position after the loop ends. The
        // names count from 1 while the arrays count from 0.
        for (int i = 0; i < CurrentPositions::Capacity; ++i) {
            AddExtended(TextField(
                Format("Leadership Pos #%d", i + 1), 24, [=]() -> auto& { return AdultData.positions.title[i]; }));
            AddExtended(DateField(
                Format("Leadership Pos Date #%d", i + 1), [=]() -> auto& { return AdultData.positions.date[i]; }));
        }
    }

    void AddOtherFieldLabels(const OTHER_FIELD_LABELS& labels, auto fields)
    {
        // An empty label still uses up its number, so naming or clearing one label does not shift
        // the others: starting at 50 with the second label empty, the first is 50 and the third
        // 52. Labels are read now, while the catalogue is built; the values are read for each
        // line.
        for (std::size_t i = 0; i < labels.text.size(); ++i) {
            if (labels.text[i].IsEmpty())
                Skip();
            else
                Add(TextField(
                    labels.text[i].Text(), 29, [=]() -> auto& { return fields().text[i]; }));
        }
        for (std::size_t i = 0; i < labels.check.size(); ++i) {
            if (labels.check[i].IsEmpty())
                Skip();
            else
                Add(FlagField(
                    labels.check[i].Text() + " (Y/N)", [=]() -> auto& { return fields().check[i]; }));
        }
    }

    int Next() const { return next; }
    // Sets the counter only. Numbers jumped over stay nameless and so are no lines; moving back
    // makes the next Add replace what stands there.
    void MoveTo(int number) { next = number; }

private:
    FieldCatalogue& catalogue;
    bool extended;
    int next = 1;
};

// Activities and the award kinds, which have fixed columns after the names.
void BuildActivities(Builder& build);
void BuildAwardKind(Builder& build, CatalogueKind kind, bool extended);

} // namespace catalogue
