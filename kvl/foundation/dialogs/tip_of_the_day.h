#pragma once

#include <QString>

#include <vector>

// Shows tips one at a time. The caller keeps the tips and the two choices, and prints when asked to.
struct CTipOfTheDay {
    struct Tip {
        QString title;
        QString text;
        QString helpCode;
    };

    std::vector<Tip> tips;
    int current = 0; // the tip shown first, and afterwards the one to show next time
    bool showAtStartup = true;
    bool printRequested = false;

    int fontSize = 10; // points
    bool showPrint = true;
    bool showPicture = true;
    QString titleFont = "Liberation Sans"; // the program's own
    QString tipFont = "Liberation Sans";

    void DoModal();
};
