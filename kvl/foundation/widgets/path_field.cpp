/*
 * Lets a folder's path be typed with completion or chosen in a browser, and stores it through a
 * text binding. Typing goes through keyPressEvent, which adds the tail of a matching folder. The
 * Browse button goes through BrowseFolder, shows the result in the same edit and reports it as an
 * edit. Value, the store and the check all read the edit through TrimFolder, so they judge and
 * keep the same path.
 */
#include "kvl/foundation/widgets/path_field.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/widgets/windows.h"

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>

void CAutoComplete::keyPressEvent(QKeyEvent* event)
{
    // The base takes the key first, so the text read next already holds it, typed over any tail
    // that was selected.
    CLineEdit::keyPressEvent(event);
    const QString typed = text();
    // Only a printed character completes: after Backspace the removed tail would come back at
    // once.
    const bool character = !event->text().isEmpty() && event->text().front().isPrint();
    if (!character || hasSelectedText() || !typed.startsWith('/') || typed.endsWith('/') ||
        cursorPosition() < typed.size())
        return;
    const QString parent = typed.left(typed.lastIndexOf('/') + 1);
    // Case counts here: completing "pack" to "Pack" would change the name of a new folder that is being typed.
    for (const QString& name : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (const QString whole = parent + name + '/'; whole.startsWith(typed)) {
            Show(whole);
            // The next key types over the tail. For "/home/pa" completed to "/home/pack/", the
            // first 8 characters stay and the 3 of "ck/" are selected.
            setSelection(int(typed.size()), int(whole.size() - typed.size()));
            return;
        }
    }
}

namespace {

// A name typed into the browser that is no folder is most often a file's: the browser's own box would say only that
// no such directory was found, and not that a folder is asked for.
class FolderBrowser : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

private:
    // Returning without the base's accept leaves the browser open for another choice.
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        const QFileInfo typed(chosen.value(0));
        if (chosen.isEmpty() || typed.isDir())
            return QFileDialog::accept();
        const QString how = "A folder is asked for here, not a file: choose one in the list, or make one with the "
                            "button Create New Folder.";
        Message(typed.exists() ? Format("\"%s\" is a file. %s", typed.fileName(), how)
                               : Format("There is no folder \"%s\" in %s. %s", typed.fileName(),
                                        QDir::toNativeSeparators(typed.absolutePath()), how),
                windowTitle());
    }
};

} // namespace

bool BrowseFolder(QString& path, const QString& title)
{
    FolderBrowser dialog(FrontWindow(), title.isEmpty() ? "Select Folder" : title, NearestFolder(path));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // Written only once a folder is accepted, so cancelling leaves the caller's path as it was.
    path = dialog.selectedFiles().first();
    return true;
}

Button BrowseButton(std::function<void()> action)
{
    Button button = Button({}, std::move(action)).Name("Browse").Tip("Browse");
    button->setIcon(ShippedIcon("browse"));
    // Otherwise Enter in a dialog's field could press this button.
    button->setAutoDefault(false);
    return button;
}

FolderField::FolderField(const QString& caption, TextBinding binding, const QString& browseTitle)
    : EditControl(caption, new CAutoComplete), browseTitle(browseTitle)
{
    CAutoComplete* edit = Get();
    edit->SetLimit(binding.limit);
    MinChars(44);
    QObject::connect(edit, &QLineEdit::textEdited, field.get(), &Field::Edited);
    if (!binding.get)
        return;
    field->load = [=] { edit->Show(binding.get()); };
    field->store = [=] { binding.set(TrimFolder(edit->Text())); };
    // A path that its field would cut or misspell is another folder.
    field->checks.push_back([edit, limit = binding.limit] {
        // Measured as it will be stored. A limit of 0 skips the test of characters as well as that
        // of length.
        const QString path = TrimFolder(edit->Text());
        const bool fits = limit == 0 || (path.size() <= limit && FitsCodePage(path));
        if (!fits)
            Message("This folder's path is too long, or has characters that cannot be stored.");
        return fits;
    });
}

QString FolderField::Value() const
{
    return TrimFolder(Get()->Text());
}

FolderField::operator Item() const
{
    // The action holds its own copy of the field, since it runs long after this conversion has
    // returned.
    const Button browse = BrowseButton([self = *this] {
        if (QString path = self.Value(); BrowseFolder(path, self.browseTitle)) {
            self.Set(path);
            self.field->Edited();
        }
    });
    field->companion = browse.Get();
    browse->setEnabled(Get()->isEnabled());
    const Row row{field->ToItem(), browse};
    // With its caption above, the field is taller than its edit; the button belongs beside the
    // edit.
    if (field->captionAbove)
        row.layout->setAlignment(browse.Get(), Qt::AlignBottom);
    return row;
}
