#pragma once

#include "kvl/foundation/widgets/form.h"

#include <QTabWidget>

// The base of the tabbed editors. All pages are checked before any is stored, and a refusal turns to its page.
class CTabDialog : public FormDialog {
public:
    explicit CTabDialog(const QString& title, const QString& helpTopic = {});

    // The page is usually a member of the derived dialog.
    void AddPage(FormPage& page);
    void ShowPage(FormPage& page) { tabs->setCurrentWidget(&page); }
    FormPage* CurrentPage() const { return static_cast<FormPage*>(tabs->currentWidget()); }

    // A button for a side trip, in a row of its own above the bar.
    Button AddLittleButton(const QString& caption, std::function<void()> action);
    // A drop-down list at the end of the tab row, for jumping between members.
    Combo AddSelectionCombo(const QString& name);

protected:
    QTabWidget* tabs = new QTabWidget;

private:
    void showEvent(QShowEvent* event) override;

    QHBoxLayout* littleButtons = new QHBoxLayout;
};
