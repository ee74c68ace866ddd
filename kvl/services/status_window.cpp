#include "kvl/services/status_window.h"

#include "kvl/foundation/widgets/windows.h"

#include <QDeadlineTimer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <atomic>

namespace {

// Escape and the window's close button are the Cancel button's, once there is one.
class StatusDialog : public QDialog {
public:
    using QDialog::QDialog;
    std::function<void()> onCancel;

    void reject() override
    {
        if (onCancel)
            onCancel();
    }
};

} // namespace

struct StatusWindow::Window {
    QPointer<StatusDialog> dialog;
    QPointer<QLabel> line;
    bool offered = false;
    bool kept = false;
    // The text stands for the step under way, which has not waited long enough yet for the window to be seen.
    bool wanted = false;
    std::atomic<bool> cancelled = false; // read by the threads of the transfers

    void Paint() const
    {
        if (dialog)
            QApplication::processEvents(offered ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }

    // A step waits for its server. A window that came up and went within a step would be on the screen before the
    // desktop had let it draw itself: an empty frame, with no title or text. It is brought up, whole, only once the
    // step has waited, and stays until the step's end.
    void Waited()
    {
        if (dialog && wanted && !dialog->isVisible()) {
            dialog->show();
            // Drawn before the step goes on; a desktop that never shows it holds nothing up for long.
            const QDeadlineTimer drawn(ExposeMs);
            QTimer rouse; // the wait for the desktop's word looks at the deadline too
            rouse.start(10);
            while (dialog && dialog->windowHandle() && !dialog->windowHandle()->isExposed() && !drawn.hasExpired())
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        }
        Paint();
    }

    static constexpr int ExposeMs = 500;
};

StatusWindow::StatusWindow(QWidget* parent, const QString& title) : window(std::make_unique<Window>())
{
    window->dialog = new StatusDialog(parent ? parent : FrontWindow());
    window->dialog->setWindowTitle(title);
    window->dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    window->line = new QLabel(window->dialog);
    window->line->setTextFormat(Qt::PlainText);
    window->line->setAccessibleName("Status");
    window->line->setMinimumWidth(360);
    auto* layout = new QVBoxLayout(window->dialog);
    layout->addWidget(window->line);
}

StatusWindow::~StatusWindow()
{
    delete window->dialog;
}

void StatusWindow::Show(const QString& text)
{
    if (!window->dialog)
        return;
    window->line->setText(text);
    window->wanted = true;
    if (window->dialog->isVisible())
        KeepPainted();
}

void StatusWindow::Hide()
{
    if (!window->dialog || window->kept)
        return;
    window->wanted = false;
    window->dialog->hide();
}

void StatusWindow::Keep(bool kept)
{
    window->kept = kept;
    Hide();
}

void StatusWindow::KeepPainted()
{
    window->Paint();
}

std::function<void()> StatusWindow::Painter()
{
    return [shown = window.get()] { shown->Waited(); };
}

void StatusWindow::OfferCancel()
{
    if (!window->dialog || window->offered)
        return;
    window->offered = true;
    // Modal to the window beneath, which keeps another program's new windows free to come to the front.
    window->dialog->setWindowModality(window->dialog->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    auto* cancel = new QPushButton("Cancel", window->dialog);
    const auto press = [shown = window.get()] {
        shown->cancelled = true;
        shown->line->setText("Cancelling...");
    };
    QObject::connect(cancel, &QPushButton::clicked, press);
    window->dialog->onCancel = press;
    window->dialog->layout()->addWidget(cancel);
    window->dialog->layout()->setAlignment(cancel, Qt::AlignRight);
}

bool StatusWindow::Cancelled() const
{
    return window->cancelled;
}
