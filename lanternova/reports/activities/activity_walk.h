#pragma once

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/entries.h"
#include "kvl/reports/cells.h"
#include "lanternova/data/store/borrowed_activities.h"
#include "lanternova/data/store/members.h"

#include <map>
#include <memory>

// Which activities a report covers.
struct ActivityQuery {
    Entries types; // each stands for its slot in UserList
    bool pack = true;
    bool dens = true;
    CDate8 start; // an empty date is that of the first or the last activity
    CDate8 end;
    bool calendarOnly = false;
    bool wholeMonths = false;
    Qt::CaseSensitivity typeCase = Qt::CaseInsensitive;

    // "Includes pack and den activities".
    QString Includes() const;
    // The same as a page's note.
    QString Note(const QString& more = {}) const;
};

struct ListedActivity {
    int number;
    int column; // its type's place in the query
    QString type;
    CDate8 date;
    QString time;
    QString location;
    QString remarks;
    int amount;
    int days;

    // Date, type, an amount in tenths, location and remarks.
    std::vector<CellText> Texts(int shownAmount) const;
};

// The activities that one den, or the pack alone, sees; in date order.
struct ActivitySection {
    CDate8 start;
    CDate8 end;
    std::vector<ListedActivity> activities;

    // Puts the period on the date line of the pages to come.
    void SetDateLine() const;
};

// One member's part in the activities of one type.
struct Participation {
    int activities = 0;
    int attended = 0;
    int credited = 0; // tenths
    int excused = 0;

    int Expected() const { return activities - excused; }
    int Percent() const;
    // "3 / 7.5", "3 / 4" and "3 / 75%".
    QString AmountText() const;
    QString RatioText() const;
    QString PercentText() const;
};

// The activities and their attendance for one run of a report. Each list and each attendance record is read once,
// however many members ask for it.
class ActivityWalk {
public:
    explicit ActivityWalk(ActivityQuery query) : query(std::move(query)) {}

    // The den counts only when the query has den activities. Empty when the list cannot be read.
    const ActivitySection& Section(int den);
    // Null when it cannot be read.
    const ATTEND* Attendance(const ListedActivity& activity);
    // A member's marker for each activity, as far as the attendance can be read.
    std::vector<int> Markers(const ActivitySection& section, MemberKind kind, int member);
    // For each of the query's types. What he missed before he joined is excused.
    std::vector<Participation> Tally(const ActivitySection& section, MemberKind kind, int member,
                                     const CDate8& joined = {});

    const ActivityQuery query;

private:
    ActivitySection Read(int den);
    // Into the global list. Every den's list holds the pack's activities too: they are read and ordered once.
    bool ReadActivities(int den);
    // Empty when its type is not one of the query's.
    std::optional<ListedActivity> Listing(int number) const;

    const BorrowedActivities borrowed;
    std::map<int, ActivitySection> sections;
    // The pack's activities come again in every den's list, and are put in words once.
    std::map<int, std::optional<ListedActivity>> packListings;
    std::map<int, std::optional<ATTEND>> attendance;
    std::unique_ptr<const ACTIVITY> pack;
    std::vector<QString> packKeys;
};

// Of the scout or the adult in memory.
CDate8 DateJoined(MemberKind kind);
// An attendance marker or an amount in tenths; nothing for 0.
QString MarkerText(int marker);
