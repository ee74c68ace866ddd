#include "lanternova/exchange/delimited/delimited_import.h"

#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/code_page.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/missing_data.h"
#include "lanternova/data/rules/replaced_letters.h"
#include "lanternova/data/store/attendance_clearing.h"
#include "lanternova/data/store/borrowed_activities.h"
#include "lanternova/data/store/index_rebuild.h"
#include "lanternova/exchange/delimited/award_import.h"
#include "lanternova/exchange/delimited/borrowed_records.h"
#include "lanternova/exchange/delimited/import_file.h"
#include "lanternova/exchange/delimited/imported_parents.h"

namespace {

constexpr int MostSkills = 20;

// The line of a new record: the imported phones are staged by type until the record takes them.
FieldLine NewLine(int number)
{
    FieldLine line;
    line.number = number;
    for (StagedPhones& phones : line.phones) {
        for (int type = 0; type < std::ssize(phones); ++type)
            phones[type].type = PhoneType(type);
    }
    return line;
}

// A person's own phones: the home number first, then the others in the order they were staged.
void PackOwnPhones(const StagedPhones& staged, std::span<PHONE_NUMBER> phones)
{
    phones[0] = staged[int(PhoneType::Home)];
    PackPhones(staged, phones.subspan(1));
}

// The line of the text at which a position stands, counted as the reader counts them.
int LineAt(QStringView text, qsizetype at)
{
    int line = 1;
    for (qsizetype i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

class Import {
public:
    Import(const ImportSettings& settings, const FieldCatalogue& catalogue, const ImportFile& file,
           const std::function<void(int)>& counted)
        : settings(settings),
          catalogue(catalogue),
          file(file),
          columns(file.columns),
          dates(file.dates),
          strays(file.read.strays),
          endMarks(file.read.endMarks),
          valueMarks(file.valueMarks),
          reader(file.read.text, file.separator),
          pending(file.first),
          counted(counted)
    {
        result.passedOver = this->columns.unknown;
        result.repeated = this->columns.repeated;
        result.unchosen = this->columns.unchosen;
    }

    // The records after a names line, if there was one, taken as they are read.
    ImportResult Run()
    {
        // The first record was read with the file; it is imported when it is pending.
        if (!reader.AtEnd())
            reader.Next(false);
        result.namesSkipped = file.named;
        switch (settings.area) {
        case ImportArea::Activities:
            AddActivities();
            break;
        case ImportArea::AdultData:
            AddRecords(AdultIndex, [&](int number, const QStringList& fields) { return AddAdult(number, fields); });
            RebuildAdultIndex();
            Check(AdultIndex.Write());
            break;
        case ImportArea::ScoutData:
            AddRecords(ScoutIndex, [&](int number, const QStringList& fields) { return AddScout(number, fields); });
            RebuildScoutIndex();
            Check(ScoutIndex.Write() && ParentIndex.Write() && UnitInfo.Write());
            result.parentDefaults = parents.Note();
            break;
        case ImportArea::POCData:
            AddRecords(POCIndex, [&](int number, const QStringList& fields) { return AddPOC(number, fields); });
            RebuildPOCIndex();
            Check(POCIndex.Write());
            break;
        default:
            AddAll([&](const QStringList& fields) {
                FieldLine dateLine;
                const AwardUpdate update = UpdateMemberList(settings.area, fields, dates, dateLine);
                KeepNotes(dateLine);
                if (update == AwardUpdate::Failed)
                    result.failed = true;
                return update;
            });
            break;
        }
        return result;
    }

private:
    // One of the two required fields of a line: the names, or an activity's type and date.
    QString Key(const QStringList& fields, int key) const { return fields.value(columns.keys[key]); }

    // The record as the summary names it: as it was stored.
    QString StoredName(const QStringList& fields) const
    {
        switch (settings.area) {
        case ImportArea::ScoutData:
            return NoteName(ScoutData.name);
        case ImportArea::AdultData:
            return NoteName(AdultData.name);
        case ImportArea::POCData:
            return NoteName(POCData.name);
        default:
            return NearestLetters(Key(fields, 0) + ", " + Key(fields, 1));
        }
    }

    // What the line's values could not give whole goes to the summary with the record.
    void KeepNotes(FieldLine& fieldLine)
    {
        lineDates = std::move(fieldLine.unreadDates);
        lineEither = std::move(fieldLine.eitherDates);
        lineEitherDayFirst = std::move(fieldLine.eitherDayFirst);
        lineCuts = std::move(fieldLine.cutFields);
    }

    // The next record, its values as the fields keep them, up to the end of data: the end of the file, or a record
    // without one of the two required fields, where the import stops and says so. Lines too long to be read are
    // passed over and named.
    std::optional<QStringList> Take()
    {
        while (pending || !reader.AtEnd()) {
            DelimitedRecord record = pending ? *std::exchange(pending, std::nullopt) : reader.Next();
            line = record.line;
            begin = record.begin;
            lineStray = strays.Within(record);
            lineMarked = valueMarks.Within(record);
            // A line that held only an end-of-file mark, as joining files leaves it, is no end of the data.
            if (endMarks.Within(record) && record.blank)
                continue;
            if (record.tooLong) {
                result.tooLong << Format("line %d", record.line);
                continue;
            }
            QStringList& fields = record.values;
            // A value from outside holds no tabs, and a line break only where the field keeps many lines.
            for (int column = 0; column < std::ssize(fields); ++column)
                fields[column] = HoldsLines(column) ? ManyLineText(fields[column]) : OneLineText(fields[column]);
            // A name of letters that cannot be stored at all, such as marks alone, is none.
            const auto none = [&](int key) { return NearestLetters(Key(fields, key)).isEmpty(); };
            if (!none(0) && !none(1))
                return std::move(fields);
            const int after = PassRest();
            if (!record.blank)
                result.stop = Format("The import stopped at line %d of the file, which has no %s: %s", line,
                                     KeyName(none(0) ? 0 : 1), ItAndAfter(after));
            else if (after > 0)
                result.stop = Format("The import stopped at line %d of the file, which is blank: the %d line%s after "
                                     "it %s not imported.",
                                     line, after, Plural(after), after == 1 ? "was" : "were");
            if (!result.stop.isEmpty())
                result.stop += " Mend the file, and import what was left out.";
            return std::nullopt;
        }
        return std::nullopt;
    }

    static QString ItAndAfter(int after)
    {
        return after == 0 ? QString("it was not imported.")
                          : Format("it and the %d line%s after it were not imported.", after, Plural(after));
    }

    // The records that are left, as the pass over the file found them: how many hold anything.
    int PassRest() const { return file.RecordsAfter(begin); }

    QString KeyName(int key) const
    {
        const int column = columns.keys[key];
        return column < std::ssize(columns.fields) ? catalogue[columns.fields[column]].name : QString();
    }

    bool HoldsLines(int column) const
    {
        return column < std::ssize(columns.fields) && catalogue[columns.fields[column]].manyLines;
    }

    void Check(bool written)
    {
        if (!written)
            result.failed = true;
    }

    // Each step reports whether a record was done; a stop ends the import.
    void AddAll(auto add)
    {
        while (const std::optional<QStringList> record = Take()) {
            const QStringList& fields = *record;
            const NearestLetterWatch letters;
            lineDates.clear();
            lineEither.clear();
            lineEitherDayFirst.clear();
            lineCuts.clear();
            const AwardUpdate done = add(fields);
            if (done == AwardUpdate::Done) {
                const QString name = StoredName(fields);
                if (letters.Nearer())
                    result.replacedLetters << name;
                if (const QString written = Key(fields, 0) + ", " + Key(fields, 1); letters.Lost())
                    result.lostLetters << (written == name ? name : Format("%s (%s in the file)", name, written));
                if (lineStray)
                    result.strayLetters << Format("%s (line %d)", name, line);
                if (lineMarked)
                    result.markedValues << Format("%s (line %d)", name, line);
                if (!lineDates.isEmpty())
                    result.unreadDates << name + ": " + lineDates.join(", ");
                if (!lineEither.isEmpty())
                    result.eitherDates << name + ": " + lineEither.join(", ");
                if (!lineEitherDayFirst.isEmpty())
                    result.eitherDayFirst << name + ": " + lineEitherDayFirst.join(", ");
                if (!lineCuts.isEmpty())
                    result.cutValues << Format("%s (%s)", name, lineCuts.join(", "));
                ++result.count;
                if (counted)
                    counted(result.count);
            }
            if (done == AwardUpdate::Stopped) {
                const int after = PassRest();
                result.stop = Format("The import stopped at line %d of the file, as there is no room for more: %s",
                                     line, ItAndAfter(after));
            }
            if (done == AwardUpdate::Failed || done == AwardUpdate::Stopped || result.failed)
                return;
        }
    }

    // Each row becomes the record that the index hands out next. A full index stops the import, after its Add has
    // told the user.
    template <class Index>
    void AddRecords(Index& index, auto add)
    {
        AddAll([&](const QStringList& fields) {
            if (index.count < Index::Capacity)
                return add(index.order[index.count + 1], fields);
            if constexpr (std::is_same_v<Index, POC_INDEX>)
                index.Add(Key(fields, 0), Key(fields, 1), {}, {}, POCKind::Person, false);
            else
                index.Add(Key(fields, 0), Key(fields, 1), {}, {}, false);
            return AwardUpdate::Stopped;
        });
    }

    void Apply(FieldLine& line, const QStringList& fields)
    {
        for (int column = 0; column < std::ssize(columns.fields); ++column) {
            const FieldDef& field = catalogue[columns.fields[column]];
            line.dateOrder = dates.Of(column);
            line.bothOrders = dates.BothOrders();
            if (field.set)
                field.set(line, fields.value(column));
        }
        KeepNotes(line);
    }

    // A scout's or an adult's line: the first two columns are the last and first names, and the nickname is the
    // first name unless a field gives one.
    FieldLine MemberLine(FULL_NAME& name, int number, const QStringList& fields)
    {
        FieldLine line = NewLine(number);
        name.last = Key(fields, 0);
        name.first = Key(fields, 1);
        Apply(line, fields);
        if (name.nickname.IsEmpty())
            name.nickname = name.first;
        return line;
    }

    // A home address is in the pack's country, as one typed in the editor is, unless the file gives one.
    void HomeCountry(ADDRESS& address) const
    {
        const bool given = std::ranges::any_of(
            columns.fields, [&](int field) { return field != 0 && catalogue[field].name == "Home Country"; });
        if (!given)
            address.country = UnitInfo.defaultCountry;
    }

    AwardUpdate Written(bool written)
    {
        Check(written);
        return written ? AwardUpdate::Done : AwardUpdate::Failed;
    }

    AwardUpdate AddScout(int number, const QStringList& fields)
    {
        ScoutData.Init();
        ParentData.Init();
        Advancement.Init();
        ScoutFund.Init();
        if (!ClearScoutAttendance(number, true))
            return Written(false);
        const FieldLine line = MemberLine(ScoutData.name, number, fields);
        HomeCountry(ParentData.homeAddress);
        ParentData.homePhone = line.phones[0][int(PhoneType::Home)];
        PackPhones(line.phones[0], ScoutData.phones);
        PackPhones(line.phones[1 + Parent1], ParentData.parent1.phones);
        PackPhones(line.phones[1 + Parent2], ParentData.parent2.phones);
        ParentData.altHomePhone = line.phones[1 + AltRelative][int(PhoneType::Home)];
        PackPhones(line.phones[1 + AltRelative], ParentData.altRelative.phones);
        parents.Settle(line);

        const int household = ParentIndex.Allocate();
        if (household == NoRecord)
            return AwardUpdate::Stopped;
        ParentData.recordNumber = household;
        ParentData.AddScout(number);
        ScoutData.household = household;
        // A recharter leaves out whoever lacks what the council needs.
        const MissingData missing = MissingScoutNETData(ScoutNETRecord::Scout);
        for (int person = Parent1; person <= AltRelative; ++person)
            ParentData.Person(person).scoutnetComplete = missing.complete[person];
        if (!ParentData.Write(household) || !ScoutData.Write(number) || !Advancement.Write(number) ||
            !ScoutFund.Write(number)) {
            ParentIndex.Free(household);
            return Written(false);
        }
        UnitInfo.scoutDen[number] = UnassignedDen;
        ScoutIndex.Add(ScoutData.name, false, number);
        return AwardUpdate::Done;
    }

    AwardUpdate AddAdult(int number, const QStringList& fields)
    {
        AdultData.Init();
        AdultFund.Init();
        if (!ClearAdultAttendance(number))
            return Written(false);
        AdultData.leader = 1;
        const FieldLine line = MemberLine(AdultData.name, number, fields);
        HomeCountry(AdultData.homeAddress);
        PackOwnPhones(line.phones[0], AdultData.phones);
        if (!AdultData.Write(number) || !AdultFund.Write(number))
            return Written(false);
        AdultIndex.Add(AdultData.name, false, number);
        return AwardUpdate::Done;
    }

    AwardUpdate AddPOC(int number, const QStringList& fields)
    {
        POCData.Init();
        FieldLine line = NewLine(number);
        // The skills take as many columns as there are, and the column after them is passed over.
        for (int column = 0; column < std::ssize(columns.fields);) {
            const int field = columns.fields[column];
            if (field == FieldCatalogue::SkillsLine) {
                for (int skill = 0; skill < MostSkills && !fields.value(column).isEmpty(); ++skill)
                    POCData.skills[skill] = OneLineText(fields[column++]);
                ++column;
                continue;
            }
            line.dateOrder = dates.Of(column);
            line.bothOrders = dates.BothOrders();
            if (catalogue[field].set)
                catalogue[field].set(line, fields.value(column));
            ++column;
        }
        KeepNotes(line);
        HomeCountry(POCData.address);
        PackOwnPhones(line.phones[0], POCData.phones);
        if (!POCData.Write(number))
            return Written(false);
        POCIndex.Add(POCData, false, number);
        return AwardUpdate::Done;
    }

    void AddActivities()
    {
        WithBorrowedActivities([&] {
            const int den = settings.den;
            if (!Activity.ReadOwn(den)) {
                result.failed = true;
                return;
            }
            AddAll([&](const QStringList& fields) {
                const int position = Activity.Add(
                    ParseImportDate(Key(fields, 1), false, dates.Of(columns.keys[1]) == DateOrder::DayFirst), {},
                    Key(fields, 0), den != WholePack);
                if (position == 0)
                    return AwardUpdate::Stopped;
                const int number = Activity.RecordAt(position);
                Activity.location[number] = Activity.remarks[number] = Activity.startTime[number] =
                    Activity.endTime[number] = "";
                Activity.onCalendar[number] = 1;
                Activity.amount[number] = Activity.attendancePercent[number] = 0;
                FieldLine line = NewLine(number);
                Apply(line, fields);
                return ClearActivityAttendance(number, den) ? AwardUpdate::Done : Written(false);
            });
            Check(Activity.Write());
        });
    }

    // Positions in the text, ascending, looked for in each record as the records are taken in order.
    class Marks {
    public:
        explicit Marks(const std::vector<qsizetype>& at) : at(at) {}
        bool Within(const DelimitedRecord& record)
        {
            while (next < at.size() && at[next] < record.begin)
                ++next;
            return next < at.size() && at[next] < record.end;
        }

    private:
        const std::vector<qsizetype>& at;
        std::size_t next = 0;
    };

    const ImportSettings& settings;
    const FieldCatalogue& catalogue;
    const ImportFile& file;
    const ImportColumns& columns;
    const FileDateOrders& dates;
    Marks strays;     // where the text took a byte that is not UTF-8 as Windows-1252
    Marks endMarks;   // where an end-of-file mark between lines was passed over
    Marks valueMarks; // where one inside a value was
    DelimitedReader reader;
    std::optional<DelimitedRecord> pending; // the first record, read with the file
    const std::function<void(int)>& counted;
    ImportResult result;
    QStringList lineDates; // of the record being added
    QStringList lineEither;
    QStringList lineEitherDayFirst;
    QStringList lineCuts;
    ImportedParents parents;
    int line = 0;            // where the record being added begins
    qsizetype begin = 0;     // and where in the text
    bool lineStray = false;  // the record holds a byte that is not UTF-8, in a file of UTF-8
    bool lineMarked = false; // an end-of-file mark was passed over inside one of its values
};

} // namespace

std::optional<ImportResult> ImportDelimitedFile(const ImportSettings& settings, const QString& path,
                                                const std::function<void(int)>& counted)
{
    const FieldCatalogue catalogue = BuildFieldCatalogue(InfoOf(settings.area).catalogue, false);
    const std::optional<ImportFile> file = ReadImportFile(settings, catalogue, path);
    if (!file)
        return std::nullopt;
    const BorrowedRecords borrowed;
    ImportResult result = Import(settings, catalogue, *file, counted).Run();
    result.dateOrder = file->dateOrder;
    for (const qsizetype mark : file->read.endMarks)
        result.endMarks << Format("%d", LineAt(file->read.text, mark));
    result.firstLeftOut = file->firstLine == FirstLine::LeftOut;
    result.firstImported = file->firstLine == FirstLine::Kept;
    return result;
}
