#pragma once

#include "lanternova/common/report_fields.h"
#include "lanternova/data/store/members.h"

#include <functional>

// What a report of one line for each scout and adult as of a date asks: the date, whom to include and
// "Double space", bound to the report's options, and the loop that prints a group of members.
class MemberStatusPicks {
public:
    template <class Options>
    MemberStatusPicks(Options& options, const QString& adultsCaption)
        : scouts("Include scouts", MemberKind::Scout, options.includeScouts),
          adults(adultsCaption, MemberKind::Adult, options.includeAdults),
          spacing(options.doubleSpace)
    {
    }
    Q_DISABLE_COPY_MOVE(MemberStatusPicks)

    operator Item() const { return Stack{asOf, scouts, adults, Check("Double space", spacing)}; }

    // A line for each member under the column heading that stands in Column, which is printed over the first of
    // them, or with headedAlone even over none. Gives the number of members printed.
    int PrintMembers(MemberKind kind, const std::vector<int>& members, const std::function<void(int)>& line,
                     bool headedAlone = false) const;

    AsOfDate asOf;
    IncludeMembers scouts;
    IncludeMembers adults;

private:
    NumberBinding spacing;
};
