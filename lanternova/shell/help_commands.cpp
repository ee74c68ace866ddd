/*
 * Opens help topics, writes the manuals as PDF files, and shows and prints the tips. Both manuals
 * come from WriteManual, which joins the bodies of the shipped help pages into one document and
 * prints it through a SafeFile. The tips go to a dialog and, if the user asks there, through
 * BuildTipsReport to the preview.
 */
#include "lanternova/shell/help_commands.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/tip_of_the_day.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/widgets/help_window.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"
#include "kvl/reports/paragraphs.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/shell/tips.h"

#include <QPdfWriter>
#include <QTextDocument>

namespace {

constexpr char ContentsTopic[] = "00.00";
constexpr char FAQSetting[] = "Addresses/FAQ";

// The manual is the help pages, one after the other, so the two cannot drift apart.
// The help pages whose names match the filters, as one PDF.
bool WriteManual(const QString& path, const QString& title = "Lanternova User's Manual",
                 const QStringList& pageNames = {"*.html"})
{
    const QDir help(ShippedFile("Help"));
    QString pages = "<p align=center style='font-size:28pt; color:#1f3f77'><b>" + title + "</b></p>";
    // Sorted by name, so the names of the files set the order of the chapters.
    for (const QString& name : help.entryList(pageNames, QDir::Files, QDir::Name)) {
        const QString page = QString::fromUtf8(ReadWholeFile(help.filePath(name)).value_or(QByteArray()));
        // Keeps what stands between the body tags: "<body>Text</body>" gives "Text". The opening
        // tag must be written exactly so, since a page without it, like one that cannot be read,
        // adds nothing.
        pages += page.section("<body>", 1).section("</body>", 0, 0);
    }
    QTextDocument manual;
    manual.setDefaultFont(QFont("Liberation Sans", 10));
    manual.setDefaultStyleSheet("h1 { margin-top: 30px } h1, h2 { color: #1f3f77 } dt { font-weight: bold }"
                                "td, th { padding: 3px 8px } a { color: black; text-decoration: none }");
    manual.setHtml(pages);

    SafeFile file(path);
    // The writer lives only within this statement, so it has let go of the file before Commit.
    if (QPdfWriter pdf(&file); file.isOpen()) {
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setTitle(title);
        manual.print(&pdf);
    }
    return file.Commit();
}

bool BuildTipsReport()
{
    if (!StartReport())
        return false;
    Header.title = "Tips of the Day";
    StartPage();
    // The report leaves out the last entry, which the dialog does show: of 50 entries 49 are
    // printed. The list must not be empty.
    for (const TipText& tip : Tips().first(Tips().size() - 1)) {
        Block block;
        // A tip stays with its title, which would otherwise be repeated on the next page.
        ResetGroup();
        // The paragraph is built first, because its length decides the room asked for: 5 lines ask
        // for 8. Only then is the group set and anything of this tip printed.
        NeedLines(BuildParagraph(block, tip.text, {.indent = 2}) + 3);
        Header.group = tip.title;
        PrintGroup();
        BuildReportLines(block);
        BlankLine();
    }
    return EndReport();
}

} // namespace

void ShowHelpContents()
{
    ViewHelp(ContentsTopic);
}

void ShowManual()
{
    const WaitCursor wait;
    // Written anew on each call, so the manual follows the help pages as they are now; the
    // previous copy at this path is replaced.
    const QString path = DefaultTargetPath("manual.pdf");
    if (WriteManual(path))
        OpenDocument(path);
    else
        Error(path, "Unable to Write File");
}

void ShowRoamerManual()
{
    const WaitCursor wait;
    const QString path = DefaultTargetPath("roamer_manual.pdf");
    // The filter takes only the pages whose names begin with "03.09 ".
    if (WriteManual(path, "LN-Roamer User's Manual", {"03.09 *.html"}))
        OpenDocument(path);
    else
        Error(path, "Unable to Write File");
}

bool HasFAQ()
{
    return !Setting(FAQSetting).isEmpty();
}

void ShowFAQ()
{
    if (!OpenWebsite(Setting(FAQSetting)))
        Message(Format("Unable to open '%s'.", Setting(FAQSetting)));
}

void ShowLicense()
{
    ViewHelp("00.01");
}

void ShowTipOfTheDay()
{
    CTipOfTheDay dialog{.current = Preferences.nextTip};
    for (const TipText& tip : Tips())
        dialog.tips.push_back({tip.title, tip.text, ContentsTopic});
    dialog.DoModal();
    // Taken over however the dialog was closed, as its result is not looked at.
    Preferences.showTips = dialog.showAtStartup;
    Preferences.nextTip = dialog.current;
    // The first run shows whether the report can be built. The preview gets the function itself,
    // not its output.
    if (dialog.printRequested && BuildTipsReport())
        PreviewReport(BuildTipsReport);
}
