/*
 * Converts the points of contact and supplies ReadMember2000, which reads the records of one
 * member. ConvertPOCs hands ConvertMemberArea its steps as lambdas that share one old and one new
 * record, so a contact must be read, converted and written before the next. The index is built up
 * along the way and written last.
 */
#include "convertln/edition_2000/areas.h"

#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/convert.h"
#include "convertln/edition_2000/member_layouts.h"

using namespace Edition2000;

namespace {

// The rows are built at the first call and kept for later ones. Expects a freshly initialised
// record, as it sets only the fields named here.
void ConvertPOC(RecordTS& poc, const Record2000& from)
{
    static const std::vector<Mapping> rows =
        FieldRows2000<POC_DATA_TS, POC_DATA_2000>([](auto& to, auto& old, auto& copy) {
            copy(to.name.last, old.last);
            copy(to.name.first, old.first);
            // The old record has no nickname, so the first name serves for it.
            copy(to.name.nickname, old.first);
            copy(to.spouse, old.spouse);
            copy(to.email, old.email, 49);
            copy(to.organisation, old.organisation);
            copy(to.notes, old.notes);
            copy(to.category, old.category);
            copy(to.skills, old.skills);
            // The whole record is passed because its address lines, city, state, zip and country
            // are direct members.
            copy.Lines(to.address, old);
        });
    Apply(rows, poc.Bytes(), from.Bytes());
    POC_DATA_TS& contact = poc.As<POC_DATA_TS>();
    const POC_DATA_2000& old = from.As<POC_DATA_2000>();
    // The old record stores no kind for the first two phones, so 7 and 8 are given where the other
    // two pass their stored kind.
    static_cast<void>(ConvertPhone(contact.phones[0], 7, from, old.phone1));
    static_cast<void>(ConvertPhone(contact.phones[1], 8, from, old.phone2));
    static_cast<void>(ConvertPhone(contact.phones[2], old.phone3Kind, from, old.phone3));
    static_cast<void>(ConvertPhone(contact.phones[3], old.phone4Kind, from, old.phone4));
}

} // namespace

namespace Edition2000 {

MemberRead ReadMember2000(std::initializer_list<Record2000*> records, const QString& source, int number,
                          const QString& kind)
{
    MemberRead all = MemberRead::Kept;
    for (Record2000* record : records) {
        const OldRead read = record->ReadOrNote(source, number, Format("the %s was left out", kind));
        if (read == OldRead::NoFile)
            return MemberRead::NoFile;
        // Goes on to the remaining records, so that each unreadable one is noted. A good record
        // after it does not undo LeftOut, but a missing file ends the loop and overrides it.
        if (read == OldRead::Unreadable)
            all = MemberRead::LeftOut;
    }
    return all;
}

} // namespace Edition2000

bool Edition2000::ConvertPOCs(const QString& source)
{
    Converted& ts = Current();
    Record2000 index(File2000::POCIndex), poc(File2000::POCData);
    return ConvertMemberArea({
        .listed = [&] { return Listed2000(index.Read(source) && ts.pocIndex.Create({}) && ts.poc.Create({}), index); },
        .read = [&](int n) { return ReadMember2000({&poc}, source, n, "point of contact"); },
        .write =
            [&](int n) {
                // The same record serves one contact after another, so it is cleared of the
                // previous one.
                ts.poc.Init();
                ConvertPOC(ts.poc, poc);
                if (!AddToIndex<POC_INDEX_TS, POC_DATA_TS>(ts.pocIndex, ts.poc, n) || !ts.poc.Write({}, n))
                    return false;
                // Goes by record number, not by place in the name order, and needs the category
                // that ConvertPOC has set.
                ts.pocIndex.As<POC_INDEX_TS>().categories[n] = ts.poc.As<POC_DATA_TS>().category;
                return true;
            },
        .writeNew =
            [&](int n) {
                ts.poc.Init();
                return ts.poc.Write({}, n);
            },
        .finish =
            [&](const std::vector<int>& kept) {
                CopyOrder<POC_INDEX_TS>(ts.pocIndex, kept);
                return ts.pocIndex.Write({});
            },
    });
}
