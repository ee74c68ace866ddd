/*
 * Drives the shared widgets as a user would and checks what they show, save, open and draw. Tests
 * that need a live window open it through leader.Start, work it by label or key while it is up,
 * then read the widget, the settings or the opened addresses. The drawing tests paint one style
 * option, or a whole list, with the application's style and with a Fusion style made on the spot,
 * and demand identical rectangles or pixels. The size tests put a plain Qt widget with the same
 * texts and font beside the shared one and demand equal hints. Several tests repeat a paint or a
 * change, because a result kept from the first time must still be right the second time.
 */
#include "kvl/foundation/dialogs/tip_of_the_day.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/check_list.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/links.h"
#include "kvl/foundation/widgets/list_box.h"
#include "kvl/foundation/widgets/persistent_frame.h"
#include "kvl/foundation/widgets/progress.h"
#include "kvl/platform/settings.h"
#include "tests/support/scratch.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using testing::ElementsAre;

class SharedControls : public Scratch {};

TEST_F(SharedControls, LinksOpenWebAndMailAddressesOnly)
{
    auto* bar = new CProgressBar;
    FormDialog form("Links");
    // The bar goes in as a plain pointer and is never deleted here, yet it is used again below, so
    // the form has to hold this very widget and not a copy.
    form.SetContent(Stack{CHyperlinkEditBox("Website:", {}, LinkMenu::Web),
                          CHyperlinkEditBox("Email:", {}, LinkMenu::Mail),
                          CStaticLink("Q & A", "https://example.org/faq"), CStaticTool("Why?", "Because."), bar});
    bar->SetRange(0, 2);
    bar->Increment();
    // DoModal runs inside Start, and the calls chained after it act on the form while it is still
    // open. The ampersand in the label is part of the text and no shortcut mark, so the link is
    // found under its full name.
    leader.Start([&] { form.DoModal(); }).Press("Q & A");
    // A file address has to be refused with a message. It must also be missing from the opened
    // addresses below, where it would show up as a fourth element.
    leader.Fill("Website:", "file:///bin/sh").RightClick("Website:").Menu("Visit website...").Answer("Unable to open");
    leader.Fill("Website:", " example.org ").RightClick("Website:").Menu("Visit website...");
    leader.Fill("Email:", "a@example.org").RightClick("Email:").Menu("Send Email...").Press("OK");
    // ElementsAre compares the number and the order too, so this also proves that nothing else was
    // opened.
    EXPECT_THAT(Opened(),
                ElementsAre(QUrl("https://example.org/faq"), QUrl("http://example.org"), QUrl("mailto:a@example.org")));
}

TEST_F(SharedControls, LinkedEntriesAreTickedTogetherAndCountAsAChange)
{
    // Swim and float carry the same data, 1, which is what links them. Cook comes after both as
    // given but before both once sorted, so the order of the checked data shows whether the list
    // was sorted.
    CCheckListControl list("Requirements", {{"Swim", 1}, {"Hike", 2}, {"float", 1}, {"Cook", 3}, {"Tie knots", 4}},
                           {.multiColumn = true, .sorted = true, .linkedChecks = true, .rows = 3});
    FormDialog form("Credit");
    form.SetContent(list.SetColumnWidth(-2));
    leader.Start([&] { form.DoModal(); });
    // A tick set by the program is no change by the user, so the form must still count as
    // unchanged afterwards.
    list.SetCheck(3);
    EXPECT_FALSE(form.Changed());
    leader.Choose("Swim");
    // One choice ticks both entries with data 1. Cook sorts first, hence 3, 1, 1; in the order
    // given it would be 1, 1, 3.
    EXPECT_THAT(list.CheckedData(), ElementsAre(3, 1, 1));
    // Space unticks Swim and float together, so the ticks are back to what they were when the form
    // opened. The question is still expected: a user's tick counts as a change even after it is
    // taken back.
    leader.Key(Qt::Key_Space).Press("Cancel").Answer("Save changes?", "No");
    EXPECT_THAT(list.CheckedData(), ElementsAre(3));
}

TEST_F(SharedControls, ProgressCountsFromItsMinimumAndStopsAtItsEnds)
{
    CProgressBar bar;
    // A step taken before any range is set must still give a readable text, with no division by an
    // empty range.
    bar.Increment();
    EXPECT_EQ(bar.Text(), "0%");
    // Progress is measured from the minimum: one step of 50 from 100 gives 150, which is 50 of the
    // 200 between the ends, or 25%. Measured from zero it would read 50%.
    bar.SetRange(100, 300, 50);
    bar.Increment();
    EXPECT_EQ(bar.Text(), "25%");
    // The bar stands at 150, so adding INT_MAX would overflow an int; the step has to be cut to
    // the room that is left before or instead of a plain addition.
    bar.Increment(INT_MAX);
    EXPECT_EQ(bar.Text(), "100%");
    // 300 less 999 would be -699, and the bar stops at its minimum of 100 instead.
    bar.Decrement(999);
    EXPECT_EQ(bar.Current(), 100);

    CStatus status("Backup");
    leader.Start([&] { status.SetStatus("Erasing Files..."); });
    EXPECT_TRUE(leader.Shows("Erasing Files..."));
    // An empty text takes the status window away, so no window is left in front.
    leader.Start([&] { status.SetStatus({}); });
    EXPECT_EQ(leader.Front(), nullptr);
}

TEST_F(SharedControls, TipsWrapAroundAndGoOnNextTime)
{
    // With no tips at all, 99 points at nothing. The dialog must still open, with its next button
    // disabled, and close on Return.
    CTipOfTheDay dialog{.current = 99};
    const auto show = [&] { dialog.DoModal(); };
    EXPECT_FALSE(leader.Start(show).Enabled(">>"));
    EXPECT_EQ(leader.Key(Qt::Key_Return).Front(), nullptr);

    dialog.tips = {{"Dates", "Press T for today."}, {"Backups", "Back up weekly."}, {"Dens", "Name your dens."}};
    // Going back from the first tip wraps to the last, index 2, so the dialog has to open at index
    // 0 here.
    EXPECT_EQ(leader.Start(show).Press("<<").Value("Tip"), "Name your dens.");
    // Two steps forward go from index 2 round to 0 and on to 1. The dialog then closes with tip 1
    // showing.
    leader.Press(">>").Press(">>").Tick("Display tips at startup", false).Press("Print tips...");
    // The saved position is 2, one past the tip last shown, so the next start goes on with a new
    // tip rather than repeating the old one.
    EXPECT_EQ(std::tuple(dialog.current, dialog.showAtStartup, dialog.printRequested), std::tuple(2, false, true));
}

TEST_F(SharedControls, TheMainWindowComesBackWhereItWasButOnAScreen)
{
    // Each call is one run of the program's window: the pair is read while the frame lives, and
    // the frame is destroyed on return. The next call therefore starts from whatever the settings
    // hold by then.
    const auto reopen = [] {
        CPersistentFrame frame;
        frame.ActivateFrame();
        return std::pair(frame.normalGeometry(), frame.isMaximized());
    };
    // With nothing saved the window opens maximized, and its normal geometry is the default one it
    // would return to.
    EXPECT_EQ(reopen(), std::pair(QRect(20, 20, 580, 380), true));
    // The corners are saved, not the size: left 20, top 20, right 20 + 580 = 600, bottom 20 + 380
    // = 400, each padded to four digits.
    EXPECT_EQ(Setting("Window size/Rect"), "0020 0020 0600 0400");

    // Turned off once for all the cases below, which expect a window that is not maximized.
    EXPECT_TRUE(StoreSetting("Window size/Maximized", "0"));
    // The first rectangle is used as it stands: 800 - 100 = 700 wide and 550 - 50 = 500 high. The
    // second has the same size but lies far left of any screen, so it moves to x 0 and keeps its
    // top and size. The third cannot be read in full and gives way to the default.
    const std::pair<const char*, QRect> cases[] = {{"0100 0050 0800 0550", {100, 50, 700, 500}},
                                                   {"-12000 0050 -11300 0550", {0, 50, 700, 500}},
                                                   {"0100 junk", {20, 20, 580, 380}}};
    for (const auto& [saved, rect] : cases) {
        // Stored anew in each round, since a frame that was opened and closed may have written its
        // own place over it.
        EXPECT_TRUE(StoreSetting("Window size/Rect", saved));
        EXPECT_EQ(reopen(), std::pair(rect, false)) << saved;
    }
}

TEST_F(SharedControls, ASecondStartRaisesTheFirstUntilThatHasEnded)
{
    // Held by pointer so that the first instance can be ended in the middle of the test, while
    // later ones are tried.
    auto first = std::make_unique<CPersistentFrame>();
    ASSERT_TRUE(first->ClaimInstance());
    leader.Start([&] { first->showMinimized(); });
    // The refused claim has a second effect, checked next: it brings the first window back from
    // being minimized.
    EXPECT_FALSE(CPersistentFrame().ClaimInstance());
    // Waited for rather than checked at once, as the first window may answer the call only when
    // its events are handled.
    leader.WaitUntil([&] { return !first->isMinimized(); });
    // Destroying the frame has to give up the claim; otherwise no later start could succeed.
    first.reset();
    EXPECT_TRUE(CPersistentFrame().ClaimInstance());
}

} // namespace

TEST_F(SharedControls, ListCellsAreLaidOutAsTheBaseStyleLaysThemOut)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create("Fusion"));
    QStyle* look = QApplication::style();
    using Features = QStyleOptionViewItem::ViewItemFeatures;
    constexpr auto Shown = QStyleOptionViewItem::HasDisplay;
    // The defaults describe an ordinary cell, so a row in the table names just its text, its
    // features and what differs.
    struct Cell {
        QString text;
        Features features;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool wholeRows = true; // what a list that selects whole rows gives its cells
        Qt::Alignment pictureAt = Qt::AlignCenter;
    };
    for (const Cell& row : std::initializer_list<Cell>{
             {"Den Meeting", Shown},
             {"Den Meeting", Shown, Qt::RightToLeft},
             {"Den Meeting", Shown, Qt::LeftToRight, false},
             {"Den Meeting", Shown, Qt::RightToLeft, false, Qt::AlignLeft | Qt::AlignTop},
             {"", QStyleOptionViewItem::None},
             {"A location far too long for the narrow cell that it is shown in",
              Shown | QStyleOptionViewItem::Alternate},
             {"Pinewood Derby", Shown | QStyleOptionViewItem::WrapText, Qt::RightToLeft, true, {}},
             {"Ticked", Shown | QStyleOptionViewItem::HasCheckIndicator},
             {"Pictured", Shown | QStyleOptionViewItem::HasDecoration, Qt::RightToLeft},
         }) {
        QStyleOptionViewItem cell;
        // Placed away from the origin, so that a rectangle worked out without the cell's own
        // offset does not match by chance. At 110 wide it is also too narrow for the long text.
        cell.rect = QRect(40, 66, 110, 23);
        cell.text = row.text;
        cell.features = row.features;
        cell.direction = row.direction;
        cell.showDecorationSelected = row.wholeRows;
        cell.decorationAlignment = row.pictureAt;
        cell.font = QApplication::font();
        cell.fontMetrics = QFontMetrics(cell.font);
        cell.decorationSize = QSize(16, 16);
        cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        // Four parts are compared for every cell, but the tick box's place only where the cell has
        // one; for other cells that rectangle is left out of the comparison.
        for (const auto part : {QStyle::SE_ItemViewItemText, QStyle::SE_ItemViewItemCheckIndicator,
                                QStyle::SE_ItemViewItemDecoration, QStyle::SE_ItemViewItemFocusRect})
            if (part != QStyle::SE_ItemViewItemCheckIndicator ||
                row.features & QStyleOptionViewItem::HasCheckIndicator) {
                EXPECT_EQ(look->subElementRect(part, &cell), base->subElementRect(part, &cell))
                    << row.text.toStdString() << ", part " << part << ", features " << row.features.toInt();
            }
    }
}

TEST_F(SharedControls, ADropDownFollowsItsEntriesOnceTheyChangeAfterItShows)
{
    // Combo acts as a handle: the copy put into the form and this one refer to the same box, so
    // changing entries through type changes the box on screen.
    const Combo type("Type:", {{"Hike", 1}, {"Swim", 2}});
    FormDialog form("Types");
    form.SetContent(Stack{type});
    leader.Start([&] { form.DoModal(); });
    // The popup is looked for among the box's children below, because asking the box for its
    // view() would itself create it.
    QComboBox* box = type.Get();
    const int shown = box->sizeHint().width();
    // Nothing has asked for its popup yet.
    EXPECT_TRUE(box->findChildren<QAbstractItemView*>().isEmpty());

    // A Qt box that adjusts on first show keeps its size hint afterwards, so without more work the
    // longer text would be cut to the width measured for Hike and Swim.
    type.SetEntries({{"Hike", 1}, {"Pack Meeting at the Lodge on the Hill", 3}});
    // A box that was never shown measures its present entries, which gives the size that the shown
    // one has to reach.
    QComboBox fresh;
    fresh.addItems({"Hike", "Pack Meeting at the Lodge on the Hill"});
    EXPECT_GT(box->sizeHint().width(), shown);
    EXPECT_EQ(box->sizeHint(), fresh.sizeHint());
    EXPECT_EQ(box->minimumSizeHint(), fresh.minimumSizeHint());
    // The hint has to shrink as well as grow, so a width that merely takes the largest value so
    // far would fail here.
    type.SetEntries({{"Hike", 1}});
    QComboBox single;
    single.addItem("Hike");
    EXPECT_EQ(box->sizeHint(), single.sizeHint());
}

TEST_F(SharedControls, ADropDownIsTheSizeThatQtGivesItsPolicyAndAFixedOneMakesNoPopup)
{
    Combo fixedBox("State:", {{"NY", 1}, {"NJ", 2}});
    const Combo growingBox("Type:", {{"Hike", 1}});
    // Chars asks for a fixed width and MinChars, below, for one that grows with the entries. The
    // form holds one box of each kind, the growing one with its default settings.
    fixedBox.Chars(4);
    FormDialog form("Types");
    form.SetContent(Stack{fixedBox, growingBox});
    leader.Start([&] { form.DoModal(); });
    for (const Combo& shown : {fixedBox, growingBox})
        EXPECT_TRUE(shown->findChildren<QAbstractItemView*>().isEmpty()) << shown->currentText().toStdString();
    leader.Press("Cancel");

    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont large = QApplication::font();
    large.setPixelSize(21);
    QPixmap picture(16, 16);
    picture.fill(Qt::darkGreen);
    // No entries, one, four and two: with three fonts and the three switches below this makes 3 x
    // 4 x 8 = 96 boxes, each compared with a plain one.
    const std::vector<QStringList> lists{
        {}, {"W"}, {"Hike", "Jiffy fjord", "Pack Meeting at the Lodge on the Hill", "yj"}, {"Swim", "Ff"}};
    for (const QFont& font : {QApplication::font(), bold, large})
        for (const QStringList& texts : lists)
            for (const bool fixed : {false, true})
                for (const bool editable : {false, true})
                    for (const bool icon : {false, true}) {
                        Entries entries;
                        // The size is read before the entry is added, so the data of the entries
                        // run 0, 1, 2 and so on.
                        for (const QString& text : texts)
                            entries.push_back({text, int(entries.size())});
                        Combo combo("Type:", entries);
                        fixed ? combo.Chars(8) : combo.MinChars(8);
                        // The plain box gets the same resize policy but is never told of the 8
                        // characters, so the hints are equal only if that count stays out of them.
                        QComboBox plain;
                        plain.addItems(texts);
                        plain.setSizeAdjustPolicy(fixed ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                                        : QComboBox::AdjustToContentsOnFirstShow);
                        // Font, edit field and icon are set after the entries are in, so a size
                        // worked out when the entries were added would be out of date here.
                        for (QComboBox* box : {combo.Get(), &plain}) {
                            box->setFont(font);
                            box->setEditable(editable);
                            // Lists of no entries or one have no item 1 to take the picture.
                            if (icon && box->count() > 1)
                                box->setItemIcon(1, QIcon(picture));
                        }
                        // The last four texts go into one arg call, which replaces them in a
                        // single pass, so nothing inside the font's key can be taken for a place
                        // marker.
                        const std::string named = QString("%1 entries, %2, %3%4%5")
                                                      .arg(texts.size())
                                                      .arg(font.key(), fixed ? "fixed" : "growing",
                                                           editable ? ", editable" : "", icon ? ", an icon" : "")
                                                      .toStdString();
                        EXPECT_EQ(combo->sizeHint(), plain.sizeHint()) << named;
                        EXPECT_EQ(combo->minimumSizeHint(), plain.minimumSizeHint()) << named;
                    }
}

TEST_F(SharedControls, BoxesOfASharedListChooseAloneAndOneGivenOwnEntriesLeavesTheOthersTheirs)
{
    // Both boxes name the same key and the same source, so the second takes over the model made
    // for the first, as the next check shows.
    const auto countries = [] { return Entries{{"US", 0}, {"CA", 1}, {"MX", 2}}; };
    Combo home = Combo("Country:", {}).Shared("three countries", countries);
    Combo mailing = Combo("Country:", {}).Shared("three countries", countries);
    EXPECT_EQ(home->model(), mailing->model());
    // The boxes share entries but not the choice: picking CA in one must leave the other free to
    // show MX.
    home.SetText("CA");
    mailing.SetText("MX");
    EXPECT_EQ(home.CurrentText(), "CA");
    EXPECT_EQ(mailing.CurrentText(), "MX");

    // Changing the shared model in place would take MX away from the other box. This box therefore
    // has to move to a model of its own, and it keeps CA because the new entries still contain it.
    home.SetEntries({{"US", 0}, {"CA", 1}});
    EXPECT_EQ(home->count(), 2);
    EXPECT_EQ(home.CurrentText(), "CA");
    EXPECT_EQ(mailing->count(), 3);
    EXPECT_EQ(mailing.CurrentText(), "MX");
    // The key still leads to the full list of three, so a box made later is not affected by the
    // one that left.
    const Combo later = Combo("Country:", {}).Shared("three countries", countries);
    EXPECT_EQ(later->count(), 3);
    EXPECT_EQ(later->model(), mailing->model());
}

// What a widget paints, as its paint events give it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }

    // Hands over the region and empties it, so each check covers just the paints since the one
    // before.
    QRegion Taken() { return std::exchange(painted, {}); }

private:
    // Returns false so that the event goes on to the widget, which paints as it would unwatched.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QRegion painted;
};

TEST_F(SharedControls, AListThatTakesOrLosesTheFocusDrawsItsCurrentRowAgainAndNoOther)
{
    const List list = List("Rows:").Multiple();
    for (int row = 0; row < 30; ++row)
        list->Add(Format("Member %d\tDen %d", row, row % 4), row);
    FormDialog form("Rows");
    form.SetContent(Stack{list, Text("Name:")});
    leader.Start([&] { form.DoModal(); });
    list->SelectItemData(2);
    // NoUpdate leaves the selection on row 2 while row 5 becomes current. With the two apart, a
    // list that redraws its selected rows on a change of focus is caught.
    list->setCurrentItem(list->topLevelItem(5), 0, QItemSelectionModel::NoUpdate);
    // Moves the focus out of the list before the watch starts, so that the paints of the setup are
    // not counted.
    leader.Fill("Name:", "Ann");
    PaintWatch rows(list->viewport());
    // A row's region spans the whole viewport, beyond the last column if need be, and must match
    // the painted region exactly: a smaller or larger repaint fails.
    const auto rowOf = [&](int row) {
        const QRect cell = list->visualItemRect(list->topLevelItem(row));
        return QRegion(0, cell.top(), list->viewport()->width(), cell.height());
    };
    leader.Start([&] { list->setFocus(Qt::TabFocusReason); });
    EXPECT_EQ(rows.Taken(), rowOf(5)) << "taking the focus";
    leader.Fill("Name:", "Bo");
    EXPECT_EQ(rows.Taken(), rowOf(5)) << "losing it";
    // Ctrl with Down moves the current row from 5 to 6 without selecting it.
    leader.Start([&] { list->setFocus(Qt::TabFocusReason); }).Key(Qt::Key_Down, Qt::ControlModifier);
    // Throws away the paints of taking the focus and of the move, which touch more than one row.
    rows.Taken();
    leader.Fill("Name:", "Cy");
    EXPECT_EQ(rows.Taken(), rowOf(6)) << "losing it from the row that became current";
}

TEST_F(SharedControls, ListCellsAreDrawnAsTheBaseStyleDrawsThem)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create("Fusion"));
    // Never shown; it supplies the palette for the option and stands as the widget that the style
    // is told it draws for.
    QTreeWidget list;
    QFont bold = QApplication::font();
    bold.setBold(true);
    constexpr auto Enabled = QStyle::State_Enabled | QStyle::State_Active;
    struct Cell {
        QString text;
        QStyle::State state = Enabled;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int height = 23;
        QFont font = QApplication::font();
    };
    for (const Cell& row : std::initializer_list<Cell>{
             {"Den Meeting"},
             {"Pack Meeting"},
             {"Den Meeting", Enabled, Qt::AlignLeft | Qt::AlignVCenter, Qt::LeftToRight, 24},
             {"Den Meeting", Enabled, Qt::AlignLeft | Qt::AlignVCenter, Qt::LeftToRight, 20},
             {"Den Meeting", Enabled, Qt::AlignLeft | Qt::AlignVCenter, Qt::RightToLeft},
             {"12/31/2026", Enabled | QStyle::State_Selected | QStyle::State_HasFocus},
             {"12/31/2026", QStyle::State_Selected | QStyle::State_Enabled},
             {"$12.50", QStyle::State_None, Qt::AlignRight | Qt::AlignVCenter},
             {"Hike", Enabled, Qt::AlignHCenter | Qt::AlignTop, Qt::LeftToRight, 30},
             {"Hike", Enabled | QStyle::State_HasFocus, Qt::AlignLeft | Qt::AlignBottom, Qt::LeftToRight, 31},
             {"Blue and Gold Banquet", Enabled, Qt::AlignLeft | Qt::AlignVCenter, Qt::LeftToRight, 23, bold},
             {"A location far too long for the narrow cell that it is shown in"},
             {QString("Two") + QChar::LineSeparator + "lines"},
         }) {
        QStyleOptionViewItem cell;
        // Comes first because it fills in the state, direction, font metrics and palette from the
        // list; the lines below then replace what the row sets itself.
        cell.initFrom(&list);
        cell.text = row.text;
        cell.state = row.state;
        cell.features = QStyleOptionViewItem::HasDisplay;
        cell.direction = row.direction;
        cell.showDecorationSelected = true;
        cell.displayAlignment = row.alignment;
        cell.decorationAlignment = Qt::AlignCenter;
        cell.font = row.font;
        cell.fontMetrics = QFontMetrics(row.font);
        // At one place and then at others, over one colour and over another, where a cell drawn before is copied, and
        // over a line, on pictures of both kinds that windows are painted on.
        struct Over {
            QPoint at;
            QColor colour = Qt::white;
            QImage::Format format = QImage::Format_ARGB32_Premultiplied;
            bool line = false;
        };
        // The cells are at most 110 x 31 and the places reach at most 41 across and 40 down, so
        // each cell fits into the picture of 160 x 80. The last two colours are half transparent,
        // so what lies behind them is part of the result.
        for (const Over& over :
             std::initializer_list<Over>{{{3, 2}},
                                         {{41, 37}},
                                         {{40, 5}, QColor(0xF6, 0xF8, 0xFB)},
                                         {{3, 2}, Qt::white, QImage::Format_ARGB32_Premultiplied, true},
                                         {{17, 40}, Qt::white, QImage::Format_RGB32},
                                         {{18, 3}, Qt::white, QImage::Format_RGB32},
                                         {{5, 9}, QColor(0x2B, 0x5F, 0xAD, 100)},
                                         {{6, 30}, QColor(0x2B, 0x5F, 0xAD, 100)}}) {
            cell.rect = QRect(over.at, QSize(110, row.height));
            // Every call starts from a newly filled picture, so the two styles never draw over
            // each other's output.
            const auto drawn = [&](const QStyle& style) {
                QImage picture(160, 80, over.format);
                picture.fill(over.colour);
                QPainter painter(&picture);
                // The line runs under the cell, five pixels below its top. A cell copied from an
                // earlier paint together with its plain background would wipe it out and differ
                // from the base.
                if (over.line)
                    painter.fillRect(0, over.at.y() + 5, 160, 1, Qt::black);
                style.drawControl(QStyle::CE_ItemViewItem, &cell, &painter, &list);
                return picture;
            };
            EXPECT_EQ(drawn(*QApplication::style()), drawn(*base))
                << row.text.toStdString() << ", " << row.height << " high, at " << over.at.x() << "," << over.at.y();
        }
    }
}

// The current row's frame over a plain, an alternate and a selected row, of several sizes and at odd places, with the
// keyboard's focus and without, in an active list and an inactive one, drawn twice (the second time from what the first
// kept), on the pictures of either kind that windows are painted on, and through painters that are not at whole pixels.
TEST_F(SharedControls, FocusFramesAreDrawnAsTheBaseStyleDrawsThem)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create("Fusion"));
    QTreeWidget list;
    // The row colour is both what the picture is filled with and what the style is told lies
    // behind the frame, so the two cannot disagree.
    struct Frame {
        QPalette::ColorRole row;
        QRect rect;
        QStyle::State state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_KeyboardFocusChange;
        QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        QPointF shift;
    };
    // Repeats the default state by name, since a row that sets the format or the shift has to give
    // the state before it.
    constexpr auto Focus = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_KeyboardFocusChange;
    // Among the odd ones are a frame 3 pixels wide, one shifted by half a pixel, and one that
    // starts at 580 and is 300 wide, so that the picture's edge at 700 cuts it.
    for (const Frame& row : std::initializer_list<Frame>{
             {QPalette::Base, {0, 0, 600, 23}},
             {QPalette::AlternateBase, {3, 23, 417, 23}},
             {QPalette::Highlight, {5, 161, 598, 23}},
             {QPalette::Highlight, {0, 47, 3, 24}},
             {QPalette::Highlight, {9, 60, 7, 7}},
             {QPalette::AlternateBase, {11, 75, 11, 23}},
             {QPalette::Base, {13, 101, 97, 12}},
             {QPalette::Highlight, {2, 1, 600, 31}, Focus, QImage::Format_RGB32},
             {QPalette::Highlight, {7, 9, 410, 23}, QStyle::State_Enabled | QStyle::State_KeyboardFocusChange},
             {QPalette::Highlight, {0, 0, 600, 23}, QStyle::State_Enabled | QStyle::State_Active},
             {QPalette::Highlight, {1, 2, 300, 23}, Focus, QImage::Format_ARGB32_Premultiplied, {0.5, 0}},
             {QPalette::Highlight, {1, 2, 300, 23}, Focus, QImage::Format_ARGB32_Premultiplied, {40, 17}},
             {QPalette::Highlight, {580, 2, 300, 23}},
         }) {
        QStyleOptionFocusRect frame;
        frame.initFrom(&list);
        frame.rect = row.rect;
        frame.state = row.state;
        // The inactive rows need the colours of the inactive group, and this has to be set before
        // the background colour is looked up in the palette.
        frame.palette.setCurrentColorGroup(row.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
        frame.backgroundColor = frame.palette.color(row.row);
        const auto drawn = [&](const QStyle& style) {
            QImage picture(700, 200, row.format);
            picture.fill(frame.palette.color(row.row));
            QPainter painter(&picture);
            painter.translate(row.shift);
            style.drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &list);
            return picture;
        };
        // Drawn once by the base style and compared with two paints of the program's style, so the
        // second must neither lose nor add anything.
        const QImage expected = drawn(*base);
        EXPECT_EQ(drawn(*QApplication::style()), expected)
            << row.rect.x() << "," << row.rect.y() << " " << row.rect.width();
        EXPECT_EQ(drawn(*QApplication::style()), expected) << row.rect.x() << "," << row.rect.y() << " again";
    }
}

// A scroll bar at its ends and between, pressed and pointed at, of both directions and sizes, inactive and disabled, on
// the pictures of either kind that windows are painted on, drawn twice (the second time from what the first kept).
TEST_F(SharedControls, ScrollBarsAreDrawnAsTheBaseStyleDrawsThem)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create("Fusion"));
    QScrollBar scroll(Qt::Vertical);
    // Sizes are width by height, so a horizontal bar has to give both its size and its direction.
    struct Bar {
        int value;
        QSize size = {17, 300};
        Qt::Orientation orientation = Qt::Vertical;
        QStyle::State state = QStyle::State_Enabled | QStyle::State_Active;
        QStyle::SubControls active = QStyle::SC_None;
        QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        int maximum = 480;
    };
    constexpr auto Shown = QStyle::State_Enabled | QStyle::State_Active;
    // The last bar has 2000 as its maximum, so the value 100 stands a twentieth of the way along
    // instead of about a fifth.
    for (const Bar& bar : std::initializer_list<Bar>{
             {0},
             {240},
             {480},
             {240, {17, 160}},
             {240, {300, 17}, Qt::Horizontal},
             {100, {17, 300}, Qt::Vertical, Shown | QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider},
             {100, {17, 300}, Qt::Vertical, Shown | QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine},
             {100, {17, 300}, Qt::Vertical, QStyle::State_Enabled},
             {100, {17, 300}, Qt::Vertical, QStyle::State_None},
             {100, {17, 300}, Qt::Vertical, Shown, QStyle::SC_None, QImage::Format_RGB32},
             {100, {17, 300}, Qt::Vertical, Shown, QStyle::SC_None, QImage::Format_ARGB32_Premultiplied, 2000},
         }) {
        QStyleOptionSlider option;
        option.initFrom(&scroll);
        // As a scroll bar paints itself, at its own place in the window and within it.
        scroll.resize(bar.size);
        option.rect = scroll.rect();
        option.orientation = bar.orientation;
        // The state set here replaces the one from initFrom, so the horizontal flag, which styles
        // read besides the orientation, is added by hand.
        option.state = bar.state | (bar.orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
        option.subControls = QStyle::SC_All;
        option.activeSubControls = bar.active;
        // The option carries the range and the value by itself; the scroll bar behind it keeps its
        // own and is used for its size and palette.
        option.minimum = 0;
        option.maximum = bar.maximum;
        option.pageStep = 20;
        option.singleStep = 1;
        option.sliderPosition = option.sliderValue = bar.value;
        const auto drawn = [&](const QStyle& style) {
            QImage picture(320, 320, bar.format);
            picture.fill(option.palette.color(QPalette::Window));
            QPainter painter(&picture);
            // The shift comes before the clip, so the clip is moved along with the bar. The
            // longest bar ends at 307 and stays inside the picture of 320.
            painter.translate(5, 7);
            painter.setClipRect(scroll.rect());
            style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &scroll);
            return picture;
        };
        const QImage expected = drawn(*base);
        EXPECT_EQ(drawn(*QApplication::style()), expected) << bar.value << " of " << bar.maximum;
        EXPECT_EQ(drawn(*QApplication::style()), expected) << bar.value << " of " << bar.maximum << ", again";
    }
}

// A list of rows of alternate colours, in columns of their own widths, filling the window.
CListBox* ListOfColumns(QWidget& window)
{
    // Adding the list to the layout makes it a child of the window, which deletes it. The pointer
    // returned is good only as long as the window lives.
    auto* list = new CListBox;
    (new QVBoxLayout(&window))->addWidget(list);
    list->setAlternatingRowColors(true);
    // Lets the columns keep the widths set below instead of being fitted to their contents.
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; const int width : {80, 84, 60})
        list->setColumnWidth(column++, width);
    return list;
}

// The same texts in cells of other widths and alignments, selected, current, on alternate rows, cut short and empty, in
// a list with the focus and in a disabled one; painted again from the texts laid out at the first paint.
TEST_F(SharedControls, ListsArePaintedAsTheBaseStylePaintsThem)
{
    // Declared before the window so that it is destroyed after it: setStyle does not take
    // ownership, and the list still uses this style when the loop ends.
    const std::unique_ptr<QStyle> base(QStyleFactory::create("Fusion"));
    QWidget window;
    CListBox* list = ListOfColumns(window);
    list->Add("Meeting\t12/31/2026\t1.00\tSchool cafeteria");
    list->Add("Hiking\t01/02/2027\t3.50\tRiverbend Park / Water, snack and rain gear for the whole way up and back");
    // The same text stands in three columns and the second is empty, so a text laid out for one
    // width cannot simply be used for another.
    list->Add("1.00\t\t1.00\t1.00");
    list->AddRow({"Camping", "01/09/2027", "1.00", "Camp Wilderness"}, 4, {});
    // Just this one cell is aligned by hand; the same 1.00 stands in the column above and below it
    // as the list places it.
    list->topLevelItem(3)->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    list->Add("Meeting\t01/16/2027\t1.00\tSchool cafeteria");
    window.resize(420, 220);
    window.show();
    window.activateWindow();
    // The colours of a selection and the focus frame depend on the window being active, so the
    // test stops here if it never becomes so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    const auto painted = [&](QStyle* style) {
        list->setStyle(style); // none: the program's own
        return list->grab().toImage();
    };
    for (const auto& [row, enabled] : {std::pair{1, true}, {3, true}, {0, true}, {4, false}}) {
        list->setEnabled(enabled);
        list->SelectRow(row);
        // Both pictures in the program's style are taken before the base style is set, so the
        // second is a true repeat of the first.
        const QImage first = painted(nullptr);
        const QImage again = painted(nullptr);
        const QImage expected = painted(base.get());
        EXPECT_EQ(first, expected) << "row " << row << " selected";
        EXPECT_EQ(again, expected) << "row " << row << " selected, painted again";
    }
}

// Rows laid as they were painted before, as the list is painted again after each change to what its rows show or how:
// each paint equals one that paints every row afresh (a list under the mouse paints its rows afresh).
TEST_F(SharedControls, RowsPaintedBeforeAreLaidAgainOnlyWhereNothingHasChanged)
{
    QWidget window;
    CListBox* list = ListOfColumns(window);
    std::vector<int> data(40);
    std::iota(data.begin(), data.end(), 1);
    list->SetLines(data, 4,
                   [](int line) { return QString("Hike\t01/%1/2027\t1.00\tTrail %2").arg(line % 28 + 1).arg(line); });
    list->SetHeadings({"Type", "Date", "Amount", "Location"});
    window.resize(420, 220);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list->SelectRow(3);
    // The mark is set for this one picture and taken off again, or the paints compared with it
    // would be drawn afresh too and prove nothing.
    const auto afresh = [&] {
        list->viewport()->setAttribute(Qt::WA_UnderMouse, true);
        const QImage painted = list->grab().toImage();
        list->viewport()->setAttribute(Qt::WA_UnderMouse, false);
        return painted;
    };
    QFont bold = list->font();
    bold.setBold(true);
    QPalette shades = list->palette();
    shades.setColor(QPalette::AlternateBase, QColor(0xE8, 0xF0, 0xE0));
    // The changes add up: each is made on top of those before it, so the order matters, and a row
    // is later checked in bold, in the new colours and scrolled at once.
    const std::initializer_list<std::pair<const char*, std::function<void()>>> changes{
        {"as first painted", [] {}},
        {"painted again", [] {}},
        {"scrolled by a row", [&] { list->verticalScrollBar()->setValue(1); }},
        {"a row's text changed", [&] { list->SetTextAt(4, "Camp\t01/05/2027\t2.00\tLake"); }},
        {"a column widened", [&] { list->setColumnWidth(1, 95); }},
        {"in bold", [&] { list->setFont(bold); }},
        {"in other colours", [&] { list->setPalette(shades); }},
        {"another row selected", [&] { list->SelectRow(6); }},
        {"with the focus and its frame",
         [&] {
             // Styles draw the focus frame when the window is marked as being worked by keyboard,
             // and a test that sets the focus from code has to set that mark itself.
             window.setAttribute(Qt::WA_KeyboardFocusChange);
             list->setFocus(Qt::TabFocusReason);
         }},
        {"the current row moved", [&] { list->verticalScrollBar()->setValue(3); }},
        {"a row of its own text", [&] { list->topLevelItem(7)->setText(1, "12/31/2026"); }},
        {"a row above hidden", [&] { list->topLevelItem(4)->setHidden(true); }},
        {"disabled", [&] { list->setEnabled(false); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // Taken after the change. The first plain paint that follows would show a row kept from
        // before the change, and the second one a row that the first kept wrongly.
        const QImage expected = afresh();
        EXPECT_EQ(list->grab().toImage(), expected) << change;
        EXPECT_EQ(list->grab().toImage(), expected) << change << ", painted again";
    }
}

// A heading is as large as Qt measures it, in the font and style of the moment.
TEST_F(SharedControls, HeadingsAreTheSizeThatQtMeasures)
{
    const QStringList headings{"Type", "Date", "Amount", "Location  /  Remarks"};
    // The yardstick is a plain tree widget made anew for each call, so it cannot hold a size from
    // an earlier font.
    const auto measured = [&](const QFont& font) {
        QTreeWidget plain;
        plain.setFont(font);
        plain.setHeaderLabels(headings);
        return plain.header()->sizeHint();
    };
    QFont large = QApplication::font();
    large.setPointSize(large.pointSize() + 6);
    CListBox list;
    // The second round goes back from the large font to the small one with the same headings, so a
    // size kept by the texts alone, or never renewed, shows up.
    for (int time = 0; time < 2; ++time) {
        list.setFont(QApplication::font());
        list.SetHeadings(headings);
        EXPECT_EQ(list.header()->sizeHint(), measured(QApplication::font()));
        list.setFont(large);
        EXPECT_EQ(list.header()->sizeHint(), measured(large)) << "in a larger font";
    }
    // Here the font stays large and just the last text changes, so the size has to follow the
    // headings as well as the font.
    list.SetHeadings({"Type", "Date", "Amount", "A far longer heading than before"});
    EXPECT_EQ(list.header()->sizeHint(), [&] {
        QTreeWidget plain;
        plain.setFont(large);
        plain.setHeaderLabels({"Type", "Date", "Amount", "A far longer heading than before"});
        return plain.header()->sizeHint();
    }());
}

// Lines written as the list shows or gives them: a list of ten rows writes those that it paints, each line once, and
// any other as it is read; a row keeps its own line as rows go, and a text given to a row stays.
TEST_F(SharedControls, AListWritesTheLinesThatItShowsOrGives)
{
    // Declared before the list, because the function given to SetLines holds a reference to it and
    // the list may keep that function as long as it lives.
    std::vector<int> written;
    CListBox list;
    list.SetRows(10);
    // Of columns of their own widths: a list that fits its columns to their contents reads every line for that.
    list.header()->setSectionResizeMode(QHeaderView::Interactive);
    std::vector<int> data(200);
    // Line n carries the data 1000 + n, so a row's data and its line number cannot be mixed up.
    std::iota(data.begin(), data.end(), 1000);
    list.SetLines(data, 2, [&written](int line) {
        written.push_back(line);
        return QString("Hike %1\t%2").arg(line).arg(line % 7);
    });
    EXPECT_EQ(list.columnCount(), 2);
    // The minimum height stands for the ten rows asked for above, and grab paints the list without
    // its being shown.
    list.resize(300, list.minimumHeight());
    list.grab();
    // All ten rows must have been written, with up to two more allowed for rows at the edge, but
    // nowhere near the 200 given.
    EXPECT_GE(written.size(), 10U);
    EXPECT_LE(written.size(), 12U);
    // This row lies far below those painted, so reading it has its line written now: 150 leaves 3
    // when divided by 7.
    EXPECT_EQ(list.TextAt(150), "Hike 150\t3");
    EXPECT_EQ(list.DataAt(150), 1150);
    list.Remove(0);
    EXPECT_EQ(list.TextAt(0), "Hike 1\t1");
    list.SetTextAt(100, "Camp\t9");
    EXPECT_EQ(list.TextAt(100), "Camp\t9");
    EXPECT_EQ(list.topLevelItem(100)->text(1), "9");
    EXPECT_EQ(std::ranges::count(written, 101), 0);
    // Sorting brings equal numbers side by side, so finding no equal neighbours proves that no
    // line was written twice, even though row 0 was read after it had been painted.
    std::ranges::sort(written);
    EXPECT_EQ(std::ranges::adjacent_find(written), written.end());
}

TEST_F(SharedControls, ADropDownMeasuredBeforeItsEntriesChangeShowsThemAll)
{
    const Combo type("Type:", {{"Hike", 1}});
    FormDialog form("Types");
    form.SetContent(Stack{type});
    // Settles the form's style and font before the first measurement, so that the later difference
    // comes from the entries alone.
    form.ensurePolished();
    // The reading itself matters: Qt keeps the hint it works out here, and a kept hint would be
    // too narrow once the entries change before the form is shown.
    const int measured = type.Get()->sizeHint().width();
    type.SetEntries({{"Hike", 1}, {"Pack Meeting at the Lodge on the Hill", 3}});
    leader.Start([&] { form.DoModal(); });
    QComboBox fresh;
    fresh.addItems({"Hike", "Pack Meeting at the Lodge on the Hill"});
    EXPECT_GT(type.Get()->sizeHint().width(), measured);
    EXPECT_EQ(type.Get()->sizeHint(), fresh.sizeHint());
    // Checks the width that the layout really gave the box, not just what it asked for, so the
    // long entry has room.
    EXPECT_GE(type.Get()->width(), fresh.sizeHint().width());
}
