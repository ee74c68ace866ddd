#include "kvl/foundation/widgets/form.h"

#include "kvl/foundation/widgets/edits.h"
#include "kvl/foundation/widgets/help_window.h"
#include "kvl/foundation/widgets/windows.h"

#include <QKeyEvent>
#include <QScreen>

void Form::Load()
{
    for (const auto& field : fields)
        field->Load();
    for (Form* page : pages)
        page->Load();
    changed = false;
    OnLoad();
}

bool Form::CheckAll()
{
    return std::ranges::all_of(firstChecks, [](const auto& check) { return check(); }) &&
           std::ranges::all_of(fields, &Field::Check) && std::ranges::all_of(pages, &Form::CheckAll) && OnCheck();
}

void Form::Store()
{
    for (const auto& field : fields)
        field->Store();
    for (Form* page : pages)
        page->Store();
    OnStore();
}

bool Form::Changed() const
{
    return changed || std::ranges::any_of(fields, &Field::changed) || std::ranges::any_of(pages, &Form::Changed);
}

void Form::SetChanged(bool on)
{
    changed = on;
    if (on)
        return;
    for (const auto& field : fields)
        field->changed = false;
    for (Form* page : pages)
        page->SetChanged(false);
}

void Form::FocusFirst()
{
    for (const auto& field : fields) {
        QWidget* control = field->control;
        if (control->isEnabled() && !control->isHidden() && (control->focusPolicy() & Qt::TabFocus))
            return FocusControl(control);
    }
}

void Form::Adopt(const Item& content)
{
    fields.insert(fields.end(), content.fields.begin(), content.fields.end());
}

void FormPage::SetContent(const Item& content)
{
    PlaceContent(this, content)->setContentsMargins(12, 12, 12, 12);
    Adopt(content);
}

namespace {

// Whether the window's height follows its width, as its layout would say, without the layout measuring every control
// to say it: only a control that wraps its text has a height that follows its width.
bool HeightFollowsWidth(const QWidget& container)
{
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden() || child->isWindow())
            continue;
        if (child->layout() ? HeightFollowsWidth(*child) : child->hasHeightForWidth())
            return true;
    }
    return false;
}

constexpr int BarStretch = 2; // the place in the bar of the room between its buttons

} // namespace

FormDialog::FormDialog(const QString& title, const QString& helpTopic) : QDialog(FrontWindow()), helpTopic(helpTopic)
{
    setWindowTitle(title);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(14, 14, 14, 12);
    whole->setSpacing(12);
    whole->addLayout(body, 1);
    body->setSpacing(6);
    bar->setSpacing(6);
    bar->addLayout(extraButtons);
    bar->addSpacing(12);
    bar->addStretch();
    for (const Button& button : {okButton, cancelButton, helpButton})
        bar->addWidget(button.Get());
    if (helpTopic.isEmpty())
        helpButton->hide();
}

FormDialog::~FormDialog()
{
    if (!bar->parent())
        delete bar;
}

int FormDialog::DoModal()
{
    Prepare();
    return RunModal(*this);
}

void FormDialog::ShowModeless()
{
    Prepare();
    show();
}

void FormDialog::Prepare()
{
    // The bar joins the window only now, so that its buttons come last in the tab order. In a window that has text
    // fields, the room between its buttons is kept for the fields' notes.
    if (!bar->parent()) {
        if (!findChildren<CLineEdit*>().isEmpty() || !findChildren<CMemoEdit*>().isEmpty()) {
            delete bar->takeAt(BarStretch);
            bar->insertWidget(BarStretch, NewNoteLine(), 1);
        }
        static_cast<QBoxLayout*>(layout())->addLayout(bar);
    }
    if (std::ranges::none_of(findChildren<QPushButton*>(), &QPushButton::isDefault))
        (okCaption.isEmpty() ? cancelButton : okButton)->setDefault(true);
    setProperty("helpTopic", helpTopic);
    Reload();
    // Left to itself a window takes two thirds of the screen at most, which cuts off a form with wrapped text.
    if (!testAttribute(Qt::WA_Resized) && HeightFollowsWidth(*this)) {
        ensurePolished();
        const int width = sizeHint().width();
        resize(QSize(width, layout()->totalHeightForWidth(width)).boundedTo(screen()->availableSize()));
    }
    QMetaObject::invokeMethod(
        this, [this] { OnShown(); }, Qt::QueuedConnection);
}

void FormDialog::SetContent(const Item& content)
{
    AddItem(body, content);
    Adopt(content);
}

void FormDialog::SetButtons(const QString& ok, const QString& cancel)
{
    okCaption = ok;
    okButton.SetCaption(ok).SetVisible(!ok.isEmpty());
    cancelButton.SetCaption(cancel).SetVisible(!cancel.isEmpty());
}

Button FormDialog::AddButton(const QString& caption, std::function<void()> action)
{
    Button button(caption, std::move(action));
    extraButtons->addWidget(button.Get());
    Adopt(button);
    return button;
}

void FormDialog::OnOK()
{
    if (Commit())
        accept();
}

void FormDialog::OnCancel()
{
    if (ResolveChanges())
        done(saved ? Accepted : Rejected);
}

void FormDialog::OnHelp()
{
    ViewHelp(helpTopic);
}

void FormDialog::Reload()
{
    Load();
    SetLocked(!MaySave(false));
}

bool FormDialog::Commit()
{
    if (locked || !CheckAll())
        return false;
    Store();
    if (!Save())
        return false;
    SetChanged(false);
    return true;
}

bool FormDialog::ResolveChanges()
{
    saved = false;
    if (!asksToSave || !Changed())
        return true;
    if (MaySave(true))
        return saved = Commit();
    SetChanged(false);
    OnDiscard();
    return true;
}

void FormDialog::SetLocked(bool on)
{
    if (std::exchange(locked, on) != on)
        okButton.SetCaption(on ? "Locked" : okCaption).SetEnabled(!on);
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::HelpContents))
        HelpAsked();
    else
        QDialog::keyPressEvent(event);
}

void FormDialog::customEvent(QEvent* event)
{
    if (event->type() == HelpRequested)
        HelpAsked();
    else
        QDialog::customEvent(event);
}

void FormDialog::HelpAsked()
{
    // A window without a page of its own, a notice or About, tells about the window behind it.
    if (!helpTopic.isEmpty())
        OnHelp();
    else if (this != HelpWindow())
        ShowHelpBehind(parentWidget());
}
