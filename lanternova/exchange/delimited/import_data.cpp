/*
 * Runs the Import Data dialog, from the choice of an area to the summary of what was imported.
 * Each change of area reloads the fields on offer, the notes and the den list. Continue gathers
 * the choices into ImportSettings, asks for a file, imports it with the file writes held back, and
 * builds one message from the parts of the result. The dialog stays in use for further files, so
 * the check of advancement dates waits until it is closed.
 */
#include "lanternova/exchange/delimited/import_data.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/files/file_sets.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/replaced_letters.h"
#include "lanternova/data/rules/validate_advancement.h"
#include "lanternova/exchange/delimited/exchange_choices.h"
#include "lanternova/exchange/delimited/field_format_report.h"

namespace {

constexpr char ScoutNote[] =
    "NOTE: Lanternova will use the information in the import file to update existing scout records based on "
    "matching First and Last names (as listed on the Scout Management dialog). If you have two scouts in your system "
    "with exactly the same First and Last names, then the first matching record will be updated.";
constexpr char AdultNote[] =
    "NOTE: Lanternova will use the information in the import file to update existing adult records based on "
    "matching First and Last names (as listed on the Adult Management dialog). If you have two adults in your system "
    "with exactly the same First and Last names, then the first matching record will be updated.";

Entries OfferedAreas()
{
    Entries areas;
    // The number of the area goes along as the entry's data, so Area can turn the list's value
    // straight back into an ImportArea even when some areas are left out.
    for (int area = 0; area < ImportAreaCount; ++area) {
        // Activities and POC records belong to the pack rather than to a person in it, and are not
        // offered while the archive is open.
        const bool addsToPack = ImportArea(area) == ImportArea::Activities || ImportArea(area) == ImportArea::POCData;
        if (!addsToPack || FileSet != DataSet::Archive)
            areas.push_back({InfoOf(ImportArea(area)).name, area});
    }
    return areas;
}

// What became of the columns of a file whose first line names them.
QString NamesNote(ImportArea area, const ImportResult& result)
{
    QString note = "\n\nThe first line of the file names the fields, and was not imported.";
    if (AddsRecords(area))
        note += " Each column was taken by its name.";
    if (!result.passedOver.isEmpty())
        note += Format("\n\nThese columns were passed over, as the import has no field for them: %s.",
                       result.passedOver.join(", "));
    if (!result.repeated.isEmpty())
        note += Format("\n\nThese columns were passed over, as an earlier column has the same name: %s.",
                       result.repeated.join(", "));
    if (result.unchosen > 0)
        note += Format("\n\n%d column%s of fields not chosen under Fields to Import %s passed over.", result.unchosen,
                       Plural(result.unchosen), result.unchosen == 1 ? "was" : "were");
    return note;
}

// An end-of-file mark inside the file, as joining two files leaves it, is said once.
QString EndMarksNote(const QStringList& lines)
{
    if (lines.isEmpty())
        return {};
    QString at = lines.back();
    if (lines.size() > 1)
        at = lines.mid(0, lines.size() - 1).join(", ") + " and " + at;
    return Format("\n\nThe file holds an end-of-file mark (Ctrl-Z) inside it, as joining two files leaves one, at "
                  "line%s %s: it was passed over, and the lines after it were read.",
                  lines.size() == 1 ? "" : "s", at);
}

} // namespace

CImportData::CImportData() : FormDialog("Import Data - ASCII Delimited", "03.08")
{
    delimiter.SetEntries(DelimiterChoices);
    area.SetEntries(OfferedAreas());
    area.OnChange([this] { LoadFieldLists(); });
    packDen.SetEntries(PackDenEntries());
    note.Wrap(60);
    repeatNote.Wrap(50);
    SetContent(Stack{
        Row{Group("Import", Stack{delimiter, area, packDen}), Gap(12), Stack{note, Stretch()}},
        picker.Content(),
        Row{repeatNote, Stretch(), countText},
    });
    SetButtons("&Continue...", "Close");
    AddButton("&View Import Format", [this] { ViewFormat(); });
    NeverAskToSave();
}

void CImportData::OnLoad()
{
    // Entry 1 of the list has to be the tab format, because OnOK takes a value of 1 to mean tabs.
    delimiter.Set(Preferences.exportData.tabDelimited != 0);
    area.Set(area->itemData(0).toInt());
    // Called outright, so the lists are filled whether or not setting the area above counts as a
    // change.
    LoadFieldLists();
}

ImportArea CImportData::Area() const
{
    // Keeps a list value outside the areas, such as -1 for no choice, from reaching past the table
    // in InfoOf; -1 becomes the first area.
    return ImportArea(std::clamp(area.Value(), 0, ImportAreaCount - 1));
}

// Records to be added need their names, or an activity's type and date, in the first two columns.
void CImportData::LoadFieldLists()
{
    const ImportArea chosen = Area();
    const FieldCatalogue catalogue = BuildFieldCatalogue(InfoOf(chosen).catalogue, false);
    Entries all;
    for (const int number : catalogue.Numbers())
        all.push_back({catalogue.Line(number), number});
    if (AddsRecords(chosen)) {
        const int second = chosen == ImportArea::POCData ? 3 : 2;
        picker.SetChosen({{catalogue.Line(1), 1}, {catalogue.Line(second), second}});
    } else {
        // Areas that update records read a set layout, so all the fields are fixed and there is
        // nothing to choose.
        picker.Fix(all);
    }
    picker.SetFields(all);
    note.Set(AddsRecords(chosen) ? "" : UpdatesScouts(chosen) ? ScoutNote : AdultNote);
    repeatNote.Set(InfoOf(chosen).repeatNote);
    const bool activities = chosen == ImportArea::Activities;
    // Only activities use the den list; for the other areas it is cleared as well as disabled, so
    // no earlier choice goes into the settings.
    packDen.Set(activities ? packDen->itemData(0).toInt() : CListBox::Nothing);
    packDen.SetEnabled(activities);
}

void CImportData::OnOK()
{
    if (!CheckOptionAvailable(Gate::NotForDens))
        return;
    // The order of the chosen fields matters: without a names line it is the order of the file's
    // columns.
    ImportSettings settings{Area(), delimiter.Value() == 1, packDen.Value(), picker.Chosen()};
    if (settings.fields.empty()) {
        Message("No fields selected for import.");
        return;
    }
    QString path;
    if (!SelectFile(path))
        return;
    // Set before the import runs, so that the dates are checked on closing even if the import
    // stops halfway with some records already changed.
    if (settings.area == ImportArea::RankDates || settings.area == ImportArea::ActivityBadges)
        advancementImported = true;
    std::optional<ImportResult> result;
    {
        const WaitCursor wait;
        // Each file is flushed once, after the records are imported.
        const bool flushed = WithHeldFileWrites([&] {
            result = ImportDelimitedFile(settings, path, [this](int count) {
                countText.Set(Format("Records imported: %d", count));
                // Draws the count at once, because the import keeps the event loop busy and an
                // ordinary update would wait until it ends.
                countText->repaint();
            });
        });
        // Records that were read but could not be written out must not be reported as complete, so
        // a failed flush counts as a failed import.
        if (!flushed && result)
            result->failed = true;
    }
    // Without a result there is nothing to sum up, and the dialog stays open as it was.
    if (!result)
        return;
    // The text also serves as the reason when no record was imported: any part that has something
    // to say replaces the general explanation below.
    const QString names =
        (result->stop.isEmpty() ? QString() : "\n\n" + result->stop) +
        RecordsNote("These lines of the file were not imported, as each is longer than 19,999 "
                    "characters",
                    result->tooLong) +
        (result->namesSkipped ? NamesNote(settings.area, *result) : QString()) +
        (result->firstLeftOut ? QString("\n\nThe first line of the file was left out, as you chose, "
                                        "and each column was read by position.")
                              : QString()) +
        (result->firstImported ? QString("\n\nThe first line of the file was imported as a record, "
                                         "as you chose, and each column was read by position.")
                               : QString()) +
        EndMarksNote(result->endMarks) +
        RecordsNote("An end-of-file mark (Ctrl-Z) stood inside a value of these records, and was passed over",
                    result->markedValues) +
        ReplacedLetters{result->replacedLetters, result->lostLetters}.Note() +
        RecordsNote("The file was read as UTF-8, and these records held letters that are not "
                    "written so, which were read as Windows-1252",
                    result->strayLetters) +
        RecordsNote("Values longer than their fields hold were cut in", result->cutValues) +
        RecordsNote("These dates could not be read and were left empty", result->unreadDates) + result->dateOrder +
        RecordsNote("These dates could be day first or month first, as the file holds dates of "
                    "both orders, and were read month first",
                    result->eitherDates) +
        RecordsNote("These dates could be day first or month first, as the file holds dates of both orders, and were "
                    "read day first, as the other dates of their column show",
                    result->eitherDayFirst) +
        result->parentDefaults;
    const QString count = Format("(%d record%s imported)", result->count, Plural(result->count));
    // Failure is tested before the count, so an import that broke off at its first record is
    // reported as stopped and not as a file without records.
    if (result->failed)
        Error(Format("The import stopped because a record could not be read or saved - %s%s", count, names));
    else if (result->count == 0)
        Error(Format("Nothing was imported - %s%s", count,
                     !names.isEmpty()             ? names
                     : AddsRecords(settings.area) ? QString("\n\nThe file holds no record to import.")
                                                  : QString("\n\nNo line of the file names a member of the pack by "
                                                            "the names in its first four columns.")));
    else
        Message(Format("Import complete - %s%s", count, names));
}

void CImportData::OnCancel()
{
    // Runs once for all the imports made while the dialog was open, and before the base class
    // closes it.
    if (advancementImported)
        ValidateAdvancementDates();
    FormDialog::OnCancel();
}

void CImportData::ViewFormat() const
{
    // Lists the same fields in the same order as OnOK would import them, so the printed format
    // matches a file read by position.
    const Entries rows = picker.Chosen();
    if (rows.empty()) {
        Message("No fields selected for import.");
        return;
    }
    PrintFieldFormat({"File Import Format", InfoOf(Area()).name, rows, false, {}});
}
