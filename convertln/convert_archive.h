#pragma once

#include "convertln/dialog_parts.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/path_field.h"

class CProgressBar;

// "Convert Archive Data Files": one older archive at a time becomes a numbered archive of the new data folder.
class CConvertArchiveDlg : public FormDialog {
public:
    // The edition and the location of the older active data, as the active dialog left them, and the archive folders
    // that a conversion which did not finish had begun to fill, which count as free.
    CConvertArchiveDlg(const QString& newFolder, int edition, const QString& olderData, const QStringList& cutShort);

    // Asks first whether there are archives to convert, and finds a free archive; then runs the dialog.
    int Run();

    int edition;
    QString location;
    ConversionFlags flags;

    Edition shown = Edition::Lanternova2006; // the choice on the screen, which the defaults follow

private:
    bool Save() override;
    QString DefaultLocation() const;
    void SetDefaults();
    void Search();
    // False when all the archives are taken.
    bool SelectNextFree();
    void OnArchiveChosen();
    bool Convert(const QString& older);
    QString ArchiveFolder(int number) const;

    const QString newFolder;
    const QString olderData;
    QStringList converted; // the locations converted while the dialog is open
    QStringList cutShort;
    FolderField locationField;
    Combo archives;
    CProgressBar* bar;
};
