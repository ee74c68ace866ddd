/*
 * Keeps named layouts as files in the custom folder and runs the list that chooses among them. The
 * free functions name, read, write and delete the files and convert text; LayoutList puts them
 * behind a list with two buttons. Save and Delete refill the list from the folder even when the
 * file operation failed, so it shows what is there, and they reach the dialog's design through the
 * virtual Write and Load.
 */
#include "lanternova/common/saved_layouts.h"

#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"

namespace {

constexpr int LongestName = 19;
const char* const CannotCreate = "Unable to create file. File name may be invalid.";

} // namespace

QStringList LayoutNames(const QString& extension)
{
    QStringList names;
    for (const QString& file : ListFiles(CustomFolder(), '*' + extension))
        names << file.section('.', 0, 0);
    // A file named by its extension alone gives an empty name, and "a.x.gpm" and "a.gpm" both give
    // "a".
    names.removeAll("");
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString LayoutPath(const QString& name, const QString& extension)
{
    return JoinPath(CustomFolder(), name + extension);
}

std::optional<QByteArray> ReadLayoutFile(const QString& name, const QString& extension, qint64 size)
{
    QFile file(LayoutPath(name, extension));
    if (!OpenExisting(file))
        return std::nullopt;
    const qint64 most = size > 0 ? size : MaxLayoutText;
    // A record must have its exact size; a text, asked for with size 0, may reach 65536 bytes.
    if (file.size() > most || (size > 0 && file.size() != size))
        return std::nullopt;
    QByteArray bytes = file.read(most + 1);
    if (bytes.size() != file.size() || file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool WriteLayoutFile(const QString& name, const QString& extension, QByteArrayView bytes)
{
    // An empty name would make a path of the extension alone, a file that LayoutNames leaves out.
    if (name.isEmpty())
        return false;
    SafeFile file(LayoutPath(name, extension));
    file.write(bytes.data(), bytes.size());
    return file.Commit();
}

bool DeleteLayoutFile(const QString& name, const QString& extension)
{
    const QString path = LayoutPath(name, extension);
    return !name.isEmpty() && (!QFile::exists(path) || QFile::remove(path));
}

std::optional<QString> AskLayoutName(const QString& preset, const QString& caption, const QString& prompt)
{
    QString name = preset;
    if (!GetText(name, LongestName, caption, prompt))
        return std::nullopt;
    name = CleanFileName(name.section('.', 0, 0));
    if (name.isEmpty()) {
        Message(CannotCreate);
        return std::nullopt;
    }
    return name;
}

std::optional<QString> DecodeLayoutText(const QByteArray& bytes)
{
    return FromCodePage(bytes).replace("\r\n", "\n");
}

QByteArray EncodeLayoutText(const QString& text)
{
    // Line ends are first made LF, so that text which already has CR LF does not end up with CR CR
    // LF.
    return ToCodePage(QString(text).replace("\r\n", "\n").replace('\n', "\r\n"));
}

LayoutList::LayoutList(const QString& caption, LayoutKind kind)
    : combo(caption),
      saveButton("Save...", [this] { Save(); }),
      deleteButton("Delete", [this] { Delete(); }),
      kind(std::move(kind))
{
    combo.NotAChange().MinChars(LongestName + 2).OnChange([this] { Load(); });
}

void LayoutList::List(const QString& name)
{
    Entries entries{{kind.newEntry, 0}};
    // The new entry holds 0, so the saved layouts are numbered from 1 in name order.
    for (const QString& saved : LayoutNames(kind.extension))
        entries.push_back({saved, int(entries.size())});
    combo->clear();
    for (const Entry& entry : entries)
        combo->addItem(entry.text, entry.data);
    int chosen = combo->findText(name, Qt::MatchFixedString);
    if (chosen < 0) {
        // Without a whole match the first entry that begins with the name is taken: "Jun" finds
        // "June" before "Junior".
        const auto begins = std::ranges::find_if(
            entries, [&](const Entry& entry) { return entry.text.startsWith(name, Qt::CaseInsensitive); });
        chosen = begins == entries.end() ? -1 : int(begins - entries.begin());
    }
    combo->setCurrentIndex(chosen);
}

QString LayoutList::Chosen() const
{
    return combo->currentIndex() > 0 ? combo.CurrentText() : QString();
}

void LayoutList::Save()
{
    const bool isNew = combo->currentIndex() <= 0;
    // Row 0 proposes newName or, when that is empty, its own text; with nothing chosen, row -1, it
    // is newName or newEntry; a saved layout proposes its own name.
    const QString preset = isNew && !kind.newName.isEmpty() ? kind.newName
                           : combo->currentIndex() < 0      ? kind.newEntry
                                                            : combo.CurrentText();
    const std::optional<QString> name = AskLayoutName(preset, kind.caption, kind.prompt);
    if (!name)
        return;
    if (!Write(*name))
        Message(CannotCreate);
    List(*name);
}

void LayoutList::Delete()
{
    const QString name = Chosen();
    if (name.isEmpty()) {
        Message(kind.noneSelected);
        return;
    }
    if (!YesNo(Format("Delete %s?", name), kind.caption))
        return;
    if (!DeleteLayoutFile(name, kind.extension))
        Message(Format("Unable to delete %s.", name));
    List(kind.newEntry);
    // List loads nothing, so the dialog is told here that the new entry is now chosen.
    Load();
}
