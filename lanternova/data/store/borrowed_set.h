#pragma once

#include "lanternova/data/records/indexes.h"

#include <QScopedValueRollback>

// A short visit to the members of an archive or the transfer set. Unlike SwitchFileSet it writes nothing, and the way
// back cannot fail: the open set and its indexes return when it ends, whatever has happened meanwhile.
class BorrowedSet {
public:
    // False, after telling the user, when the set is missing or damaged.
    [[nodiscard]] bool Open(DataSet set);
    // Silent, and without checking the indexes, for files whose faults must not count as the database's.
    [[nodiscard]] bool Peek(DataSet set);

private:
    QScopedValueRollback<DataSet> openSet{FileSet};
    QScopedValueRollback<bool> quiet{RepairDataFiles};
    QScopedValueRollback<SCOUT_INDEX> scouts{ScoutIndex};
    QScopedValueRollback<PARENT_INDEX> households{ParentIndex};
    QScopedValueRollback<ADULT_INDEX> adults{AdultIndex};
};
