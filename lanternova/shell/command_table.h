#pragma once

#include "lanternova/data/rules/gates.h"

#include <QString>

#include <functional>
#include <vector>

// One row of the command table, from which the menus, the toolbar, the shortcuts and the prompts are made.
// A row with items is a submenu, and an empty row a separator.
struct Command {
    using Handler = std::function<void()>;

    Command() = default;
    Command(const char* caption, Gate gate, Handler run, const char* prompt = "")
        : caption(caption), gate(gate), run(std::move(run)), prompt(prompt)
    {
    }

    // A further step after the gate; false ends the command.
    Command& Guard(bool (*step)()) { return guard = step, *this; }
    Command& Key(const char* keys) { return shortcut = keys, *this; }
    // The toolbar names its buttons by their icons.
    Command& Tool(const char* iconName, const char* text) { return icon = iconName, toolCaption = text, *this; }
    // For a caption that changes.
    Command& Caption(QString (*current)()) { return currentCaption = current, *this; }
    Command& ShownIf(bool (*condition)()) { return shown = condition, *this; }
    Command& OnlyLDS();

    // Passes the gate and the guard, then runs the handler.
    void Execute() const;

    const char* caption = nullptr;
    Gate gate = Gate::None;
    Handler run;
    const char* prompt = "";
    bool (*guard)() = nullptr;
    const char* shortcut = "";
    const char* icon = nullptr;
    const char* toolCaption = nullptr;
    QString (*currentCaption)() = nullptr;
    bool (*shown)() = nullptr;
    std::vector<Command> items;
};

Command Submenu(const char* caption, std::vector<Command> items);

// The handler of a command that only runs a dialog.
template <class Dialog, class... Arguments>
Command::Handler Opens(Arguments... arguments)
{
    return [=] { Dialog(arguments...).DoModal(); };
}

// The menu bar.
const std::vector<Command>& CommandTable();
Command ReportsMenu();

// The toolbar's buttons by icon; null is a separator.
inline constexpr const char* ToolbarButtons[] = {"backup",     "restore", nullptr,  "notepad",     "email",
                                                 "calendar",   nullptr,   "adults", "contacts",    nullptr,
                                                 "activities", "sales",   nullptr,  "advancement", "scouts"};
