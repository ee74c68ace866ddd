/*
 * Makes texts that react to a click, blink, or open an address from a menu. A click on a link runs
 * the function it was built with, and the bool that comes back decides between the visited colour
 * and a beep. The edit box goes through Follow instead, which tells of a failed website in a
 * message. The blink timer and the tip's event filter are children of their label, so they end
 * with it.
 */
#include "kvl/foundation/widgets/links.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/shell_open.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>

namespace {

class LinkButton : public QAbstractButton {
public:
    LinkButton(const QString& text, std::function<bool()> open)
    {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        setText(LiteralCaption(text));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A later failure beeps but leaves the visited colour, since nothing sets the flag back.
        connect(this, &QAbstractButton::clicked, this, [this, open] {
            if (open())
                visited = true;
            else
                QApplication::beep();
            update();
        });
    }

    // With the fixed size policy this is the exact size in a layout: a text of 60 by 16 gives 64
    // by 20, two pixels on each side for the focus frame.
    QSize sizeHint() const override { return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(4, 4); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        const auto role = !isEnabled() ? QPalette::WindowText : visited ? QPalette::LinkVisited : QPalette::Link;
        painter.drawItemText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(), role);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        if (hasFocus())
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    bool visited = false;
};

class TipOnClick : public QObject {
public:
    explicit TipOnClick(QWidget* label) : QObject(label) { label->installEventFilter(this); }

private:
    // On the release, which would take a tip shown on the press away again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* label = static_cast<QWidget*>(watched);
            const QPoint place = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            QToolTip::showText(place, label->toolTip(), label, {}, label->toolTipDuration());
        }
        return false;
    }
};

void Follow(const QString& address, LinkMenu kind)
{
    const WaitCursor wait;
    if (kind == LinkMenu::Mail)
        OpenMailTo(address);
    else if (!OpenWebsite(address))
        Message(Format("Unable to open '%s'.", address));
}

} // namespace

// The address is copied into the function, which runs long after the arguments are gone.
CStaticLink::CStaticLink(const QString& text, const QString& address)
    : CStaticLink(text, [target = address.isEmpty() ? text : address] { return OpenWebsite(target); })
{
}

CStaticLink::CStaticLink(const QString& text, std::function<bool()> open)
    : Control({}, new LinkButton(text, std::move(open)))
{
    Colours(Get()->palette().color(QPalette::Link), QColor(0x6B, 0x3F, 0xA0));
}

CStaticLink& CStaticLink::Colours(const QColor& unvisited, const QColor& visited)
{
    // An otherwise empty palette, so the roles not set here still come from the parent or the
    // application.
    QPalette palette;
    palette.setColor(QPalette::Link, unvisited);
    palette.setColor(QPalette::LinkVisited, visited);
    Get()->setPalette(palette);
    return *this;
}

Label CStaticColor(const QString& text, const QColor& colour, bool handCursor)
{
    const Label label(text);
    QPalette palette;
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    if (handCursor)
        label->setCursor(Qt::PointingHandCursor);
    return label;
}

Label BlinkingLabel(const QString& text)
{
    Label label = CStaticColor(text, QColor(0xB4, 0x23, 0x18)).Bold().Centered();
    auto* timer = new QTimer(label.Get());
    // Dimmed instead of hidden, so that it can be read at any moment and the layout stands still.
    QObject::connect(timer, &QTimer::timeout, label.Get(),
                     [widget = label.Get(), other = QPalette(QApplication::palette())]() mutable {
                         // The two palettes change places at each tick: the first puts on the
                         // application's, the second brings the red back, so a whole pulse takes
                         // 1.4 seconds.
                         const QPalette shown = widget->palette();
                         widget->setPalette(std::exchange(other, shown));
                     });
    timer->start(700);
    return label;
}

Label CStaticTool(const QString& text, const QString& tip)
{
    const Label label = Label(text).Tip(tip);
    // Counted in characters: 150 still gets 7 seconds, 151 gets 10 and 401 gets 15. TipOnClick
    // passes the same duration on.
    label->setToolTipDuration(tip.size() > 400 ? 15'000 : tip.size() > 150 ? 10'000 : 7'000);
    new TipOnClick(label.Get());
    return label;
}

Text CHyperlinkEditBox(const QString& caption, TextBinding binding, LinkMenu kind)
{
    const Text field(caption, std::move(binding));
    CLineEdit* edit = field.Get();
    // Makes Qt emit the signal below in place of opening the line's own menu.
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, kind](QPoint place) {
        const QString address = edit->text().trimmed();
        QMenu menu(edit);
        menu.addAction(kind == LinkMenu::Mail ? "Send &Email..." : "Visit website...")->setEnabled(!address.isEmpty());
        // exec gives null when the menu is dismissed, and with a single entry there is no need to
        // ask which was chosen.
        if (menu.exec(edit->mapToGlobal(place)))
            Follow(address, kind);
    });
    return field;
}
