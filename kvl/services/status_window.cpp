#include "kvl/services/status_window.h"

#include "kvl/foundation/widgets/windows.h"

#include <QPushButton>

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
    std::atomic<bool> cancelled = false; // read by the threads of the transfers

    void Paint() const
    {
        if (dialog)
            QApplication::processEvents(offered ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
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
    if (!window->dialog->isVisible())
        window->dialog->show();
    KeepPainted();
}

void StatusWindow::Hide()
{
    if (window->dialog && !window->kept)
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
    return [shown = window.get()] { shown->Paint(); };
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
