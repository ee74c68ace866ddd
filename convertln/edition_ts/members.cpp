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

namespace AreasTS {

void ConvertPhones(MEDICAL_2006& to, const RecordTS& record, const MEDICAL_TS& from)
{
    to.emergencyPhones[0] = ParsedPhone(record.Text(from.emergencyPhone));
    to.doctorPhone = ParsedPhone(record.Text(from.doctorPhone));
}

bool GapRecords(const std::vector<bool>& used, std::initializer_list<Record2006*> records)
{
    for (Record2006* record : records)
        record->Init();
    // As edition TS did, the files reach the highest number used.
    return FillGaps(used, [&](int number) {
        return std::ranges::all_of(records,
                                   [&](Record2006* record) { return record->Write(FileDir[FileSet], number); });
    });
}

bool ConvertPOCs(const QString& source)
{
    RecordTS index(FileTS::POCIndex);
    const auto contacts = ReadListed<POC_INDEX_TS>(index, source, POCsTS);
    if (!contacts)
        return false;
    Record2006 newIndex(File2006::POCIndex);
    Apply(IndexRows<POC_INDEX_2006, POC_INDEX_TS>(), newIndex.Bytes(), index.Bytes());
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
    std::vector<bool> used(POCsTS);
    RecordTS contact(FileTS::POCData);
    Record2006 contact2006(File2006::POCData);
    for (const int number : *contacts) {
        if (!ReadMemberTS<POC_INDEX_TS, POC_DATA_TS>(contact, source, index, number))
            return false;
        used[number] = true;
        contact2006.Init();
        Apply(rows, contact2006.Bytes(), contact.Bytes());
        contact2006.As<POC_DATA_2006>().kindIndex = contact.As<POC_DATA_TS>().category - 1;
        if (!contact2006.Write(target, number))
            return false;
    }
    return GapRecords(used, {&contact2006}) && newIndex.Write(target);
}

} // namespace AreasTS
