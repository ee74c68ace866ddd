#pragma once

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/widgets/controls.h"

#include <QByteArray>

#include <cstring>
#include <optional>

// Designs that the user keeps under a name, one file each in the custom folder: "<name><extension>". A file is one
// whole record, or a plain text; either is written beside the old one and renamed, so that a failed save costs
// nothing, and is read only when it is whole.
//
//     LayoutChooser<MATRIX_LAYOUT> matrices{"Select Matrix:", MatrixFiles, [this](const MATRIX_LAYOUT* layout) {...},
//                                           [this] { return Design(); }};

struct LayoutKind {
    QString extension;    // ".gpm"
    QString newEntry;     // " New Matrix", the first entry: a design not saved yet
    QString caption;      // of the name prompt and of the delete question
    QString noneSelected; // "No matrix selected."
    QString unreadable;   // "Unable to read the worksheet %1.", of the name; when empty "<file> cannot be read."
    QString prompt = "Enter Report Name";
    QString newName; // proposed by "Save..." while the new entry is chosen; when empty, the new entry's text
};

// By name, without regard to case.
QStringList LayoutNames(const QString& extension);
QString LayoutPath(const QString& name, const QString& extension);
// The whole file when it has just so many bytes, or with size 0 up to MaxLayoutText.
inline constexpr qint64 MaxLayoutText = 64 * 1024;
std::optional<QByteArray> ReadLayoutFile(const QString& name, const QString& extension, qint64 size);
[[nodiscard]] bool WriteLayoutFile(const QString& name, const QString& extension, QByteArrayView bytes);
// True also when there was no such file.
bool DeleteLayoutFile(const QString& name, const QString& extension);
// Asks for a name (19 characters), cuts it at its first point and makes it a file name. Nothing when the user
// cancels, or, after telling him, when nothing of it is left.
std::optional<QString> AskLayoutName(const QString& preset, const QString& caption,
                                     const QString& prompt = "Enter Report Name");

// A record that says whether its options can be used; a plain record is always whole.
template <class Record>
bool LayoutValid(const Record& record)
{
    if constexpr (requires { record.Valid(); })
        return record.Valid();
    return true;
}

// A record, or a text in the code page with CR LF.
template <class Layout>
std::optional<Layout> ReadLayout(const QString& name, const QString& extension);
template <class Layout>
[[nodiscard]] bool WriteLayout(const QString& name, const QString& extension, const Layout& layout);

std::optional<QString> DecodeLayoutText(const QByteArray& bytes);
QByteArray EncodeLayoutText(const QString& text);

template <class Layout>
std::optional<Layout> ReadLayout(const QString& name, const QString& extension)
{
    if constexpr (std::is_same_v<Layout, QString>) {
        const auto bytes = ReadLayoutFile(name, extension, 0);
        return bytes ? DecodeLayoutText(*bytes) : std::nullopt;
    } else {
        static_assert(std::is_trivially_copyable_v<Layout>);
        const auto bytes = ReadLayoutFile(name, extension, sizeof(Layout));
        if (!bytes)
            return std::nullopt;
        Layout layout;
        std::memcpy(static_cast<void*>(&layout), bytes->constData(), sizeof(Layout));
        return LayoutValid(layout) ? std::optional(layout) : std::nullopt;
    }
}

template <class Layout>
bool WriteLayout(const QString& name, const QString& extension, const Layout& layout)
{
    if constexpr (std::is_same_v<Layout, QString>)
        return WriteLayoutFile(name, extension, EncodeLayoutText(layout));
    else
        return WriteLayoutFile(name, extension, QByteArrayView(reinterpret_cast<const char*>(&layout), sizeof(Layout)));
}

// The drop-down list of saved layouts, the new entry first, with "Save..." and "Delete" beside it.
class LayoutList {
public:
    LayoutList(const QString& caption, LayoutKind kind);
    Q_DISABLE_COPY_MOVE(LayoutList)

    // Refills the list and chooses the name, or the first that begins with it. It loads nothing.
    void List(const QString& name);
    // The saved layout chosen; empty for the new entry.
    QString Chosen() const;
    const LayoutKind& Kind() const { return kind; }

    operator Item() const { return Row{combo, saveButton, deleteButton}; }

    Combo combo;
    Button saveButton;
    Button deleteButton;

protected:
    // The chosen layout into the dialog; nothing for the new entry.
    virtual void Load() = 0;
    virtual bool Write(const QString& name) = 0;

private:
    void Save();
    void Delete();

    LayoutKind kind;
};

template <class Layout>
class LayoutChooser : public LayoutList {
public:
    // Show gets the layout chosen, or null for the new entry and for a file that cannot be read, of which the user
    // has been told. Design gives what "Save..." writes.
    LayoutChooser(const QString& caption, LayoutKind kind, std::function<void(const Layout*)> show,
                  std::function<Layout()> design)
        : LayoutList(caption, std::move(kind)), show(std::move(show)), design(std::move(design))
    {
    }

    // As if the user had chosen it.
    void Load() override
    {
        const QString name = Chosen();
        std::optional<Layout> layout;
        if (!name.isEmpty() && !(layout = ReadLayout<Layout>(name, Kind().extension)))
            Message(Kind().unreadable.isEmpty() ? QString("%1 cannot be read.").arg(name + Kind().extension)
                                                : Kind().unreadable.arg(name));
        show(layout ? &*layout : nullptr);
    }

private:
    bool Write(const QString& name) override { return WriteLayout(name, Kind().extension, design()); }

    std::function<void(const Layout*)> show;
    std::function<Layout()> design;
};
