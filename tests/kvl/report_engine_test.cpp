/*
 * Builds reports and checks them as the text of their pages, as the pixels of a painted page, and
 * as files, some of them read back by outside programs such as pdftotext and tidy. A report lives
 * in globals (Report, Page, Header, Column and Table), so the order of calls matters: Begin, then
 * the headings, StartPage, the rows, and EndReport before the pages are read. The picture tests
 * paint the same thing in two ways and compare the images pixel by pixel. Tests outside the
 * fixture compare rules and glyphs with Qt's own drawing, or check the lines made of names, phones
 * and addresses.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/reports/fonts.h"
#include "kvl/reports/labels.h"
#include "kvl/reports/lists.h"
#include "kvl/reports/page_picture.h"
#include "kvl/reports/page_view.h"
#include "kvl/reports/painter.h"
#include "kvl/reports/paragraphs.h"
#include "kvl/reports/person_lines.h"
#include "kvl/reports/tables.h"
#include "kvl/reports/writers.h"
#include "tests/support/report_pages.h"
#include "tests/support/scratch.h"

#include <QCoreApplication>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace {

using testing::ElementsAre;

// Paints what it is given.
class Canvas : public QWidget {
public:
    std::function<void(QPainter&)> paint;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint(painter);
    }
};

// The builders return void because ASSERT_TRUE leaves the function it stands in. It leaves that
// function alone, so after a failed build the calling test still goes on.
class ReportEngine : public Scratch {
protected:
    static void Begin(const QString& title, PageKind kind = PageKind::Portrait)
    {
        // Report outlives a test, so it is cleared here of what the one before left, such as
        // changed fonts or margins.
        Report = {};
        ASSERT_TRUE(InitializeReport(true, 0, kind));
        Header.title = title;
    }

    static void BuildRoster(int scouts, const char* title = "Pack 123 Roster")
    {
        Begin(title);
        const Layouts columns{Left(30), Left(25), Left(15), Centered(5), Centered(7), Left(4), Left(15)};
        Header.contact = {"Cubmaster: Ann Jones", "(555) 555-0100"};
        // Six headings go over seven columns: Phone spans the last two, which a row's phone text
        // fills by its tab, with the (H) in one and the number in the other.
        Column.main = Spread(columns, {"Scouts", "Den", "Badge", "Age", "Grade", "Phone"});
        StartPage();
        for (int scout = 1; scout <= scouts; ++scout) {
            // One name is too long for its column, so a roster of 250 has 249 Griffiths.
            const QString name =
                scout == 2 ? "Wolfeschlegelstein-Mu\u00F1oz, Maximilian Alexander" : Format("Griffith, No%d", scout);
            PrintLine(columns, {name, "Den 4 (Wolf)", "Bobcat", 8, "2", "(H)\t(555) 555-0142"});
        }
        // Set after the rows, when the first page may long be full, and still printed at the head
        // of that page.
        Report.countText = Format("( %d Scouts )", scouts);
        ASSERT_TRUE(EndReport());
    }

    // Two pages of a table of 40 columns under turned headings, a heavy rule after each tenth.
    static void BuildMatrix()
    {
        Begin("Attendance Matrix", PageKind::Landscape);
        StartPage();
        Table.title = "Scouts\n\n\nTotal Activities: 40";
        Table.nameWidth = 40;
        SetTableWidth(5);
        QStringList marks;
        for (int column = 1; column <= 40; ++column) {
            Table.Add(Format("Camping-10/%02d", column)).rule = column % 10 == 0 ? HeavyRule : 0;
            // Columns 1 and 2 get an X, column 3 gets 12.5 as an odd multiple of three, and column
            // 6 stays blank as an even one.
            marks << (column % 3 ? "X" : column % 2 ? "12.5" : "");
        }
        PrintTableHeader();
        TableSectionHeader("Wolf Dens");
        // Two lines for a scout make 60 in the section, more than one landscape page holds.
        for (int scout = 0; scout < 30; ++scout)
            TableData({{Format("Smith, No%d", scout), marks}, {"   (555) 555-0142"}});
        ASSERT_TRUE(EndReport());
    }

    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        // Error output is merged in, so a caller that expects no output expects no warnings
        // either.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished()) << qPrintable(program);
        const QString output = process.readAll();
        EXPECT_EQ(process.exitCode(), 0) << qPrintable(output);
        return output;
    }

    // A matrix, in a window that opens as the last report window did, whose view was 800 x 600.
    static void ShowMatrixAsLastIn(QWidget& window)
    {
        BuildMatrix();
        Report.zoom = ZoomWholePage;
        window.resize(900, 700);
        // The fields not given here take their defaults, among them pixelsPerInch, which is filled
        // in once a view has been shown.
        LastPageView = {window.size(), window.windowState(), QSize(800, 600)};
    }

    // The page as a shown view shows it, cut from the paper's corner.
    static QImage ShownPage(PageView& view)
    {
        view.show();
        QCoreApplication::processEvents();
        const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Looks along the middle row for the first white pixel, the paper's left edge, then down a
        // column five pixels inside that edge for the top one.
        QPoint corner(0, shown.height() / 2);
        while (corner.x() < shown.width() && shown.pixel(corner) != qRgb(255, 255, 255))
            corner.rx()++;
        corner.setY(0);
        while (corner.y() < shown.height() && shown.pixel(corner.x() + 5, corner.y()) != qRgb(255, 255, 255))
            corner.ry()++;
        return shown.copy(QRect(corner, PageImageSize(view.PixelsPerInch())));
    }

    QString FromPDF(const char* option) const
    {
        // PutFile gives back the path of the file it wrote, and the lone dash makes pdftotext
        // write to its standard output, which Run returns.
        return Run("pdftotext", {option, PutFile("report.pdf", ReportAsPDF(AllPages())), "-"});
    }

    // In hundredths of an inch, as another program finds it.
    static QRectF PlaceOf(const QString& word, const QString& boxes)
    {
        // The word must fill its whole element, from the bracket before it to the one after it, so
        // Label5 does not find Label50. It goes into the pattern unescaped, so pattern characters
        // in it would act as such. Where a word occurs more than once, its first place in the
        // document counts.
        const auto box =
            QRegularExpression(R"re(xMin="(\S+)" yMin="(\S+)" xMax="(\S+)" yMax="(\S+)">)re" + word + '<').match(boxes);
        EXPECT_TRUE(box.hasMatch()) << qPrintable(word);
        // A PDF point is 1/72 inch: the page width of 612 points becomes 612 / 0.72 = 850
        // hundredths.
        const auto at = [&](int index) { return box.captured(index).toDouble() / 0.72; };
        return {QPointF(at(1), at(2)), QPointF(at(3), at(4))};
    }
};

TEST_F(ReportEngine, ARosterRunsOverPagesAndFitsTheMargins)
{
    BuildRoster(250);
    const QStringList pages = ReportPages();
    ASSERT_EQ(pages.size(), 5);
    EXPECT_THAT(pages[0].split('\n').mid(0, 6),
                ElementsAre("09/12/26   ( 250 Scouts )", "Cubmaster: Ann Jones", "(555) 555-0100", "Pack 123 Roster",
                            "Scouts | Den | Badge | Age | Grade | Phone",
                            "Griffith, No1 | Den 4 (Wolf) | Bobcat | 8 | 2 | (H) | (555) 555-0142"));
    // The count and the contact stand on the first page; this one goes from the page number
    // straight to the title and the column headings.
    EXPECT_TRUE(pages[1].startsWith("09/12/26 | (Page 2)\nPack 123 Roster\nScouts | Den"));
    EXPECT_EQ(ReportText().count("555-0142"), 250);

    const QString boxes = FromPDF("-bbox");
    EXPECT_EQ(boxes.count(R"(<page width="612.000000" height="792.000000">)"), 5);
    EXPECT_EQ(boxes.count(">Griffith,<"), 249);
    EXPECT_LE(PlaceOf("555-0142", boxes).right(), 850 - 55);
    // The long name is fitted into its column and does not run into the next one. Both words are
    // first found on page 1, the second as a heading.
    EXPECT_LT(PlaceOf("Alexander", boxes).right(), PlaceOf("Den", boxes).left());
}

TEST_F(ReportEngine, BlocksStayTogetherOrAreSplitAndKeepTheirMember)
{
    Begin("Sheets");
    StartPage();
    Page.member = {"Smith, Tom"};
    Header.continued = "Smith, Tom";
    Block block;
    // The second 40 lines do not fit below the first and move to the next page together; 150 lines
    // are more than a page holds and are split. The second count is 40 and not 80, so
    // BuildReportLines leaves the block empty for the next turn.
    for (const int lines : {40, 40, 150}) {
        for (int line = 0; line < lines; ++line)
            block.Add({{Format("of%d.", lines), Left(10)}});
        EXPECT_EQ(BuildReportLines(block), lines);
    }
    // More blank space than a page holds, two form feeds in a row and one at the end do not add
    // pages: the report has six, and the totals stand on the last.
    BlankLine(200);
    FormFeed();
    FormFeed();
    Header.subtitle = {.text = "Totals", .once = true};
    PrintSubtitle();
    PrintLine({{"All", Left(10)}});
    FormFeed();
    ASSERT_TRUE(EndReport());

    const QStringList pages = ReportPages();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(pages[0].count("of40."), 40);
    EXPECT_EQ(pages[1].count("of40."), 40);
    EXPECT_EQ(ReportText().count("of150."), 150);
    EXPECT_TRUE(pages[4].contains("Smith, Tom (cont)"));
    EXPECT_EQ(pages[5], "09/12/26 | (Page 6)\nSheets\nTotals\nAll");
    for (const REPORT_PAGE& page : Report.pages) {
        EXPECT_LE(page.heightUsed, GetPageHeight());
        // The member set on the first page is carried on to the pages that the blocks fill, and
        // the page of totals has none.
        EXPECT_EQ(page.member.name.isEmpty(), &page == &Report.pages.back());
    }
}

TEST_F(ReportEngine, AHeadingIsNeitherLeftAloneNorDoubled)
{
    Begin("Groups");
    StartPage();
    // LinesOnPage tells the lines still free. With two or fewer left, the group's heading has to
    // move to page 2 together with its first row.
    while (LinesOnPage() > 2)
        PrintLine({{"scout", Left(10)}});
    Header.group = "Adults";
    Column.main = {{"Name", Left(10)}};
    bool pending = true;
    for (const char* adult : {"Ann", "Bob"}) {
        // Called before both adults, though the heading may appear just once, above the first.
        PrintGroup(pending);
        PrintLine({{adult, Left(10)}});
    }
    ASSERT_TRUE(EndReport());
    EXPECT_THAT(ReportPages(), ElementsAre(testing::_, "09/12/26 | (Page 2)\nGroups\nName\nAdults\nAnn\nBob"));
    EXPECT_EQ(ReportText().count("Adults"), 1);
}

TEST_F(ReportEngine, TheLastLineCanBeTakenAwayWithItsRoom)
{
    Begin({});
    StartPage();
    BlankLine();
    const std::size_t lines = Page.lines.size();
    const int used = Page.heightUsed;
    const int height = Page.lines.back().height;
    RemoveLastLine();
    EXPECT_EQ(Page.lines.size(), lines - 1);
    EXPECT_EQ(Page.heightUsed, used - height);
    Page = {};
    RemoveLastLine(); // an empty page stays empty
    EXPECT_TRUE(Page.lines.empty());
    EXPECT_EQ(Page.heightUsed, 0);
}

TEST_F(ReportEngine, NothingIsShownOfAnEmptyOrAnAbortedReport)
{
    Begin("Empty");
    Column.main = {{"Name", Left(10)}};
    StartPage();
    BlankLine(100);
    // Told beforehand, as the message comes up inside EndReport, before the test gets control
    // back. The column heading and the blank lines do not count as data.
    leader.WillAnswer("No data qualifies for this report.");
    EXPECT_FALSE(EndReport());

    Begin("Too long");
    PrintLine({{"fine", Left(10)}});
    leader.WillAnswer("Report line exceeds maximum length.");
    // One line too long drops the whole report, the good row before it included.
    PrintLine({{QString(601, 'x'), Left(10)}});
    EXPECT_FALSE(EndReport());
}

// A report ended in steps, each a row, built at once and for the report window (its first pages, then the rest).
TEST_F(ReportEngine, AReportInStepsShowsItsFirstPagesAndThenTheSameWholeReport)
{
    // With abortAt at 0 no step aborts, as the count is raised to 1 before the first comparison.
    const auto build = [](bool firstPagesFirst, int zoom, int abortAt = 0) {
        // Put back when build returns. Steps may still be to come then, so the step function holds
        // its own count and abortAt and refers to nothing local to build.
        const QScopedValueRollback first(FirstPagesFirst, firstPagesFirst);
        Begin("Pack 123 Roster");
        Report.zoom = zoom;
        Column.main = {{"Scouts", Left(30)}};
        StartPage();
        return EndReportInSteps([scout = 0, abortAt]() mutable {
            if (++scout == abortAt)
                AbortReport("Report line exceeds maximum length.");
            PrintLine({{Format("Griffith, No%d", scout), Left(30)}, {"Den 4 (Wolf)", Left(25)}});
            // True asks for another step. The 200th row is printed before the false that ends
            // them, so 200 rows come out.
            return scout < 200;
        });
    };
    const auto pdf = [] {
        // The time of creation can differ from one file to the next, so it is cut out before two
        // are compared.
        return QString::fromLatin1(ReportAsPDF(AllPages())).remove(QRegularExpression("/CreationDate[^\n]*"));
    };
    ASSERT_TRUE(build(false, ZoomWholePage));
    EXPECT_FALSE(ReportPending());
    const QStringList whole = ReportPages();
    const QString wholePDF = pdf();
    ASSERT_GT(whole.size(), 3);
    EXPECT_THAT(whole.back(), Ends("Griffith, No200 | Den 4 (Wolf)"));

    // The pages built at first are as many as the zoom shows at once: two for ZoomTwoPages, one
    // for the others.
    for (const auto& [zoom, shown] : {std::pair{int(ZoomWholePage), 1}, {int(ZoomTwoPages), 2}, {100, 1}}) {
        ASSERT_TRUE(build(true, zoom));
        EXPECT_TRUE(ReportPending());
        EXPECT_EQ(std::ssize(Report.pages), shown) << zoom;
        EXPECT_EQ(Report.title, "Pack 123 Roster");
        EXPECT_EQ(ReportPages(), whole) << zoom; // which runs the rest
        EXPECT_FALSE(ReportPending());
        EXPECT_EQ(pdf(), wholePDF) << zoom;
    }

    // A step after the first pages that aborts the report leaves nothing to show.
    ASSERT_TRUE(build(true, ZoomWholePage, 150));
    // Row 150 lies beyond the first page, so the build has succeeded and the message comes up in
    // FinishReport.
    leader.WillAnswer("Report line exceeds maximum length.");
    EXPECT_FALSE(FinishReport());
    EXPECT_FALSE(ReportPending());
    // One that aborts before them does so at once.
    leader.WillAnswer("Report line exceeds maximum length.");
    EXPECT_FALSE(build(true, ZoomWholePage, 5));
    EXPECT_FALSE(ReportPending());
}

// A question on the way (to go on with fewer columns) is asked once the first pages are built; its answer shows them
// or forgets the report, and an abort on the way is told only after a yes, as it was when the steps came after it.
TEST_F(ReportEngine, AReportInStepsAsksItsQuestionOnceItsFirstPagesAreBuilt)
{
    // Counted outside the step function, so that the test sees how far the steps have run. Both
    // must outlive a pending report, whose steps still write to the count.
    int steps = 0;
    int pagesAsked = -1;
    const auto build = [&](bool ask, int abortAt = 0) {
        const QScopedValueRollback first(FirstPagesFirst, true);
        Begin("Pack 123 Roster");
        Column.main = {{"Scouts", Left(30)}};
        StartPage();
        steps = 0;
        pagesAsked = -1;
        // Notes how many pages were ready when the question came up: 1 as a rule, and 0 when the
        // report was aborted before its first page was full.
        const auto question = [&] {
            pagesAsked = int(Report.pages.size());
            return YesNo("Go on with fewer columns?", "Attendance Matrix");
        };
        // An empty function as the last argument stands for no question.
        return EndReportInSteps(
            [&steps, abortAt] {
                if (++steps == abortAt)
                    AbortReport("Report line exceeds maximum length.");
                PrintLine({{Format("Griffith, No%d", steps), Left(30)}});
                return steps < 200;
            },
            true, ask ? question : std::function<bool()>());
    };
    ASSERT_TRUE(build(false));
    // The steps that fill the first page when no question is asked. The runs with a question must
    // stop at the same step after a yes and after a no. It is taken before ReportPages, which runs
    // the steps that are left.
    const int firstSteps = steps;
    const QStringList whole = ReportPages();

    leader.WillAnswer("fewer columns", "Yes");
    ASSERT_TRUE(build(true));
    EXPECT_EQ(pagesAsked, 1);
    EXPECT_EQ(steps, firstSteps); // none after the answer until the first page is shown
    EXPECT_TRUE(ReportPending());
    EXPECT_EQ(ReportPages(), whole);

    leader.WillAnswer("fewer columns", "No");
    EXPECT_FALSE(build(true));
    EXPECT_EQ(steps, firstSteps);
    EXPECT_FALSE(ReportPending());

    // Aborted before the first page was full: told after a yes, and not at all after a no.
    leader.WillAnswer("fewer columns", "Yes").WillAnswer("Report line exceeds maximum length.");
    EXPECT_FALSE(build(true, 5));
    EXPECT_EQ(pagesAsked, 0);
    EXPECT_FALSE(ReportPending());
    leader.WillAnswer("fewer columns", "No");
    EXPECT_FALSE(build(true, 5));
    // And one told at once with no question.
    leader.WillAnswer("Report line exceeds maximum length.");
    EXPECT_FALSE(build(false, 5));
}

TEST_F(ReportEngine, AWideTableRepeatsItsTurnedHeadings)
{
    BuildMatrix();

    EXPECT_EQ(ReportText().count("Camping-10/40"), 2);
    const QString boxes = FromPDF("-bbox");
    const QRectF last = PlaceOf("Camping-10/40", boxes);
    // A turned heading is higher than it is wide. The landscape paper is 1100 hundredths wide, of
    // which 55 stay free on the right.
    EXPECT_GT(last.height(), last.width());
    EXPECT_LE(last.right(), 1100 - 55);
    EXPECT_GT(last.top(), PlaceOf("Matrix", boxes).bottom());

    // Lines without a rule give -1 and the ruled ones a common column, which makes two values.
    QSet<qsizetype> lastRules;
    for (const QByteArray& line : ReportAsText({1}).split('\n'))
        lastRules << line.lastIndexOf('|');
    EXPECT_EQ(lastRules.size(), 2) << "the ruled lines end in one column";
}

// On a screen the rules of a table's column are filled down its lines as one, and the page looks as it does with
// each line's rule filled alone, as when a font of another colour may lie over them.
TEST_F(ReportEngine, ATablesColumnRulesLookAsEachLinesOwn)
{
    BuildMatrix();
    for (const int page : {0, 1}) {
        for (const double pixelsPerInch : {100.0, 61.3, 144.0}) {
            Report.settings.printInColor = true;
            Report.fonts.color[int(FontSlot::Paragraph)] = 0;
            const QImage joined = PageImage(page, pixelsPerInch);
            Report.fonts.color[int(FontSlot::Paragraph)] = 0x0000FF; // not on the page
            EXPECT_EQ(joined, PageImage(page, pixelsPerInch)) << page << " " << pixelsPerInch;
        }
    }
}

// A page painted in bands, on other threads or on this one, is the page painted straight: at each zoom, in colour and
// with a photo, and in strips whose edges cut through every line and turned heading. What it paints is taken from the
// report as it starts: the report may begin anew meanwhile.
TEST_F(ReportEngine, APagePaintedInBandsIsThePagePaintedStraight)
{
    const auto inStrips = [](int page, double pixelsPerInch) {
        constexpr int Strip = 7;
        QImage image(PageImageSize(pixelsPerInch), QImage::Format_RGB32);
        // Content and fonts are taken once for the whole page, so the strips differ in nothing but
        // their rows.
        const PageContent content(page);
        const ReportFonts fonts(content.fonts, content.inColor);
        QPainter painter(&image);
        for (int top = 0; top < image.height(); top += Strip) {
            const QRect rows(0, top, image.width(), Strip);
            // Without the clip, what reaches over a strip's edge could be painted in both strips,
            // and its soft edges would come out darker than in a single pass.
            painter.setClipRect(rows);
            painter.fillRect(rows, Qt::white);
            PaintRows(painter, content, fonts, pixelsPerInch, top, top + Strip);
        }
        return image;
    };
    const auto paintedAlike = [&](const char* report) {
        for (const bool inColor : {false, true}) {
            Report.settings.printInColor = inColor;
            for (int page = 0; page < std::min<int>(std::ssize(Report.pages), 2); ++page) {
                for (const double pixelsPerInch : {100.0, 61.3, 144.0, 37.5}) {
                    // The last argument is the number of helpers: alone is painted without one,
                    // helped may be shared among three.
                    PagePicture alone(page, pixelsPerInch, 0);
                    PagePicture helped(page, pixelsPerInch, 3);
                    const QImage straight = PageImage(page, pixelsPerInch);
                    const auto where = [&] {
                        return Format("%s page %d at %g%s", report, page, pixelsPerInch, inColor ? " in colour" : "")
                            .toStdString();
                    };
                    EXPECT_EQ(inStrips(page, pixelsPerInch), straight) << where();
                    EXPECT_EQ(alone.Take(), straight) << where();
                    // Unless no helper had begun, which leaves the page to be painted straight.
                    const QImage picture = helped.Take();
                    EXPECT_TRUE(picture.isNull() || picture == straight) << where();
                }
            }
        }
    };
    BuildMatrix();
    Report.fonts.color[int(FontSlot::DataLabel)] = 0xC00000; // the turned headings
    paintedAlike("matrix");

    QImage photo(300, 400, QImage::Format_RGB32);
    // Colours that change from pixel to pixel, so that a photo set off by a row or a column would
    // show.
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 7 % 256, x * y % 256, y * 13 % 256));
    }
    photo.save(Path("photo.png"));
    Begin("Photos");
    Report.settings.paperSaver = 0; // lines as close as they come
    StartPage();
    Block block;
    block.Append(0, {Path("photo.png"), PhotoBox(30)}).Append(1, {"\u00C1ngel Mu\u00F1oz", Centered(30).Bold()});
    BuildReportLines(block);
    // Accented capitals and the tails of g, y and p reach towards the lines above and below, so
    // with the lines this close a band's edge is likely to cut text of more than one line.
    for (int line = 0; line < 12; ++line)
        PrintLine({{"\u00C1\u00C9\u00CD\u00D3 \u00C5ngstr\u00F6m, gypsy", Left(60).In(FontSlot::Title)}});
    ASSERT_TRUE(EndReport());
    paintedAlike("photos");

    BuildMatrix();
    // Set before the painting begins and gone with the next report, which shows that a painting
    // holds the margins and font sizes it began with, and not just the lines.
    Report.settings.margins.left = 120;
    Report.fonts.size[int(FontSlot::Data)] = 140;
    const QImage first = PageImage(1, 100);
    PagePicture painting(1, 100, 0);
    BuildRoster(80);
    // The roster now stands in the report's place. Its second page must differ from the matrix's,
    // or the check below would prove nothing.
    ASSERT_NE(PageImage(1, 100), first);
    EXPECT_EQ(painting.Take(), first);
}

// A view asked to open as the last one did is made as large as that one was, and paints its page ahead; laid out at
// another size after all, it shows the page as painted at the size that it has.
TEST_F(ReportEngine, AViewShowsAPagePaintedAheadOnlyAtItsOwnSize)
{
    QWidget window;
    ShowMatrixAsLastIn(window);
    // The first size is the one that the view was prepared for. At the second, a page painted
    // ahead has the wrong scale and must not be shown.
    for (const QSize laidOut : {QSize(800, 600), QSize(500, 400)}) {
        PageView view;
        view.PaintBeforeShown(window);
        EXPECT_EQ(view.size(), QSize(800, 600));
        view.resize(laidOut);
        EXPECT_EQ(ShownPage(view), PageImage(0, view.PixelsPerInch())) << laidOut.width();
    }
}

// A page's picture and the colours beside it, copied and filled by the helpers straight into an image that a painter
// paints on, are what Qt draws: shifted, cut to the part asked for, onto either screen format, and onto others by Qt.
TEST_F(ReportEngine, APagePictureCopiedIntoAnImageIsWhatQtDraws)
{
    BuildMatrix();
    const QImage picture = PageImage(0, 60);
    // The pieces lie side by side without overlapping: a strip 9 wide on the left, the picture
    // from x = 9, and a strip 12 wide from where the picture ends.
    const std::vector<ScreenPiece> pieces{{QRect(QPoint(9, 4), picture.size()), &picture},
                                          {QRect(0, 0, 9, 300), nullptr, QColor(0x606000)},
                                          {QRect(9 + picture.width(), 20, 12, 200), nullptr, QColor(0x303010)}};
    const auto drawn = [&](QImage::Format format, QPoint shift, const QRect& part, bool ours) {
        QImage image(picture.size() + QSize(40, 30), format);
        // A ground of another colour shows up a pixel painted outside the part asked for, or
        // missed within it.
        image.fill(Qt::darkCyan);
        Canvas canvas; // painted as Qt paints a window: shifted onto its image, clipped to the part it repaints
        canvas.resize(image.size());
        canvas.paint = [&](QPainter& painter) {
            if (ours)
                return PaintPieces(painter, pieces);
            for (const ScreenPiece& piece : pieces)
                piece.picture ? painter.drawImage(piece.rect.topLeft(), *piece.picture)
                              : painter.fillRect(piece.rect, piece.colour);
        };
        // The empty flags keep Qt from painting the canvas's background over the cyan. The top
        // left corner of the part lands at shift.
        canvas.render(&image, shift, part, QWidget::RenderFlags());
        return image;
    };
    // As large as the image. Shifted by 13 and 7, it runs past the image's right and lower edges
    // and has to be cut there.
    const QRect whole(QPoint(), picture.size() + QSize(40, 30));
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16})
        for (const QPoint shift : {QPoint(), QPoint(13, 7)})
            for (const QRect& part : {whole, QRect(30, 200, 150, 97)})
                EXPECT_EQ(drawn(format, shift, part, true), drawn(format, shift, part, false))
                    << format << ' ' << shift.x() << ' ' << part.width();
}

// The first pages of a report that asks a question are painted ahead while it is asked, for a window opened as the
// last one was; a report that is answered no, or ends, leaves nothing of its pages to the next report's window.
TEST_F(ReportEngine, PagesPaintedAheadOfAQuestionAreShownOnlyForTheirOwnReport)
{
    QWidget window;
    ShowMatrixAsLastIn(window);
    {
        // Shown and gone before the reports below are built, so that LastPageView holds a density
        // at which a page can be painted ahead.
        PageView first;
        first.PaintBeforeShown(window);
        ShownPage(first); // which keeps its density
    }
    ASSERT_GT(LastPageView.pixelsPerInch, 0);
    const auto steps = [](const QString& name) {
        const QScopedValueRollback first(FirstPagesFirst, true);
        Begin("Pack 123 Roster");
        Column.main = {{"Scouts", Left(30)}};
        StartPage();
        return EndReportInSteps(
            [name, scout = 0]() mutable {
                PrintLine({{Format("%s, No%d", name, ++scout), Left(30)}});
                return scout < 200;
            },
            true, [] { return YesNo("Go on with fewer columns?", "Attendance Matrix"); });
    };
    const auto shown = [&] {
        PageView view;
        view.PaintBeforeShown(window);
        return ShownPage(view) == PageImage(0, view.PixelsPerInch());
    };
    leader.WillAnswer("fewer columns", "Yes");
    ASSERT_TRUE(steps("Griffith"));
    EXPECT_TRUE(shown());

    leader.WillAnswer("fewer columns", "No");
    ASSERT_FALSE(steps("Jones"));
    // It has the same title and kind of page as the refused report, so a picture kept from that
    // one would differ just in its rows and its count.
    BuildRoster(3);
    EXPECT_TRUE(shown());
}

// The fonts kept from one page to the next are the report's as they are now: a change of a font or of printing in
// colour is painted at once, and one put back paints as before.
TEST_F(ReportEngine, APageIsPaintedInTheFontsAsTheyAreNow)
{
    BuildMatrix();
    // A coloured font in use makes sure that switching printInColor changes the picture.
    Report.fonts.color[int(FontSlot::DataLabel)] = 0xC00000;
    const QImage first = PageImage(0, 100);
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"colour", [] { Report.settings.printInColor = !Report.settings.printInColor; }},
        {"size", [] { Report.fonts.size[int(FontSlot::DataLabel)] += 20; }},
        {"face", [] { Report.fonts.font[int(FontSlot::DataLabel)].face = "Liberation Serif"; }},
    };
    for (const auto& [change, make] : changes) {
        // The whole report is copied and put back, so the changes do not add up, and the second
        // comparison catches a font kept from the changed state.
        const CURRENT_REPORT before = Report;
        make();
        EXPECT_NE(PageImage(0, 100), first) << change;
        Report = before;
        EXPECT_EQ(PageImage(0, 100), first) << change;
    }
}

TEST_F(ReportEngine, ListsFillTheirSetsDownward)
{
    // Items run down one set and then the next. Six items in two sets take three rows: A, b, C,
    // with d, e, f beside them. With barredRows = 1 the heading C no longer stands in the last
    // row, as its d comes along and the rows become four. With dropEmptyTail the two blank items
    // at the end are dropped, so three items take two rows where five would take three.
    const struct {
        const char* items; // a capital is a heading
        ListOptions options;
        int room;
        const char* printed; // a slash between lines
    } cases[] = {
        {"abcd", {}, 50, "a | c/b | d"},
        {"abcde", {}, 50, "a | c | e/b | d"},
        {"abc  ", {.sets = 2, .dropEmptyTail = true}, 50, "a | c/b"},
        {"AbCdef", {.sets = 2}, 50, "A | d/b | e/C | f"},
        {"AbCdef", {.sets = 2, .barredRows = 1}, 50, "A | e/b | f/C/d"},
        {"AbcDefg", {.sets = 2}, 3, "A | D/b | e/c | f\fg"},
        {"AbcDefg", {.sets = 2, .keepGroups = true}, 3, "A | c/b\fD | f/e | g"},
    };
    for (const auto& [letters, options, room, printed] : cases) {
        // With no title and no date, the text of the pages is the list alone and can be compared
        // with printed.
        Begin("");
        Header.date.clear();
        StartPage();
        // Leaves room lines free on the page. Where that is 3, two sets hold six items: the
        // seventh goes to the next page, or with keepGroups the whole group that starts at D.
        BlankLine(LinesOnPage() - room);
        std::vector<ListedItem> items;
        for (const QChar letter : QString(letters))
            items.push_back({{QString(letter).trimmed()}, letter.isUpper()});
        EXPECT_TRUE(PrintListCols({{Left(10)}}, items, options));
        EndReport();
        EXPECT_EQ(ReportPages().join('\f').replace('\n', '/'), printed) << letters;
    }
}

TEST(ReportRules, OnAScreenAreThePixelsOfThePensStroke)
{
    // The page's scales at the zooms and fits (pixels per hundredth of an inch over the painter's units), its
    // margins and the view's offset of the paper; rules of one, two and odd pixels across, their middles on and
    // off half pixels, their ends off them.
    for (const double scale : {0.0096, 0.01, 0.00617, 0.00873, 0.0144, 0.01305, 0.0192}) {
        for (const QPointF offset : {QPointF(0, 0), QPointF(75, 50), QPointF(17.25, 16.25)}) {
            QImage filled(240, 240, QImage::Format_RGB32);
            QImage stroked(filled.size(), filled.format());
            filled.fill(Qt::white);
            stroked.fill(Qt::white);
            QPainter fill(&filled);
            QPainter stroke(&stroked);
            for (QPainter* painter : {&fill, &stroke}) {
                painter->translate(offset);
                painter->scale(scale, scale);
            }
            for (int rule = 0; rule < 40; ++rule) {
                // Dividing by scale undoes the painter's scaling, so these numbers are pixels,
                // before the offset. Rule 1 lies at 10 + 3.5 = 13.5, on a half pixel, and rule 2
                // at 10 + 2 * 3.37 = 16.74, off it.
                const double at = (10 + rule * (rule % 4 < 2 ? 3.5 : 3.37)) / scale;
                const double from = (5.1 + rule % 7 * 0.3) / scale, to = from + (40.17 + rule % 5 * 0.61) / scale;
                // Rule 0 is 1 pixel thick, rule 1 is 2, and rule 2 is 1 + 2 * 0.23 = 1.46.
                const double thickness = (rule % 3 == 0 ? 1 : rule % 3 == 1 ? 2 : 1 + rule % 11 * 0.23) / scale;
                const QLineF line = rule % 2 ? QLineF(at, from, at, to) : QLineF(from, at, to, at);
                FillRule(fill, line, thickness);
                // Flat caps end the stroke where the line ends. Qt's default square cap would add
                // half the thickness at both ends.
                stroke.setPen(QPen(Qt::black, thickness, Qt::SolidLine, Qt::FlatCap));
                stroke.drawLine(line);
            }
            fill.end();
            stroke.end();
            EXPECT_EQ(filled, stroked) << scale << " " << offset.x() << " " << offset.y();
        }
    }
}

TEST(ReportRules, TextsDrawnFromTheirGlyphsLookAsDrawnWhole)
{
    // Cleared before the fonts are made, so that fonts changed by an earlier test have no part in
    // it.
    Report = {};
    const ReportFonts fonts;
    const QStringList texts{"X", "12.5", "Wolfeschlegelstein-Mu\u00F1oz, Maximilian", "  (555) 555-0142  ",
                            "Total: 40"};
    // The page's scales at the zooms and fits, and texts narrowed to fit their cells.
    for (const double scale : {0.0096, 0.01, 0.00617, 0.0144, 0.0192}) {
        for (const double squeeze : {1.0, 0.83}) {
            // A band of 60 pixels for each font slot, with the baseline 40.5 down in it.
            QImage whole(900, 60 * StoredFonts::Slots, QImage::Format_RGB32);
            QImage glyphs(whole.size(), whole.format());
            whole.fill(Qt::white);
            glyphs.fill(Qt::white);
            QPainter byText(&whole);
            QPainter byGlyphs(&glyphs);
            for (int slot = 0; slot < StoredFonts::Slots; ++slot) {
                for (QPainter* painter : {&byText, &byGlyphs}) {
                    painter->resetTransform();
                    painter->translate(3.25, 40.5 + 60 * slot);
                    painter->scale(scale / UnitsPerHundredth * 100 * squeeze, scale / UnitsPerHundredth * 100);
                    painter->setFont(fonts.Font(FontSlot(slot)));
                }
                for (const QString& text : texts) {
                    byText.drawText(QPointF(), text);
                    // One text can give several runs. They share one origin, as each run holds the
                    // positions of its own glyphs.
                    for (const QGlyphRun& run : fonts.Glyphs(text, FontSlot(slot)))
                        byGlyphs.drawGlyphRun(QPointF(), run);
                    // Both painters move on by the text's width and 37.3 units more, so the texts
                    // start at varying fractions of a pixel.
                    for (QPainter* painter : {&byText, &byGlyphs})
                        painter->translate(fonts.Width(text, FontSlot(slot)) * UnitsPerHundredth + 37.3, 0);
                }
            }
            byText.end();
            byGlyphs.end();
            EXPECT_EQ(whole, glyphs) << scale << " " << squeeze;
        }
    }
}

TEST_F(ReportEngine, ADataSheetHasPhotosParagraphsListsAndBlanks)
{
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::red);
    photo.save(Path("photo.png"));
    Begin("Data Sheet");
    StartPage();
    Block block;
    // Row 0 holds the photos and row 1 the names under them. The second has no photo and must not
    // shift the third, which the red pixel at 600 checks below.
    for (const QString& path : {Path("photo.png"), QString(), Path("photo.png")})
        block.Append(0, {path, PhotoBox(30)}).Append(1, {"Smith, Tom", Centered(30).Bold()});
    const QString remarks = QString("He likes camping, hiking and well-made s'mores. ").repeated(5);
    EXPECT_EQ(BuildParagraph(block.Blank(), remarks + "\r\n\r\n" + QString(120, 'w') + "\r\n", {"Remarks", 10}), 6);
    EXPECT_EQ(BuildParagraph(block, "", {"Other", 21}), 0);
    EXPECT_EQ(BuildParagraph(block, " ", {"Other", 21}), 1) << "a form keeps the label of a blank text";
    // The empty label leaves out the second check, and the third value still goes to its own
    // label, Swims. A 1 prints Yes, a 2 prints Y / N to be marked, and the 0 of Dues below prints
    // No.
    OTHER_FIELDS values{.text = {"L"}, .check = {1, 0, 2}};
    EXPECT_EQ(BuildOtherFields(block.Blank(), {{"Shirt"}, {"Paid", "", "Swims"}}, &values), 2);
    // The earlier edition's fields print as the current ones.
    const OLD_OTHER_FIELDS old{.text = {"M"}, .check = {0}};
    EXPECT_EQ(OldBuildOtherFields(block, {{"Size"}, {"Dues"}}, &old), 1);
    BuildReportLines(block.Blank());
    PrintVehicleHeader(true);
    BuildVehicle(block, {7, 1, "09", "Ford", "Flex", "ABC 123", "100", "300", "50"});
    BuildVehicle(block);
    BuildReportLines(block.Add({MiddleRule()}));
    PrintListCols({{Left(0), "Award"}, {Centered(0), "Date"}},
                  std::vector<ListedItem>(8, {{"World Conservation", "__/__/__"}}), {"Special Awards", 3});
    ASSERT_TRUE(EndReport());

    EXPECT_THAT(ReportLines(),
                testing::IsSupersetOf({"Other:", "Shirt: | L | Paid: | Yes", "Swims: | Y / N", "Size: | M | Dues: | No",
                                       "09  Ford  Flex | 7 | ABC 123 | Yes | 100 | 300 | 50",
                                       "Award | Date | Award | Date | Award | Date"}));
    EXPECT_TRUE(ReportText().simplified().contains("Remarks: | " + remarks + 'w'));
    // Besides the 120 of the long word, a small w stands in each of the five well-made, once in
    // Swims, and four times in Award: in the list's title and its three headings.
    EXPECT_EQ(ReportText().count('w'), 120 + 5 + 1 + 4) << "nothing of the long word is lost";
    const QImage page = PageImage(0, 100);
    // At 100 pixels an inch a pixel is a hundredth. The photo is higher than wide, 300 by 400, so
    // its box is white near the side, at 20, and red further in, at 120.
    EXPECT_EQ(page.pixelColor(75 + 120, 200), Qt::red);
    EXPECT_EQ(page.pixelColor(75 + 20, 200), Qt::white) << "the photo keeps its shape";
    EXPECT_EQ(page.pixelColor(75 + 600, 200), Qt::red);
}

TEST_F(ReportEngine, LabelsLieWhereTheSheetHasThem)
{
    leader.Start([] { ASSERT_TRUE(InitializeReport(false, 6, PageKind::Portrait)); });
    leader.Fill("Starting Position:", "5").Press("OK");
    PrintLabel({"Label5", "Parents of", "12 Elm St", "Apt 2", "Springfield IL 62701", "Sixth"});
    for (int place = 6; place <= 34; ++place)
        PrintLabel({Format("Label%d", place), "12 Elm St", "Springfield IL 62701"});
    ASSERT_TRUE(EndReport());

    ASSERT_EQ(ReportPages().size(), 2);
    EXPECT_EQ(ReportText().count("Sixth"), 1);
    const QString boxes = FromPDF("-bbox");
    for (int place = 5; place <= 34; ++place) {
        const QRectF word = PlaceOf(Format("Label%d", place), boxes);
        // Three labels to a row, counted from 0: Label5 has column 4 % 3 = 1, at 50 + 278 = 328,
        // and row 4 / 3 = 1, at 55 + 100 = 155. Label34 lies on the second sheet, where 33 % 30 =
        // 3 puts it in row 1 again.
        EXPECT_NEAR(word.left(), 50 + (place - 1) % 3 * 278, 2) << place;
        EXPECT_NEAR(word.top(), 55 + (place - 1) % 30 / 3 * 100, 2) << place;
    }

    leader.Start([] { InitializeReport(false, 4, PageKind::Portrait); }).Fill("Starting Position:", "9").Press("OK");
    EXPECT_FALSE(EndReport(false)) << "skipped places are no data";
    leader.WillAnswer("Data will not fit on current label size.");
    EXPECT_FALSE(InitializeReport(false, 7, PageKind::Portrait));
}

TEST_F(ReportEngine, AnEnvelopeIsAPageOfItsOwnSize)
{
    Begin("", PageKind::Envelope);
    PrintEnvelope({"Pack 123", "", "Springfield IL"}, {"Tom Smith", "12 Elm St"});
    ASSERT_TRUE(EndReport());
    EXPECT_THAT(ReportPages(), ElementsAre("Pack 123\nSpringfield IL\nTom Smith\n12 Elm St"));
    const QString boxes = FromPDF("-bbox");
    // 684 by 297 points are 9.5 by 4.125 inches. The height is matched as far as its decimal
    // point, which leaves its fraction open.
    EXPECT_TRUE(boxes.contains(R"(<page width="684.000000" height="297.)")) << qPrintable(boxes);
    EXPECT_NEAR(PlaceOf("Tom", boxes).left(), 75 + 410, 2);
    EXPECT_NEAR(PlaceOf("Tom", boxes).top(), 200, 20);
}

TEST_F(ReportEngine, FilesKeepTheColumnsAndEscapeTheirText)
{
    // One title with the special characters of both formats: angle brackets and an ampersand for
    // HTML, braces and a backslash for rich text.
    BuildRoster(70, "<b>R&D</b> {\\par}");
    QSet<qsizetype> denColumns;
    for (const QByteArray& line : ReportAsText({0}).split('\n'))
        denColumns << line.indexOf("Den");
    EXPECT_EQ(denColumns.size(), 2) << "also beside the name that is too long";
    // The text file is in Latin-1, where the n with tilde is the single byte F1.
    EXPECT_TRUE(ReportAsText({0}).contains("Mu\xF1oz, Maximilian Alexander "));

    const QByteArray html = ReportAsHTML(AllPages());
    EXPECT_TRUE(html.contains("&lt;b&gt;R&amp;D") && !html.contains("<b>"));
    EXPECT_EQ(Run("tidy", {"-q", "-e", PutFile("report.htm", html)}), "");

    const QByteArray rich = ReportAsRichText(AllPages());
    // Braces and backslashes get a backslash before them. The n with tilde becomes its code, 241,
    // and the question mark after it is for readers that do not know such codes.
    EXPECT_TRUE(rich.contains(R"(\{\\par\})") && rich.contains(R"(Mu\u241?oz)"));
    // Escaped braces are counted too, but the title has one of each kind, so they do not upset the
    // balance.
    EXPECT_EQ(rich.count('{'), rich.count('}'));
    // The roster of 70 takes two pages, with a break before the second alone.
    EXPECT_EQ(rich.count("\\pagebb"), 1);
}

TEST(PersonText, NamesPhonesAndAddresses)
{
    const FULL_NAME name{"Dr.", "William", "Henry", "H", "Smith", "Jr", "Bill"};
    const PHONE_NUMBER work{PhoneType::Work, "", "555-0100", "12"};
    // The fax has no number, and PackPhone leaves it out. Type 99 has no label, so its number
    // prints after an empty one.
    const PHONE_NUMBER phones[] = {{PhoneType::Fax}, work, {PhoneType(99), "312", "555-0199"}};
    // Set before the table, since the phones are built while the table is filled; work has no area
    // code of its own and takes this one.
    DefaultAreaCode = "217";
    // The short names use the nickname, the full ones the title, first name, middle initial and
    // suffix. A second address that is filled in takes the place of the first; where it is blank,
    // the first prints without its own blank line.
    const std::pair<QString, const char*> cases[] = {
        {BuildFullName(name), "Bill Smith"},
        {BuildFullName(name, true), "Smith, Bill"},
        {BuildFullName(name, false, true), "Dr. William H Smith Jr"},
        {BuildFullName(name, true, true), "Smith Jr, Dr. William H"},
        {BuildFullName({.first = "Ann", .last = "Jones"}, true), "Jones, Ann"},
        {BuildPhone(work), "(W)\t(217) 555-0100 x12"},
        {BuildPhone(work, true, true), "Work Phone:\t******************"},
        {BuildPhone(phones[0]), ""},
        {BuildPhone(*GetPhone(PhoneType::Work, phones, true)), "(217) 555-0100 x12"},
        {PackPhone(true, phones, false, false, {" ", "a@b.org"}).lines.join('/'),
         "(W)\t(217) 555-0100 x12/\t(312) 555-0199/\ta@b.org"},
        {PackPhone(true, phones, false, true)[2], "__________:\t(___) ________"},
        {PackPhone(false, phones, false)[0], "\t"},
        {PackAddress(true, {"12 Elm", " ", "Troy", "IL", "62294"}, ADDRESS{" "}, {"note"}).join('/'),
         "12 Elm/Troy IL 62294/note"},
        {PackAddress(true, {"12 Elm"}, ADDRESS{"", "Box 4", "Troy", "IL", "62294"}).join('/'), "Box 4/Troy IL 62294"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

} // namespace
