/*
 * Runs the report window from preview to paper: paging, zoom, settings, saving, e-mail and
 * printing, with the label and envelope settings at the end. Most tests pass a build function to
 * Show, which builds the report once and hands the same function to the window, so that changed
 * settings can build it again. Pages and current settings live in the shared Report, while
 * Preferences holds what outlasts a report, and many checks tell the two apart. Printed output is
 * judged from PDF files, partly with outside programs.
 */
#include "kvl/foundation/files/report_handover.h"
#include "kvl/foundation/widgets/help_window.h"
#include "kvl/reports/page_view.h"
#include "kvl/reports/painter.h"
#include "kvl/reports/printing.h"
#include "lanternova/common/label_settings.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/upward_calls.h"
#include "tests/support/empty_pack.h"
#include "tests/support/print_service.h"
#include "tests/support/report_pages.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextBrowser>

// GoogleTest finds this overload through the type of its argument, so it stands outside the
// unnamed namespace. It makes a failed comparison of EmailList readable.
void PrintTo(const ReportMail& mail, std::ostream* out)
{
    *out << '{' << mail.member.toStdString() << ", " << mail.address.toStdString() << ", " << mail.path.toStdString()
         << '}';
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ReportWindow : public EmptyPack {
protected:
    // Makes 150 numbered lines. At 63 lines a page they need three pages, which the tests count on
    // for page numbers and for fronts and backs.
    static bool BuildLines()
    {
        StartReport();
        Header.title = "Pack 123 Notes";
        StartPage();
        for (int line = 1; line <= 150; ++line)
            PrintLine({{Format("Note %d", line), Left(20).Bold()}, {"Bring a flashlight and a warm coat", Left(60)}});
        return EndReport();
    }

    Leader& Show(std::function<bool()> build, bool maySave = true)
    {
        // Copies build and maySave into the task, because Show returns while the window is still
        // open and its parameters are gone by then. No window opens when the first build fails.
        return leader.Start([=] {
            if (build())
                PreviewReport(build, maySave);
        });
    }
};

TEST_F(ReportWindow, ChangedSettingsLastForOneReport)
{
    Show(BuildLines).Expect("Pack 123 Notes  (Page 1 of 3)");
    EXPECT_FALSE(leader.Enabled("E-mail"));
    leader.Key(Qt::Key_PageDown).Expect("(Page 2 of 3)").Press("Last Page").Expect("(Page 3 of 3)");
    leader.Fill("Page", "1").Key(Qt::Key_Return).Expect("(Page 1 of 3)").Choose("Zoom", "Two Pages");

    leader.Press("Settings");
    EXPECT_EQ(leader.Value("Paper Saver:"), "None  (63 lines per page)");
    leader.Enter("Top:", "4.00");
    EXPECT_EQ(leader.Value("Paper Saver:"), "None  (40 lines per page)");
    // The 1 picks the second field captioned "Top:". OK refuses its 2.50 and keeps the settings
    // open until 0.55 takes its place.
    leader.Fill("Top:", "2.50", 1).Press("OK").Answer("Top Margin must be between").Fill("Top:", "0.55", 1);
    leader.Press("Report Fonts").Press("Data...").Choose("Size:", "12").Press("OK");
    leader.Answer("The Data Label point size has been changed");
    EXPECT_TRUE(leader.Shows("Arial (12pt Bold)"));
    // The larger top margin and the 12 point type leave room for fewer than 38 notes a page, so
    // 150 notes now need five pages.
    leader.Press("OK").Expect("(Page 1 of 5)");
    // Sizes are kept in tenths of a point. The change lives in Report, while the stored size below
    // is still 100.
    EXPECT_EQ(Report.fonts.size[int(FontSlot::Paragraph)], 120);

    leader.Tick("Print in color", false).Press("Close");
    // The margin was for this report only and the stored one is unchanged. The color choice, the
    // zoom and the window size, in contrast, are kept.
    EXPECT_EQ(Preferences.page.margins.top, 25);
    EXPECT_EQ(Preferences.fonts.size[0], 100);
    EXPECT_EQ(Preferences.page.printInColor, 0);
    EXPECT_EQ(Preferences.reportZoom, ZoomTwoPages);
    EXPECT_NE(Preferences.reportWindow.length, 0);
}

// A page is first drawn straight onto the view and then from its picture, at each zoom and on each page.
TEST_F(ReportWindow, APageLooksTheSameWhenFirstShownAndAfter)
{
    Show(BuildLines);
    auto* view = leader.Front()->findChild<PageView*>();
    ASSERT_TRUE(view);
    // The first element names its type, and the braces after it are converted to that type.
    for (const auto& [zoom, page] : {std::pair{"Whole Page", 0}, {"Two Pages", 1}, {"150%", 2}}) {
        leader.Choose("Zoom", zoom);
        view->ShowPage(page);
        // Must be grabbed before the events are processed, since from then on the view draws from
        // the finished pictures and both images would come from the same path.
        const QImage first = view->viewport()->grab().toImage();
        QCoreApplication::processEvents(); // the pictures are made
        const QImage after = view->viewport()->grab().toImage();
        EXPECT_EQ(first, after) << zoom;
        int paper = 0;
        for (int x = 0; x < first.width(); ++x)
            paper += first.pixel(x, first.height() / 2) == qRgb(255, 255, 255);
        // Two blank views would also be equal, so at least a quarter of the middle row must be
        // white paper.
        EXPECT_GT(paper, first.width() / 4) << zoom;
    }
    leader.Press("Close");
}

// The view fills each pixel once; it looks as the paper over five layers of faint shadow over the background.
TEST_F(ReportWindow, ThePaperLiesOnItsShadowOverTheBackground)
{
    Show(BuildLines);
    auto* view = leader.Front()->findChild<PageView*>();
    ASSERT_TRUE(view);
    for (const char* zoom : {"Whole Page", "Page Width"}) {
        leader.Choose("Zoom", zoom);
        view->ShowPage(1);
        // Converted to the format of the expected image, because QImage treats images of different
        // formats as unequal.
        const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPoint corner;
        // Finds the paper by walking along the middle row, and then down the middle column, to the
        // first white pixel. The bounds end the walk if there is none.
        while (corner.x() < shown.width() && shown.pixel(corner.x(), shown.height() / 2) != qRgb(255, 255, 255))
            corner.rx()++;
        while (corner.y() < shown.height() && shown.pixel(shown.width() / 2, corner.y()) != qRgb(255, 255, 255))
            corner.ry()++;
        const QImage page = PageImage(1, view->PixelsPerInch());
        const QRect paper(corner, page.size());

        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(ColorOf(Report.background));
        QPainter painter(&expected);
        painter.setClipRegion(QRegion(expected.rect()) - paper);
        for (int spread = 1; spread <= 5; ++spread)
            painter.fillRect(paper.adjusted(-spread, 2 - spread, spread, 2 + spread), QColor(0, 0, 0, 14));
        painter.setClipping(false);
        painter.drawImage(corner, page);
        painter.end();
        EXPECT_EQ(shown, expected) << zoom;
    }
    leader.Press("Close");
}

TEST_F(ReportWindow, PageSettingsKeepBothLabelLayoutsApart)
{
    Show(BuildLines).Press("Settings").Press("Duplex printing").Answer("Duplex Printing", "Cancel");
    // Cancelling the question must take back the tick, and with it the choice that depends on
    // duplex printing.
    EXPECT_FALSE(leader.Ticked("Duplex printing") || leader.Enabled("Non-duplex printer"));
    leader.Enter("Horizontal:", "2.60").Press("Award card labels");
    EXPECT_EQ(leader.Value("Horizontal:"), "2.78 \"");
    leader.Enter("Left:", "0.40", 1).Press("Mailing labels");
    // Each kind of label has fields of its own behind the same captions. The 2.60 typed for
    // mailing labels must return after the award labels were shown, and the 0.40 typed there must
    // survive the way back.
    EXPECT_EQ(leader.Value("Horizontal:"), "2.60 \"");
    leader.Press("Award card labels");
    EXPECT_EQ(leader.Value("Left:", 1), "0.40 \"");
    leader.Press("Restore Defaults");
    EXPECT_EQ(leader.Value("Left:", 1), "0.25 \"");
    leader.Choose("Paper Saver:", "High    (78 lines per page)").Answer("Paper Saver").Press("OK");
    // Two pages of 78 lines would hold 156, more than the 150 notes, but the heading takes its
    // share of each page, so there are still three.
    leader.Expect("(Page 1 of 3)");
    EXPECT_EQ(LineHeight(), 13);
}

TEST_F(ReportWindow, AFailedRebuildPutsTheSettingsBack)
{
    Show([] {
        // Checked at each build, the rebuild with the new label included: choosing another award
        // label may not touch the mailing labels or the envelopes.
        EXPECT_EQ(Preferences.page.mailingLabels.height, 100);
        EXPECT_EQ(Preferences.page.envelopeWidth, 950);
        if (!StartReport(false, -5))
            return false;
        LabelOutputFields().Print({"Tom Smith"});
        return EndReport();
    });
    leader.Press("OK").Expect("Mailing Labels").Press("Settings");
    EXPECT_TRUE(leader.Ticked("Award card labels"));
    // The chosen label is too small for the text, so the rebuild fails. The window closes, and the
    // award label height is back at 100.
    leader.Choose("Label:", "80 per page  (Avery 5267)").Press("OK").Answer("Data will not fit");
    EXPECT_EQ(leader.Title(), "");
    EXPECT_EQ(Preferences.page.awardLabels.height, 100);
}

TEST_F(ReportWindow, SavingLeavesAnOldFileAloneWhenItFails)
{
    Show(BuildLines).Press("Save As").Menu("Rich Text...").PickFile(Path("notes")).Answer("Page Settings in Rich Text");
    // The name was given without an extension, and .rtf was added to it.
    const QByteArray saved = FileContent("notes.rtf");
    EXPECT_TRUE(saved.contains("Note 150"));
    {
        // The disk is full only within this block, so that the later steps can write again.
        const FullDisk full(100);
        leader.Press("Save As").Menu("Rich Text...").PickFile(Path("notes.rtf")).Answer("already exists", "Yes");
        leader.Answer("Unable to save the report");
    }
    // The leader agreed to replace the file, but a failed save must still leave the old contents
    // whole.
    EXPECT_EQ(FileContent("notes.rtf"), saved);
    leader.Expect("Pack 123 Notes").Press("Save As").Menu("Rich Text...").PickFile(Path("gone/notes.rtf"));
    leader.Answer("Unable to save the report as\n\n" + Path("gone/notes.rtf") + "\n\nThe folder " + Path("gone") +
                  " does not exist.");
    leader.Expect("Pack 123 Notes").Press("Close");

    Report.offerScoutNET = true;
    // Without a build function the window shows the pages that are already in Report and cannot
    // build them anew, so Settings only gives a message.
    leader.Start([] { PreviewReport(nullptr); }).Press("Settings").Answer("Because of the special nature");
    leader.Press("Save As").Menu("ScoutNET...");
    // Choosing ScoutNET closes the window and leaves the choice in Report.lastSave for the caller
    // to act on.
    EXPECT_EQ(leader.Title(), "");
    EXPECT_EQ(Report.lastSave, SaveFormat::ScoutNET);
    Show(BuildLines, false).Press("Save As").Answer("not available for reports that contain pictures");
}

TEST_F(ReportWindow, EachFamilyGetsItsOwnPagesOnly)
{
    const int first = AddScout("Smith", "Tom", {.fill = [] {
                                   ParentData.parent1.email = {"dad@home.org", "dad@work.org"};
                                   // One flag for each address: the first parent gets reports at
                                   // the second address only. The second parent has both flags set
                                   // but just one address, so there is one mail and not an empty
                                   // second one.
                                   ParentData.parent1.emailReports = {0, 1};
                                   ParentData.parent2.email[0] = "mom@home.org";
                                   ParentData.parent2.emailReports = {1, 1};
                               }});
    const int namesake = AddScout("Smith", "Tom");
    const int compound = AddScout("Van Buren", "Mei");
    int mailed = 0;
    // Takes the place of real sending and only counts the calls. One call stands for the whole
    // list, not for one family.
    Upward.sendEmail = [&](const QString&) { ++mailed; };
    Show([&] {
        StartReport();
        Report.perMember = true;
        Report.key = "SPD";
        for (const int scout : {first, namesake, compound}) {
            // Each scout starts on a new page, so that no page holds lines of two families.
            FormFeed(1);
            ScoutData.Read(scout);
            SetScoutPageRecipients(scout);
            // More lines than fit on a page, so each scout has more than one and the count of 70
            // shows that none was lost.
            for (int line = 0; line < 70; ++line)
                PrintLine({{Format("secret%d", scout), Left(20)}});
        }
        // The totals page comes after the last scout and must not end up with a family.
        FormFeed(1);
        PrintLine({{"totals", Left(20)}});
        return EndReport();
    });
    leader.Press("E-mail").Menu("Text...").Expect("Email Options").Key(Qt::Key_F1);
    ASSERT_TRUE(HelpWindow() && HelpWindow()->isVisible());
    EXPECT_EQ(HelpWindow()->findChild<QTextBrowser*>()->documentTitle(), "The Report Window");
    HelpWindow()->close();
    leader.Press("OK");
    EXPECT_EQ(mailed, 1);
    const QString file = Path("home/TempEmail/SPD_Smith_Tom");
    // Two addresses share one file. The scout of the same name gets a file ending in _2, and
    // scouts without an address are listed with an empty one. The space in the last name is left
    // out of the file name but not of the member's name.
    EXPECT_THAT(EmailList, ElementsAre(ReportMail{"Smith_Tom", "mom@home.org", file + ".txt"},
                                       ReportMail{"Smith_Tom", "dad@work.org", file + ".txt"},
                                       ReportMail{"Smith_Tom", "", file + "_2.txt"},
                                       ReportMail{"Van Buren_Mei", "", Path("home/TempEmail/SPD_VanBuren_Mei.txt")}));
    // Counts the word without a scout number, so a line from another family would push the count
    // above 70.
    EXPECT_EQ(FileContent(file + ".txt").count("secret"), 70);
    EXPECT_EQ(FileContent(file + "_2.txt").count(Format("secret%d", namesake).toLatin1()), 70);
    EXPECT_FALSE(FileContent(file + "_2.txt").contains("totals"));

    leader.Press("E-mail").Menu("PDF...").Press("Send single message").Press("OK");
    EXPECT_TRUE(EmailList.empty());
    EXPECT_EQ(SingleAttachment, Path("home/TempEmail/Lanternova Report.pdf"));

    PutFile("out/SPD_Smith_Tom.htm", "old");
    // Of the three files to be written only one exists, and the question names just that number.
    leader.Press("Save As").Menu("HTML...").Press("OK").PickFile(Path("out")).Answer("replace 1 file ", "Yes");
    EXPECT_THAT(QDir(Path("out")).entryList(QDir::Files),
                ElementsAre("SPD_Smith_Tom.htm", "SPD_Smith_Tom_2.htm", "SPD_VanBuren_Mei.htm"));
}

TEST_F(ReportWindow, APlainPrinterPrintsTheBacksAfterThePaperIsTurned)
{
    Preferences.page.duplex = Preferences.page.nonDuplexPrinter = 1;
    ASSERT_TRUE(BuildLines());
    QPrinter printer;
    printer.setOutputFileName(Path("job.pdf"));
    // Runs as a task because printing stops halfway and waits until the paper has been turned.
    leader.Start([&] { EXPECT_TRUE(PrintPages(printer, AllPages())); });
    // Has to be read before the question is answered, since the backs are then printed to the same
    // file. Three pages have two fronts, pages 1 and 3, and the line break in the search text
    // keeps "/Type /Pages" out of the count.
    const QByteArray fronts = FileContent("job.pdf");
    leader.Answer("flip the paper over");
    EXPECT_EQ(fronts.count("/Type /Page\n"), 2);
    EXPECT_LT(FileContent("job.pdf").size(), fronts.size()) << "one back and an empty one";

    printer.setOutputFileName(Path("missing/job.pdf"));
    leader.WillAnswer("Unable to print the report.");
    EXPECT_FALSE(PrintPages(printer, {0}));
}

// In points, as another program finds it.
QRectF PlaceOf(const QString& word, const QString& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-bbox", pdf, "-"});
    EXPECT_TRUE(process.waitForFinished());
    const auto box = QRegularExpression(R"re(xMin="(\S+)" yMin="(\S+)" xMax="(\S+)" yMax="(\S+)">)re" + word + '<')
                         .match(process.readAllStandardOutput());
    EXPECT_TRUE(box.hasMatch()) << qPrintable(word);
    const auto at = [&](int index) { return box.captured(index).toDouble(); };
    return {QPointF(at(1), at(2)), QPointF(at(3), at(4))};
}

TEST_F(ReportWindow, ThePrinterStartsOnTheReportsPaperAndThePageFitsThePaperChosen)
{
    ASSERT_TRUE(BuildLines());
    QPrinter printer;
    printer.setOutputFileName(Path("letter.pdf"));
    SetUpPaper(printer);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    ASSERT_TRUE(PrintPages(printer, {0}));

    // A4 chosen in the dialog: the page is made to fit it, with even margins, and A4 comes first the next time.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(Path("a4.pdf"));
    KeepPaperChoice(printer);
    ASSERT_TRUE(PrintPages(printer, {0}));
    QProcess info;
    info.start("pdfinfo", {Path("a4.pdf")});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_THAT(info.readAllStandardOutput().toStdString(), HasSubstr("595 x 842 pts (A4)"));
    // The width of A4 over that of Letter, about 0.973. A4 is narrower but taller, so the width
    // decides how far the page shrinks, and places across the page shrink by the same factor.
    const double scale = 595.276 / 612;
    EXPECT_NEAR(PlaceOf("Notes", Path("a4.pdf")).center().x(),
                PlaceOf("Notes", Path("letter.pdf")).center().x() * scale, 0.5);
    EXPECT_NEAR(PlaceOf("Note", Path("a4.pdf")).left(), PlaceOf("Note", Path("letter.pdf")).left() * scale, 0.5);

    QPrinter next;
    SetUpPaper(next);
    EXPECT_EQ(next.pageLayout().pageSize().id(), QPageSize::A4);
    // A report in landscape turns the chosen paper but does not change it.
    ASSERT_TRUE(StartReport(true, 0, PageKind::Landscape));
    SetUpPaper(next);
    EXPECT_EQ(next.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(next.pageLayout().orientation(), QPageLayout::Landscape);
    // An envelope keeps a paper of its own.
    ASSERT_TRUE(StartReport(false, 0, PageKind::Envelope));
    SetUpPaper(next);
    EXPECT_EQ(next.pageLayout().pageSize().id(), QPageSize::Envelope10);
}

// A print service gives its printer's own paper to the print dialog, whatever the printer was given.
TEST_F(ReportWindow, ThePrintDialogOpensOnTheReportsPaperAndKeepsTheLeadersChoice)
{
    // Started with the PATH of a user who is not root, which has no sbin folder.
    const QByteArray path = qgetenv("PATH");
    // Set only while the service starts; the old value is put back before anything else in the
    // test can depend on it.
    qputenv("PATH", "/usr/local/bin:/usr/bin:/bin");
    const TestPrintService service(Path("printing"));
    qputenv("PATH", path);
    ASSERT_TRUE(service.Ready());
    // Asks with a new printer each time, so the answer comes from the choice that was kept and not
    // from a printer that was already set up.
    const auto nextPaper = [] {
        QPrinter next;
        SetUpPaper(next);
        return next.pageLayout().pageSize().id();
    };
    Show(BuildLines).Press("Print").Expect("Print");
    EXPECT_EQ(leader.Value("Name:"), "Office");
    leader.Press("Print").Expect("Pack 123 Notes");
    // Printing without touching the paper must not store the printer's own paper as the leader's
    // choice.
    EXPECT_EQ(nextPaper(), QPageSize::Letter);

    leader.Press("Print").Expect("Print").Press("Properties").Expect("Printer Properties");
    EXPECT_EQ(leader.Value("Page size:"), "US Letter");
    leader.Choose("Page size:", "A4").Press("OK").Expect("Print").Press("Print").Expect("Pack 123 Notes");
    EXPECT_EQ(nextPaper(), QPageSize::A4);
    leader.Press("Print").Expect("Print").Press("Properties").Expect("Printer Properties");
    EXPECT_EQ(leader.Value("Page size:"), "A4");
    leader.Press("Cancel").Expect("Print").Press("Cancel").Expect("Pack 123 Notes").Press("Close");
}

TEST_F(ReportWindow, WithoutAPrinterPrintOffersToSaveAndWritesNothingAtHome)
{
    // Replaces the check for printers in this test only; the old function comes back when the test
    // ends, however it ends.
    const QScopedValueRollback none(AnyPrinterSetUp, std::function<bool()>([] { return false; }));
    ASSERT_TRUE(QDir().mkpath(Path("papers")));
    const auto homeFiles = [] { return QDir::home().entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    // Listed after the papers folder was made, so that the folder itself cannot count as a change.
    const QStringList home = homeFiles();
    Show(BuildLines).Press("Print").Answer("No printer has been set up on this computer", "No");
    leader.Expect("Pack 123 Notes").Press("Print").Answer("Would you like to save it as a file instead?", "Yes");
    leader.Menu("PDF...").PickFile(Path("papers/notes.pdf"));
    EXPECT_TRUE(FileContent("papers/notes.pdf").startsWith("%PDF"));
    leader.Expect("Pack 123 Notes").Press("Close");
    // A report with pictures cannot be saved.
    Show(BuildLines, false).Press("Print").Answer("so the report cannot be printed.");
    leader.Expect("Pack 123 Notes").Press("Close");
    EXPECT_EQ(homeFiles(), home);
}

class LabelsDialog : public FormDialog {
public:
    LabelsDialog() : FormDialog("Labels") { SetContent(output.Content()); }

private:
    // Start leads to a page only if it succeeds. EndReport is called in both cases, and its result
    // decides whether saving worked.
    bool Save() override
    {
        if (output.Start(4))
            output.Print({"Tom Smith"});
        return EndReport();
    }

    // Initialized before the constructor's body runs, which already needs its content.
    LabelOutputFields output{Preferences.reports.scoutLabels.output};
};

TEST_F(ReportWindow, LabelAndEnvelopeSettingsAreCheckedAndKept)
{
    UnitInfo.mailRecipient = "Pack 123";
    UnitInfo.mailAddress = {"1 Main St", "", "Troy", "IL", "62294"};
    leader.Open<LabelsDialog>().Press("Change Label Settings...");
    EXPECT_EQ(leader.Value("Label:"), "30 per page  (Avery 5160)");
    leader.Fill("Left:", "2.50").Press("Cancel").Answer("Save changes?", "Yes").Answer("Left Margin must be between");
    // The value out of range is not stored, although the leader asked to save, and the labels are
    // still the 30 per page.
    EXPECT_TRUE(leader.Expect("Labels").Shows("(Current labels: 30 per page)"));

    leader.Press("Change Label Settings...").Fill("Left:", "0.10").Choose("Label:", "32 per page  (Avery 6570)");
    leader.Answer("6570 labels are relatively small").Fill("Horizontal:", "2.00");
    // With a width of its own the label no longer matches an entry in the list, so none is shown
    // as chosen.
    EXPECT_EQ(leader.Value("Label:"), "");
    EXPECT_TRUE(leader.Press("OK").Shows("(Current labels: 32 per page)"));
    const StoredLabels& labels = Preferences.page.mailingLabels;
    // In hundredths of an inch. The margin is 50 and not the 10 typed before, because choosing a
    // label puts its own measurements in all fields; the width typed afterwards stays.
    EXPECT_THAT((std::array{labels.margins.left, labels.width, labels.height}), ElementsAre(50, 200, 125));
    EXPECT_EQ(Preferences.page.awardLabels.across, 3);

    leader.Press("Envelopes").Press("Change Envelope Settings...").Fill("Return address line 5", "Do not bend");
    // An empty width and a height of zero are both refused, and the window stays open for the next
    // try.
    leader.Fill("Width:", "").Press("OK").Answer("Width must be between");
    leader.Fill("Width:", "6.50").Fill("Height:", "0").Press("OK").Answer("Height must be between");
    leader.Fill("Height:", "4.13").Press("OK");
    EXPECT_TRUE(leader.Shows("(Current envelopes: 6.50 \" x 4.13 \")"));
    leader.Press("OK");
    // The empty second address line leaves no gap, and the extra return address line follows the
    // city.
    EXPECT_EQ(ReportText(), "Pack 123\n1 Main St\nTroy IL 62294\nDo not bend\nTom Smith");
}

} // namespace
