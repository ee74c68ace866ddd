/*
 * Runs a modal list from which one entry is picked, with the caller's request serving as both
 * input and output. The dialog holds the request by reference, shows a copy of its items, and
 * writes the chosen number and the scroll position back only when a choice is confirmed. DoModal
 * then turns the dialog's result code into one of three endings.
 */
#include "kvl/foundation/dialogs/selection.h"

#include "kvl/foundation/dialogs/prompt_dialog.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/text_lists.h"

#include <QScrollBar>

namespace {

constexpr int UsualRows = 15;
constexpr int MostRows = 28; // on a small screen

// A range of 1 to 4 lets 2 or 3 items through; the default of 0 to 0 lets every count through.
bool Allows(CGetSelection::Range range, int count)
{
    return range.low >= range.high || (range.low < count && count < range.high);
}

class SelectionDialog : public PromptDialog {
public:
    explicit SelectionDialog(CGetSelection& request)
        : PromptDialog(request.caption, request.prompt, request.helpTopic), request(request)
    {
        const int count = int(request.items.size());
        list.Name(request.itemName.isEmpty() ? request.caption : request.itemName).MinChars(42);
        // With visibleRows at 40, 20 items give 22 rows; the default of 15 stays 15 whatever the
        // count.
        list.Rows(std::min({request.visibleRows, std::max(count + 2, UsualRows), MostRows}));
        list.OnActivate([this] { okButton->click(); });
        SetContent(list);
        if (!request.bottomLine.isEmpty())
            SetContent(Label(request.bottomLine).Centered().Wrap(56));

        // Sorting a copy leaves the caller's items in their order. A row may then differ from the
        // position in request.items, so the choice is kept as the entry's number.
        Entries items = request.items;
        if (request.sortedFrom >= 0 && request.sortedFrom < count)
            std::ranges::stable_sort(items.begin() + request.sortedFrom, items.end(), StringAscending, &Entry::text);
        list->SetEntries(items);

        SetButtons(request.selectCaption, request.cancelCaption);
        okButton.SetEnabled(Allows(request.selectRange, count));
        cancelButton.SetEnabled(Allows(request.cancelRange, count));
        // The second button is an answer of its own, unlike Escape and the close box.
        disconnect(cancelButton.Get(), &QPushButton::clicked, nullptr, nullptr);
        connect(cancelButton.Get(), &QPushButton::clicked, this, [this] { done(CGetSelection::SecondButton); });
        if (!request.showCloseBox)
            setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

private:
    void OnShown() override
    {
        list->scrollToItem(list->topLevelItem(request.topIndex), QAbstractItemView::PositionAtTop);
        list->SelectRow(StartingRow());
    }

    int StartingRow() const
    {
        if (request.selected >= 0)
            return std::max(list->GetItemDataIndex(request.selected), 0);
        // The first pass looks for both columns in every row before the second settles for the
        // first column alone. Only beginnings are compared, so "Den 4" also finds "Den 42".
        for (const QString& start : {request.preselect1 + '\t' + request.preselect2, request.preselect1}) {
            for (int row = 0; row < list->Count(); ++row) {
                if (list->TextAt(row).startsWith(start, Qt::CaseInsensitive))
                    return row;
            }
        }
        return 0;
    }

    void OnOK() override
    {
        // Returning without accept keeps the dialog open and the request untouched.
        if (NoneSelected(request.itemName, list))
            return;
        request.selected = list->CurrentData();
        request.topIndex = list->verticalScrollBar()->value();
        accept();
    }

    CGetSelection& request;
    List list{QString()};
};

} // namespace

CGetSelection::Ending CGetSelection::DoModal()
{
    const int result = SelectionDialog(*this).DoModal();
    // Escape gives Rejected, which is 0, and so ends up as Closed.
    return result == QDialog::Accepted ? Selected : result == SecondButton ? SecondButton : Closed;
}

int SelectArchive(const QString& prompt, const QString& helpTopic)
{
    CGetSelection picker{.caption = prompt,
                         .prompt = prompt,
                         .itemName = "archive",
                         .helpTopic = helpTopic,
                         .sortedFrom = CGetSelection::Unsorted,
                         .selected = GetArchiveNumber(FileDir[DataSet::Archive])};
    for (const int number : GetArchiveList())
        picker.items.push_back({ArchiveName(number), number});
    return picker.DoModal() == CGetSelection::Selected ? picker.selected : 0;
}
