#pragma once

#include "lanternova/common/member_selection.h"
#include "lanternova/reports/activities/query_fields.h"

// What the Participation Summary and the Activity Totals share: a line for each member with a column for each
// activity type, den by den or all together, and the controls that say whom it covers. A member of its dialog.
class ParticipationTable {
public:
    // What one of the two reports makes of it. Columns are numbered as the query's types are.
    struct Contents {
        int nameWidth;
        QString note; // of the scouts' pages
        std::function<QString(int column)> caption;
        std::function<QString(int column, const Participation&)> cell;
        std::function<void(const ActivitySection&)> afterGroup;
    };

    ParticipationTable(const QString& caption, auto& options, ACTIVITY_DEFAULT& period, bool checkOrder)
        : activities(options, period, {.allDens = "All Dens", .checkOrder = checkOrder}),
          members(caption, MemberKind::Scout),
          withZero("Include members with zero attendance", options.includeZeroAttendance),
          byDen("Group by den", options.groupByDen),
          separatePages("Print each group on a separate page", options.separatePages),
          doubleSpace("Double space", options.doubleSpace)
    {
        for (Check box : {activities.dens, byDen})
            box.OnChange([this] { ApplyRules(); });
    }
    Q_DISABLE_COPY_MOVE(ParticipationTable)

    Item MemberFields() const { return Stack{members, withZero, byDen, Stack{Indented(separatePages)}}; }
    // Also once the dialog is loaded. Adults have neither dens nor den activities.
    void SetKind(MemberKind kind);

    void Print(ActivityWalk& walk, const Contents& contents) const;
    // The types over the captions, for the lines that follow.
    static void SetHeadings(const Entries& types, const QString& title, const Contents& contents);
    static CellLayout TypeColumn() { return Centered(12); }

    ActivityQueryFields activities;
    SelectionCombo members;
    Check withZero;
    Check byDen;
    Check separatePages;
    Check doubleSpace;

private:
    void ApplyRules();
    void PrintGroup(ActivityWalk& walk, const Contents& contents, int den, const std::vector<int>& group) const;
};
