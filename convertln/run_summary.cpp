#include "convertln/run_summary.h"

#include "convertln/conversion_notes.h"
#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A message box grows with its text: the records, which may be hundreds, are listed in a box of their own that
// scrolls, and that the user can keep in a file.
class RunSummary : public QDialog {
public:
    RunSummary(const QString& text, const QStringList& records) : QDialog(FrontWindow()), records(records)
    {
        setWindowTitle("Info");
        auto* icon = new QLabel;
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(side, side));
        icon->setAlignment(Qt::AlignTop);
        auto* message = new QLabel(text);
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        message->setMinimumWidth(560);
        auto* caption = new QLabel("&Records that could not be read:");
        auto* list = new QPlainTextEdit(records.join('\n'));
        list->setReadOnly(true);
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
        // As tall as a few records need, and no taller than a small screen leaves room for.
        const int lines = std::clamp(int(records.size()), 4, 18);
        list->setMinimumSize(860, lines * list->fontMetrics().lineSpacing() + 2 * list->frameWidth() + 12);
        caption->setBuddy(list);
        auto* save = new QPushButton("&Save List...");
        save->setAutoDefault(false);
        connect(save, &QPushButton::clicked, this, [this] { SaveList(); });
        auto* ok = new QPushButton("OK");
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(save);
        buttons->addStretch();
        buttons->addWidget(ok);
        auto* top = new QHBoxLayout;
        top->addWidget(icon);
        top->addWidget(message, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addWidget(caption);
        layout->addWidget(list, 1);
        layout->addLayout(buttons);
        ok->setFocus();
    }

private:
    void SaveList()
    {
        QString path = JoinPath(FileDir[DataSet::Program], "Records Not Converted.txt");
        if (!SelectSaveFile(path, "txt", "Save List"))
            return;
        // As the older editions wrote their lists for the user.
        if (!ReplaceFile(path, ToCodePage(records.join("\r\n") + "\r\n")))
            Error(Format("Unable to write %s", path));
    }

    const QStringList records;
};

} // namespace

void TellRunEnded(const QString& set)
{
    const QStringList records = UnreadRecords();
    if (records.isEmpty()) {
        Message(RunEnded(set));
        return;
    }
    QApplication::beep();
    RunSummary summary(RunEnded(set), records);
    RunModal(summary);
}
