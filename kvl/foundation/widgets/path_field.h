#pragma once

#include "kvl/foundation/widgets/controls.h"

// Completes the name of a folder while it is typed, with the added tail selected.
class CAutoComplete : public CLineEdit {
private:
    void keyPressEvent(QKeyEvent* event) override;
};

// A folder from the desktop's folder browser, which starts as near to the path as there are folders.
bool BrowseFolder(QString& path, const QString& title);

// A small button with a folder on it, called "Browse".
Button BrowseButton(std::function<void()> action);

// A folder's path with completion and a Browse button. It is stored without a separator at its end.
class FolderField : public EditControl<FolderField, CAutoComplete> {
public:
    explicit FolderField(const QString& caption, TextBinding binding = {}, const QString& browseTitle = {});

    QString Value() const;
    void Set(const QString& path) const { Get()->Show(path); }

    operator Item() const;

private:
    QString browseTitle;
};
