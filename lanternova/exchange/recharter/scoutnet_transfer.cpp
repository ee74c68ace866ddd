/*
 * Lets the user pick a folder and puts the ScoutNET file there. OnOK tidies and checks the folder,
 * then calls Transfer, which either gives the file to a disc burner or copies it from the program
 * folder. The dialog closes with Copied only after Transfer succeeds; a failure or a "No" leaves
 * it open for another try.
 */
#include "lanternova/exchange/recharter/scoutnet_transfer.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/path_field.h"
#include "kvl/platform/safe_file.h"
#include "kvl/services/burn_cd.h"
#include "lanternova/data/rules/notices.h"

#include <QFileInfo>

CScoutNETTransferFile::CScoutNETTransferFile(const QString& fileName)
    : FormDialog("ScoutNET Transfer File"),
      fileName(fileName),
      target(WorkingDir),
      path("Path:", target, "Select Target Folder")
{
    NeverAskToSave();
    SetContent(Stack{
        Label("This procedure will now generate the electronic transfer file for your council's ScoutNET computer "
              "system. Please specify a location to save the ScoutNET file.")
            .Wrap(),
        Gap(4),
        Wide(path.MinChars(40)),
    });
    AddButton("<< Back", [this] { done(int(Result::Back)); });
}

void CScoutNETTransferFile::OnOK()
{
    QString folder = path.Value().trimmed();
    // Trailing separators go, but a lone one stays because it is the root: "/home/unit//" becomes
    // "/home/unit", and "/" stays "/".
    while (folder.size() > 1 && (folder.endsWith('/') || folder.endsWith('\\')))
        folder.chop(1);
    if (folder.isEmpty()) {
        MissingField("Path");
        path->setFocus();
        return;
    }
    path.Set(folder);
    // The whole path is searched, so a period in a parent folder brings up the question too.
    if (folder.contains('.') &&
        !YesNo("One or more of the folder names in the location you have specified contains a file extension in the "
               "folder name itself (e.g., BoyScouts.data). If you save the file to this location, you will not be "
               "able to upload this file into the ScoutNET system for processing. We recommend that you choose a "
               "different location to save your transfer file.\n\nContinue anyway?",
               "Invalid Folder Name"))
        return;
    if (!Transfer(folder))
        return;
    ShowFYINotice(Notice::ScoutNETTransferFile);
    done(int(Result::Copied));
}

bool CScoutNETTransferFile::Transfer(const QString& folder)
{
    const QString program = FileDir[DataSet::Program];
    CBurnCD disc("ScoutNET Export");
    // For a burner the disc dialog does the writing, and the steps below are skipped, including
    // the change of WorkingDir.
    if (disc.SelectBurner(folder))
        return disc.AddFile(folder, fileName, program) && disc.DoModal() == Accepted;
    if (!MakeDirectory(folder))
        return false;
    const QString source = JoinPath(program, fileName);
    // A target that does not exist yet has an empty canonical path, so it differs from an existing
    // source and gets copied.
    const QString copy = JoinPath(folder, fileName);
    // The old file is replaced only by a whole copy, and a file is never copied onto itself.
    if (QFileInfo(source).canonicalFilePath() != QFileInfo(copy).canonicalFilePath()) {
        if (!CheckDiskSpace(source, folder, true))
            return false;
        if (!CopyOver(source, copy)) {
            Error("Unable to copy ScoutNET file.");
            return false;
        }
    }
    Success(Format("File copied successfully: %s", fileName), "Info");
    // The constructor starts the path field from WorkingDir, so this folder is suggested the next
    // time.
    WorkingDir = folder;
    return true;
}
