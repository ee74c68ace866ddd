/*
 * Lets the user choose folders and files, and looks for the data files when their folder is not
 * known. SelectFile and SelectSaveFile both set up a dialog from FileDialog and leave the rest to
 * Choose. UpdateDataLocation relies on Locate, which tries the program folder first and then the
 * kinds of drives ticked in CLocateFiles. The outcome ends up in FileDir, or in DataFilesDamaged
 * when no folder was accepted.
 */
#include "kvl/foundation/dialogs/locations.h"

#include "kvl/foundation/dialogs/prompt_dialog.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/widgets/path_field.h"
#include "kvl/platform/volumes.h"

#include <QFileDialog>

namespace {

// Putting a file dialog away writes the dialog's own settings to the disk and waits for its folder watcher and reader
// to stop. That is done once control is back in the window that asked for the file, so that the leader waits only for
// the work that the file was chosen for.
QFileDialog& FileDialog(const QString& title, const QString& folder, const QString& filter = {})
{
    return *new QFileDialog(FrontWindow(), title, folder, filter);
}

// Takes over the dialog: it is marked for deletion here, so the caller must not use it afterwards.
// The path changes only when a file was chosen.
bool Choose(QFileDialog& dialog, QString& path)
{
    const bool chosen = RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (chosen)
        path = dialog.selectedFiles().first();
    dialog.deleteLater();
    return chosen;
}

class CLocateFiles : public FormDialog {
public:
    explicit CLocateFiles(const QString& file) : FormDialog("Locate Data Files"), file(file)
    {
        std::vector<Item> boxes;
        for (Drives& kind : drives)
            boxes.push_back(Check(kind.caption, kind.wanted));
        SetContent(Group("Drives to Search", Stack(boxes)));
        NeverAskToSave();
        setMinimumWidth(320);
    }

    // Stays empty when the dialog is cancelled as well as when the search finds nothing.
    std::optional<QString> found;

private:
    struct Drives {
        const char* caption;
        VolumeKind kind;
        bool wanted = false;
    };

    bool Save() override
    {
        // With no kind ticked, the search would end at once and look like a failed one.
        if (std::ranges::none_of(drives, &Drives::wanted)) {
            Message("No drives selected to search");
            return false;
        }
        const WaitCursor wait;
        for (const Drives& kind : drives) {
            // A kind that is not ticked gives an empty list, so its drives are passed over.
            for (const QString& root : kind.wanted ? SearchRoots(kind.kind) : QStringList()) {
                // The search ends at the first folder that holds the file, in the order of the
                // drives table.
                if ((found = FindFile(file, root)))
                    return true;
            }
        }
        // A fruitless search also counts as done; the empty found tells the caller.
        return true;
    }

    QString file;
    std::array<Drives, 4> drives{{{"Local hard drives", VolumeKind::Fixed, true},
                                  {"Removable drives (Zip drive)", VolumeKind::Removable},
                                  {"CD Rom drives", VolumeKind::Disc},
                                  {"Network drives", VolumeKind::Network}}};
};

std::optional<QString> Locate(const QString& file)
{
    const WaitCursor wait;
    if (const std::optional<QString> folder = FindFile(file, FileDir[DataSet::Program]))
        return folder;
    CLocateFiles dialog(file);
    dialog.DoModal();
    return dialog.found;
}

} // namespace

bool GetPath(QString& path, const QString& title, const QString& prompt, bool browse, const QString& helpTopic)
{
    if (browse)
        return BrowseFolder(path, title);
    FolderField folder("Path:", path, title);
    // A path of nothing but spaces is refused like an empty one.
    folder.Rule([edit = folder.Get()] {
        const bool blank = edit->text().trimmed().isEmpty();
        if (blank)
            Message("Path required.");
        return !blank;
    });
    return PromptDialog(title.isEmpty() ? "Enter Location" : title, prompt, helpTopic).Ask(folder);
}

bool SelectFile(QString& path, const QString& filter, const QString& title)
{
    QFileDialog& dialog = FileDialog(title, NearestFolder(path, StartFolder()), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!Choose(dialog, path))
        return false;
    // Only opening a file moves WorkingDir; SelectSaveFile leaves it alone.
    WorkingDir = GetFolderName(path);
    return true;
}

bool SelectSaveFile(QString& path, const QString& defaultSuffix, const QString& title)
{
    QFileDialog& dialog = FileDialog(title, StartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // Only the file name of the path is proposed. Its folder is ignored in favour of StartFolder.
    dialog.selectFile(GetFileName(path));
    return Choose(dialog, path);
}

// True does not mean that the files were found: a failed search and a No return it too, with
// DataFilesDamaged set. After a Yes the result is that of ConfigFile.
bool UpdateDataLocation(const QString& name)
{
    const QString failure = "Search was unable to locate data files. You will only have access to the "
                            "'File>Restore' and 'File>Repair' menu items.";
    const std::optional<QString> folder = Locate(name + FileExt[DataSet::Active]);
    if (!folder) {
        Error(failure);
    } else if (YesNo(Format("Data files appear to be located at %s. Save new location?", *folder),
                     "Active Data Files")) {
        // Set before the call to ConfigFile, and kept for this run even if that call fails.
        FileDir[DataSet::Active] = *folder;
        return ConfigFile(true);
    } else {
        Message(failure);
    }
    DataFilesDamaged = true;
    return true;
}
