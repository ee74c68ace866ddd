/*
 * Builds the About box: logo, name and version beside a stack of two pages, the program's details
 * and the credits. Details that are empty, and links whose setting is empty, become empty items.
 * The Author button turns to the credits, and a timer turns back.
 */
#include "lanternova/shell/about_dialog.h"

#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/widgets/links.h"
#include "kvl/platform/settings.h"

#include <QStackedWidget>
#include <QTimer>

namespace {

// In milliseconds, so the credits stay for 7 seconds.
constexpr int CreditsShownFor = 7000;

Item UnlessEmpty(const QString& text)
{
    return text.isEmpty() ? Item() : Item(Label(text).Wrap(46));
}

// The maker's addresses are settings, and there are none by default.
Item LinkTo(const QString& setting, const QString& text = {})
{
    const QString address = Setting(setting);
    return address.isEmpty() ? Item() : Item(CStaticLink(text.isEmpty() ? address : text, address));
}

QWidget* Credits()
{
    auto* credits = new QLabel("Made for the volunteers who give their evenings to a pack, with the help of the free "
                               "libraries named under Help > License Agreement.");
    credits->setTextFormat(Qt::PlainText);
    credits->setWordWrap(true);
    credits->setMargin(12);
    // A label does not paint its own background unless told to, and the white text relies on the
    // dark blue behind it.
    credits->setAutoFillBackground(true);
    QPalette colours;
    colours.setColor(QPalette::Window, QColor(0, 0, 0x60));
    colours.setColor(QPalette::WindowText, Qt::white);
    credits->setPalette(colours);
    return credits;
}

} // namespace

CAboutDlg::CAboutDlg() : FormDialog("About " + RunningProgram().productName)
{
    const Label logo = Label().Tip("A light for the pack's trail");
    logo->setPixmap(ShippedIcon("lanternova").pixmap(QSize(112, 112), devicePixelRatio()));
    const Label name = Label(RunningProgram().productName).Bold();
    QFont large = name->font();
    large.setPixelSize(26);
    name->setFont(large);

    QStringList legal{RunningProgram().copyright, RunningProgram().companyName};
    legal.removeAll("");
    const Item details =
        Panel(Stack{UnlessEmpty(RunningProgram().comments), UnlessEmpty(legal.join("   -   ")),
                    LinkTo("Addresses/Updates", "Check for newer version"), LinkTo("Addresses/Website")});
    Adopt(details);
    auto* pages = new QStackedWidget;
    pages->addWidget(details.widget);
    pages->addWidget(Credits());
    SetContent(Row{Stack{logo}, Gap(),
                   Stack{name, Label(Format("Version:  %s", RunningProgram().productVersion)), Wide(pages)}});

    SetButtons("OK", {});
    AddButton("&Author", [pages] {
        // The timer starts only from the details page. A second press after 5 seconds therefore
        // adds no timer, and the page still turns back at 7. With pages as its context, the call
        // is dropped if the dialog is gone by then.
        if (pages->currentIndex() == 0)
            QTimer::singleShot(CreditsShownFor, pages, [pages] { pages->setCurrentIndex(0); });
        pages->setCurrentIndex(1);
    });
}
