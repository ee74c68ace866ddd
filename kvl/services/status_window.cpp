#include "kvl/services/status_window.h"

#include "kvl/foundation/widgets/windows.h"

struct StatusWindow::Window {
    QPointer<QDialog> dialog;
    QPointer<QLabel> line;
};

StatusWindow::StatusWindow(QWidget* parent, const QString& title) : window(std::make_unique<Window>())
{
    window->dialog = new QDialog(parent ? parent : FrontWindow());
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
    if (window->dialog)
        window->dialog->hide();
}

void StatusWindow::KeepPainted()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::function<void()> StatusWindow::Painter()
{
    return [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
}
