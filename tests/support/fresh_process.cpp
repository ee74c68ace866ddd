/*
 * Registers a googletest listener that puts process-wide state back around each test. Its
 * constructor takes the baseline once: the listed globals, the current folder and the environment.
 * Before a test the globals return to that baseline, and after it leftover windows go and the
 * folder and environment are put back. Whatever is set up before StartEachTestFresh is called
 * therefore belongs to the start of every test.
 */
#include "tests/support/fresh_process.h"

#include "kvl/foundation/dialogs/held_messages.h"
#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photo_check.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/files/report_handover.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/foundation/widgets/help_window.h"
#include "kvl/reports/engine.h"
#include "kvl/reports/page_view.h"
#include "kvl/reports/printing.h"
#include "kvl/reports/tables.h"
#include "kvl/services/mail_client.h"
#include "kvl/services/transfer.h"
#include "kvl/services/webden.h"
#include "lanternova/common/member_filters.h"
#include "lanternova/comms/mail/outbox_message.h"
#include "lanternova/comms/webden/webden_steps.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/field_locks.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/open_set.h"
#include "lanternova/data/store/transfer_files.h"
#include "lanternova/data/upward_calls.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

extern char** environ;

namespace {

using Environment = std::map<std::string, std::string>;

Environment CurrentEnvironment()
{
    Environment variables;
    // The array ends with a null pointer. Each entry is split at its first equals sign, so "A=b=c"
    // gives A the value "b=c"; an entry without one is skipped.
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return variables;
}

void PutBack(const Environment& start)
{
    // The loop walks a copy, because unsetenv changes the array that environ points to.
    for (const auto& [name, value] : CurrentEnvironment()) {
        if (!start.contains(name))
            ::unsetenv(name.c_str());
    }
    // The last argument makes setenv overwrite, so changed variables are put back as well as
    // removed ones.
    for (const auto& [name, value] : start)
        ::setenv(name.c_str(), value.c_str(), 1);
}

class FreshProcess : public testing::EmptyTestEventListener {
public:
    FreshProcess()
        : program(KeepProgramGlobals()), converter(KeepConverterGlobals()), folder(std::filesystem::current_path())
    {
    }

private:
    // googletest calls this before it constructs the fixture, so fixture constructors already see
    // the restored globals.
    void OnTestStart(const testing::TestInfo&) override
    {
        ForgetFieldLocks();
        ForgetPaperChoices();
        ForgetReportInProgress();
        ForgetWebdenLock();
        ForgetHostPasswords();
        CloseMAPIEmail();
        program();
        converter();
        SetProgramInfo({});
        SetNow({});
        SetDesktopStandIn({});
    }

    // The fixture is already destroyed here, so a window that is still visible was left behind by
    // the test.
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                window->close();
        }
        delete HelpWindow(); // a hidden help window would keep its page for the next test
        // Objects given to deleteLater normally wait for an event loop to delete them. Sending
        // these events now, for all receivers, keeps them from living on into the next test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::error_code ignored;
        // With the error code a failure does not throw, and the environment is still put back.
        std::filesystem::current_path(folder, ignored);
        PutBack(environment);
    }

    const std::function<void()> program;
    const std::function<void()> converter;
    const std::filesystem::path folder;
    const Environment environment = CurrentEnvironment();
};

} // namespace

std::function<void()> KeepProgramGlobals()
{
    // Keep copies these values and holds references to the globals, so each must be copyable and
    // outlive the returned function. A pointer in the list would get its address back, not the
    // contents of what it points to.
    return Keep(USTroop, DefaultAreaCode, IncludeAreaCode, FormalNameOnReports, FileSet, FileDir, FileExt,
                WebdenDownloaded, ActivityDefault, EmailList, SingleAttachment, DataFilesDamaged, RepairDataFiles,
                ConfigFileName, EncodeString, ReportAborted, FirstPagesFirst, WorkingDir, Table, Report, Header, Column,
                Page, AnyPrinterSetUp, ScoutFilter, AdultFilter, POCFilter, RecharterInfo, UserList, UnitInfo,
                ScoutFund, AdultFund, AdultData, Advancement, ScoutIndex, AdultIndex, POCIndex, ParentIndex,
                Preferences, POCData, DBAccess, ScoutData, TourPermit, LoadedActivityDen, LoadedPackActivities,
                Activity, DenActiv, Attend, ParentData, ProgramStarting, ConverterFolder, UnloadedArchive, Upward,
                EmailIndex, EmailData, PhotoCheckMemory, HeldMessages, CDate8::LastDate, CWebden::LargestDownload,
                Transfer::QuietStartMs, LastPageView);
}

void StartEachTestFresh()
{
    // googletest takes ownership of an appended listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
}
