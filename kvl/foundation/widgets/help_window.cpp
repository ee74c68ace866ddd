#include "kvl/foundation/widgets/help_window.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/windows.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QWindow>

namespace {

constexpr char ContentsTopic[] = "00.00";

class CHelpWindow : public FormDialog {
public:
    CHelpWindow() : FormDialog(RunningProgram().productName + " Help")
    {
        page->setAccessibleName("Help Topic");
        page->setOpenLinks(false);
        page->setMinimumSize(360, 240);
        // The pages' own style sheet is written for browsers; these are the parts of it that this viewer can show.
        page->document()->setDocumentMargin(14);
        page->document()->setDefaultStyleSheet("h1, h2 { color: #1f3f77 } dt { font-weight: bold }"
                                               "th { background-color: #eef3fb } td, th { padding: 3px 8px }"
                                               "kbd, code { background-color: #f0f2f5 }");
        SetContent(Tall(Wide(page)));
        QPushButton* back =
            AddButton("&Back", [this] { page->backward(); }).Tip("The page shown before this one").Get();
        QPushButton* forward =
            AddButton("&Forward", [this] { page->forward(); }).Tip("The page shown after this one").Get();
        back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
        forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
        AddButton("&Contents", [this] { Go(QUrl::fromLocalFile(FindHelpTopic(ContentsTopic))); })
            .Tip("The list of all help pages")
            .SetEnabled(!FindHelpTopic(ContentsTopic).isEmpty());
        AddButton("&Print...", [this] { Print(); }).Tip("Print this page");
        AddButton("Open in B&rowser", [this] {
            OpenDocument(page->source().toLocalFile());
        }).Tip("Show this page in your web browser");
        SetButtons({}, "Close");
        back->setEnabled(false);
        forward->setEnabled(false);
        QObject::connect(page, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        QObject::connect(page, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
        QObject::connect(page, &QTextBrowser::anchorClicked, [this](const QUrl& link) { Follow(link); });
        QObject::connect(page, &QTextBrowser::sourceChanged, [this] {
            const QString title = page->documentTitle();
            setWindowTitle(title.isEmpty() ? RunningProgram().productName + " Help"
                                           : title + " - " + RunningProgram().productName + " Help");
        });
        // A page of readable width, and room beside it on a small screen for the window that it explains.
        resize(QSize(780, 680).boundedTo(screen()->availableSize() * 0.9));
    }

    void Go(const QUrl& url) { page->setSource(url); }

private:
    // Links between pages are followed here; anything else goes to the desktop.
    void Follow(const QUrl& link)
    {
        const QUrl target = page->source().resolved(link);
        if (target.isLocalFile() && target.path().endsWith(".html", Qt::CaseInsensitive) &&
            QFileInfo::exists(target.toLocalFile()))
            Go(target);
        else if (target.isLocalFile())
            OpenDocument(target.toLocalFile());
        else if (target.scheme() == "mailto")
            OpenMailTo(target.path());
        else if (!OpenWebsite(target.toString()))
            Message(Format("Unable to open '%s'.", target.toDisplayString()));
    }

    void Print()
    {
        QPrinter printer;
        printer.setDocName(page->documentTitle());
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            page->print(&printer);
    }

    void OnShown() override { page->setFocus(); }

    // The window is made anew next time, so that it keeps nothing of this visit.
    void OnCancel() override
    {
        hide();
        deleteLater();
    }

    QTextBrowser* page = new QTextBrowser;
};

QPointer<CHelpWindow> helpWindow;

} // namespace

void ShowHelpPage(const QString& path)
{
    if (!helpWindow) {
        helpWindow = new CHelpWindow;
        // Owned by no other window, so that it stays when the dialog that opened it closes.
        helpWindow->setParent(nullptr, helpWindow->windowFlags());
        helpWindow->winId();
        // At the side, so that the window it explains stays in sight where the screen allows.
        SetWindowLocation(*helpWindow, Qt::AlignRight | Qt::AlignVCenter);
    }
    // A modal dialog lets through only the windows that stand on it.
    if (QWidget* owner = FrontWindow(); owner && owner != helpWindow && owner->windowHandle())
        helpWindow->windowHandle()->setTransientParent(owner->windowHandle());
    helpWindow->Go(QUrl::fromLocalFile(path));
    helpWindow->ShowModeless();
    helpWindow->raise();
    helpWindow->activateWindow();
}

QWidget* HelpWindow()
{
    return helpWindow;
}

void ShowHelpBehind(const QWidget* window)
{
    for (; window; window = window->parentWidget())
        if (const QString topic = window->property("helpTopic").toString(); !topic.isEmpty())
            return ViewHelp(topic);
    ViewHelp(ContentsTopic);
}

void ViewHelp(const QString& code)
{
    const QString topic = FindHelpTopic(code);
    if (topic.isEmpty())
        Message("Unable to locate topic file. You may need to reinstall the program.\n\n"
                "If you continue to have difficulty, please contact Hollowcrest Software.");
    else
        ShowHelpPage(topic);
}
