/*
 * Completes the relation, sex and guardian tick of each person in a new scout's household after an
 * import line has been stored in the global records. Settle is called once per line, when its
 * values are already in ParentData and ScoutData, and remembers what it had to fill in. Note turns
 * everything remembered over all lines into text for the summary.
 */
#include "lanternova/exchange/delimited/imported_parents.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/replaced_letters.h"

#include <cstring>
#include <optional>

namespace {

bool Described(int person)
{
    static const FamilyMember nobody{};
    // Any difference from a fresh FamilyMember counts, be it a name, an employer or an email.
    const bool own = std::memcmp(&ParentData.Person(person), &nobody, sizeof nobody) != 0;
    // The third person's home phone lies in ParentData itself, outside the FamilyMember, and needs
    // its own test.
    return own || (person == AltRelative && !ParentData.altHomePhone.IsEmpty());
}

} // namespace

void ImportedParents::Settle(const FieldLine& line)
{
    for (int person = Parent1; person <= AltRelative; ++person) {
        const FieldLine::Given& file = line.household[person];
        Relation& relation = ScoutData.relation[person];
        Sex& sex = ParentData.Person(person).sex;
        // A sex given in the file may equal the default and leave no difference to find, so what
        // the line gave is asked as well. The guardian tick is cleared here, or a person who does
        // not exist would keep it.
        if (!Described(person) && !file.relation && !file.sex) {
            relation = Relation::None;
            ScoutData.guardian[person] = 0;
            continue;
        }
        const QString first = ParentData.Person(person).name.first.Text();
        const QString who =
            Format("%s: parent #%d%s", NoteName(ScoutData.name), person + 1, first.isEmpty() ? QString() : " " + first);
        if (!file.relation) {
            // Whatever relation the record held before is dropped, since the file did not state
            // it.
            relation = Relation::None;
            unrelated << (file.sex ? Format("%s, %s", who, sex == Sex::Female ? "Female" : "Male")
                                   : Format("%s, no sex given", who));
        } else if (!file.sex) {
            // A relation that names no sex leaves Male, and the person is listed under sexless
            // rather than sexOfRelation.
            const std::optional<Sex> named = SexNamedBy(relation);
            sex = named.value_or(Sex::Male);
            if (named)
                sexOfRelation << Format("%s (%s: %s)", who, RelationLabel[relation],
                                        sex == Sex::Female ? "Female" : "Male");
            else
                sexless << Format("%s (%s)", who, RelationLabel[relation]);
        }
        // The tick is already in the record at this point; it is only counted when the file did
        // not give it.
        if (!file.guardian && ScoutData.guardian[person] == 1)
            ++guardians;
    }
}

QString ImportedParents::Note() const
{
    QString note;
    if (!sexOfRelation.isEmpty())
        note += Format("\n\nWhere the file gives no sex, these parents took the one that their relation names: %s.",
                       sexOfRelation.join("; "));
    if (!sexless.isEmpty())
        note +=
            Format("\n\nThe file gives no sex for these parents, and their relation names none, so each is Male until "
                   "you set it: %s.",
                   sexless.join("; "));
    if (guardians > 0)
        note += Format("\n\nWhere the file does not say, %d parent%s %s given the Guardian tick.", guardians,
                       Plural(guardians), guardians == 1 ? "was" : "were");
    if (!unrelated.isEmpty())
        note += "\n\nThe file does not say how these parents are related to their scouts, and their relation was left "
                "empty; where it gives no sex either, each is Male until you set it. Look at them under Scout "
                "Management:\n" +
                unrelated.join("\n");
    return note;
}
