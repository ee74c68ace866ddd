/*
 * Shows one tip at a time in a modal dialog that works directly on the caller's state. Each step
 * moves the current index and refreshes the title, text and help topic together. Printing only
 * raises a flag and closes the dialog. Once it has closed, the startup choice is copied back and
 * the index moves on by one.
 */
#include "kvl/foundation/dialogs/tip_of_the_day.h"

#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/help_window.h"

namespace {

class TipDialog : public FormDialog {
public:
    explicit TipDialog(CTipOfTheDay& state) : FormDialog("Tip of the Day"), state(state)
    {
        QFont heading(state.titleFont, -1, QFont::Bold);
        // The font is made with a point size of -1, so this pixel size alone decides its height.
        heading.setPixelSize(25);
        title.Wrap(60)->setFont(heading);
        text.Name("Tip").ReadOnly().Lines(12).MinChars(60);
        text->setFont(QFont(state.tipFont, state.fontSize));
        text->setFrameShape(QFrame::NoFrame);
        text->document()->setDocumentMargin(10);

        const bool any = !state.tips.empty();
        const Button help =
            Button("?", [this] { OnHelp(); }).Tip("Additional help on this topic").Chars(3).SetEnabled(any);
        SetContent(Stack{Row{title, help}, Card(), atStartup.NotAChange()});
        AddButton("<<", [this] { Step(-1); }).Tip("Previous tip").SetEnabled(any);
        AddButton(">>", [this] { Step(1); }).Tip("Next tip").SetEnabled(any);
        const auto print = [this] {
            // Here a plain state would name the constructor's parameter, which the lambda does not
            // capture.
            this->state.printRequested = true;
            accept();
        };
        AddButton("Print tips...", print)
            .Tip("Print all 'Tips of the Day'")
            .SetEnabled(any)
            .SetVisible(state.showPrint);
        SetButtons({}, "Close");
        atStartup.Set(state.showAtStartup);
        // The list may have become shorter since the index was kept. Step counts on an index
        // within the list.
        if (state.current < 0 || state.current >= int(state.tips.size()))
            state.current = 0;
        Step(0);
    }

    void Step(int by)
    {
        const int count = int(state.tips.size());
        if (count == 0)
            return;
        // Adding count keeps the sum from going negative: with 5 tips, a step back from 0 gives (0
        // - 1 + 5) % 5 = 4.
        state.current = (state.current + by + count) % count;
        title.Set(state.tips[state.current].title);
        text.Set(state.tips[state.current].text);
        // F1 opens the tip's own page, as "?" does.
        helpTopic = state.tips[state.current].helpCode;
    }

    Check atStartup{"Display tips at startup"};

private:
    // The picture and the text on one white sheet.
    Item Card()
    {
        auto* card = new QFrame;
        card->setFrameShape(QFrame::StyledPanel);
        card->setBackgroundRole(QPalette::Base);
        // Without this the card would not paint its Base colour.
        card->setAutoFillBackground(true);
        auto* box = new QHBoxLayout(card);
        box->setContentsMargins({});
        box->setSpacing(0);
        if (state.showPicture) {
            auto* picture = new QLabel;
            picture->setPixmap(ShippedIcon("tip").pixmap(64));
            picture->setMargin(12);
            auto* line = new QFrame;
            line->setFrameStyle(QFrame::VLine | QFrame::Plain);
            line->setForegroundRole(QPalette::Mid);
            box->addWidget(picture, 0, Qt::AlignTop);
            box->addWidget(line);
        }
        box->addWidget(text.Get());
        return Tall(Wide(card));
    }

    void OnShown() override { cancelButton.Focus(); }

    CTipOfTheDay& state;
    Label title;
    Memo text{QString()};
};

} // namespace

void CTipOfTheDay::DoModal()
{
    TipDialog dialog(*this);
    dialog.DoModal();
    showAtStartup = dialog.atStartup.Value();
    // The dialog has closed but still exists, so Step can move the index on for the next showing,
    // from the last tip round to the first.
    dialog.Step(1);
}
