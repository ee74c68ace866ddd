/*
 * Shows a requirement as a line of text and lets the user tick off or count its parts in a dialog.
 * A click on CStaticReqtDetails leads through Open, which may ask for one of two sets, to
 * DisplayDetails and a modal CReqtDetails. CReqtDetailCount is the counterpart with spin boxes.
 * Both dialogs pair labels with the caller's values by position and keep spans into them, so those
 * values must outlive the dialog. Closing goes through ReqtPartsDialog::OnCancel, which stores
 * first.
 */
#include "kvl/foundation/dialogs/reqt_details.h"

#include "kvl/foundation/text/parse.h"

#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

constexpr int LongestLabel = 9;
constexpr int LargestCount = 99;
constexpr int PartsPerRow = 6;
constexpr int LeastWidth = 380; // room for the caption
constexpr int TextMargin = 2;

// The number of labels is limited to the number of values, so indexing the values by label stays
// in range.
QStringList SplitLabels(const QString& labels, std::size_t room)
{
    return ParseString(labels, ",", {.maxCount = int(room), .maxLength = LongestLabel});
}

} // namespace

ReqtPartsDialog::ReqtPartsDialog(const QString& caption) : FormDialog(caption)
{
    SetButtons("OK", {});
}

void ReqtPartsDialog::SetParts(const QString& tip, const std::vector<Item>& parts)
{
    std::vector<std::vector<Item>> rows;
    for (const Item& part : parts) {
        // Starts a new row when the last is full: 14 parts make rows of 6, 6 and 2.
        if (rows.empty() || rows.back().size() == PartsPerRow)
            rows.emplace_back();
        rows.back().push_back(part);
    }
    Label text(tip);
    text.Wrap()->setMinimumWidth(LeastWidth);
    SetContent(parts.empty() ? Stack{text} : Stack{text, Separator(), Grid(rows)});
}

// OnOK comes here too, so the result is Rejected even after OK. Callers learn of edits through
// changed or the values, not from DoModal.
void ReqtPartsDialog::OnCancel()
{
    Store();
    done(Rejected);
}

CReqtDetails::CReqtDetails(const QString& caption, const ReqtDetailSet& details, QRect anchor,
                           std::function<void()> changed)
    : ReqtPartsDialog(caption), anchor(anchor)
{
    std::vector<Item> boxes;
    for (const QString& label : SplitLabels(details.labels, details.checks.size())) {
        // The size before push_back is the index of this label's value.
        Check box(LiteralCaption(label), details.checks[boxes.size()]);
        box->setMinimumWidth(LeastWidth / PartsPerRow);
        if (changed)
            box.OnChange(changed);
        boxes.push_back(box);
    }
    // With 10 checks and 3 labels these are the last 7, which OnStore sets to 0.
    unlabelled = details.checks.subspan(boxes.size());
    SetParts(details.tip, boxes);
}

void CReqtDetails::OnLoad()
{
    // The size must be settled first, as the position is worked out from it.
    adjustSize();
    const QRect room = screen()->availableGeometry();
    // height() leaves out the window frame, so the title bar is added to keep the bottom edge on
    // the screen.
    const int height = this->height() + style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The right and bottom limits are applied first, the left and top last, so a dialog larger
    // than the screen still shows its top left corner. With a room from 0 to 1919, a width of 400
    // and an anchor at 1800, it opens at 1519.
    move(std::max(room.left(), std::min(anchor.left(), room.right() - width())),
         std::max(room.top(), std::min(anchor.bottom() + TextMargin, room.bottom() - height)));
}

CReqtDetailCount::CReqtDetailCount(const QString& caption, const QString& tip, const QString& labels,
                                   std::span<std::int16_t> counts, std::int16_t* total, std::function<void()> changed)
    : ReqtPartsDialog(caption), counts(counts), total(total)
{
    std::vector<Item> parts;
    for (const QString& label : SplitLabels(labels, counts.size())) {
        auto* spin = new QSpinBox;
        spin->setRange(0, LargestCount);
        spin->setCorrectionMode(QSpinBox::CorrectToNearestValue); // an emptied count is 0
        spin->setValue(counts[spins.size()]);
        // Connected after setValue, so filling in the stored counts is not taken for an edit. The
        // caller's counts are written only in OnStore, so changed still finds the old ones during
        // an edit.
        connect(spin, &QSpinBox::valueChanged, this, [this, changed] {
            SetChanged();
            if (changed)
                changed();
        });
        spins.push_back(spin);
        parts.push_back(Custom(LiteralCaption(label), spin));
    }
    SetParts(parts.empty() ? Format("%s   (No subrequirements)", tip) : tip, parts);
}

void CReqtDetailCount::OnStore()
{
    std::ranges::fill(counts, 0);
    std::int16_t sum = 0;
    for (std::size_t i = 0; i < spins.size(); ++i) {
        // Takes in a number still being typed. This can emit valueChanged and so mark the dialog
        // changed, which is why Changed() is asked after the loop.
        spins[i]->interpretText();
        counts[i] = std::int16_t(spins[i]->value());
        sum += counts[i];
    }
    // Without an edit the total stays, even where it differs from the sum: counts 2, 0 and 3 may
    // stand beside a total of 8. Raising the 0 to 1 makes it 6.
    if (Changed())
        *total = sum;
}

CStaticReqtDetails::CStaticReqtDetails(const QString& text)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    SetText(text);
    connect(this, &QAbstractButton::clicked, this, &CStaticReqtDetails::Open);
}

void CStaticReqtDetails::SetText(const QString& text)
{
    // Only the first line is used. "3.\tSwim\t100 m" gives the number "3." and the title "Swim 100
    // m"; without a tab the whole line is the title.
    const QString line = text.section('\n', 0, 0).remove('\r');
    const qsizetype tab = line.indexOf('\t');
    number = tab < 0 ? QString() : line.left(tab);
    title = line.mid(tab + 1).replace('\t', ' ');
    // paintEvent draws number and title itself. Setting the button's text as well makes Qt lay out
    // and repaint the widget when the line changes.
    setText(LiteralCaption(QString(line).replace('\t', ' ')));
}

void CStaticReqtDetails::SetDetails(const ReqtDetailSet& details, std::function<void()> changed, QColor color)
{
    first = details;
    second.reset();
    this->changed = std::move(changed);
    this->color = color;
    // Tab stops here only where there is something to enter.
    setFocusPolicy(HasParts() ? Qt::TabFocus : Qt::NoFocus);
    update();
}

void CStaticReqtDetails::SetDetails(const ReqtDetailSet& loop, const ReqtDetailSet& pin, std::function<void()> changed,
                                    QColor color)
{
    // This call clears second, so the pin set must be assigned after it.
    SetDetails(loop, std::move(changed), color);
    second = pin;
    setFocusPolicy(Qt::TabFocus);
}

int CStaticReqtDetails::TitleIndent() const
{
    const auto width = [this](const QString& text) { return fontMetrics().horizontalAdvance(text + ' '); };
    // A number up to the width of "000. " takes the same room, which lines the titles up; a wider
    // one pushes its own title to the right.
    return TextMargin + (number.isEmpty() ? 0 : std::max(width(number), width("000. ")));
}

QSize CStaticReqtDetails::sizeHint() const
{
    return {TitleIndent() + fontMetrics().horizontalAdvance(title) + TextMargin,
            fontMetrics().height() + 2 * TextMargin};
}

void CStaticReqtDetails::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(HasParts() && isEnabled() ? color : palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(TextMargin, 0, 0, 0), Qt::AlignVCenter, number);
    painter.drawText(rect().adjusted(TitleIndent(), 0, 0, 0), Qt::AlignVCenter, title);
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
}

void CStaticReqtDetails::Open()
{
    if (!second)
        return DisplayDetails(first);
    QMenu menu(this);
    const QAction* loop = menu.addAction("Loop");
    menu.addAction("Pin");
    // Closing the menu without a choice gives null, and no dialog opens.
    if (const QAction* chosen = menu.exec(mapToGlobal(rect().bottomLeft())))
        DisplayDetails(chosen == loop ? first : *second);
}

void CStaticReqtDetails::DisplayDetails(const ReqtDetailSet& details)
{
    const QString line = number.isEmpty() ? title : number + ' ' + title;
    QString caption = line;
    // With an empty tip the line itself becomes the tip, so the caption then holds the badge name
    // alone and does not repeat the line.
    if (!badgeName.isEmpty())
        caption = details.tip.isEmpty() ? badgeName : Format("%s  -  %s", badgeName, line);
    const QString tip = details.tip.isEmpty() ? line : QString(details.tip).replace('\t', ' ');
    CReqtDetails(caption, {tip, details.labels, details.checks}, {mapToGlobal(QPoint()), size()}, changed).DoModal();
}
