/*
 * Builds the report window, a row of tools above a page view, and keeps the two in step through
 * the shared Report object, which holds the zoom, the colour choice and the window's place. The
 * constructor places the window and has the first pages painted before it makes the tools. A
 * report still pending is then completed by the first paint or the first key or click, or at the
 * latest when DoModal returns. Page and zoom changes end in ShowPosition, which sets the title,
 * the page box and the arrows. Closing goes through done, which stores the place.
 */
#include "kvl/reports/report_display.h"

#include "kvl/foundation/widgets/field.h"
#include "kvl/foundation/widgets/help_window.h"
#include "kvl/reports/page_view.h"
#include "kvl/reports/printing.h"
#include "kvl/reports/settings_dialog.h"

#include <QGuiApplication>
#include <QIntValidator>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

namespace {

// Must stay in ascending order, because StepZoom searches it by halves. Each value is also an
// entry of the zoom box, so StepZoom can find its neighbour there.
constexpr int Percentages[] = {50, 75, 100, 125, 150, 200, 300};

} // namespace

CReportDisplay::CReportDisplay(ReportDisplayOptions displayOptions)
    : QDialog(FrontWindow(), Qt::Window), options(std::move(displayOptions)), view(new PageView), zoom(NewDropDown())
{
    setProperty("helpTopic", ReportWindowTopic);
    // First, so that the first pages are painted while the rest of the window is built.
    RestorePlacement();
    view->PaintBeforeShown(*this);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addLayout(tools);
    whole->addWidget(view, 1);
    tools->setContentsMargins(8, 6, 8, 6);
    tools->setSpacing(2);

    AddFileTools();
    tools->addStretch();
    AddPageTools();
    AddDivider();
    AddViewTools();
    tools->addStretch();
    const auto help = [] { ViewHelp(ReportWindowTopic); };
    AddTool("&Help", "report_help", help);
    AddTool("&Close", "report_close", [this] { done(Closed); });
    new QShortcut(QKeySequence::HelpContents, this, help);

    view->pageChanged = [this] { ShowPosition(); };
    view->zoomAsked = [this](int steps) { StepZoom(steps); };
    if (ReportPending()) {
        // The first pages are painted before the rest is built; a key or a click that comes before it waits for it.
        view->painted = [this] { QTimer::singleShot(0, this, [this] { CompleteReport(); }); };
        // A filter on the application sees input for every widget, whichever one it is meant for.
        qApp->installEventFilter(this);
    }
    view->setFocus();
    ShowPosition();
    // Painted after the tools, which leaves its pages the most time to be painted ahead.
    view->raise();
}

// A user can close the window before the report is complete, so it is finished here as well.
// Results other than SettingsChanged, such as the 0 that Escape gives, count as Closed.
int CReportDisplay::DoModal()
{
    const int outcome = RunModal(*this);
    FinishReport();
    return outcome == SettingsChanged ? SettingsChanged : Closed;
}

// Reached from the timer and from the event filter. Whichever comes first drops both triggers; a
// timer already queued then finds nothing pending and returns.
void CReportDisplay::CompleteReport()
{
    view->painted = {};
    qApp->removeEventFilter(this);
    if (!ReportPending())
        return;
    if (!FinishReport())
        return done(Closed);
    ShowPosition();
}

bool CReportDisplay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // ShortcutOverride comes before a shortcut fires, so Ctrl+P also finds the whole report. The
    // event is passed on afterwards and still does its work.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        CompleteReport();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// An empty action leaves the button unconnected. Save As and E-mail use this, since their menus
// need the button itself to drop down from.
QToolButton* CReportDisplay::AddTool(const QString& caption, const QString& icon, std::function<void()> action)
{
    auto* button = new QToolButton;
    button->setText(caption);
    button->setIcon(ShippedIcon(icon));
    button->setIconSize({22, 22});
    button->setMinimumHeight(32);
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, so the page keys keep working; Tab still
    // reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (action)
        connect(button, &QToolButton::clicked, this, std::move(action));
    tools->addWidget(button);
    return button;
}

void CReportDisplay::AddDivider()
{
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setForegroundRole(QPalette::Mid);
    tools->addSpacing(6);
    tools->addWidget(divider);
    tools->addSpacing(6);
}

void CReportDisplay::AddFileTools()
{
    // Shared by the button and the Print shortcut. It reads saveButton when it runs, so it may be
    // made before that button exists.
    const auto print = [this] {
        if (AnyPrinterSetUp())
            return PrintReport(view->CurrentPage());
        constexpr char NoPrinter[] = "No printer has been set up on this computer, so the report cannot be printed.";
        if (!options.maySave)
            return Message(NoPrinter, "Print");
        if (YesNo(Format("%s\n\nWould you like to save it as a file instead?", NoPrinter), "Print"))
            OfferFileKinds(saveButton, false);
    };
    AddTool("&Print", "report_print", print);
    new QShortcut(QKeySequence::Print, this, print);
    saveButton = AddTool("Save &As", "report_save", {});
    connect(saveButton, &QToolButton::clicked, this, [this] { OfferFileKinds(saveButton, false); });
    QToolButton* email = AddTool("&E-mail", "report_email", {});
    connect(email, &QToolButton::clicked, this, [=, this] { OfferFileKinds(email, true); });
    email->setEnabled(options.sendEmail && !options.buttonsLocked);
    AddTool("&Settings", "report_settings", [this] { ChangeSettings(); })->setEnabled(!options.buttonsLocked);
}

void CReportDisplay::AddPageTools()
{
    // The target is a function because the current page, the number of pages shown and the page
    // count can all change before the click. Pages count from 0: with two shown and page 4
    // current, Previous goes to 2 and Next to 6, and Last Page of nine goes to 7.
    const auto addStep = [this](const QString& name, const QString& icon, std::function<int()> target) {
        QToolButton* button = AddTool(name, icon, [=, this] { view->ShowPage(target()); });
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setToolTip(name);
        return button;
    };
    backward = {addStep("First Page", "page_first", [] { return 0; }),
                addStep("Previous Page", "page_previous", [this] { return view->CurrentPage() - view->PagesShown(); })};
    pageNumber->setAccessibleName("Page");
    pageNumber->setAlignment(Qt::AlignCenter);
    pageNumber->setFixedWidth(44);
    pageNumber->setValidator(new QIntValidator(0, 9999, this));
    // Sent on Enter and when the box loses the focus, but not for an empty box, which the
    // validator does not accept. The box counts from 1 and the view from 0.
    connect(pageNumber, &QLineEdit::editingFinished, this, [this] {
        view->ShowPage(pageNumber->text().toInt() - 1);
        // Only after Enter is the focus still here. When the user has moved to another control, it
        // must stay there.
        if (pageNumber->hasFocus())
            view->setFocus();
    });
    tools->addWidget(pageNumber);
    tools->addWidget(pageCount);
    forward = {addStep("Next Page", "page_next", [this] { return view->CurrentPage() + view->PagesShown(); }),
               addStep("Last Page", "page_last", [this] { return int(Report.pages.size()) - view->PagesShown(); })};
}

void CReportDisplay::AddViewTools()
{
    zoom->setAccessibleName("Zoom");
    zoom->setMaxVisibleItems(20);
    // Fitted zooms are negative and percentages positive, so a single number in Report.zoom can
    // hold either.
    for (const auto& [name, fit] : {std::pair{"Two Pages", ZoomTwoPages},
                                    {"Whole Page", ZoomWholePage},
                                    {"Page Width", ZoomPageWidth},
                                    {"Text Width", ZoomTextWidth}})
        zoom->addItem(name, int(fit));
    for (const int percent : Percentages)
        zoom->addItem(Format("%d%%", percent), percent);
    // A stored zoom without an entry would leave the box blank, so it becomes Whole Page.
    if (zoom->findData(Report.zoom) < 0)
        Report.zoom = ZoomWholePage;
    // Set before the handlers are connected, so that filling the box does not refresh the view.
    zoom->setCurrentIndex(zoom->findData(Report.zoom));
    connect(zoom, &QComboBox::currentIndexChanged, this, [this] {
        Report.zoom = zoom->currentData().toInt();
        view->Refresh();
        // The zoom can change how many pages are shown, and with it which arrows apply.
        ShowPosition();
    });
    // Sent only for the user's own choice, so a zoom step from StepZoom does not move the focus.
    connect(zoom, &QComboBox::activated, this, [this] { view->setFocus(); });
    tools->addWidget(zoom);
    tools->addSpacing(8);

    auto* color = new QCheckBox("Print in c&olor");
    color->setFocusPolicy(Qt::TabFocus);
    color->setChecked(Report.settings.printInColor);
    connect(color, &QCheckBox::toggled, this, [this](bool on) {
        Report.settings.printInColor = on;
        view->Refresh();
    });
    tools->addWidget(color);
}

void CReportDisplay::ShowPosition()
{
    const int page = view->CurrentPage();
    // Until the rest of the report is built, its count is not known; there are more pages than those shown.
    const bool pending = ReportPending();
    const QString count = pending ? QString() : QString::number(Report.pages.size());
    setWindowTitle(pending ? Format("%s  (Page %d)", Report.title, page + 1)
                           : Format("%s  (Page %d of %s)", Report.title, page + 1, count));
    pageNumber->setText(QString::number(page + 1));
    pageCount->setText(Format(" of %s ", count));
    for (QToolButton* button : backward)
        button->setEnabled(page > 0);
    // Off once the last page is in sight: with two shown from page 4 of six, 4 + 2 is not below 6.
    // While the report is pending, a click on Last Page completes it through the event filter
    // before the target is worked out.
    for (QToolButton* button : forward)
        button->setEnabled(pending || page + view->PagesShown() < std::ssize(Report.pages));
}

// Moves one entry up or down; only the sign of steps counts.
void CReportDisplay::StepZoom(int steps)
{
    // Taken from the scale on screen, where 96 pixels per inch is 100%, because a fitted zoom has
    // no percentage of its own.
    const int shown = qRound(view->PixelsPerInch() * 100 / 96);
    // At 110 pixels per inch, shown is 115: up gives 125, and down finds 125 and takes the 100
    // before it. At exactly 100, the two searches skip the current entry and give 125 and 75.
    const int* next =
        steps > 0 ? std::ranges::upper_bound(Percentages, shown) : std::ranges::lower_bound(Percentages, shown);
    // Above 300 or below 50 there is no neighbour, and the zoom stays as it is.
    if (next != (steps > 0 ? std::end(Percentages) : std::begin(Percentages)))
        zoom->setCurrentIndex(zoom->findData(steps > 0 ? next[0] : next[-1]));
}

void CReportDisplay::OfferFileKinds(QToolButton* button, bool forEmail)
{
    if (!options.maySave)
        return Message("This option is not available for reports that contain pictures.");
    QMenu menu(this);
    for (const ReportFileKind& kind : ReportFileKinds)
        menu.addAction(Format("%s...\t(*.%s)", kind.name, kind.extension));
    if (Report.offerScoutNET && !forEmail) {
        menu.addSeparator();
        menu.addAction("ScoutNET...\t(*.csv)");
    }
    // The kinds are added first, so an action's position is also its index in ReportFileKinds. A
    // dismissed menu gives -1. The separator counts as an action too, hence the test for anything
    // past the kinds.
    const qsizetype chosen = menu.actions().indexOf(menu.exec(button->mapToGlobal(button->rect().bottomLeft())));
    if (chosen >= std::ssize(ReportFileKinds)) {
        // Nothing is written here: the window closes with the format left in Report.lastSave.
        Report.lastSave = SaveFormat::ScoutNET;
        done(Closed);
    } else if (chosen >= 0) {
        Save(ReportFileKinds[chosen], forEmail);
    }
}

void CReportDisplay::Save(const ReportFileKind& kind, bool forEmail)
{
    if (!(forEmail ? SaveReportForEmail(kind) : SaveReport(kind)))
        return;
    // Set whenever this is reached, since E-mail is disabled without it. SaveReportForEmail has
    // already filled the lists it reads.
    if (forEmail)
        options.sendEmail();
    if (options.saved)
        options.saved();
}

void CReportDisplay::ChangeSettings()
{
    if (!options.mayChangeSettings)
        Message("Because of the special nature of this report, settings can only be changed using the File/Preferences "
                "option.");
    else if (ChangeReportSettings(options.notice))
        done(SettingsChanged);
}

void CReportDisplay::RestorePlacement()
{
    const StoredPlacement& saved = Report.placement;
    const QRect desktop = screen()->availableVirtualGeometry();
    // Corners may lie up to 200 pixels outside the desktop. On one of 1920 by 1080, a corner at
    // -150, -8 passes and one at -250, 0 does not.
    const auto onDesktop = [&](int x, int y) { return desktop.adjusted(-200, -200, 200, 200).contains(x, y); };
    const QWidget* main = this;
    // Climbs through any dialogs in between to the topmost window, whose place is the fallback.
    while (main->parentWidget())
        main = main->parentWidget()->window();

    bool maximized = false;
    if (Report.useSavedPlacement && saved.length != 0 && onDesktop(saved.left, saved.top) &&
        onDesktop(saved.right, saved.bottom) && saved.right > saved.left && saved.bottom > saved.top) {
        // The normal place is set even for a maximized window, so that restoring it later has a
        // size to go back to.
        setGeometry(saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top);
        maximized = saved.state == StoredPlacement::Maximized;
    } else if (main->inherits("QMainWindow")) {
        setGeometry(main->normalGeometry());
        maximized = main->isMaximized();
    } else {
        resize(screen()->availableSize() * 0.85);
    }
    if (maximized)
        setWindowState(Qt::WindowMaximized);
}

void CReportDisplay::done(int result)
{
    // For a maximized window, the place it would return to is kept. Right is x plus width, one
    // more than QRect::right(), so that RestorePlacement gets the same width back: 100 and 800 are
    // stored as 100 and 900.
    const QRect place = isMaximized() ? normalGeometry() : geometry();
    Report.placement = {.length = sizeof(StoredPlacement),
                        .state = isMaximized() ? StoredPlacement::Maximized : StoredPlacement::Normal,
                        .left = place.x(),
                        .top = place.y(),
                        .right = place.x() + place.width(),
                        .bottom = place.y() + place.height()};
    QDialog::done(result);
}
