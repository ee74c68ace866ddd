/*
 * Shows modal notices that hold more than a message box can: a drawn tick for a finished job, an
 * advisory with a check box, and a text file in a read-only memo. Each function builds a
 * FormDialog on its own stack, fills it, runs it with DoModal and goes on once it has closed.
 * Check boxes are read after that, so their state counts whichever button closed the dialog.
 */
#include "kvl/foundation/dialogs/notices.h"

#include "kvl/foundation/widgets/form.h"
#include "kvl/platform/safe_file.h"

#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace {

// A ring that closes, then a tick inside it. It runs once and rests on its last frame.
class TickAnimation : public QWidget {
public:
    explicit TickAnimation(int interval)
    {
        setFixedSize(56, 56);
        connect(&timer, &QTimer::timeout, this, [this] {
            // At the default of 75 ms the tenth frame comes after 750 ms.
            if (++frame == Frames)
                timer.stop();
            update();
        });
        timer.start(interval);
    }

private:
    static constexpr int Frames = 10;
    static constexpr int RingFrames = 6;

    void paintEvent(QPaintEvent*) override
    {
        const QColor green(0x2E, 0x8B, 0x4A);
        const QRect disc = rect().adjusted(4, 4, -4, -4);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(green, 4, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. So
        // this one starts at the top and runs clockwise: frame 3 gives -2880, half the ring.
        if (frame <= RingFrames)
            return painter.drawArc(disc, 90 * 16, -360 * 16 * frame / RingFrames);
        painter.setBrush(green);
        painter.drawEllipse(disc);
        const QLineF upstroke(25, 37, 40, 20);
        // Runs from 0 in frame 7, where just the short stroke stands, to 1 in frame 10.
        const qreal drawn = qreal(frame - RingFrames - 1) / (Frames - RingFrames - 1);
        painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{17, 29}, upstroke.p1(), upstroke.pointAt(drawn)}));
    }

    QTimer timer;
    int frame = 0;
};

} // namespace

void Success(const QString& text, const QString& title, int frameIntervalMs)
{
    FormDialog dialog(title);
    dialog.SetContent(Row{new TickAnimation(frameIntervalMs), Gap(), Label(text).Wrap(40)});
    dialog.SetButtons("OK", {});
    dialog.DoModal();
}

bool ShowFYI(const QString& topic, const QString& text, int& doNotShowAgain, bool showOK, const QString& helpTopic)
{
    FormDialog dialog("System Message - " + topic, helpTopic);
    auto* sign = new QLabel;
    sign->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40));
    sign->setAlignment(Qt::AlignTop);
    const Check again("Display this dialog in the future");
    again.Set(true);
    dialog.SetContent(Row{sign, Gap(), Stack{Label(text).Wrap(62), Gap(), again}});
    dialog.NeverAskToSave();
    // The lone OK takes the place of Cancel, so pressing it makes the result false.
    if (!showOK)
        dialog.SetButtons({}, "OK");
    const bool accepted = dialog.DoModal() == QDialog::Accepted;
    doNotShowAgain = !again.Value();
    return accepted;
}

bool ShowNote(const QString& caption, const QString& path, bool showOption)
{
    const std::optional<QByteArray> content = ReadWholeFile(path);
    if (!content) {
        Message(Format("Unable to read file: %s", caption));
        return false;
    }
    const Memo note = Memo({}).Name("Note").ReadOnly().Lines(20).MinChars(76);
    note.Set(FromCodePage(*content));
    // When hidden it stays unticked, and the function returns false.
    const Check notAgain = Check("Don't display this message again").SetVisible(showOption);
    FormDialog dialog(caption);
    dialog.SetContent(Stack{note, notAgain});
    dialog.NeverAskToSave();
    dialog.SetButtons("OK", {});
    dialog.DoModal();
    return notAgain.Value();
}
