#pragma once

#include "convertln/dialog_parts.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/path_field.h"
#include "lanternova/data/store/conversion_mark.h"

class CProgressBar;

// "Convert Active Data Files": the older edition's active data become the data of the new data folder.
class CConvertActiveDlg : public FormDialog {
public:
    // A conversion that did not finish gives the edition and the location of the older files.
    CConvertActiveDlg(const QString& newFolder, const std::optional<UnfinishedConversion>& unfinished);

    int edition = int(Edition::Lanternova2006);
    QString location; // of the older files, or of their backup
    ConversionFlags flags;

    Edition shown = Edition::Lanternova2006; // the choice on the screen, which the defaults follow

private:
    bool Save() override;
    void SetDefaults();
    void Search();
    bool MayOverwrite() const;
    bool Convert();
    void CarryOverWebden() const;
    void CopyNotes(const QString& older) const;

    const QString newFolder;
    const QStringList cutShort; // the archives that the unfinished conversion had begun, which its mark keeps
    FolderField locationField;
    CProgressBar* bar;
};
