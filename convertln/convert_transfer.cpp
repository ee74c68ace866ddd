#include "convertln/convert_transfer.h"

#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_ts/convert.h"
#include "kvl/foundation/dialogs/held_messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/widgets/progress.h"
#include "kvl/platform/safe_file.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

constexpr int BarMaximum = 22; // steps 2 and 3 move it 11 times each

// "Convert Transfer Files": what the user sees while the program waits.
class ConvertTransferWindow : public QDialog {
public:
    ConvertTransferWindow() : bar(new CProgressBar)
    {
        setWindowTitle("Convert Transfer Files");
        auto* line = new QLabel("Converting the transfer files of Lanternova TS...");
        line->setAlignment(Qt::AlignCenter);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(bar);
        layout->addWidget(line);
        bar->SetRange(0, BarMaximum);
        setMinimumWidth(360);
    }

    CProgressBar* const bar;
};

bool Convert(const QString& folder, CProgressBar* bar)
{
    FileExt[DataSet::Transfer] = ".ln4t";
    FileSet = DataSet::Transfer;
    FileDir[DataSet::Transfer] = folder;
    DataFilesDamaged = false;
    ClearConversionNotes();
    Outcome outcome = Outcome::Transfer;
    // The set is taken whole or not at all: the program would take an empty record, made for one that could not be
    // read, for the den's own.
    return EditionTS::Convert(folder, outcome, bar) && Edition2006::Convert(folder, outcome, bar) &&
           ConversionNotes().isEmpty();
}

} // namespace

void ConvertTransferFiles(const QString& folder)
{
    ConvertTransferWindow window;
    window.show();
    QCoreApplication::processEvents();
    // Nobody is at the converter's screen: the program waits for it, and tells the user itself. Of a set that
    // converted, it tells what the conversion had to say; of one that did not, which files could not be read.
    QStringList notices;
    const QScopedValueRollback<MessageHolder> quiet(HeldMessages,
                                                    [&](const QString& text, const QString&) { notices << text; });
    const bool converted = Convert(folder, window.bar);
    QByteArray told = converted ? notices.join("\n\n").toUtf8() : QByteArray();
    if (!converted) {
        // The program must not receive a set that is only partly converted.
        EraseFiles(folder, "*.ln4t", false);
        EraseFiles(folder, "*.ln3t", false);
        // The files that could not be read, one to a line, by their names in the transfer file.
        const QDir within(folder);
        for (const QString& file : UnreadableFiles())
            told += within.relativeFilePath(file).toUtf8() + '\n';
    }
    window.close();
    static_cast<void>(ReplaceFile(JoinPath(folder, converted ? "success.txt" : "failure.txt"), told));
}
