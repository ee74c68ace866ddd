#include "kvl/foundation/widgets/tab_dialog.h"

#include <QTabBar>

CTabDialog::CTabDialog(const QString& title, const QString& helpTopic) : FormDialog(title, helpTopic)
{
    tabs->setUsesScrollButtons(false);
    tabs->tabBar()->setAccessibleName("Pages");
    littleButtons->setSpacing(6);
    Item row;
    row.layout = littleButtons;
    SetContent(Stack{tabs, Row{row}});
}

void CTabDialog::AddPage(FormPage& page)
{
    tabs->addTab(&page, page.windowTitle());
    Adopt(page);
}

Button CTabDialog::AddLittleButton(const QString& caption, std::function<void()> action)
{
    Button button(caption, std::move(action));
    littleButtons->addWidget(button.Get());
    Adopt(button);
    return button;
}

Combo CTabDialog::AddSelectionCombo(const QString& name)
{
    Combo combo = Combo({}).Name(name).Chars(28).NotAChange();
    // The tabs go by a corner's size hint, which only a layout raises to the list's fixed width.
    auto* corner = new QWidget;
    PlaceContent(corner, combo)->setContentsMargins(0, 0, 0, 2);
    tabs->setCornerWidget(corner);
    Adopt(combo);
    return combo;
}

void CTabDialog::showEvent(QShowEvent* event)
{
    // Typing starts in the first field of the page, not on the tabs.
    if (!event->spontaneous() && !focusWidget() && CurrentPage())
        CurrentPage()->FocusFirst();
    FormDialog::showEvent(event);
}
