/*
 * Converts the adults' records of edition TS, with their index, into those of edition 2006.
 * ConvertAdults hands ConvertMemberArea a set of steps that share the same record buffers: the
 * listing fills the new index, the reading fills the old adult's record, and the writing turns
 * that into new records. Within the writing, plain fields go first, then positions, then the lists
 * of history, awards and training, which are added entry by entry. Positions and training are
 * matched against the converted user lists, so those must be in Current() beforehand. Courses
 * without a match are gathered over the whole run and told once at the end.
 */
#include "convertln/edition_ts/areas.h"

#include "convertln/edition_2006/lists.h"
#include "convertln/edition_2006/operations.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/edition_ts/definitions.h"
#include "convertln/listing.h"
#include "convertln/member_fields.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/text_lists.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/rules/leadership_positions.h"

namespace {

using namespace EditionTS;

void ConvertAdultFields(Record2006& to, const RecordTS& from)
{
    // Static, so the table of mappings is built at the first adult and used again for the rest.
    static const std::vector<Mapping> rows =
        FieldRows<ADULT_DATA_2006, ADULT_DATA_TS>([](auto& to, auto& from, auto& copy) {
            CopyMember(to, from, copy);
            CopyAdultFieldsAlike(to, from, copy);
            copy(to.serviceFrom, from.serviceFrom);
            copy(to.serviceTo, from.serviceTo);
            copy(to.serviceUnits, from.serviceUnits);
            copy(to.serviceLevels, from.serviceLevels);
            copy(to.serviceCouncils, from.serviceCouncils);
        });
    Apply(rows, to.Bytes(), from.Bytes());
    ADULT_DATA_2006& adult = to.As<ADULT_DATA_2006>();
    const ADULT_DATA_TS& old = from.As<ADULT_DATA_TS>();
    // Vehicles and medical phones need more than a copy of bytes, so they are converted separately
    // once the rows are applied.
    ConvertVehicle(adult.vehicles[0], old.vehicles[0]);
    ConvertVehicle(adult.vehicles[1], old.vehicles[1]);
    ConvertPhones(adult.medical, from, old.medical);
}

void ConvertPositions(Record2006& record, const RecordTS& from, const Record2006& lists)
{
    // Copied out as QStrings so that StringIndex can search them by title.
    const auto& positions = lists.As<USER_LIST_2006>().positionNames;
    std::array<QString, Positions2006> names;
    std::ranges::copy(positions, names.begin());
    POSITIONS_2006& to = record.As<ADULT_DATA_2006>().positions;
    const POSITIONS_TS& old = from.As<ADULT_DATA_TS>().positions;
    for (std::size_t k = 0; k < old.title.size(); ++k) {
        const QString title = old.title[k];
        std::int32_t code = old.number[k];
        const int den = Den2006(old.den[k]);
        // The title is tried before the old code: one found at entry 7 is stored with index 7,
        // whatever number edition TS had for it. Entry 0 counts as no match. Failing that, a den
        // position keeps its code and has its title built anew from the code and the converted den
        // number.
        if (const int found = StringIndex(names, title, 0); found != 0) {
            to.index[k] = found;
            to.title[k] = title;
        } else if (IsDenPosition(code)) {
            to.title[k] = BuildDenPositionTitle(code, den);
            to.index[k] = code;
        } else {
            // A position that is neither in the list nor a den's is dropped, den and date too. The
            // others keep their slot numbers, so a gap can remain between them.
            continue;
        }
        to.den[k] = den;
        to.date[k] = old.date[k].Text();
    }
}

// The courses that match nothing in the new course list, for the user to credit again.
class TrainingErrors {
public:
    // The caller keeps the named flag, one for each adult, so that the name heads that adult's
    // courses just once. Two unmatched courses of one adult give one name line and two indented
    // lines below it; the introduction is added only before the first course of the whole run.
    void Add(const QString& adult, bool& named, const QString& course, const QString& date)
    {
        // Nothing is gathered for the archive, so Tell stays silent there as well.
        if (FileSet == DataSet::Archive)
            return;
        if (text.isEmpty())
            text = "One or more of the training courses do not match any of the courses in the new course list and "
                   "therefore could not be converted.\r\n\r\nYou'll need to manually recredit the following courses.";
        if (!named)
            text += Format("\r\n\r\n%s", adult);
        named = true;
        text += Format("\r\n\t%s\t%s", CDate8(date).Display(), course);
    }

    // Does nothing when no course was gathered. Otherwise the list is written to a file in the
    // program's directory, and if that fails the user gets the error alone, without being pointed
    // to the file. A transfer gets a message that names the file; other data sets have it opened.
    void Tell() const
    {
        if (text.isEmpty())
            return;
        const QString path = JoinPath(FileDir[DataSet::Program], "TrainingError.txt");
        if (!ReplaceFile(path, ToCodePage(text))) {
            Error(Format("Unable to write %s", path), "Error");
            return;
        }
        if (FileSet == DataSet::Transfer)
            Message(Format("One or more of the adults in the transfer file has been credited with training courses "
                           "that do not match any of the courses in your system. You will need to manually enter "
                           "these courses into your database.\n\nDetails on these adults/courses are located in the "
                           "following file:\n\n%s",
                           path));
        else
            OpenDocument(path);
    }

private:
    // Being empty is what marks that nothing has been gathered yet; both Add and Tell go by it.
    QString text;
};

void ConvertAdultLists(Record2006& to, const RecordTS& record, const Record2006& lists, const QString& name,
                       TrainingErrors& errors)
{
    const ADULT_DATA_TS& from = record.As<ADULT_DATA_TS>();
    // Empty entries are passed over rather than taken as the end, here and in the two lists below,
    // so entries after a gap are still converted.
    for (std::size_t k = 0; k < from.historyTitles.size(); ++k) {
        if (const QString title = from.historyTitles[k]; !title.isEmpty())
            AddLeadershipHistory2006(to, title, from.historyFrom[k], from.historyTo[k], false);
    }
    for (std::size_t k = 0; k < from.awards.size(); ++k) {
        if (const QString award = from.awards[k]; !award.isEmpty())
            AddSpecialAward2006(to, award, from.awardDates[k], from.awardsPresented[k]);
    }
    const USER_LIST_2006& userList = lists.As<USER_LIST_2006>();
    std::array<QString, std::tuple_size_v<decltype(userList.trainingNames)>> courses;
    std::ranges::copy(userList.trainingNames, courses.begin());
    bool named = false;
    for (std::size_t k = 0; k < from.courses.size(); ++k) {
        const QString course = from.courses[k];
        const QString date = from.courseDates[k];
        if (course.isEmpty())
            continue;
        QString code;
        // Edition TS's own course titles are tried first, without regard to case, then the names
        // in the user list, whose codes stand at the same index. Unlike the positions above, entry
        // 0 is a valid match here, and a negative index means none.
        if (const auto old = std::ranges::find_if(
                CoursesTS,
                [&](const CourseTS& known) { return course.compare(known.title, Qt::CaseInsensitive) == 0; });
            old != CoursesTS.end())
            code = old->code;
        else if (const int found = StringIndex(courses, course); found >= 0)
            code = userList.trainingCodes[std::size_t(found)];
        // Reached both by a course found in neither list and by one whose matching entry has an
        // empty code.
        if (code.isEmpty()) {
            errors.Add(name, named, course, date);
            continue;
        }
        AddTraining2006(to, lists, code, date);
    }
}

} // namespace

namespace EditionTS {

bool ConvertAdults(const QString& source)
{
    const QString target = FileDir[FileSet];
    const Record2006& lists = Current().userList;
    TrainingErrors errors;
    RecordTS index(FileTS::AdultIndex), adult(FileTS::AdultData);
    Record2006 newIndex(File2006::AdultIndex), adult2006(File2006::AdultData), fund2006(File2006::AdultFund);
    // The steps depend on one another through the captured records: the write step takes the adult
    // that the read step left in the buffer, and names him from the index that the listing filled.
    const bool converted = ConvertMemberArea({
        .listed = [&] { return ReadListedInto<ADULT_INDEX_2006, ADULT_INDEX_TS>(newIndex, index, source, AdultsTS); },
        .read = [&](int number) { return ReadMemberTS<ADULT_INDEX_TS, ADULT_DATA_TS>(adult, source, index, number); },
        .write =
            [&](int number) {
                // Both records are reused for each adult and must be cleared, as the steps below
                // skip empty or unmatched entries and would leave the previous adult's in place.
                // Nothing here fills the fund record, so it is written as Init leaves it.
                adult2006.Init();
                fund2006.Init();
                ConvertAdultFields(adult2006, adult);
                ConvertPositions(adult2006, adult, lists);
                // The formatted name serves only as the heading for unmatched courses; default
                // preferences are used for it.
                ConvertAdultLists(adult2006, adult, lists, FormatAdultName2006(newIndex, number, Preferences2006{}),
                                  errors);
                // The fund record is written only if the adult's record was.
                return adult2006.Write(target, number) && fund2006.Write(target, number);
            },
        .writeNew =
            [&](int number) {
                return WriteNewRecords(number, {&adult2006, &fund2006});
            },
        .finish = [&](const std::vector<int>&) { return newIndex.Write(target); },
    });
    // What was found before a failure is still told.
    errors.Tell();
    return converted;
}

} // namespace EditionTS
