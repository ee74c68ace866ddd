/*
 * Runs the dialog that picks fields, filters and a layout and writes them to a delimited file. A
 * change of area or of saved format leads to SelectArea, which refills the field lists through
 * LoadFields, sets the filters that apply and ends in UpdateControls. SelectFormat hands the field
 * names of a format over in pendingNames, which LoadFields uses once and clears. OnOK gathers the
 * controls into ExportSettings for WriteDelimitedFile and keeps the last layout in Preferences.
 */
#include "lanternova/exchange/delimited/export_data.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/member_groups.h"
#include "lanternova/data/store/record_updates.h"
#include "lanternova/exchange/delimited/exchange_choices.h"
#include "lanternova/exchange/delimited/export_formats.h"
#include "lanternova/exchange/delimited/field_format_report.h"

namespace {

constexpr char NewExport[] = " New Export";
constexpr char SkillsNotice[] = "Since the number of skill/interests taught can vary from POC to POC, the "
                                "skills/interests list should be exported last.";

// Each entry carries the number of its kind as data. Kinds may be left out, so a position in the
// list is not a kind, and the rest of the dialog looks kinds up by their data.
Entries OfferedKinds()
{
    Entries kinds;
    for (int kind = 0; kind < ExportKindCount; ++kind) {
        if (ExportKind(kind) == ExportKind::FaithInGod && !UnitInfo.ldsUnit)
            continue;
        if (ExportKind(kind) == ExportKind::POCData && FileSet == DataSet::Archive)
            continue;
        kinds.push_back({InfoOf(ExportKind(kind)).name, kind});
    }
    return kinds;
}

Entries ActivityTypes()
{
    // The number -1 stands for all types; OnOK turns it into an empty type name. Unnamed types are
    // skipped, but the others keep their own index as data.
    Entries types{{" All Activity Types", -1}};
    for (int type = 0; type < std::ssize(UserList.activityTypeNames); ++type) {
        if (!UserList.activityTypeNames[type].IsEmpty())
            types.push_back({UserList.activityTypeNames[type], type});
    }
    return types;
}

bool HasSkills(const Entries& rows)
{
    return std::ranges::any_of(rows, [](const Entry& row) { return row.data == FieldCatalogue::SkillsLine; });
}

} // namespace

CExportData::CExportData() : FormDialog("Export Data", "03.07")
{
    delimiter.SetEntries(DelimiterChoices);
    area.SetEntries(OfferedKinds());
    area.OnChange([this] { SelectArea(); });
    dateFormat.Across();
    packDen.SetEntries(PackDenEntries());
    activityType.SetEntries(ActivityTypes());
    formats.MinChars(20).OnChange([this] { SelectFormat(); });
    note.Wrap(50);
    picker.onChange = [this] { UpdateControls(); };
    SetContent(Stack{
        Row{Group("Export", Stack{fieldNames, delimiter, area, dateFormat}),
            Group("Export Filter", Stack{packDen, activityType, start, end, members}),
            Group("Select export format", Stack{formats,
                                                Row{Button("&Save...", [this] { SaveFormat(); }),
                                                    Button("&Delete", [this] { DeleteFormat(); })},
                                                Button("&View Export Format", [this] { ViewFormat(); })})},
        picker.Content(),
        note,
    });
    SetButtons("&Export", "Close");
    NeverAskToSave();
}

void CExportData::OnLoad()
{
    ApplyDefaults();
    // The area must be set before SelectArea, which reads it through Kind.
    area.Set(area->itemData(0).toInt());
    ListFormats(NewExport);
    SelectArea();
}

ExportKind CExportData::Kind() const
{
    // Gives a kind that InfoOf and the catalogue can take, even when the list has no valid choice:
    // -1 becomes 0.
    return ExportKind(std::clamp(area.Value(), 0, ExportKindCount - 1));
}

void CExportData::ApplyDefaults()
{
    fieldNames.Set(Preferences.exportData.fieldNames != 0);
    delimiter.Set(Preferences.exportData.tabDelimited != 0);
    dateFormat.Set(Preferences.exportData.fullYear != 0);
}

void CExportData::SelectArea()
{
    // Names are pending while SelectFormat loads a format, and its name then stays in the list.
    // When the user changes the area himself, the choices no longer belong to a saved format. A
    // format without names counts as pending too, because the optional then holds an empty list.
    if (!pendingNames)
        formats.SetText(NewExport);
    const ExportKind kind = Kind();
    LoadFields();
    const bool activities = kind == ExportKind::Activities;
    if (IsAdultKind(kind))
        members.SetKind(MemberKind::Adult, AdultLeaders);
    else if (IsScoutKind(kind))
        members.SetKind(MemberKind::Scout);
    else if (kind == ExportKind::POCData)
        members.SetKind(MemberKind::POC);
    else
        members->clear();
    // For activities the first entry is taken, which is the whole pack or the one den of a
    // restricted user, together with all activity types. For other kinds the activity filters are
    // emptied as well as disabled, so that no old choice stays in view.
    packDen.Set(activities ? packDen->itemData(0).toInt() : CListBox::Nothing);
    activityType.Set(activities ? -1 : CListBox::Nothing);
    if (!activities) {
        start.Set({});
        end.Set({});
    }
    packDen.SetEnabled(activities);
    activityType.SetEnabled(activities);
    start.SetEnabled(activities);
    end.SetEnabled(activities);
    members.SetEnabled(!activities);
    UpdateControls();
}

void CExportData::LoadFields()
{
    const ExportKind kind = Kind();
    const FieldCatalogue catalogue = ExportCatalogue(kind, rankCompletionOnly);
    Entries all;
    for (const int number : catalogue.Numbers())
        all.push_back({catalogue.Line(number), number});
    // A kind without a choice of fields exports its whole catalogue, so names that came with a
    // format are dropped here.
    if (!InfoOf(kind).chosen) {
        picker.Fix(all);
        picker.SetFields(all);
        pendingNames.reset();
        return;
    }
    Entries rows;
    // The chosen rows follow the order of the saved names, not that of the catalogue. A name that
    // the catalogue no longer has is passed over without a message.
    for (const QString& name : pendingNames.value_or(QStringList())) {
        const auto found = std::ranges::find_if(all, [&](const Entry& field) {
            // A field is taken once, while a spacer may be chosen repeatedly. If two fields shared
            // a name, a second mention of it would find the second field, since the first is
            // already among the rows.
            const bool taken = !field.text.startsWith(FieldCatalogue::SpacerName) &&
                               std::ranges::any_of(rows, [&](const Entry& row) { return row.data == field.data; });
            return !taken && FieldName(field.text).compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found != all.end())
            rows.push_back(*found);
    }
    pendingNames.reset();
    picker.SetChosen(rows);
    picker.SetFields(all);
}

void CExportData::UpdateControls()
{
    const ExportKind kind = Kind();
    Entries rows = picker.Chosen();
    // The skills fill a varying number of columns, so a field after them would stand in a
    // different column from record to record. HasSkills comes before back(), which needs at least
    // one row. With the skills moved to the end the condition is false, and a further call leaves
    // the list alone.
    if (kind == ExportKind::POCData && HasSkills(rows) && rows.back().data != FieldCatalogue::SkillsLine) {
        Message(SkillsNotice);
        const auto skills = std::ranges::find(rows, FieldCatalogue::SkillsLine, &Entry::data);
        // Copied before the erase, which makes the iterator invalid.
        const Entry moved = *skills;
        rows.erase(skills);
        rows.push_back(moved);
        picker.SetChosen(rows);
    }
    if (kind == ExportKind::POCData)
        note.Set(HasSkills(rows) ? "*Repeat for each skill/interest in the POC record" : "");
    else
        note.Set(InfoOf(kind).repeatNote);
}

void CExportData::ListFormats(const QString& selected)
{
    formats.SetEntries(QStringList{NewExport} + GroupNames("*.xpt"));
    for (int entry = 0; entry < formats->count(); ++entry) {
        if (formats->itemText(entry).startsWith(selected, Qt::CaseInsensitive)) {
            formats->setCurrentIndex(entry);
            return;
        }
    }
    formats.SetText(NewExport);
}

void CExportData::SelectFormat()
{
    const QString name = formats.CurrentText();
    if (name == NewExport || name.isEmpty()) {
        ApplyDefaults();
        // Must be reset before SelectArea, because LoadFields builds the catalogue with it.
        rankCompletionOnly = 0;
        area.Set(area->itemData(0).toInt());
        SelectArea();
        return;
    }
    const std::optional<ExportFormat> format = ReadExportFormat(ExportFormatPath(name));
    // ReadExportFormat has already told the user about a file it could not read, so this message
    // is for a readable format whose kind OfferedKinds has left out.
    if (format && area->findData(format->kind) < 0)
        Message(Format("The export format %s is for data that cannot be exported here.", name));
    if (!format || area->findData(format->kind) < 0) {
        formats.SetText(NewExport);
        return;
    }
    fieldNames.Set(format->fieldNames != 0);
    delimiter.Set(format->tabs);
    area.Set(format->kind);
    rankCompletionOnly = format->rankCompletionOnly;
    dateFormat.Set(format->fullYear);
    // Set after the other choices and just before SelectArea, which passes the names on to
    // LoadFields and keeps the name of the format in the list because of them.
    pendingNames = format->names;
    SelectArea();
}

void CExportData::SaveFormat()
{
    // The radio and the combo may have no choice, which max turns into 0; ReadExportFormat refuses
    // a flag other than 0 or 1.
    ExportFormat format{fieldNames.Value() ? 1 : 0, std::max(delimiter.Value(), 0),  int(Kind()),
                        rankCompletionOnly,         std::max(dateFormat.Value(), 0), {}};
    // A kind with fixed fields is saved without names, as LoadFields would not use them.
    if (InfoOf(Kind()).chosen) {
        for (const Entry& row : picker.Chosen())
            format.names << FieldName(row.text);
    }
    QString name = formats.CurrentText() == NewExport ? QString() : formats.CurrentText();
    if (!GetText(name, 19, "Export Format", "Enter Export Name"))
        return;
    name = CleanGroupName(name);
    if (name.isEmpty())
        return;
    // Entry 0 is New Export and -1 means not found, so neither asks about overwriting. For a saved
    // format the listed spelling replaces the typed one, and the existing file is the one written.
    const int existing = formats->findText(name, Qt::MatchFixedString);
    if (existing > 0) {
        name = formats->itemText(existing);
        if (!YesNo(Format("Export format (%s) already exists.\n\nDo you wish to overwrite the existing file?", name),
                   "Save Export Format"))
            return;
    }
    const bool saved = WriteExportFormat(ExportFormatPath(name), format);
    // After a failure the list is read again with the present choice kept.
    ListFormats(saved ? name : formats.CurrentText());
}

void CExportData::DeleteFormat()
{
    const QString name = formats.CurrentText();
    if (name == NewExport || name.isEmpty()) {
        Message("No custom report selected.");
        return;
    }
    if (!YesNo(Format("Delete %s?", name), "Custom Report"))
        return;
    if (!QFile::remove(ExportFormatPath(name)))
        Error("Unable to delete file.");
    // The deleted format's choices are still in the controls; SelectFormat, finding New Export,
    // puts the defaults back.
    ListFormats(NewExport);
    SelectFormat();
}

void CExportData::ViewFormat() const
{
    const Entries rows = picker.Chosen();
    if (rows.empty()) {
        Message("No fields selected for export.");
        return;
    }
    PrintFieldFormat({"File Export Format", InfoOf(Kind()).name, rows, dateFormat.Value() == 1, note.Value()});
}

void CExportData::OnOK()
{
    ExportSettings settings{{.area = Kind(), .tabs = delimiter.Value() == 1, .fields = picker.Chosen()},
                            fieldNames.Value(),
                            dateFormat.Value() == 1,
                            rankCompletionOnly != 0};
    if (settings.fields.empty()) {
        Message("No fields selected for export.");
        return;
    }
    if (settings.area == ExportKind::Activities) {
        // Returns without a message of its own, leaving the dialog open for the dates to be
        // corrected.
        if (!start.Valid() || !end.Valid())
            return;
        settings.den = packDen.Value();
        // The type goes to the export by its caption, not its number; empty means all types.
        settings.activityType = activityType.Value() >= 0 ? activityType.CurrentText() : QString();
        settings.start = start.Value().GetDate();
        settings.end = end.Value().GetDate();
    }
    QString path = InfoOf(settings.area).fileName;
    if (!SelectSaveFile(path, "txt"))
        return;
    LineWriter::Saved saved;
    {
        // The block ends the wait cursor before a message can be shown.
        const WaitCursor wait;
        saved = WriteDelimitedFile(settings, path);
    }
    // Without a file, neither the remembered choices nor the working folder change.
    if (saved == LineWriter::Saved::NotCreated)
        return;
    // Remembered when they changed, even from an export that failed.
    const ExportDataChoices chosen{settings.fieldNames, settings.tabs, settings.fullYear};
    if (!SameBytes(chosen, Preferences.exportData)) {
        Preferences.exportData = chosen;
        Preferences.Write();
    }
    WorkingDir = GetFolderName(path);
    if (saved == LineWriter::Saved::Done)
        Success("Export Complete", "File Export");
}
