#include "lanternova/exchange/delimited/imported_parents.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/replaced_letters.h"

#include <cstring>
#include <optional>

namespace {

std::optional<Sex> SexOf(Relation relation)
{
    switch (relation) {
    case Relation::Father:
    case Relation::StepFather:
    case Relation::Brother:
    case Relation::Uncle:
    case Relation::Grandfather:
        return Sex::Male;
    case Relation::Mother:
    case Relation::StepMother:
    case Relation::Sister:
    case Relation::Aunt:
    case Relation::Grandmother:
        return Sex::Female;
    default:
        return std::nullopt;
    }
}

bool Described(int person)
{
    static const FamilyMember nobody{};
    const bool own = std::memcmp(&ParentData.Person(person), &nobody, sizeof nobody) != 0;
    return own || (person == AltRelative && !ParentData.altHomePhone.IsEmpty());
}

} // namespace

void ImportedParents::Settle(const FieldLine& line)
{
    for (int person = Parent1; person <= AltRelative; ++person) {
        const FieldLine::Given& file = line.household[person];
        Relation& relation = ScoutData.relation[person];
        Sex& sex = ParentData.Person(person).sex;
        if (!Described(person) && !file.relation && !file.sex) {
            relation = Relation::None;
            ScoutData.guardian[person] = 0;
            continue;
        }
        QStringList what;
        if (!file.relation) {
            relation = person == AltRelative ? Relation::Other
                       : file.sex            ? (sex == Sex::Female ? Relation::Mother : Relation::Father)
                       : person == Parent1   ? Relation::Father
                                             : Relation::Mother;
            what << Format("the relation %s", RelationLabel[relation]);
        }
        if (!file.sex) {
            sex = SexOf(relation).value_or(Sex::Male);
            what << Format("the sex %s", sex == Sex::Female ? "Female" : "Male");
        }
        if (!what.isEmpty()) {
            const QString first = ParentData.Person(person).name.first.Text();
            given << Format("%s: parent #%d%s, %s", NoteName(ScoutData.name), person + 1,
                            first.isEmpty() ? QString() : " " + first, what.join(" and "));
        }
        if (!file.guardian && ScoutData.guardian[person] == 1)
            ++guardians;
    }
}

QString ImportedParents::Note() const
{
    QString note;
    if (!given.isEmpty())
        note += Format(" these parents were given a relation or a sex: %s.", given.join("; "));
    if (guardians > 0)
        note += Format("%s %d parent%s %s given the Guardian tick.", given.isEmpty() ? "" : " Where it does not say,",
                       guardians, Plural(guardians), guardians == 1 ? "was" : "were");
    if (note.isEmpty())
        return {};
    return "\n\nWhere the file does not say," + note + " Look at them under Scout Management.";
}