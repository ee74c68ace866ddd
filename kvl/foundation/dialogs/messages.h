#pragma once

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outcome.h"

// Every notice and question of the programs. Texts are shown as they are, never as markup.
// This header needs no widgets, so that file code and rules can use it.

void Message(const QString& text, const QString& title = "Info");
void Error(const QString& text, const QString& title = "Error");
// Tells what a call reported, as its kind says, when it has words; false when it failed.
bool Tell(const Reported<Severity>& outcome);

// True for Yes or OK.
bool YesNo(const QString& text, const QString& title, bool defaultYes = true);
bool OKCancel(const QString& text, const QString& title, bool defaultOK = true);
bool SaveChanges(const QString& text = "Save changes?", const QString& title = "Data Changed");

enum class Answer { Cancel = 2, Yes = 6, No = 7 };
Answer YesNoCancel(const QString& text, const QString& title, Answer standard = Answer::Yes);

// The report being built has failed; the user is told once.
inline bool ReportAborted = false;
void AbortReport(const QString& text);
// While one lives, an abort of the report is told only by Tell(): a report built ahead of a question tells of its
// abort once the question has been answered, as it would have had it been built after it. Untold, it is forgotten.
class HeldReportAbort {
public:
    HeldReportAbort();
    ~HeldReportAbort();
    HeldReportAbort(const HeldReportAbort&) = delete;
    HeldReportAbort& operator=(const HeldReportAbort&) = delete;
    void Tell();
};

void BadDate();
void MissingField(const QString& name, bool scoutnet = false);
void OutOfBounds(const QString& name, const QString& lower, const QString& upper);

// These tell the user and return true when the input is bad.
bool BadDateOrder(const CDate8& start, const CDate8& end, bool bothRequired);
// The addresses separated by ';', without the blanks and the empty pieces between them. Each is kept as typed.
QString TidiedEmail(const QString& addresses);
enum class FileKind { Scouts = 0, Adults = 1, Activities = 2, POCs = 3 };
bool FileEmpty(int count, FileKind kind);

// Step through first..last, with a notice on wrapping around.
void GotoNext(const QString& what, int& index, int last, int first);
void GotoPrev(const QString& what, int& index, int last, int first);

// Shows the wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};
