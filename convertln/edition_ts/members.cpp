/*
 * Converts edition TS points of contact to 2006 records, and offers helpers for medical phone
 * numbers and for writing blank records. ConvertPOCs gives ConvertMemberArea callbacks that share
 * four local record objects by reference: an index and a contact in each layout. The listing step
 * fills the new index that the finishing step writes, and the contact objects are reused from one
 * number to the next.
 */
#include "convertln/edition_ts/areas.h"

#include "convertln/listing.h"
#include "kvl/foundation/text/parse.h"
#include "kvl/platform/paths.h"

namespace {

PHONE_NUMBER ParsedPhone(const QString& text)
{
    PHONE_NUMBER phone;
    ParsePhone(text, phone);
    return phone;
}

} // namespace

namespace EditionTS {

void ConvertPhones(MEDICAL_2006& to, const RecordTS& record, const MEDICAL_TS& from)
{
    // The source has one emergency phone, so only entry 0 is set and any further entries keep what
    // the caller put there.
    to.emergencyPhones[0] = ParsedPhone(record.Text(from.emergencyPhone));
    to.doctorPhone = ParsedPhone(record.Text(from.doctorPhone));
}

bool WriteNewRecords(int number, std::initializer_list<Record2006*> records)
{
    // Stops at the first record that fails to write, so the records after it are neither
    // initialised nor written.
    return std::ranges::all_of(records, [&](Record2006* record) {
        record->Init();
        return record->Write(FileDir[FileSet], number);
    });
}

bool GapRecords(const std::vector<bool>& used, std::initializer_list<Record2006*> records)
{
    return FillGaps(used, [&](int number) { return WriteNewRecords(number, records); });
}

bool ConvertPOCs(const QString& source)
{
    // Built on the first call and kept, since the rows describe the two layouts and not a
    // particular contact.
    static const std::vector<Mapping> rows =
        FieldRows<POC_DATA_2006, POC_DATA_TS>([](auto& to, auto& from, auto& copy) {
            copy(to.name, from.name);
            copy(to.spouse, from.spouse);
            copy(to.address, from.address);
            copy(to.phones, from.phones);
            copy(to.email, from.email);
            copy(to.position, from.organisation);
            copy(to.occupation, from.occupation);
            copy(to.employer, from.employer);
            copy(to.remarks, from.notes);
            copy(to.skills, from.skills);
            copy(to.householdLink, from.householdLink);
            copy(to.adultLink, from.adultLink);
        });
    const QString target = FileDir[FileSet];
    RecordTS index(FileTS::POCIndex), contact(FileTS::POCData);
    Record2006 newIndex(File2006::POCIndex), contact2006(File2006::POCData);
    return ConvertMemberArea({
        .listed = [&] { return ReadListedInto<POC_INDEX_2006, POC_INDEX_TS>(newIndex, index, source, POCsTS); },
        .read = [&](int number) { return ReadMemberTS<POC_INDEX_TS, POC_DATA_TS>(contact, source, index, number); },
        .write =
            [&](int number) {
                // The object still holds the contact written before, so without this the fields
                // that no row names would carry over.
                contact2006.Init();
                Apply(rows, contact2006.Bytes(), contact.Bytes());
                // Categories count from 1 and the new index from 0: category 3 becomes 2.
                contact2006.As<POC_DATA_2006>().kindIndex = contact.As<POC_DATA_TS>().category - 1;
                return contact2006.Write(target, number);
            },
        .writeNew = [&](int number) { return WriteNewRecords(number, {&contact2006}); },
        .finish = [&](const std::vector<int>&) { return newIndex.Write(target); },
    });
}

} // namespace EditionTS
