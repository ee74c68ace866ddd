#pragma once

#include "kvl/foundation/widgets/form.h"

#include <QStringList>

// Fills a new pack from the council's ScoutNET roster: every youth member becomes a scout with a household of his
// own, every other member an adult leader, and the unit line gives the charter, address and phone. Members are added,
// never matched with those there are.
class CImportFromScoutNET : public FormDialog {
public:
    CImportFromScoutNET();

private:
    bool Save() override;
};

// One line of the roster: commas separate the values, and a value in double quotes may hold commas and doubled quotes.
QStringList SplitRosterLine(const QString& line);
