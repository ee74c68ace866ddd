/*
 * Ties the columns of the handheld's person rows to members of the record a caller passes in, and
 * moves values both ways. ScoutFields, HouseholdFields and AdultFields build lists of descriptors
 * that point into that record and copy none of it, so one list serves every row while the same
 * record object is read anew. ExportFields and ImportFields walk such a list, with locks and
 * one-way fields decided per descriptor. Values are looked up by column name, helped by a
 * remembered position that all lookups share.
 */
#include "lanternova/comms/handheld/handheld_fields.h"

#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/foundation/text/text_lists.h"
#include "lanternova/data/rules/protected_fields.h"

#include <QRegularExpression>

namespace {

HandheldField Text(const QString& field, TextRef ref, Way way = Way::Both)
{
    return {field, FieldKind::Text, way, std::move(ref)};
}

HandheldField DateField(const QString& field, DateText& date, Way way = Way::Both)
{
    return {field, FieldKind::Date, way, &date};
}

// The number's column becomes the descriptor's own name; the other column names go into its phone
// part. With labelBack false the label is still exported, but the import leaves the stored type
// alone.
HandheldField Phone(const QString& label, const QString& area, const QString& number, const QString& ext,
                    PHONE_NUMBER& phone, bool labelBack = true)
{
    HandheldField field{number, FieldKind::Phone, Way::Both, &phone};
    field.phone = {label, area, ext, labelBack};
    return field;
}

// Derives the four column names from one: "Parent1Phone2" gives "Parent1Phone2Label",
// "Parent1Phone2Area", "Parent1Phone2" and "Parent1Phone2Ext".
HandheldField PlainPhone(const QString& name, PHONE_NUMBER& phone, bool labelBack = true)
{
    return Phone(name + "Label", name + "Area", name, name + "Ext", phone, labelBack);
}

// The emergency contacts, doctor, insurance and health forms, which scouts and adults share.
void AddMedical(std::vector<HandheldField>& f, MedicalData& m)
{
    f.push_back(Text("EmContact", Ref(m.emergencyContact[0])));
    // The empty label name means that no label column is written for this phone and its type is
    // not changed by an import.
    f.push_back(Phone({}, "EmPhoneArea", "EmPhone", "EmPhoneExt", m.emergencyPhone[0]));
    f.push_back(Text("EmContact2", Ref(m.emergencyContact[1])));
    f.push_back(Phone({}, "EmPhone2Area", "EmPhone2", "EmPhone2Ext", m.emergencyPhone[1]));
    f.push_back(Text("Doctor", Ref(m.doctor)));
    f.push_back(Phone({}, "DocPhoneArea", "DocPhone", "DocPhoneExt", m.doctorPhone));
    f.push_back(Text("Insurance", Ref(m.insuranceCompany)));
    f.push_back(Phone({}, "InsPhoneArea", "InsPhone", "InsPhoneExt", m.insurancePhone));
    f.push_back(Text("Policy", Ref(m.policyNumber)));
    f.push_back(Text("GroupPolicy", Ref(m.policyGroup)));
    f.push_back(DateField("Class1", m.healthFormA));
    f.push_back(DateField("Class2", m.healthFormB));
    f.push_back(DateField("Class3", m.healthFormC));
    f.push_back(DateField("Tetanus", m.tetanusShot));
    f.push_back(Text("Medications", Ref(m.medications)));
    f.push_back(Text("Allergies", Ref(m.allergies)));
    HandheldField other = Text("Other", Ref(m.other));
    // Checked at export and again at import, so a locked text goes out empty and that emptiness
    // does not come back over the stored text.
    other.lock = ProtectedField::MedicalOther;
    f.push_back(other);
}

void AddAddress(std::vector<HandheldField>& f, ADDRESS& a)
{
    f.push_back(Text("Address1", Ref(a.line1)));
    f.push_back(Text("Address2", Ref(a.line2)));
    f.push_back(Text("City", Ref(a.city)));
    f.push_back(Text("State", Ref(a.state)));
    f.push_back(Text("Zip", Ref(a.zip)));
}

// Goes out only, so a change made on the handheld is not taken back; while DOB is locked the
// column is sent empty.
HandheldField BirthDate(DateText& date)
{
    HandheldField field = DateField("DOB", date, Way::Out);
    field.lock = ProtectedField::DOB;
    return field;
}

// A descriptor without a lock is never locked. IsLocked is asked on each call, not when the list
// is built.
bool LockedField(const HandheldField& field)
{
    return field.lock && IsLocked(*field.lock);
}

} // namespace

std::vector<HandheldField> ScoutFields(SCOUT_DATA& s)
{
    std::vector<HandheldField> f{PlainPhone("Phone1", s.phones[0]),
                                 PlainPhone("Phone2", s.phones[1]),
                                 {"Email", FieldKind::Email, Way::Both, &s.email},
                                 BirthDate(s.birthDate)};
    AddMedical(f, s.medical);
    f.push_back({"SwimmingLevel", FieldKind::Long, Way::Out, &s.swimmingLevel});
    return f;
}

std::vector<HandheldField> HouseholdFields(PARENT_DATA& h)
{
    std::vector<HandheldField> f;
    for (int person = Parent1; person <= AltRelative; ++person) {
        FamilyMember& member = h.Person(person);
        // The column names count persons one higher than the code does; the import forms its
        // "Parent%dUpdated" names in the same way, so the two must stay in step.
        const QString name = Format("Parent%d", person + 1);
        // The alternate relative has a home phone of his own, which goes first; his third phone stays here.
        std::array<PHONE_NUMBER*, 3> phones{&member.phones[0], &member.phones[1], &member.phones[2]};
        // Since the descriptors hold these pointers, the import puts each number back where the
        // export took it from: the column Phone2 of the alternate relative is his phones[0] both
        // ways.
        if (person == AltRelative)
            phones = {&h.altHomePhone, &member.phones[0], &member.phones[1]};
        for (int n = 0; n < 3; ++n)
            f.push_back(PlainPhone(Format("%sPhone%d", name, n + 1), *phones[n]));
        f.push_back({name + "Email", FieldKind::Email, Way::Both, &member.email});
    }
    AddAddress(f, h.homeAddress);
    // The label goes out for show only: the home phone's type stays as stored.
    f.push_back(Phone("HomePhoneLabel", "HomePhoneArea", "HomePhone", "HomePhoneExt", h.homePhone, false));
    return f;
}

std::vector<HandheldField> AdultFields(ADULT_DATA& a)
{
    std::vector<HandheldField> f{Text("Spouse", Ref(a.spouse), Way::Out)};
    AddAddress(f, a.homeAddress);
    // Phone1 gets labelBack false, so its type cannot be changed from the handheld; the other
    // three take theirs back.
    for (int n = 0; n < 4; ++n)
        f.push_back(PlainPhone(Format("Phone%d", n + 1), a.phones[n], n > 0));
    f.push_back({"Email", FieldKind::Email, Way::Both, &a.email});
    f.push_back(BirthDate(a.birthDate));
    AddMedical(f, a.medical);
    return f;
}

QString HandheldEmail(const EmailPair& email)
{
    const QString first = email[0].Text(), second = email[1].Text();
    // With the separator the joined text is at most 58 characters: 30 and 27 are joined to 58,
    // while 30 and 28 send the first address alone.
    if (second.isEmpty() || first.size() + second.size() >= 58)
        return first;
    return first + ";" + second;
}

QString HandheldDate(const CDate8& date, bool mask)
{
    return date.Display(DateFormat::Short, mask);
}

CDate8 ImportedDate(const QString& text, const CDate8& stored)
{
    const QString typed = text.trimmed();
    // No stored date is shown empty or masked, so these are no date whatever was stored.
    if (typed.isEmpty() || typed == "__/__/__")
        return {};
    // Must come before any parsing: a date that was not edited returns exactly as stored.
    if (typed == HandheldDate(stored)) // which a mask changes only for no date
        return stored;
    // A status word is recognised in any case and stored in the spelling of the list.
    for (const char* word : CDate8::Text)
        if (typed.compare(word, Qt::CaseInsensitive) == 0)
            return CDate8(QString(word));
    // Text that Validate does not accept gives an empty date, which then replaces the stored one.
    return CDate8::Validate(typed).value_or(CDate8());
}

// Columns are appended in the order of the list, a phone as label, area, number and extension. The
// branch follows the type held in member, not kind. A locked field keeps its column and loses only
// its value; the lists above set locks on text and date fields alone, the two branches that look
// at them.
void ExportFields(const std::vector<HandheldField>& fields, HandheldValues& row)
{
    for (const HandheldField& field : fields) {
        const bool locked = LockedField(field);
        if (const auto* ref = std::get_if<TextRef>(&field.member))
            row.emplace_back(field.field, locked ? QString() : ref->get());
        else if (auto* const* date = std::get_if<DateText*>(&field.member))
            row.emplace_back(field.field, locked ? QString() : HandheldDate(CDate8(**date)));
        else if (auto* const* phone = std::get_if<PHONE_NUMBER*>(&field.member)) {
            if (!field.phone.label.isEmpty())
                row.emplace_back(field.phone.label, PhoneLabel[int((*phone)->type)]);
            row.emplace_back(field.phone.area, (*phone)->areaCode.Text());
            row.emplace_back(field.field, (*phone)->number.Text());
            row.emplace_back(field.phone.ext, (*phone)->extension.Text());
        } else if (auto* const* email = std::get_if<EmailPair*>(&field.member))
            row.emplace_back(field.field, HandheldEmail(**email));
        else if (auto* const* number = std::get_if<std::int32_t*>(&field.member))
            row.emplace_back(field.field, **number);
    }
}

// A column missing from the row reads as empty and clears its member, so the row needs every
// column that comes back.
void ImportFields(const std::vector<HandheldField>& fields, const HandheldValues& row)
{
    for (const HandheldField& field : fields) {
        // Skipping a locked field keeps the blank that was exported for it from erasing the stored
        // value.
        if (field.way == Way::Out || LockedField(field))
            continue;
        // A phone's fields are taken in the order of their columns.
        PHONE_NUMBER* const* phone = std::get_if<PHONE_NUMBER*>(&field.member);
        const bool label = phone && !field.phone.label.isEmpty() && field.phone.labelBack;
        const QString labelText = label ? FieldText(row, field.phone.label) : QString();
        const QString areaText = phone ? FieldText(row, field.phone.area) : QString();
        const QString text = FieldText(row, field.field);
        if (const auto* ref = std::get_if<TextRef>(&field.member))
            ref->set(text.trimmed());
        else if (auto* const* date = std::get_if<DateText*>(&field.member))
            **date = ImportedDate(text, CDate8(**date)).GetDate();
        else if (phone) {
            // A label that gives a negative index becomes type 0 rather than an invalid PhoneType.
            if (label)
                (*phone)->type = PhoneType(std::max(0, StringIndex(PhoneLabel.Texts(), labelText)));
            (*phone)->areaCode = areaText.trimmed();
            (*phone)->number = text.trimmed();
            (*phone)->extension = FieldText(row, field.phone.ext).trimmed();
        } else if (auto* const* email = std::get_if<EmailPair*>(&field.member)) {
            // An address that was left out for length is kept while the field comes back as it went.
            if (text == HandheldEmail(**email))
                continue;
            static const QRegularExpression separators("[;,]");
            const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
            // The first two parts are kept and an absent one clears its address: "A;B,C" stores A
            // and B, "A" empties the second, and an empty text empties both.
            for (int n = 0; n < 2; ++n)
                (**email)[n] = n < parts.size() ? parts[n].trimmed() : QString();
        } else if (auto* const* number = std::get_if<std::int32_t*>(&field.member))
            **number = FieldLong(row, field.field);
    }
}

namespace {

// The fields of a row are mostly asked for in the order of its columns: the one after the last found is tried first.
const QVariant* ValueOf(const HandheldValues& row, const QString& name)
{
    // Outlives the call and is shared by all rows, so it is only a guess: the bounds and the name
    // are checked before use. After a find at index 4, a request for the column at 5 is met
    // without a search.
    static std::size_t next = 0;
    if (next < row.size() && row[next].first == name)
        return &row[next++].second;
    for (std::size_t at = 0; at < row.size(); ++at)
        if (row[at].first == name) {
            // Moves the guess behind the column found, so that the lookups after it run in step
            // again.
            next = at + 1;
            return &row[at].second;
        }
    return nullptr;
}

} // namespace

// An absent column and a null value both read as an empty text, so callers cannot tell them apart.
QString FieldText(const HandheldValues& row, const QString& name)
{
    const QVariant* value = ValueOf(row, name);
    return value && !value->isNull() ? value->toString() : QString();
}

// Gives 0 for an absent column, a null value and a text that is no number alike.
int FieldLong(const HandheldValues& row, const QString& name)
{
    const QVariant* value = ValueOf(row, name);
    return value && !value->isNull() ? value->toInt() : 0;
}
