/*
 * Builds the controls of a form by joining a Qt widget to a field. A binding becomes the field's
 * load function, which shows the variable, and its store function, which writes it back; checks
 * and rules can refuse what was entered before that. Edits are taken from signals that a load does
 * not send, or are filtered, so that filling the form does not count as editing it. The drop-downs
 * share a combo box that measures its own width and caches the widths of texts, and several of
 * them can show one common list.
 */
#include "kvl/foundation/widgets/controls.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/email_address.h"
#include "kvl/foundation/widgets/windows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <map>

namespace {

constexpr char CalledProperty[] = "called";

// The functions hold the widget and not its handle, which would keep the field alive for ever.
void Bind(Field& field, const auto& binding, auto show, auto read)
{
    // Without a getter both functions stay unset.
    if (!binding.get)
        return;
    // The lambdas copy the binding and both helpers, so these may go out of scope when the
    // constructor ends.
    field.load = [=] { show(binding.get()); };
    field.store = [=] { binding.set(read()); };
}

void WatchEdits(Field& field, QLineEdit* edit)
{
    // Qt sends textEdited for typing but not for setText.
    QObject::connect(edit, &QLineEdit::textEdited, &field, &Field::Edited);
}

QString TextOf(const CLineEdit* edit)
{
    // Blanks at either end can belong to a password, so only other texts are trimmed.
    return edit->echoMode() == QLineEdit::Password ? edit->Text() : edit->Text().trimmed();
}

// Works because the group is made as a child of the frame.
QButtonGroup* ButtonsOf(const QWidget* frame)
{
    return frame->findChild<QButtonGroup*>();
}

int ChoiceOf(const QWidget* frame)
{
    const QAbstractButton* chosen = ButtonsOf(frame)->checkedButton();
    return chosen ? chosen->property("data").toInt() : CListBox::Nothing;
}

QAbstractButton* FindChoice(const QWidget* frame, int data)
{
    for (QAbstractButton* button : ButtonsOf(frame)->buttons()) {
        if (button->property("data") == data)
            return button;
    }
    return nullptr;
}

// A number that no button has falls back to the first button, so the group must not be empty.
void Choose(const QWidget* frame, int data)
{
    QAbstractButton* choice = FindChoice(frame, data);
    (choice ? choice : ButtonsOf(frame)->buttons().first())->setChecked(true);
}

// The search ignores case. Choosing the index rewrites the text of an editable box, with -1 even
// clearing it, so the text is shown afterwards. The result tells whether the list has the text,
// not whether it is shown.
bool ShowText(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchFixedString));
    if (auto* edit = dynamic_cast<CLineEdit*>(box->lineEdit()))
        edit->Show(text);
    return box->currentIndex() >= 0;
}

bool RequireSelection(bool selected, const QString& name, QWidget* control)
{
    if (!selected) {
        Message(Format("No %s selected.", name));
        FocusControl(control);
    }
    return selected;
}

} // namespace

bool RequireText(const QString& text, const QString& name)
{
    const bool blank = text.trimmed().isEmpty();
    if (blank)
        MissingField(name);
    return !blank;
}

Text::Text(const QString& caption, TextBinding binding) : EditControl(caption, new CLineEdit)
{
    CLineEdit* edit = Get();
    Limit(binding.limit);
    WatchEdits(*field, edit);
    // The reader holds the pointer to the tidy function and looks behind it at each store. A
    // StoredAs that is called after this constructor therefore still takes effect.
    Bind(
        *field, binding, [edit](const QString& text) { edit->Show(text); },
        [edit, tidy = tidy] { return *tidy ? (*tidy)(TextOf(edit)) : TextOf(edit); });
}

// Short limits set the width itself, longer ones only a least width. A limit of 4 gives 5
// characters, 10 gives 10, 40 gives at least 24, and no limit gives at least 30.
Text& Text::Limit(int characters)
{
    Get()->SetLimit(characters);
    Get()->TellLimit();
    if (characters > 0 && characters <= 12)
        return Chars(characters + (characters <= 4 ? 1 : 0));
    return MinChars(characters == 0 ? 30 : std::min(characters, 24));
}

Text& Text::Digits()
{
    Get()->SetDigitsOnly();
    return *this;
}

Text& Text::Upper()
{
    Get()->SetUpperCase();
    return *this;
}

Text& Text::Password()
{
    Get()->SetPassword();
    return *this;
}

Text& Text::Password(std::function<bool(QChar)> holds, const QString& words)
{
    Get()->SetPassword(std::move(holds), words);
    return *this;
}

// Puts the function behind the pointer that the store function already holds. It receives the text
// after trimming.
Text& Text::StoredAs(std::function<QString(const QString&)> tidy)
{
    *this->tidy = std::move(tidy);
    return *this;
}

Text& Text::EmailAddresses(int maxCount, bool withNames)
{
    Get()->SetBreaksAs(";");
    // The rule judges the text as typed; TidiedEmail changes it only on its way to the variable.
    return StoredAs(TidiedEmail).Rule([edit = Get(), maxCount, withNames] {
        // A disabled field cannot be corrected by the user, so it does not hold up the form.
        if (!edit->isEnabled())
            return true;
        const QString refusal = AddressListRefusal(TextOf(edit), maxCount, FieldPlace(edit), withNames);
        if (refusal.isEmpty())
            return true;
        // The field's tab comes to the front first, so that the box is read beside the field that it names.
        FocusControl(edit);
        Message(refusal);
        return false;
    });
}

// The text in the box, without the change that StoredAs makes.
QString Text::Value() const
{
    return TextOf(Get());
}

Memo::Memo(const QString& caption, TextBinding binding) : EditControl(caption, new CMemoEdit)
{
    CMemoEdit* edit = Get();
    Limit(binding.limit).MinChars(36).CaptionAbove();
    // A memo sends textChanged for the program's changes too, so those made while it shows a text
    // are left out.
    QObject::connect(edit, &QPlainTextEdit::textChanged, field.get(), [edit, field = field.get()] {
        if (!edit->Showing())
            field->Edited();
    });
    Bind(
        *field, binding, [edit](const QString& text) { edit->Show(text); }, [edit] { return edit->Text(); });
}

Date::Date(const QString& caption, TextBinding binding) : EditControl(caption, new CDateEdit)
{
    CDateEdit* edit = Get();
    Chars(10);
    WatchEdits(*field, edit);
    field->checks.push_back([edit] { return edit->Valid(); });
    // The check above is already in place, so a date that is tied to nothing is still checked.
    if (!binding.get)
        return;
    field->load = [=] { edit->SetData(binding.get()); };
    // When the box yields no date the variable keeps its old value.
    field->store = [=] {
        if (const std::optional<CDate8> date = edit->GetData())
            binding.set(date->GetDate());
    };
}

Typed::Typed(const QString& caption, EditKind kind, TextBinding binding) : EditControl(caption, new CEditBox({kind}))
{
    CEditBox* edit = Get();
    // A limit of 5 gets a width of 9 characters, and one of 14 gets 11.
    Chars(std::clamp(edit->GetFormat().Limit(), 9, 11));
    WatchEdits(*field, edit);
    field->checks.push_back([edit] { return edit->Valid({}); });
    Bind(
        *field, binding, [edit](const QString& text) { edit->Show(text); }, [edit] { return edit->GetData(); });
}

Number::Number(const QString& caption, const EditFormat& format, NumberBinding binding)
    : EditControl(caption, new CEditBox(format))
{
    CEditBox* edit = Get();
    // The caption serves as the name in messages until Called gives another.
    Chars(std::max(format.Limit(), 3)).Called(RemoveChars(PlainCaption(caption), ": "));
    WatchEdits(*field, edit);
    // The name is read from the property at each check, so a later Called counts. A disabled box
    // passes unchecked.
    field->checks.push_back(
        [edit] { return !edit->isEnabled() || edit->Valid(edit->property(CalledProperty).toString()); });
    Bind(
        *field, binding, [edit](int value) { edit->SetValue(value); }, [edit] { return edit->GetValue(); });
}

Number& Number::Called(const QString& name)
{
    Get()->setProperty(CalledProperty, name);
    return *this;
}

Check::Check(const QString& caption, NumberBinding binding) : Control({}, new QCheckBox(caption))
{
    QCheckBox* box = Get();
    QObject::connect(box, &QCheckBox::clicked, field.get(), &Field::Edited);
    // Any value but 0 ticks the box, and a ticked box stores 1.
    Bind(
        *field, binding, [box](int value) { box->setChecked(value); }, [box] { return box->isChecked(); });
}

// Unlike clicked, toggled is also sent when a load changes the box, so the follower keeps in step
// with the form. The call at the end gives it the state at the start.
void Check::Follow(std::function<void(bool)> follower) const
{
    QObject::connect(Get(), &QCheckBox::toggled, field.get(), follower);
    follower(Value());
}

Radio::Radio(const QString& title, const Entries& choices, NumberBinding binding)
    : Control({}, title.isEmpty() ? new QWidget : new QGroupBox(title))
{
    QWidget* frame = Get();
    auto* buttons = new QButtonGroup(frame);
    auto* box = new QVBoxLayout(frame);
    if (title.isEmpty())
        box->setContentsMargins({});
    else
        frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    for (const Entry& choice : choices) {
        auto* button = new QRadioButton(choice.text);
        button->setProperty("data", choice.data);
        // The group lets one button be chosen at a time and is how the other functions find the
        // buttons.
        buttons->addButton(button);
        box->addWidget(button);
    }
    box->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // There must be at least one choice, as the first is chosen from the start.
    buttons->buttons().first()->setChecked(true);
    QObject::connect(buttons, &QButtonGroup::buttonClicked, field.get(), &Field::Edited);
    // Offer can leave no button chosen. The variable then gets -1, whereas Value answers with
    // CListBox::Nothing.
    Bind(
        *field, binding, [frame](int data) { Choose(frame, data); },
        [frame] { return ButtonsOf(frame)->checkedButton() ? ChoiceOf(frame) : -1; });
}

Radio& Radio::Across()
{
    // The layout is the one that the constructor gave the frame, so it can be cast and turned in
    // place.
    auto* box = static_cast<QBoxLayout*>(Get()->layout());
    box->setDirection(QBoxLayout::LeftToRight);
    box->setAlignment(Qt::AlignLeft);
    box->setSpacing(16);
    return *this;
}

void Radio::Follow(std::function<void(int)> follower) const
{
    // A new choice sends this twice, for the button that goes off and the one that comes on; only
    // the second is passed on. When Offer clears the choice the follower hears nothing.
    QObject::connect(ButtonsOf(Get()), &QButtonGroup::buttonToggled, field.get(),
                     [follower](QAbstractButton* button, bool on) {
                         if (on)
                             follower(button->property("data").toInt());
                     });
    follower(Value());
}

QAbstractButton* Radio::Choice(int data) const
{
    return FindChoice(Get(), data);
}

// Switching on keeps a choice that is already there and uses data only when there is none.
// Switching off clears the choice, so that a disabled group shows none.
void Radio::Offer(bool on, int data)
{
    SetEnabled(on);
    QButtonGroup* buttons = ButtonsOf(Get());
    QAbstractButton* chosen = buttons->checkedButton();
    if (on && !chosen) {
        Set(data);
    } else if (!on && chosen) {
        // An exclusive group does not let its chosen button be cleared, so the rule is lifted for
        // that moment.
        buttons->setExclusive(false);
        chosen->setChecked(false);
        buttons->setExclusive(true);
    }
}

int Radio::Value() const
{
    return ChoiceOf(Get());
}

void Radio::Set(int data) const
{
    Choose(Get(), data);
}

namespace {

// Its width follows its entries. Keeping up with them costs the list's popup, which is made only once the entries
// change after the box has been shown: until then the width is that of the entries at the first show, which is the
// same. A box of a fixed width never measures them, and makes no popup for it either: Qt's policy for such a box makes
// one as it is set, so the box gives the size that the policy gives.
class FittedComboBox : public QComboBox {
public:
    void SetFixed(bool on)
    {
        fixed = on;
        // OwnMeasure may have set the policy for a fixed width, which must not stay once the box
        // follows its entries again.
        if (!on && sizeAdjustPolicy() == AdjustToMinimumContentsLengthWithIcon)
            setSizeAdjustPolicy(AdjustToContentsOnFirstShow);
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        // Counting starts before the measuring, so that any later change is known to make this
        // size out of date.
        Count();
        return Measure();
    }

    // The same as its size, which measures every entry once more for a cache of its own.
    QSize minimumSizeHint() const override
    {
        return OwnMeasure() && minimumContentsLength() == 0 ? sizeHint() : QComboBox::minimumSizeHint();
    }

private:
    void showEvent(QShowEvent* event) override
    {
        // The window measured the box as it showed it, and a first show throws that away to be measured again: not
        // when the entries have not changed since the box was first measured.
        const bool measured = counted == model() && changes == 0;
        // A new model resets the count, so measured had to be worked out before this call.
        Count();
        // The exchange stands first so that every show marks the box as shown, whatever the other
        // conditions say. Calling QWidget directly passes over the step in QComboBox that discards
        // the measured size.
        if (!std::exchange(shown, true) && sizeAdjustPolicy() == AdjustToContentsOnFirstShow && (measured || fixed))
            return QWidget::showEvent(event);
        QComboBox::showEvent(event);
    }

    // As Qt measures a box for its policy: the widest entry, or for a fixed width room for an icon; each text's width
    // is measured once for every box of its font.
    QSize Measure() const
    {
        if (!OwnMeasure())
            return QComboBox::sizeHint();
        const QFontMetrics metrics = fontMetrics();
        QSize size;
        bool icon = fixed;
        if (!fixed && count() == 0)
            size.setWidth(7 * metrics.horizontalAdvance(u'x'));
        for (int entry = 0; !fixed && entry < count(); ++entry) {
            const bool hasIcon = !itemIcon(entry).isNull();
            icon = icon || hasIcon;
            // An icon adds its width and a gap of 4: a text of 80 with an icon of 16 needs 100.
            size.setWidth(
                std::max(size.width(), TextWidth(metrics, itemText(entry)) + (hasIcon ? iconSize().width() + 4 : 0)));
        }
        size.setHeight(std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
        if (icon)
            size.setHeight(std::max(size.height(), iconSize().height() + 2));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style adds the frame and the arrow around the contents.
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
    }

    // A box that can be typed in, or with a placeholder or a least number of characters, is left to Qt, with the
    // policy for its width.
    bool OwnMeasure() const
    {
        if (isEditable() || minimumContentsLength() > 0 || !placeholderText().isEmpty()) {
            // Size hints are const, hence the cast. Testing the policy first keeps it from being
            // set again at each measure.
            if (fixed && sizeAdjustPolicy() != AdjustToMinimumContentsLengthWithIcon)
                const_cast<FittedComboBox*>(this)->setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
            return false;
        }
        return sizeAdjustPolicy() == AdjustToContentsOnFirstShow || sizeAdjustPolicy() == AdjustToContents;
    }

    int TextWidth(const QFontMetrics& metrics, const QString& text) const
    {
        // The states, relations, phone types and occupations come back in every editor, and in many boxes of one.
        static std::map<QString, QHash<QString, int>> widths;
        constexpr qsizetype MostTexts = 4096;
        // Widths hold for one font at one resolution, so a change of either picks another table.
        // The pointer stays good because a std::map does not move its entries when others are
        // added.
        if (!known || font() != knownFont || logicalDpiY() != knownDpi) {
            knownFont = font();
            knownDpi = logicalDpiY();
            known = &widths[knownFont.key() + ':' + QString::number(knownDpi)];
        }
        if (const auto width = known->constFind(text); width != known->cend())
            return *width;
        // A full table is emptied rather than removed, since other boxes may point to it.
        if (known->size() >= MostTexts)
            known->clear();
        return (*known)[text] = metrics.boundingRect(text).width();
    }

    // Counts the changes of the entries from the first measure on, in the model that the box has then; a new model
    // starts the count anew. A change once the box is shown has it follow its entries from then on.
    void Count() const
    {
        if (counted == model())
            return;
        // Changes in the former model must no longer count for this box.
        for (const QMetaObject::Connection& counter : std::exchange(counting, {}))
            disconnect(counter);
        counted = model();
        changes = 0;
        counting = OnChange(counted, [box = const_cast<FittedComboBox*>(this)] {
            ++box->changes;
            // Before the first show a change is only counted. Afterwards the policy switches once,
            // and from then on Qt measures again when entries change.
            if (box->shown && !box->fixed && box->sizeAdjustPolicy() == AdjustToContentsOnFirstShow)
                box->setSizeAdjustPolicy(AdjustToContents);
        });
    }

    // Every change of the entries, until the connections are let go.
    std::vector<QMetaObject::Connection> OnChange(const QAbstractItemModel* entries,
                                                  const std::function<void()>& changed) const
    {
        return {connect(entries, &QAbstractItemModel::rowsInserted, this, changed),
                connect(entries, &QAbstractItemModel::rowsRemoved, this, changed),
                connect(entries, &QAbstractItemModel::dataChanged, this, changed),
                connect(entries, &QAbstractItemModel::modelReset, this, changed),
                connect(entries, &QAbstractItemModel::layoutChanged, this, changed)};
    }

    // These are mutable because the const size hints fill them.
    mutable const QAbstractItemModel* counted = nullptr;
    mutable std::vector<QMetaObject::Connection> counting;
    mutable int changes = 0;
    bool shown = false;
    bool fixed = false;
    mutable QFont knownFont;
    mutable int knownDpi = 0;
    mutable QHash<QString, int>* known = nullptr; // the widths of the texts measured in that font
};

} // namespace

QComboBox* NewDropDown()
{
    return new FittedComboBox;
}

void FitDropDown(QComboBox& box, bool toEntries)
{
    // Boxes of other classes get the nearest policy of Qt instead.
    if (auto* fitted = dynamic_cast<FittedComboBox*>(&box))
        return fitted->SetFixed(!toEntries);
    box.setSizeAdjustPolicy(toEntries ? QComboBox::AdjustToContentsOnFirstShow
                                      : QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

Combo::Combo(const QString& caption, const Entries& entries, NumberBinding binding)
    : Control(caption, new FittedComboBox)
{
    QComboBox* box = Get();
    box->setMaxVisibleItems(20);
    SetEntries(entries);
    QObject::connect(box, &QComboBox::activated, field.get(), &Field::Edited);
    if (!binding.get)
        return;
    // A number that is not in the list leaves nothing selected, and the store then leaves the
    // variable as it was.
    field->load = [=] { box->setCurrentIndex(box->findData(binding.get())); };
    field->store = [=] {
        if (box->currentIndex() >= 0)
            binding.set(box->currentData().toInt());
    };
}

// Builds the box without a number binding and then sets its own load and store. Both functions of
// the text binding are used without a test, so it must have them.
Combo::Combo(const QString& caption, const Entries& entries, TextBinding binding) : Combo(caption, entries)
{
    QComboBox* box = Get();
    field->load = [=] { ShowText(box, binding.get()); };
    field->store = [=] {
        // A box that can be typed in stores its text even when the list does not have it; another
        // stores only a selected entry.
        if (box->isEditable() || box->currentIndex() >= 0)
            binding.set(box->isEditable() ? box->currentText().trimmed() : box->currentText());
    };
}

Combo& Combo::Required(const QString& name)
{
    return Rule([box = Get(), name] { return RequireSelection(box->currentIndex() >= 0, name, box); });
}

namespace {

QList<QStandardItem*> ItemsOf(const Entries& entries)
{
    QList<QStandardItem*> items;
    items.reserve(std::ssize(entries));
    for (const Entry& entry : entries) {
        auto* item = new QStandardItem(entry.text);
        // This is the role in which findData and currentData look unless told otherwise.
        item->setData(entry.data, Qt::UserRole);
        items.push_back(item);
    }
    return items;
}

} // namespace

// The entries are made only when no model exists under that name, so later callers get the first
// caller's list and their own function is not run.
Combo& Combo::Shared(const QString& list, const std::function<Entries()>& entries)
{
    static std::map<QString, QPointer<QStandardItemModel>> lists;
    QPointer<QStandardItemModel>& shared = lists[list];
    if (!shared) {
        // The application owns the model, so it outlives the boxes that show it. The QPointer
        // turns null if the model is deleted, and the list is then made anew.
        shared = new QStandardItemModel(0, 1, qApp);
        shared->invisibleRootItem()->appendRows(ItemsOf(entries()));
    }
    Get()->setModel(shared);
    return *this;
}

void Combo::SetEntries(const Entries& entries) const
{
    QComboBox* box = Get();
    // The choice is remembered by its text, so it survives even if its place or number in the list
    // changes.
    const QString chosen = box->currentText();
    // Clearing a shared model would empty it for every box that shows it, so this box gets a model
    // of its own first.
    if (box->model()->parent() != box)
        box->setModel(new QStandardItemModel(0, 1, box));
    box->clear();
    // All at once: the box takes each insertion in turn, which took longer than making the entries.
    if (auto* model = qobject_cast<QStandardItemModel*>(box->model());
        model && box->maxCount() >= std::ssize(entries)) {
        model->invisibleRootItem()->appendRows(ItemsOf(entries));
    } else {
        // One by one, addItem keeps to the box's maximum count and works with any other kind of
        // model.
        for (const Entry& entry : entries)
            box->addItem(entry.text, entry.data);
    }
    // A typed text stays even if the new list lacks it; otherwise the first entry is chosen.
    if (box->isEditable())
        ShowText(box, chosen);
    else
        box->setCurrentIndex(chosen.isEmpty() ? 0 : std::max(box->findText(chosen), 0));
}

int Combo::Value() const
{
    return Get()->currentIndex() < 0 ? CListBox::Nothing : Get()->currentData().toInt();
}

// The result tells whether the list has the number, even when the first entry was chosen instead.
// Without the fallback an unknown number clears the selection.
bool Combo::Set(int data, bool fallbackToFirst) const
{
    const int index = Get()->findData(data);
    Get()->setCurrentIndex(index < 0 && fallbackToFirst ? 0 : index);
    return index >= 0;
}

bool Combo::SetText(const QString& text) const
{
    return ShowText(Get(), text);
}

List::List(const QString& caption) : Control(caption, new CListBox)
{
    MinChars(30).CaptionAbove();
}

List& List::Multiple(bool extended)
{
    Get()->setSelectionMode(extended ? QAbstractItemView::ExtendedSelection : QAbstractItemView::MultiSelection);
    return *this;
}

List& List::OnSelect(std::function<void()> handler)
{
    // Qt also sends this when the program changes the selection, not only for the user.
    QObject::connect(Get(), &QTreeWidget::itemSelectionChanged, field.get(), handler);
    return *this;
}

// A button without an action is shown disabled.
Button::Button(const QString& caption, std::function<void()> action) : Control({}, new QPushButton(caption))
{
    if (action)
        QObject::connect(Get(), &QPushButton::clicked, field.get(), action);
    else
        SetEnabled(false);
}

Label::Label(const QString& text) : Control({}, new QLabel)
{
    // Text that looks like markup is shown as it stands.
    Get()->setTextFormat(Qt::PlainText);
    Set(text);
}

Label& Label::Bold()
{
    QFont font = Get()->font();
    font.setBold(true);
    Get()->setFont(font);
    return *this;
}

Label& Label::Heading()
{
    QFont font = Get()->font();
    // A font set in points has no pixel size of its own, so QFontInfo gives the real one: 15
    // pixels become 24.
    font.setPixelSize(QFontInfo(font).pixelSize() * 8 / 5);
    Get()->setFont(font);
    return Bold();
}

Label& Label::Centered()
{
    Get()->setAlignment(Qt::AlignCenter);
    // The label takes the spare width, in which the text can then be centred.
    Get()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return *this;
}

Label& Label::Wrap(int characters)
{
    MinChars(characters);
    Get()->setWordWrap(true);
    return *this;
}

// The caller's functions are used as they are, and no signal of the widget is connected here.
Custom::Custom(const QString& caption, QWidget* widget, std::function<void()> load, std::function<void()> store)
    : Control(caption, widget)
{
    field->load = std::move(load);
    field->store = std::move(store);
}

// True means that the user has been told and the focus moved, so the caller has only to stop.
bool NoneSelected(const QString& name, const Combo& combo)
{
    return !RequireSelection(combo->currentIndex() >= 0, name, combo.Get());
}

bool NoneSelected(const QString& name, const List& list)
{
    return !RequireSelection(list->CurrentRow() >= 0, name, list.Get());
}

bool DeleteLBString(const QString& name, const List& list)
{
    if (NoneSelected(name, list))
        return false;
    const int row = list->CurrentRow();
    list->Remove(row);
    // The next entry moves into the freed row and is selected. After the last of three, row 2, the
    // choice is min(2, 1) = 1; an emptied list gives -1.
    list->SelectRow(std::min(row, list->Count() - 1));
    return true;
}
