/*
 * Saves the report to files, for the user to keep or to send by e-mail. Both ways confirm turned
 * headings, ask whether each member gets a file, make a list of files with their pages, and pass
 * it to WriteFiles. SaveReport lets the user choose the place and treats an empty list as a
 * cancel. SaveReportForEmail uses a work folder and leaves the result in EmailList or
 * SingleAttachment. Report.lastSave changes only when every file has been written.
 */
#include "kvl/reports/saving.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/prompt_dialog.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/report_handover.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QRegularExpression>

namespace {

// The member points into Report.pages, so a list holds good only while those pages stay in place.
// It is null for a single file of the whole report.
struct SavedFile {
    QString path;
    PageNumbers pages;
    const PageMember* member = nullptr;
};

using SavedFiles = std::vector<SavedFile>;

// "FIS_Smith_Tom"; with a tag, "FIS_George_Zhora" for "???, George". Only letters, digits, '_' and '-' are kept, and
// a part left with none of them goes.
QString MemberFileStem(const PageMember& member)
{
    // With Unicode properties, accented letters count as letters and stay in the name.
    static const QRegularExpression others("[^\\w-]", QRegularExpression::UseUnicodePropertiesOption);
    QStringList parts{Report.key};
    const QStringList names = member.name.split(',') << member.tag;
    for (QString part : names) {
        if (!part.remove(others).isEmpty())
            parts << part;
    }
    return parts.join('_');
}

QString ReportFileName(const ReportFileKind& kind)
{
    constexpr int Longest = 80;
    static const QRegularExpression reserved(R"([\\/:*?"<>|\x00-\x1f]|^\.+)");
    // "Dues: 1/2" becomes "Dues 1 2": each reserved character turns into a blank, and runs of
    // blanks shrink to one. A title with nothing left is saved as "Report".
    const QString name = Report.title.left(Longest).replace(reserved, " ").simplified();
    return (name.isEmpty() ? "Report" : name) + '.' + kind.extension;
}

SavedFiles MemberFiles(const QString& folder, const ReportFileKind& kind)
{
    SavedFiles files;
    QSet<QString> taken;
    for (const int page : AllPages()) {
        const PageMember& member = Report.pages[page].member;
        // Pages that belong to nobody go into no member's file.
        if (member.name.isEmpty())
            continue;
        // Matched by id and name, so a member's pages come together even when others lie between
        // them.
        auto file = std::ranges::find_if(files, [&](const SavedFile& file) {
            return file.member->id == member.id && file.member->name == member.name;
        });
        if (file == files.end()) {
            const QString stem = MemberFileStem(member);
            // Members with the same stem get FIS_Smith_Tom, FIS_Smith_Tom_2 and so on. Names are
            // compared in lower case, because on many file systems two that differ only in case
            // are one file.
            QString name = stem;
            for (int number = 2; taken.contains(name.toLower()); ++number)
                name = Format("%s_%d", stem, number);
            taken << name.toLower();
            file = files.insert(files.end(), {JoinPath(folder, name + '.' + kind.extension), {}, &member});
        }
        file->pages.push_back(page);
    }
    return files;
}

bool WriteFiles(const SavedFiles& files, const ReportFileKind& kind)
{
    constexpr int ShortWait = 700; // milliseconds
    // The empty button caption leaves the dialog without a Cancel button.
    QProgressDialog progress("Saving report...", {}, 0, int(Report.pages.size()), FrontWindow());
    progress.setWindowTitle("Save Report");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ShortWait);
    progress.setValue(0);
    int pagesDone = 0;
    for (const SavedFile& file : files) {
        // Stops at the first failure; files written before it stay. The page count runs on across
        // files, so the bar does not start again for each.
        if (!ReplaceFile(file.path, kind.write(file.pages, [&] { progress.setValue(++pagesDone); }))) {
            // Takes the progress window away before the error is shown.
            progress.reset();
            const QString folder = QFileInfo(file.path).absolutePath();
            Error(QFileInfo(folder).isDir()
                      ? Format("Unable to save the report as\n\n%s\n\nThe disk may be full or write-protected.",
                               file.path)
                      : Format("Unable to save the report as\n\n%s\n\nThe folder %s does not exist.", file.path,
                               QDir::toNativeSeparators(folder)));
            return false;
        }
    }
    Report.lastSave = kind.format;
    return true;
}

bool HeadingsAccepted(const ReportFileKind& kind)
{
    // PDF passes without a question, as does a report without turned headings.
    return kind.format == SaveFormat::PDF || !Report.hasTurnedHeadings ||
           YesNo(
               "This report contains Vertical Table Headers, which will not display correctly when saved as Text. You "
               "should regenerate this report using the Horizontal setting to correct the table headers.\n\n"
               "Continue anyway?",
               "Report Table Headers");
}

// Whether each member is to get a file; nothing when the user cancels.
std::optional<bool> AskSeparate(const QString& title, const char* separate, const char* single)
{
    // Without a single named page there is nothing to separate, so the question is skipped and one
    // file is made.
    if (!Report.perMember || std::ranges::all_of(Report.pages, [](auto& page) { return page.member.name.isEmpty(); }))
        return false;
    int choice = 0;
    if (!PromptDialog(title, "This report has separate pages for each member.", ReportWindowTopic)
             .Ask(Radio("", {separate, single}, choice)))
        return std::nullopt;
    return choice == 0;
}

SavedFiles AskForFolder(const ReportFileKind& kind)
{
    QString folder = StartFolder();
    if (!GetPath(folder, "Select a Folder for the Members' Files", {}, true))
        return {};
    const SavedFiles files = MemberFiles(folder, kind);
    const auto existing = std::ranges::count_if(files, [](const SavedFile& file) { return QFile::exists(file.path); });
    const QString question =
        Format("This will replace %d file%s in that folder. Continue?", existing, Plural(existing));
    // A refusal gives the same empty list as a cancelled folder choice, and SaveReport then writes
    // nothing.
    return existing == 0 || YesNo(question, "Save Report", false) ? files : SavedFiles();
}

SavedFiles AskForFile(const ReportFileKind& kind)
{
    QFileDialog dialog(FrontWindow(), "Save As", StartFolder(), Format("%s (*.%s)", kind.name, kind.extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without an extension. The dialog itself asks before an
    // existing file is replaced.
    dialog.setDefaultSuffix(kind.extension);
    dialog.selectFile(ReportFileName(kind));
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {{dialog.selectedFiles().first(), AllPages()}};
}

// "Last_First", which the mail dialog turns back into the person's name. Unlike the file's name it keeps the blanks and
// marks within the names.
QString ListedName(const QString& name)
{
    const QString last = name.section(',', 0, 0).simplified();
    // Only the first comma divides: "Smith, Tom, Jr." becomes "Smith_Tom, Jr.".
    return name.contains(',') ? last + '_' + name.section(',', 1).simplified() : last;
}

// One for each address of the member that gets reports, each address once; one without an address when he has none.
std::vector<ReportMail> EmailEntries(const SavedFile& file)
{
    const QString member = ListedName(file.member->name);
    std::vector<ReportMail> entries;
    for (const ReportRecipient& recipient : file.member->recipients) {
        const QString address = recipient.address.simplified();
        // Addresses that differ only in case or outer blanks count as the same.
        if (std::ranges::none_of(entries, [&](const ReportMail& entry) {
                return entry.address.compare(address, Qt::CaseInsensitive) == 0;
            }))
            entries.push_back({member, address, file.path});
    }
    if (entries.empty())
        entries.push_back({member, {}, file.path, file.member->hasAddress});
    return entries;
}

} // namespace

bool SaveReport(const ReportFileKind& kind)
{
    if (!HeadingsAccepted(kind))
        return false;
    const auto separate = AskSeparate("Save Options", "Save separate files", "Save single file");
    if (!separate)
        return false;
    const SavedFiles files = *separate ? AskForFolder(kind) : AskForFile(kind);
    if (files.empty())
        return false;
    // Set before writing, so the chosen folder is kept even when the save fails.
    WorkingDir = QFileInfo(files.front().path).path();
    return WriteFiles(files, kind);
}

bool SaveReportForEmail(const ReportFileKind& kind)
{
    // Cleared before anything can fail or be cancelled, so files of an earlier report are not left
    // there to be sent.
    EmailList.clear();
    SingleAttachment.clear();
    if (!HeadingsAccepted(kind))
        return false;
    const auto separate = AskSeparate("Email Options", "Send separate messages", "Send single message");
    if (!separate)
        return false;
    const QString folder = EmailWorkFolder();
    MakePrivateFolder(folder);
    // Existing files in the work folder are replaced without a question. Separate files are
    // offered only when some page has a member, so the list is not empty here.
    const SavedFiles files =
        *separate ? MemberFiles(folder, kind) : SavedFiles{{JoinPath(folder, ReportFileName(kind)), AllPages()}};
    if (!WriteFiles(files, kind))
        return false;
    for (const SavedFile& file : files) {
        // Only members' files carry a member, so either EmailList or SingleAttachment is filled,
        // not both.
        if (file.member)
            std::ranges::move(EmailEntries(file), std::back_inserter(EmailList));
        else
            SingleAttachment = file.path;
    }
    return true;
}
