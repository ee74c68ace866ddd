/*
 * Converts the adults of edition 2000, taking each listed number's general and personal records
 * into one adult record and writing it, with a fund record, under the same number.
 * ConvertMemberArea drives the work through the callbacks, which share the records by reference:
 * what the read callback loads is what the write callback converts. Positions may add titles to
 * the user list on the way, so that list is read at the start and written back only at the end,
 * together with the index.
 */
#include "convertln/edition_2000/areas.h"

#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/convert.h"
#include "convertln/edition_2000/member_layouts.h"
#include "convertln/edition_2000/unit_layouts.h"
#include "convertln/edition_ts/unit_layouts.h"

using namespace Edition2000;

namespace {

void ConvertAdultFields(RecordTS& record, const Record2000& general, const Record2000& personal)
{
    // Built on the first call and kept, since the rows describe where fields lie and not what an
    // adult holds; Apply then runs them on each adult's bytes.
    static const std::vector<Mapping> rows =
        FieldRows2000<ADULT_DATA_TS, ADULT_GENERAL_2000>([](auto& to, auto& from, auto& copy) {
            CopyMemberGeneral2000(to, from, copy);
            copy(to.becameLeader, from.becameLeader);
            copy(to.driversLicense, from.driversLicense);
            copy(to.licenseState, from.licenseState);
            copy(to.sex, from.sex);
            copy(to.unread796, from.unread796);
            copy(to.serviceFrom, from.serviceFrom);
            copy(to.serviceTo, from.serviceTo);
        });
    static const std::vector<Mapping> personalRows =
        FieldRows2000<ADULT_DATA_TS, ADULT_PERSONAL_2000>([](auto& to, auto& from, auto& copy) {
            CopyMemberPersonal2000(to, from, copy);
            copy(to.spouse, from.spouse);
            copy(to.leader, from.leader);
            copy.Lines(to.homeAddress, from);
        });
    Apply(rows, record.Bytes(), general.Bytes());
    Apply(personalRows, record.Bytes(), personal.Bytes());
}

// A den number of edition 2000, counted from 1, as a den of edition TS; none for 0 and for one that cannot be.
int DenTS(int den2000)
{
    // Den 1 becomes 0 and den DensTS becomes DensTS - 1, so the result can serve as a number
    // counted from 0.
    return den2000 >= 1 && den2000 <= DensTS ? den2000 - 1 : NoDenTS;
}

QString PositionTitleTS(const RecordTS& list, int number)
{
    // The number is the index itself, without a shift. ConvertPositions2000 asks only for numbers
    // above 0, as 0 is its mark for no position.
    return list.As<USER_LIST_TS>().positionNames.at(std::size_t(number));
}

void ConvertPositions2000(POSITIONS_TS& positions, const Record2000& general, RecordTS& list)
{
    const ADULT_GENERAL_2000& from = general.As<ADULT_GENERAL_2000>();
    for (std::size_t k = 0; k < positions.title.size(); ++k) {
        // Three outcomes: old code 27 is fixed and gives number 7 whatever its title says; a
        // dropped code such as 26 leaves 0 even with a title; any other code is looked up by its
        // title, and an empty title leaves 0 too.
        const PositionTS code = PositionCodeTS(from.positionCodes[k]);
        int number = 0;
        if (code.kind == PositionTS::Kind::Fixed)
            number = code.number;
        else if (const QString title = general.Text(from.positionTitles[k]);
                 code.kind == PositionTS::Kind::ByTitle && !title.isEmpty())
            number = AddPositionTS(list, title, false);
        // The title is taken back from the list and not from the old record, so that the stored
        // text and number agree, for fixed positions as well.
        const QString title = number > 0 ? PositionTitleTS(list, number) : QString();
        positions.title[k] = title;
        if (title.isEmpty())
            continue;
        positions.number[k] = number;
        // Other positions keep the den that the record was initialized with, whatever den the old
        // record gives.
        if (IsDenPositionTS(number))
            positions.den[k] = DenTS(from.positionDens[k]);
    }
}

void ConvertAdult(RecordTS& record, const Record2000& general, const Record2000& personal,
                  const Record2000& definitions, RecordTS& list)
{
    ConvertAdultFields(record, general, personal);
    ADULT_DATA_TS& adult = record.As<ADULT_DATA_TS>();
    const ADULT_GENERAL_2000& from = general.As<ADULT_GENERAL_2000>();
    // The results can be dropped because kinds 7 and 8 become 7 and 1: neither is the kind whose
    // text is handed back instead of being stored.
    static_cast<void>(ConvertPhone(adult.phones[0], 7, general, from.phone1));
    static_cast<void>(ConvertPhone(adult.phones[1], 8, general, from.phone2));
    for (const auto& [phone, kind, old] : {std::tuple{&adult.phones[2], from.phone3Kind, &from.phone3},
                                           std::tuple{&adult.phones[3], from.phone4Kind, &from.phone4}}) {
        // A text comes back only for old kind 2, and the phone entry then stays as it was. When
        // both phones are of that kind, the fourth one's text replaces the third's.
        if (const std::optional<QString> text = ConvertPhone(*phone, kind, general, *old))
            adult.medical.emergencyPhone = *text;
    }
    for (int k = 0; k < 2; ++k)
        ConvertVehicle(adult.vehicles[k], general, from.vehicles, from.vehicleYears[k], from.insurance, k);
    ConvertPositions2000(adult.positions, general, list);
    for (std::size_t k = 0; k < from.courses.size(); ++k) {
        adult.courses[k] = TrainingCourseTS(general.Text(from.courses[k]));
        CopyText2000(adult.courseDates[k], general, from.courseDates[k]);
        const QString award = general.Text(from.awards[k]);
        adult.awards[k] = award;
        CopyText2000(adult.awardDates[k], general, from.awardDates[k]);
        // An award counts as presented when it has a name, even if its date is empty.
        adult.awardsPresented[k] = !award.isEmpty();
    }
    ConvertNotes(adult.medical, general, from);
    ConvertOtherFields(adult.otherFields.information, general, from.otherValues, definitions,
                       definitions.As<DEFINITIONS_2000>().adultLabels);
}

} // namespace

bool Edition2000::ConvertAdults(const QString& source, bool archive)
{
    Converted& ts = Current();
    // One buffer per old file, reused for every adult; the archive flag is fixed here for all of
    // them.
    Record2000 definitions(File2000::Definitions, archive), index(File2000::AdultIndex, archive),
        frequency(File2000::AdultFrequency, archive), general(File2000::AdultGeneral, archive),
        personal(File2000::AdultPersonal, archive);
    return ConvertMemberArea({
        .listed =
            [&] {
                // The order matters: && stops at the first failure, so the new files are created
                // only once the old lists and the user list have been read.
                return Listed2000(definitions.Read(source) && index.Read(source) && frequency.Read(source) &&
                                      ts.userList.Read({}) && ts.adultIndex.Create({}) && ts.adult.Create({}) &&
                                      ts.adultFund.Create({}),
                                  index);
            },
        .read =
            [&](int n) {
                return ReadMember2000({&general, &personal}, source, n, "adult");
            },
        .write =
            [&](int n) {
                // Both records still hold the adult before this one, and the conversion skips
                // fields without a value, so they are reset first.
                ts.adult.Init();
                ts.adultFund.Init();
                ConvertAdult(ts.adult, general, personal, definitions, ts.userList);
                // The index takes its names from the converted record, hence after ConvertAdult. A
                // position of 0 ends the chain before either record is written.
                return AddToIndex<ADULT_INDEX_TS, ADULT_DATA_TS>(ts.adultIndex, ts.adult, n) && ts.adult.Write({}, n) &&
                       ts.adultFund.Write({}, n);
            },
        .writeNew =
            [&](int n) {
                // Writes initialized records under the number and leaves the index alone.
                ts.adult.Init();
                ts.adultFund.Init();
                return ts.adultFund.Write({}, n) && ts.adult.Write({}, n);
            },
        .finish =
            [&](const std::vector<int>& kept) {
                // Puts the kept numbers in the given order and the free ones after them, replacing
                // the order that the additions left; it has to precede the index's write.
                CopyOrder<ADULT_INDEX_TS>(ts.adultIndex, kept);
                return ts.adultIndex.Write({}) && ts.userList.Write({});
            },
    });
}
