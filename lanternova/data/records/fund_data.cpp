#include "lanternova/data/records/fund_data.h"

namespace {

RecordFile FileOf(FundKind kind)
{
    return kind == FundKind::Adult ? RecordFile::AdultFund : RecordFile::ScoutFund;
}

bool Store(FUND_DATA record, FundKind file, int number, const QString& folder, FileOperation operation)
{
    record.kind = file;
    return WriteRecord(FileOf(file), PlaceOf(FileOf(file), number, folder), BytesOf(record), operation);
}

} // namespace

bool FUND_DATA::Read(FundKind file, int number, const QString& folder)
{
    return ReadRecord(FileOf(file), PlaceOf(FileOf(file), number, folder), BytesOf(*this));
}

bool FUND_DATA::Write(FundKind file, int number, const QString& folder) const
{
    return Store(*this, file, number, folder, FileOperation::Write);
}

bool FUND_DATA::Create(FundKind file, const QString& folder)
{
    return Store({}, file, 0, folder, FileOperation::Create);
}
