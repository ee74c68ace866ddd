#pragma once

#include "kvl/foundation/text/entries.h"

// Asks for one entry of a list. This header needs no widgets, so that rules can use it.
//
//     CGetSelection picker{.caption = "Den Awards", .prompt = "Select den", .items = dens, .itemName = "den"};
//     if (picker.DoModal() == CGetSelection::Selected)
//         Edit(picker.selected);
struct CGetSelection {
    enum Ending { Selected = 1, Closed = 2, SecondButton = 8 };
    static constexpr int Unsorted = -1;

    // A button is enabled only while the number of items lies strictly between the two; no range is no limit.
    struct Range {
        int low = 0;
        int high = 0;
    };

    QString caption;
    QString prompt;
    Entries items;    // a tab in a text starts a second column
    QString itemName; // for "No <name> selected."
    QString selectCaption = "&Select";
    QString cancelCaption = "Cancel";
    QString bottomLine;
    QString helpTopic; // of the page that F1 and Help show
    int visibleRows = 15;
    int sortedFrom = 0; // the items before this one keep their places

    // The number of the item to start on, and afterwards that of the chosen one.
    int selected = -1;
    // Without a number, the list starts on the first item that begins with both columns, else with the first.
    QString preselect1;
    QString preselect2;
    int topIndex = 0; // kept for the next showing

    Range selectRange;
    Range cancelRange;
    bool showCloseBox = true;

    Ending DoModal();
};

// The number of the archive that the user picks; 0 when cancelled.
int SelectArchive(const QString& prompt, const QString& helpTopic = {});
