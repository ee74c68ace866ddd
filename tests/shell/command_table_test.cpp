/*
 * Checks the command table from several sides: which gates refuse in which mode, which items show,
 * what the commands open, and whether the help and tips agree with the menus. Collect flattens the
 * nested table into paths that the gate test compares with Refusals, while VisibleItems reads the
 * real menus of the running window. The other tests drive the program through leader or read the
 * shipped help pages, and the last one hands the printed tips to outside tools.
 */
#include "kvl/foundation/widgets/help_window.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/paths.h"
#include "kvl/reports/writers.h"
#include "lanternova/data/store/open_set.h"
#include "lanternova/shell/command_table.h"
#include "lanternova/shell/tips.h"
#include "tests/support/pack.h"
#include "tests/support/report_pages.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

class Commands : public Pack {
protected:
    // By path, such as "File>Export>SOAR".
    static void Collect(std::map<QString, const Command*>& found, const std::vector<Command>& menu, const QString& path)
    {
        // Submenus add only their title to the path, and the dots go, so "SOAR..." in Export in
        // File is stored as "File>Export>SOAR". Rows with neither items nor a caption are left
        // out. The map holds pointers into the table, which must outlive it.
        for (const Command& command : menu) {
            const QString name = path + PlainCaption(command.caption).remove("...");
            if (!command.items.empty())
                Collect(found, command.items, name + '>');
            else if (command.caption)
                found[name] = &command;
        }
    }

    QStringList VisibleItems(const QString& menuTitle)
    {
        QStringList items;
        // A menu is filled, with its submenus, as the leader points at its title.
        for (QAction* title : static_cast<QMainWindow*>(leader.Front())->menuBar()->actions())
            title->hover();
        // Submenus are found as well, at any depth, and compared by plain title. Two menus with
        // the same title would have their items pooled in one list.
        for (QMenu* menu : leader.Front()->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (PlainCaption(menu->title()) == menuTitle && action->isVisible())
                    items << PlainCaption(action->text());
            }
        }
        return items;
    }
};

// The modes that refuse a command: A an archive, D a den user, R a read-only user, X damaged files.
// The first row whose text begins the command's path holds.
// clang-format off
constexpr std::pair<const char*, const char*> Refusals[] = {
    {"File>Backup", "A"}, {"File>Restore", "A"}, {"File>Open Archive", "DX"},
    {"File>Send Email", "X"}, {"File>Schedule Email", "X"}, {"File>Preferences", "X"},
    {"File>Export>ASCII", "X"}, {"File>Export>Quorvane", "ADX"},
    {"File>Import>ASCII", "DX"}, {"File>Import>From LDS", "AX"}, {"File>Import", "ADX"},
    {"File>Create New Archive", "ADRX"}, {"File>Create Coinroster", "ADX"}, {"File>Delete Empty", "ADX"},
    {"File>Notepad", ""}, {"File>Data Access", ""}, {"File>Repair", ""}, {"File>Exit", ""}, {"File", "AX"},
    {"Activities>Define", "ADX"}, {"Activities", "AX"},
    {"Adults>Adult Members>Adult Management", "X"}, {"Adults>Adult Members>Group Credit", "DRX"},
    {"Adults>Adult Members>Define", "ADRX"}, {"Adults>Adult Members>Receive", "ADX"}, {"Adults>Adult Members", "DX"},
    {"Adults>Points Of Contact>Define", "ADRX"}, {"Adults", "AX"},
    {"Advancement>Individual", "X"}, {"Advancement>Group Credit", "RX"}, {"Advancement>Define", "ADRX"},
    {"Fundraisers>Create", "ADX"}, {"Fundraisers", "AX"},
    {"Reports>Activities", "AX"}, {"Reports>Fundraiser", "AX"}, {"Reports>Points Of Contact", "AX"},
    {"Reports>Labels/Envelopes>Points Of Contact", "AX"}, {"Reports>Forms>POC", "AX"},
    {"Reports>Scout/Unit General>Council Recharter", "ADX"}, {"Reports", "X"},
    {"Scouts>Scout Management", "X"}, {"Scouts>Promote", "ARX"}, {"Scouts>Receive", "ADX"},
    {"Scouts>Graduate", "ADRX"}, {"Scouts", "DX"},
    {"Unit>General", "AX"}, {"Unit>Group", "AX"}, {"Unit>Den Awards", "AX"}, {"Unit>Pack Awards", "ADX"},
    {"Unit", "ADRX"},
    {"Help", ""},
};
// clang-format on

TEST_F(Commands, EveryGateInEveryMode)
{
    // Keyed by path, so a path that came twice would count once in the total below. That total is
    // fixed on purpose: adding or removing a report means changing it here too.
    std::map<QString, const Command*> commands;
    Collect(commands, CommandTable(), {});
    EXPECT_EQ(std::ranges::count_if(commands, [](const auto& row) { return row.first.startsWith("Reports>"); }), 74);

    const auto check = [&](char mode, const QString& notice) {
        // Each gate is tried once; many commands share it.
        std::map<Gate, bool> refuses;
        for (const auto& [path, command] : commands) {
            if (!refuses.contains(command->gate)) {
                // Starts as false so that a gate still waiting on its notice counts as refused.
                // The notice has to be answered before this variable goes out of scope, because
                // the started call writes to it.
                bool allowed = false;
                leader.Start([&, gate = command->gate] { allowed = CheckOptionAvailable(gate); });
                // Damaged files bring up the fatal error instead of the ordinary notice, which is
                // why that mode passes an empty text.
                if (!allowed)
                    mode == 'X' ? leader.AnswerFatalError() : leader.Answer(notice);
                refuses[command->gate] = !allowed;
            }
            // Row order decides: "File>Export>ASCII" stops at its own row, "X", while
            // "File>Export>SOAR" falls through to the last File row, "AX". Narrow rows must
            // therefore stand before wide ones. The row found is read without a check, so a new
            // top-level menu needs a row as well.
            const auto row =
                std::ranges::find_if(Refusals, [&, path = path](auto r) { return path.startsWith(r.first); });
            EXPECT_EQ(refuses[command->gate], QString(row->second).contains(mode))
                << path.toStdString() << " in mode " << mode;
        }
    };
    // Each mode is tried alone: the active files come back before the den user, and the
    // administrator before the damage. Otherwise two reasons to refuse would overlap and hide
    // which of them a gate obeys.
    ASSERT_TRUE(SwitchFileSet(DataSet::Archive));
    check('A', "This option not available when working with Archived data.");
    ASSERT_TRUE(SwitchFileSet(DataSet::Active));
    BecomeDenUser(0);
    check('D', "This option not available on a den system.");
    BecomeReadOnlyUser();
    check('R', "This option not available on a read-only system.");
    BecomeAdministrator();
    DataFilesDamaged = true;
    check('X', {});
}

TEST_F(Commands, SomeItemsAreOnlyForLDSUnits)
{
    Launch();
    EXPECT_EQ(VisibleItems("Import").size(), 3);
    EXPECT_FALSE(VisibleItems("Awards/Advancement").contains("Faith in God Details..."));
    // The flag is changed in memory and the program restarted before the menus are read again.
    // Import then grows from three visible items to four.
    UnitInfo.ldsUnit = 1;
    Restart();
    EXPECT_EQ(VisibleItems("Import").size(), 4);
    EXPECT_TRUE(VisibleItems("Awards/Advancement").contains("Faith in God Details..."));
}

TEST_F(Commands, DocumentsOpenInTheUsersOwnProgramsAndHelpInItsOwnWindow)
{
    PutFile("home/notes.txt", "Bring rope");
    Launch().Menu("File", "Notepad...").Menu("Help", "View Users Manual...");
    // Two documents so far, the notes and the manual. The count is taken again after the help
    // pages, to show that those went to the help window and not to the desktop.
    ASSERT_EQ(Opened().size(), 2);
    EXPECT_EQ(FileContent(Opened()[0].toLocalFile()), "Bring rope");
    EXPECT_TRUE(FileContent(Opened()[1].toLocalFile()).startsWith("%PDF"));
    leader.Menu("Help", "Contents...").Beside(HelpWindow()).Expect("Contents - Lanternova Help");
    leader.Beside(nullptr).Menu("Help", "License Agreement...").Beside(HelpWindow()).Expect("License - Lanternova");
    // The driver is still set beside the help window here. Beside(nullptr) turns it back to the
    // program's own windows, without which the About command would be looked for in the wrong
    // place.
    leader.Press("Back").Expect("Contents").Press("Close").Beside(nullptr);
    EXPECT_EQ(Opened().size(), 2);
    EXPECT_TRUE(leader.Menu("Help", "About...").Shows("Version:  1."));
    EXPECT_FALSE(leader.Shows("*"));
    EXPECT_TRUE(leader.Press("Author").Shows("Made for the volunteers"));
}

// The menus are filled as the leader first points at them; the commands' shortcuts work before.
TEST_F(Commands, TheShortcutsWorkBeforeTheirMenusAreFilled)
{
    PutFile("home/notes.txt", "Bring rope");
    leader.StopInspecting(); // whose look at the window points at every menu
    Launch();
    // The precondition of the whole test: if a menu were filled already, the keys below would
    // prove nothing about shortcuts in unfilled menus.
    for (const QAction* title : static_cast<QMainWindow*>(leader.Front())->menuBar()->actions())
        ASSERT_TRUE(title->menu()->isEmpty()) << PlainCaption(title->text()).toStdString();
    leader.Key(Qt::Key_F1).Beside(HelpWindow()).Expect("Contents - Lanternova Help").Press("Close").Beside(nullptr);
    leader.Key(Qt::Key_N, Qt::ControlModifier);
    // F1 came first, yet only the notes are counted, because help does not go through the desktop.
    ASSERT_EQ(Opened().size(), 1);
    EXPECT_EQ(FileContent(Opened()[0].toLocalFile()), "Bring rope");
}

TEST_F(Commands, TheHelpContentsLeadToEveryPageAndNoLinkIsBroken)
{
    const QDir help(ShippedFile("Help"));
    const QStringList pages = help.entryList({"*.html"}, QDir::Files, QDir::Name);
    // The first page by name is taken to be the contents page and needs no link to itself. A new
    // page that sorts before it would take over that part.
    QStringList unlisted = pages.mid(1);
    for (const QString& page : pages) {
        // The match ends at '#', so "Page.html#top" is checked as "Page.html", and a link that is
        // only an anchor is passed over. Every other link is looked up as a file in the help
        // folder, so a web address would fail here.
        for (const auto& link : QRegularExpression("href=\"([^\"#]+)").globalMatch(FileContent(help.filePath(page)))) {
            const QString target = QUrl::fromPercentEncoding(link.captured(1).toUtf8());
            EXPECT_TRUE(help.exists(target)) << page.toStdString() << " links to " << target.toStdString();
            if (page == pages.first())
                unlisted.removeAll(target);
        }
    }
    EXPECT_THAT(unlisted, testing::IsEmpty());
}

// Every menu path that the help, the tips and the notes of the Backup and Restore windows give leads to a command
// of the menus: each step names a caption whole, or its first words followed by plain words ("File > Restore
// function"), never another capitalised word than the caption's.
TEST_F(Commands, EveryMenuPathThatTheTextsGiveIsOnTheMenus)
{
    // Punctuation only separates words: "Labels/Envelopes" gives "Labels" and "Envelopes", so
    // slashes, dots and spacing do not matter when a text is compared with a caption.
    const auto words = [](const QString& text) {
        QStringList found;
        for (const auto& word : QRegularExpression("[A-Za-z0-9]+").globalMatch(text))
            found << word.captured();
        return found;
    };
    // The path's faults, as the text has it; the text from the start of the path.
    const auto faultOf = [&](const QString& top, QString rest) -> QString {
        // Found for certain, because the expression that supplies the title is built from the same
        // table.
        const auto first =
            std::ranges::find(CommandTable(), top, [](const Command& c) { return PlainCaption(c.caption); });
        const std::vector<Command>* menu = &first->items;
        // One round for each step of the path, going down one menu at a time. An empty result
        // means no fault; otherwise the result is the step that no caption fits.
        while (true) {
            const QStringList given = words(rest.section('>', 0, 0));
            const Command* step = nullptr;
            for (const Command& command : *menu) {
                const QStringList caption = words(PlainCaption(command.caption));
                qsizetype same = 0;
                while (same < caption.size() && same < given.size() && caption[same] == given[same])
                    ++same;
                // With the caption "Restore Data Files", the text "Restore function" shares one
                // word and goes on in lower case, so it fits. "Restore Data" fits because the text
                // ends there. "Restore Settings" does not, as a capitalised word differs.
                const bool named =
                    same == caption.size() || (same > 0 && (same == given.size() || !given[same].front().isUpper()));
                // A row without a caption has no words, so its zero shared words equal its length
                // and it would seem named; the caption test keeps it out. If several rows fit, the
                // last one is taken.
                if (command.caption && named)
                    step = &command;
            }
            if (!step)
                return rest.section('>', 0, 0).trimmed();
            // Done at a command, whatever follows it in the text, or at a submenu when the text
            // names no further step.
            if (step->items.empty() || !rest.contains('>'))
                return {};
            menu = &step->items;
            rest = rest.section('>', 1);
        }
    };
    QStringList tops;
    for (const Command& command : CommandTable())
        tops << PlainCaption(command.caption);
    // For "File > Export > SOAR, then" the first capture is "File" and the second "Export > SOAR",
    // as punctuation or a line end closes the path. The titles go in unescaped, so they must hold
    // no characters special to regular expressions.
    const QRegularExpression path("\\b(" + tops.join('|') + ") ?> ?([^\\n.,;:'\"()]*(?: ?> ?[^\\n.,;:'\"()]*)*)");
    std::vector<std::pair<QString, QString>> texts; // where, what
    const QDir help(ShippedFile("Help"));
    for (const QString& page : help.entryList({"*.html"}, QDir::Files, QDir::Name)) {
        // Reading the page as a document drops the tags and turns "&gt;" into '>', without which
        // the paths would not be recognised.
        QTextDocument document;
        document.setHtml(QString::fromUtf8(FileContent(help.filePath(page))));
        texts.emplace_back(page, document.toPlainText());
    }
    for (const TipText& tip : Tips())
        texts.emplace_back(tip.title, QString(tip.title) + '\n' + tip.text);
    Launch();
    for (const char* window : {"Backup Data Files...", "Restore Data Files..."}) {
        leader.Menu("File", window);
        QStringList labels;
        for (const QLabel* label : leader.Front()->findChildren<QLabel*>())
            labels << label->text();
        texts.emplace_back(window, labels.join('\n'));
        leader.Press("Cancel");
    }
    int paths = 0;
    for (const auto& [where, text] : texts) {
        for (const auto& found : path.globalMatch(text)) {
            ++paths;
            const QString fault = faultOf(found.captured(1), found.captured(2));
            EXPECT_TRUE(fault.isEmpty()) << where.toStdString() << ": \"" << found.captured().toStdString()
                                         << "\" names no item \"" << fault.toStdString() << '"';
        }
    }
    // Guards against passing for nothing: if the expression stopped matching, no path would be
    // checked and no fault found.
    EXPECT_GT(paths, 60);
}

TEST_F(Commands, TheTipsPrint)
{
    Launch().Menu("Help", "Tip Of The Day...").Press("Print tips...").Expect("Tips of the Day");
    const QStringList lines = ReportLines();
    // The comparison counts as 1 or 0: each title must stand on exactly one line, except the last
    // tip's, which must not be printed at all.
    for (const TipText& tip : Tips())
        EXPECT_EQ(lines.count(tip.title), &tip != &Tips().back()) << tip.title;

    // As other programs read the saved files.
    const auto run = [](const QString& program, const QStringList& arguments) {
        // Both output streams are joined, so complaints written to standard error are seen too.
        // The tools are started by name and must be on the PATH.
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished()) << qPrintable(program);
        EXPECT_EQ(process.exitCode(), 0) << qPrintable(program);
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    };
    const QString pdf = PutFile("tips.pdf", ReportAsPDF(AllPages()));
    // US Letter in points: 8.5 by 11 inches at 72 points to the inch.
    EXPECT_THAT(run("pdfinfo", {pdf}).toStdString(), testing::HasSubstr("612 x 792 pts (letter)"));
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    for (const TipText& tip : Tips().first(Tips().size() - 1))
        EXPECT_TRUE(text.contains(tip.title)) << tip.title;
    // In this mode tidy reports only problems, and it exits with a status other than 0 even for
    // warnings, so empty output and status 0 together mean well-formed HTML.
    EXPECT_EQ(run("tidy", {"-q", "-e", PutFile("tips.htm", ReportAsHTML(AllPages()))}), "");
}

} // namespace
