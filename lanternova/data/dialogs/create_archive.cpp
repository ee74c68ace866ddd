/*
 * Makes the next free archive, either from a dialog that shows its name or straight away. Both
 * ways take the number from NextArchive, stop when it is 0, and end in Create, which the dialog
 * runs from its Save.
 */
#include "lanternova/data/dialogs/create_archive.h"

#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/store/archives.h"

namespace {

int NextArchive()
{
    const int number = FindNextArchive();
    if (number == 0) {
        Message("You cannot have more than 100 separate archives in the system.\n\nYou will need to delete one or more "
                "of your existing archives to create a new one.",
                "Unable to create archive.");
    }
    return number;
}

bool Create(int number)
{
    // The wait cursor lasts only for this if statement, so it is gone before the success box
    // opens. Files already at that number's path end the attempt before CreateArchive runs, and
    // nothing is said here.
    if (const WaitCursor wait; FilesExist(BuildArchivePath(number), DataSet::Archive) || !CreateArchive(number))
        return false;
    Success("New Archive successfully created", "Info");
    return true;
}

class CCreateNewArchive : public FormDialog {
public:
    explicit CCreateNewArchive(int number) : FormDialog("Create New Archive", "03.11"), number(number)
    {
        SetContent(Stack{Gap(), Label(Format("New Archive:  %s", ArchiveName(number))).Centered(), Gap()});
        SetButtons("Create", "Cancel");
    }

private:
    bool Save() override { return Create(number); }

    const int number;
};

} // namespace

bool CreateNewArchive()
{
    const int number = NextArchive();
    return number != 0 && CCreateNewArchive(number).DoModal() == QDialog::Accepted;
}

bool CreateArchiveAutomatically()
{
    const int number = NextArchive();
    return number != 0 && Create(number);
}
