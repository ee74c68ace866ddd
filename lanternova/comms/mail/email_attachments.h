/*
 * Declares a form that holds its own list of file paths, taken from the caller and handed back by
 * Paths(), with buttons wired to Add and Remove.
 */
#pragma once

#include "kvl/foundation/widgets/form.h"

// Adds and removes the files attached to a message.
class CEmailAttachments : public FormDialog {
public:
    explicit CEmailAttachments(const QStringList& paths);

    const QStringList& Paths() const { return paths; }

private:
    void OnLoad() override;
    void OnStore() override;
    void Fill();
    void Add();
    void Remove();
    QStringList Listed() const;

    QStringList paths;
    List list{"Attachment(s)"};
    Button addButton{"&Add", [this] { Add(); }};
    Button removeButton{"&Remove", [this] { Remove(); }};
};
