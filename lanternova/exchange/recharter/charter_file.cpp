#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"
#include "kvl/reports/engine.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/exchange/recharter/charter_run.h"
#include "lanternova/exchange/recharter/scoutnet_transfer.h"

#include <QFile>
#include <QScopeGuard>

namespace {

QString ProblemFile()
{
    return JoinPath(FileDir[DataSet::Program], "ERRORS.TXT");
}

// The file and the list of problems, both whole, or nothing and the user told why.
bool WriteFiles(CharterRun& run)
{
    run.collecting = true;
    if (!run.Enrollment())
        CheckCharterPositions(run);
    ScoutNETFile& file = run.file;
    file.WriteHeader();
    file.WriteUnit();
    ProcessCharterAdults(run, false, WalkMode::Writer);
    ProcessCharterAdults(run, true, WalkMode::Writer);
    ProcessCharterScouts(run, 0, WalkMode::Writer);
    file.WriteTrailer();
    run.collecting = false;
    if (run.readFailed) {
        Error("A member's record could not be read, so the electronic charter file was not written.");
        return false;
    }
    if (!file.Finish("Unable to create electronic charter file."))
        return false;
    QString problems;
    for (const QString& problem : run.problems)
        problems += problem + "\r\n";
    if (!ReplaceFile(ProblemFile(), ToCodePage(problems))) {
        Error("Unable to create error report file.");
        return false;
    }
    return true;
}

// Each member's code in his record; an enrollment leaves those without one alone. False when a record cannot be
// written.
template <class Record>
bool StoreCharterCodes(const auto& index, int slot, bool enrollment, const auto& codeOf)
{
    for (const int number : index.Records()) {
        const CharterCode code = codeOf(number);
        Record record;
        if ((enrollment && code == CharterCode::None) || !record.Read(number))
            continue;
        record.charterStatus[slot] = code;
        if (!record.Write(number))
            return false;
    }
    return true;
}

// After the council's file has gone: what was chartered, in the members' records.
void StoreResults(bool enrollment)
{
    const int slot = RecharterInfo.unitType;
    if (slot < 0 || slot >= CharterSlots)
        return;
    if (!enrollment) {
        UnitInfo.charterExpiration = RecharterInfo.newExpireDate;
        if (!UnitInfo.Write())
            return;
    }
    const auto scoutCode = [](int scout) { return RecharterInfo.scoutCode[scout]; };
    // An adult's lowest code of those of his positions.
    const auto adultCode = [](int adult) {
        CharterCode lowest = CharterCode::None;
        for (const CharterCode code : RecharterInfo.adultCode[adult]) {
            if (code != CharterCode::None && (lowest == CharterCode::None || code < lowest))
                lowest = code;
        }
        return lowest;
    };
    if (StoreCharterCodes<SCOUT_DATA>(ScoutIndex, slot, enrollment, scoutCode))
        StoreCharterCodes<ADULT_DATA>(AdultIndex, slot, enrollment, adultCode);
}

using Transfer = CScoutNETTransferFile::Result;

Transfer OfferTransfer(const CharterRun& run)
{
    return Transfer(CScoutNETTransferFile(run.file.Name()).DoModal());
}

} // namespace

bool WriteCharterFile(bool enrollment)
{
    CharterRun run(enrollment, RecharterInfo.unitNumber.Text());
    // The list of problems lasts only as long as the run.
    const auto removeProblems = qScopeGuard([] { QFile::remove(ProblemFile()); });
    if (!WriteFiles(run))
        return false;
    if (!run.problems.isEmpty() &&
        !YesNo("Unit currently does not meet the BSA requirements for recharter. Problems will be listed on the "
               "report.\n\nWould you like to view the report at this time?",
               "Problems Encountered"))
        return true;
    Report.lastSave = SaveFormat::None;
    BuildCharterRenewalReport(run);
    // Offered after the renewal report when the leader saved it for ScoutNET there, else after the transmittal.
    std::optional<Transfer> result;
    if (Report.lastSave == SaveFormat::ScoutNET)
        result = OfferTransfer(run);
    if (!result || result == Transfer::Copied) {
        if (RecharterInfo.printTransmittal)
            BuildTransmittalReport(run);
        if (!result)
            result = OfferTransfer(run);
    }
    if (result != Transfer::Copied)
        return result == Transfer::Back;
    StoreResults(enrollment);
    return false;
}
