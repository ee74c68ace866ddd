/*
 * Builds the SOAR transfer file in memory, scrambles it and saves it in a folder that the user
 * picks. ExportSOAR asks for the folder, then BuildSOARFile lets a SOARFile write scouts, adults
 * and advancement one after the other into a single line writer. The sections load each member
 * into the shared records and write from there, so a record has to be read before its cells are
 * written. A record that cannot be read gives up the whole file, and nothing is saved.
 */
#include "lanternova/exchange/other_programs/soar_export.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/settings.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/rules/rank_activity_badges.h"
#include "lanternova/exchange/delimited/borrowed_records.h"
#include "lanternova/exchange/delimited/field_catalogue.h"
#include "lanternova/exchange/delimited/line_writer.h"

#include <QSet>

namespace {

constexpr char StandardKey[] = "Qe7TzN2wKbX5hMd9UaRc";
constexpr int CompletedColumns = 30;

// The fields that SOAR gets empty, whatever the user may see.
const QSet<QString> WithheldFromScouts{"SSN"};
// These are matched against the names in the field catalogue, letter for letter. A field renamed
// there has to be renamed here too, or its value goes into the file.
const QSet<QString> WithheldFromAdults{"SSN", "Drivers License", "License State"};

class SOARFile {
public:
    std::optional<QByteArray> Build()
    {
        // The order of these calls is the order of the sections in the file, since they all add to
        // the same writer. The first that fails stops the rest, and the lines written so far are
        // not handed out.
        if (!WriteScouts() || !WriteAdults() || !WriteAdvancement())
            return std::nullopt;
        return writer.Bytes();
    }

private:
    void Header(const QString& title, const FieldCatalogue& catalogue, const QStringList& more = {})
    {
        writer.Field(title);
        for (const int number : catalogue.Numbers())
            writer.Field(catalogue[number].name);
        writer.Fields(more);
        writer.EndLine();
    }

    // Writes a member's catalogue fields in the order in which Header names them. A withheld field
    // still gets an empty cell, so that the values after it keep their columns. One field may give
    // several cells.
    void Values(const FieldCatalogue& catalogue, const QSet<QString>& withheld, bool withSpacer)
    {
        for (const int number : catalogue.Numbers()) {
            const FieldDef& field = catalogue[number];
            if (field.type == FieldType::Spacer && !withSpacer)
                continue;
            if (withheld.contains(field.name))
                writer.Field({});
            else
                writer.Fields(field.get(line));
        }
    }

    bool WriteScouts()
    {
        const FieldCatalogue catalogue = BuildFieldCatalogue(CatalogueKind::Scouts, true);
        Header("SCOUTS", catalogue, {"ParRecno", "AdultLink1", "AdultLink2", "AdultLink3"});
        for (const int scout : ScoutIndex.Records()) {
            if (!ReadScoutForExport(scout))
                return false;
            // The field getters are handed this line, so its number has to be set before Values
            // runs.
            line.number = scout;
            writer.Field(QString::number(scout));
            Values(catalogue, WithheldFromScouts, true);
            writer.Field(QString::number(ScoutData.household));
            // One cell for each person from Parent1 to AltRelative, under the headings AdultLink1
            // to AdultLink3.
            for (int person = Parent1; person <= AltRelative; ++person)
                writer.Field(QString::number(ParentData.Person(person).adultLink));
            writer.EndLine(true);
        }
        return true;
    }

    // Every adult, whatever another window left in the adult filter.
    bool WriteAdults()
    {
        const FieldCatalogue catalogue = BuildFieldCatalogue(CatalogueKind::Adults, true);
        Header("ADULTS", catalogue);
        for (const int adult : AdultIndex.Records()) {
            if (!AdultData.Read(adult))
                return false;
            line.number = adult;
            writer.Field(QString::number(adult));
            Values(catalogue, WithheldFromAdults, false);
            writer.EndLine(true);
        }
        return true;
    }

    bool WriteAdvancement()
    {
        writer.PlainLine("ADVANCEMENT");
        for (const int scout : ScoutIndex.Records()) {
            if (!Advancement.Read(scout))
                return false;
            writer.Field(QString::number(scout));
            for (const Rank rank : AllRanks)
                writer.Field(ExportDate(Advancement.RankDate(rank), DateFormat::Short));
            // Seven empty cells hold their places between the rank dates and the badges; without
            // them each badge would move seven columns to the left.
            writer.Fields(QStringList(7, QString()));
            // A badge takes two cells, name and date, whether it was earned or not, so a badge has
            // the same place on every scout's line.
            for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
                writer.Field(AdvancementDefs.activityBadges[badge].name);
                writer.Field(ExportDate(Advancement.activityBadgeDates[badge], DateFormat::Short));
            }
            writer.EndLine(true);
        }
        writer.PlainLine("INDIVIDUAL PROGRESS");
        for (const int scout : ScoutIndex.Records()) {
            // Advancement still holds the last scout of the loop above, so each one is read again
            // for this section.
            if (!Advancement.Read(scout))
                return false;
            writer.Field(QString::number(scout));
            WriteProgress();
            writer.EndLine(true);
        }
        return true;
    }

    // What the scout has done toward the rank that he works on, in 30 cells, then what he still needs.
    void WriteProgress()
    {
        // The rank after the one he holds. Past the Arrow of Light there is none to work on, and
        // his line ends after his number.
        const int working = int(CurrentRank(Advancement)) + 1;
        if (working > int(Rank::ArrowOfLight))
            return;
        const Rank rank = Rank(working);
        const RankDef& def = AdvancementDefs.OfRank(rank);
        const RankActivityBadges badges = GetRankActivityBadges(Advancement, rank);
        // The badges stand after the fourth Webelos requirement, or the sixth of the Arrow of Light.
        const int badgesAfter = rank == Rank::Webelos ? 3 : rank == Rank::ArrowOfLight ? 5 : -1;
        // For the other ranks badgesAfter is -1, which no offset equals, so these slots are
        // written for Webelos and Arrow of Light alone.
        const std::span<const BadgeSlot> badgeSlots =
            rank == Rank::Webelos ? std::span<const BadgeSlot>(badges.badges) : badges.Own();
        // One walk serves both halves: with done true it writes the entries that have a date, with
        // done false those that have none. The count it returns is needed to fill up the first
        // half.
        const auto part = [&](bool done) {
            int count = 0;
            for (int entry = def.first; entry <= def.last; ++entry) {
                if (Advancement.requirementDates[entry].IsEmpty() != done) {
                    writer.Field(AdvancementDefs.requirements[entry].Label().replace('\t', ' '));
                    ++count;
                }
                // Tested whether or not the requirement itself was written, so the badges keep
                // their place in both halves.
                if (entry - def.first != badgesAfter)
                    continue;
                for (const BadgeSlot& slot : badgeSlots) {
                    if (slot.date.IsEmpty() != done) {
                        writer.Field(slot.name);
                        ++count;
                    }
                }
            }
            return count;
        };
        // Twelve completed entries are followed by 18 empty cells, so what he still needs begins
        // at the 31st. With 30 or more nothing is filled up and nothing is cut off.
        const int completed = part(true);
        if (completed < CompletedColumns)
            writer.Fields(QStringList(CompletedColumns - completed, QString()));
        part(false);
        if (!badges.note.isEmpty())
            writer.Field(badges.note);
    }

    LineWriter writer{',', LineWriter::Unsafe::Drop};
    FieldLine line;
};

} // namespace

std::optional<QByteArray> BuildSOARFile()
{
    // Stands until the file is built, because Build loads one member after another into the shared
    // records.
    const BorrowedRecords borrowed;
    return SOARFile().Build();
}

QByteArray ScrambleSOAR(QByteArray bytes)
{
    QByteArray key = Setting("Keys/SOAR", StandardKey).toLatin1();
    // An empty setting would make the remainder below a division by zero, so the standard key
    // takes its place.
    if (key.isEmpty())
        key = StandardKey;
    // With a key of four characters, byte 5 meets character 1. The length stays the same, and a
    // second pass with the same key gives the plain bytes back.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % key.size()]);
    return bytes;
}

void ExportSOAR()
{
    QString folder = FileDir[DataSet::Program];
    if (!GetPath(folder, "SOAR Export Location", "Select location for export of SOAR transfer file.", false, "03.13"))
        return;
    if (!MakeDirectory(folder))
        return;
    // Declared outside the block so that the wait cursor is gone before the file is saved and the
    // user hears how it went.
    std::optional<QByteArray> plain;
    {
        const WaitCursor wait;
        plain = BuildSOARFile();
    }
    // Parents' social security numbers are in it: it is scrambled in memory and never written plain.
    if (plain && LineWriter::SaveBytes(folder + "/SOAR.xfr", ScrambleSOAR(*plain), "Unable to encrypt file.",
                                       "Unable to encrypt file.") == LineWriter::Saved::Done)
        Success("SOAR export successful.", "Info");
}
