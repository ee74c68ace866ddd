#pragma once

#include "tests/exchange/delimited_pack.h"

#include <algorithm>
#include <vector>

// The ASCII Delimited import of the File menu over the delimited pack, and the members that it brings in.
class DelimitedImport : public DelimitedPack {
protected:
    Leader& OpenImport()
    {
        return OpenFile("Import", "ASCII Delimited...").Answer("Importing data is a critical operation.");
    }
    Leader& Continue(const QByteArray& content)
    {
        return leader.Press("Continue...").PickFile(PutFile("import.txt", content));
    }
    static int Find(const std::vector<int>& records, auto named)
    {
        const auto found = std::ranges::find_if(records, named);
        return found == records.end() ? NoRecord : *found;
    }
    int ScoutNamed(const QString& first) const
    {
        return Find(ScoutIndex.Records(), [&](int scout) { return ScoutIndex.first[scout] == first; });
    }
    int AdultNamed(const QString& first) const
    {
        return Find(AdultIndex.Records(), [&](int adult) { return AdultIndex.first[adult] == first; });
    }
};
