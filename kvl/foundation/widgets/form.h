#pragma once

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/widgets/controls.h"

#include <QBoxLayout>
#include <QDialog>

// Bound controls that are loaded, checked and stored together, in the order in which they are laid out.
class Form {
public:
    virtual ~Form() = default;

    // Shows the bound values, and counts as unchanged again.
    void Load();
    // Stops at the first refusal, with the focus on the field at fault.
    bool CheckAll();
    void Store();

    bool Changed() const;
    void SetChanged(bool on = true);
    // Puts the focus on the first control that can take it.
    void FocusFirst();

protected:
    // Each runs after the controls' own step, for what a binding cannot say.
    virtual void OnLoad() {}
    virtual bool OnCheck() { return true; }
    virtual void OnStore() {}

    void Adopt(const Item& content);
    void Adopt(Form& page) { pages.push_back(&page); }
    // Checks these controls before the others, in this order.
    template <class... Controls>
    void CheckFirst(const Controls&... controls)
    {
        (firstChecks.push_back([controls] { return controls.Valid(); }), ...);
    }

private:
    std::vector<std::shared_ptr<Field>> fields;
    std::vector<Form*> pages;
    std::vector<std::function<bool()>> firstChecks;
    bool changed = false;
};

// One page of a CTabDialog.
class FormPage : public QWidget, public Form {
public:
    explicit FormPage(const QString& title) { setWindowTitle(title); }

    void SetContent(const Item& content);
};

// A modal dialog with OK, Cancel and Help. OK checks everything, only then stores, then calls Save. Cancel, Escape
// and the close box ask "Save changes?" after an edit; Yes counts as OK.
class FormDialog : public QDialog, public Form {
public:
    // Without a help topic there is no Help button.
    explicit FormDialog(const QString& title, const QString& helpTopic = {});
    ~FormDialog() override;

    // Loads the form and runs it; gives Accepted, Rejected or whatever was passed to done().
    int DoModal();
    // Loads the form and shows it without waiting, for a window that is used beside the others.
    void ShowModeless();

    void SetContent(const Item& content);
    // Captions for the two standard buttons; an empty one leaves its button out.
    void SetButtons(const QString& ok, const QString& cancel);
    // A further button, at the left of the bar.
    Button AddButton(const QString& caption, std::function<void()> action);
    // For prompts and option dialogs, whose entries are not worth a question on Cancel.
    void NeverAskToSave() { asksToSave = false; }

protected:
    // Whether this user may save here. Asked silently after each load, when a refusal turns OK into "Locked", and
    // with ask set on Cancel, when it puts its own question in place of "Save changes?".
    virtual bool MaySave(bool ask) { return !ask || SaveChanges(); }
    // Writes what was stored; false keeps the dialog open, and must have told the user why.
    virtual bool Save() { return true; }
    // Edits are being dropped.
    virtual void OnDiscard() {}
    // The window has appeared; for work that starts by itself.
    virtual void OnShown() {}
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnHelp();

    // Load() and the "Locked" state anew, as after moving to another record.
    void Reload();
    // Check, store and save, without closing.
    bool Commit();
    // Before leaving the record: asks about any edits and saves or drops them. False when the user must stay.
    bool ResolveChanges();
    bool Locked() const { return locked; }
    void SetLocked(bool on);

    Button okButton{"OK", [this] { OnOK(); }};
    Button cancelButton{"Cancel", [this] { OnCancel(); }};
    Button helpButton{"&Help", [this] { OnHelp(); }};
    QString helpTopic;

private:
    void Prepare();
    void reject() final { OnCancel(); }
    void keyPressEvent(QKeyEvent* event) override;
    void customEvent(QEvent* event) override;
    // F1, or a box in front asking: this window's page, else that of the window behind it.
    void HelpAsked();

    QVBoxLayout* body = new QVBoxLayout;
    QHBoxLayout* bar = new QHBoxLayout;
    QHBoxLayout* extraButtons = new QHBoxLayout;
    QString okCaption = "OK";
    bool asksToSave = true;
    bool locked = false;
    bool saved = false; // by the last ResolveChanges
};
