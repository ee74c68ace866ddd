#include "convertln/convert_active.h"

#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/records.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/run_summary.h"
#include "convertln/staging.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/widgets/links.h"
#include "kvl/foundation/widgets/progress.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/store/conversion_mark.h"

#include <QDir>
#include <QScopedValueRollback>

#include <cstring>

namespace {

// Up to its terminator or the field's whole width, as edition 2006 kept its preferences.
template <std::size_t N>
QString WholeText(const FixedText<N>& field)
{
    return FromCodePage(QByteArrayView(field.bytes, ::strnlen(field.bytes, N)));
}

} // namespace

CConvertActiveDlg::CConvertActiveDlg(const QString& newFolder, const std::optional<UnfinishedConversion>& unfinished)
    : FormDialog("Convert Active Data Files", "12.02"),
      edition(std::clamp(unfinished ? unfinished->edition : int(Edition::Lanternova2006), int(Edition::Lanternova2000),
                         int(Edition::Lanternova2006))),
      newFolder(newFolder),
      cutShort(unfinished ? unfinished->archives : QStringList()),
      locationField("Location:", location, "Location of Active Data Files"),
      bar(new CProgressBar)
{
    Radio editions = EditionChoice("Convert Active Files From", edition);
    editions.Follow([this](int chosen) {
        shown = Edition(chosen);
        SetDefaults();
    });
    // Until the dialog shows its choice, the first button stands checked.
    shown = Edition(this->edition);
    Text target("Folder:");
    target.Set(newFolder);
    target.ReadOnly();
    const QString site = Website();
    SetContent(Stack{
        editions,
        OlderFilesGroup(locationField, [this] { Search(); }),
        Group("Location of new files", Stack{target}),
        bar,
        site.isEmpty() ? Item()
                       : Item(CStaticLink("Need help converting your data? Click here for more information.", site)),
    });
    bar->hide();
    SetButtons("Convert ACTIVE Files", "Skip Active File Conversion");
    NeverAskToSave();
    location = unfinished && !unfinished->location.isEmpty() ? unfinished->location : FactsOf(Edition(edition)).folder;
}

void CConvertActiveDlg::SetDefaults()
{
    locationField.Set(FactsOf(shown).folder);
}

void CConvertActiveDlg::Search()
{
    if (!SearchForFiles(locationField, FactsOf(shown).activeMarker))
        SetDefaults();
}

// Asks before members of the new data folder are lost.
bool CConvertActiveDlg::MayOverwrite() const
{
    if (ListFiles(newFolder, "*.ln4").isEmpty())
        return true;
    const QScopedValueRollback set(FileSet, DataSet::Active);
    auto scouts = std::make_unique<SCOUT_INDEX>();
    auto adults = std::make_unique<ADULT_INDEX>();
    const bool members =
        (scouts->Read(newFolder) && scouts->count > 0) || (adults->Read(newFolder) && adults->count > 0);
    DataFilesDamaged = false;
    return !members || YesNo("This location currently contains data. Converting from your old database will "
                             "overwrite ALL data in the current files.\n\nDo you wish to continue?",
                             "Overwrite Existing Files");
}

bool CConvertActiveDlg::Save()
{
    if (!MakeDirectory(TempFolder())) {
        Message("Unable to create temp folder for file conversion");
        return false;
    }
    if (!MayOverwrite())
        return false;
    bar->SetRange(0, FactsOf(Edition(edition)).barMaximum);
    bar->show();
    if (Convert() || flags.stoppedByFullDisk)
        return true;
    bar->hide();
    return false;
}

bool CConvertActiveDlg::Convert()
{
    const QString older = location;
    // From the first file written into the pack until the whole conversion has ended, the next start offers it again.
    const auto mark = [&] {
        return MarkConversionBegun({.edition = edition, .location = older, .archives = cutShort});
    };
    {
        const WaitCursor wait;
        flags.errors = flags.abandoned = false;
        flags.blankRecords = 0;
        DataFilesDamaged = false;
        ClearConversionNotes();
        QString staged = location;
        const FullDiskNotes full(FullDiskNotes::Then::Stop);
        if (!ConvertEdition(Edition(edition), DataSet::Active, staged, newFolder, flags, bar, mark)) {
            if (flags.stoppedByFullDisk)
                TellConversionStopped(full.Unwritten().value(0));
            return false;
        }
        // The archive dialog looks for the archives beside where the last step read.
        location = staged;
    }
    raise();
    EraseTempFolder();
    CarryOverWebden();
    CopyNotes(older);
    flags.blankRecords += int(UnreadRecords().size());
    TellRunEnded("Active");
    flags.converted = true;
    return true;
}

void CConvertActiveDlg::CarryOverWebden() const
{
    QString folder = GetFolderName(TrimFolder(location));
    // After an older edition's steps the location is the temporary folder, beside which lie this version's own
    // preferences, in a layout of their own.
    const bool ours = QFileInfo(MatchCase(folder)) == QFileInfo(FileDir[DataSet::Program]);
    if (ours || !QFileInfo::exists(MatchCase(JoinPath(folder, "Preferences.kvl"))))
        folder = GetFolderName(FactsOf(Edition::Lanternova2006).folder);
    const std::optional<QByteArray> settings = ReadWholeFile(MatchCase(JoinPath(folder, "Preferences.kvl")));
    PREFERENCES_2006 webden;
    if (!settings || std::size_t(settings->size()) < sizeof(webden))
        return;
    std::memcpy(&webden, settings->constData(), sizeof(webden));
    const QString user = WholeText(webden.webdenUserId);
    const QString password = DecodePassword2006(WholeText(webden.webdenPassword)).value_or(QString());
    const QString lines = Format("%s\r\n%s\r\n%s\r\n%d\r\n%s\r\n%d\r\n", WholeText(webden.webdenServer), user, password,
                                 webden.webdenPort, WholeText(webden.webdenPath), webden.webdenPassive);
    if (!ReplaceFile(JoinPath(FileDir[DataSet::Program], "webden_settings.txt"), ToCodePage(lines)))
        return;
    if (!user.isEmpty() && !password.isEmpty())
        Message("Conversion has transferred your Webden FTP Site settings to your new installation. You should confirm "
                "these settings in the new program before reactivating your Webden on the File>Lanternova Webden "
                "dialog.\n\nOnce you have confirmed the Webden settings are correct, you should click the Initialize "
                "button on your Webden dialog to upload your new Lanternova 2008 files to the FTP site.");
}

void CConvertActiveDlg::CopyNotes(const QString& older) const
{
    const QString notes = MatchCase(JoinPath(GetFolderName(TrimFolder(older)), FactsOf(Edition(edition)).notes));
    if (const std::optional<QByteArray> content = ReadWholeFile(notes))
        static_cast<void>(ReplaceFile(JoinPath(FileDir[DataSet::Program], "notes.txt"), *content));
}
