#include "lanternova/exchange/delimited/imported_parents.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"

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
        if (!file.relation) {
            relation = person == AltRelative ? Relation::Other
                       : file.sex            ? (sex == Sex::Female ? Relation::Mother : Relation::Father)
                       : person == Parent1   ? Relation::Father
                                             : Relation::Mother;
            Count(Format("the relation %s", RelationLabel[relation]));
        }
        if (!file.sex) {
            sex = SexOf(relation).value_or(Sex::Male);
            Count(Format("the sex %s", sex == Sex::Female ? "Female" : "Male"));
        }
        if (!file.guardian && ScoutData.guardian[person] == 1)
            Count("the Guardian tick");
    }
}

void ImportedParents::Count(const QString& what)
{
    const auto found = std::ranges::find(given, what, &std::pair<QString, int>::first);
    if (found != given.end())
        ++found->second;
    else
        given.push_back({what, 1});
}

QString ImportedParents::Note() const
{
    if (given.isEmpty())
        return {};
    QStringList parts;
    for (const auto& [what, count] : given)
        parts << Format("%s to %d parent%s", what, count, Plural(count));
    return Format("\n\nWhere the file does not say, parents were given %s. Look at them under Scout Management.",
                  parts.join("; "));
}
