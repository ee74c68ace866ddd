#pragma once

#include "tests/support/fiber.h"

#include <QEventLoop>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <deque>

// Works the real widgets by their captions, as a pack leader would. Each step runs the program until it waits for
// the user again. A step that cannot be done ends the test with a description of the front window, and so does a
// message box that the test did not expect. Every window met on the way must pass FaultsOf.
//
// Captions are given without mnemonics; nth picks among equal captions, in tab order.
// With LANTERNOVA_SHOTS set to a folder, a picture of every window and page is saved there.
class Leader : public QObject {
public:
    Leader();
    ~Leader() override;

    // Runs something of the program that may open windows.
    Leader& Start(std::function<void()> action);
    template <class Dialog, class... Arguments>
    Leader& Open(Arguments... arguments)
    {
        return Start([=, this] { result = Dialog(arguments...).DoModal(); });
    }
    // What the dialog last closed after Open gave.
    int Result() const { return result; }

    // A path through the menu bar, or an item of the open pop-up menu.
    template <class... Captions>
    Leader& Menu(const Captions&... path)
    {
        return MenuPath({path...});
    }
    Leader& MenuPath(const QStringList& path);
    // A button, check box, radio button or tab.
    Leader& Press(const QString& caption, int nth = 0);
    Leader& Tick(const QString& caption, bool on = true, int nth = 0);
    // Types over a field's text and stays in it.
    Leader& Fill(const QString& caption, const QString& text, int nth = 0);
    // Fill, then Tab.
    Leader& Enter(const QString& caption, const QString& text, int nth = 0);
    Leader& Type(const QString& text);
    Leader& Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // A row of whichever list has it, by its whole text or its first column; a row with a check box is toggled.
    Leader& Choose(const QString& entry);
    // An entry of the named list or drop-down list.
    Leader& Choose(const QString& caption, const QString& entry, int nth = 0);
    Leader& DoubleClick(const QString& entry);
    Leader& RightClick(const QString& caption, int nth = 0);
    Leader& ClickAt(QWidget* widget, QPoint place, Qt::MouseButton button = Qt::LeftButton);
    // In the system's file dialog.
    Leader& PickFile(const QString& path);
    // The close box.
    Leader& Close();
    // Lets timers and other processes run until the condition holds, for 20 seconds at most.
    Leader& WaitUntil(std::function<bool()> condition);

    // The front window's title contains this.
    Leader& Expect(const QString& title);
    // The front window is a message box, or a notice, whose title or text contains this: presses the button.
    Leader& Answer(const QString& text, const QString& button = "OK");
    // The same beforehand, for a box that the test's own call into the program will open.
    Leader& WillAnswer(const QString& text, const QString& button = "OK");
    // The two boxes of FatalError.
    Leader& AnswerFatalError();
    Leader& WillAnswerFatalError();

    QWidget* Front() const;
    // Empty when there is no window.
    QString Title() const;
    QWidget* Find(const QString& caption, int nth = 0) const;
    bool Has(const QString& caption) const;
    // Whether the text is anywhere in the front window.
    bool Shows(const QString& text) const;
    // A field's text, a drop-down list's choice, a list's selected rows.
    QString Value(const QString& caption, int nth = 0) const;
    QStringList Entries(const QString& caption, int nth = 0) const;
    bool Ticked(const QString& caption, int nth = 0) const;
    bool Enabled(const QString& caption, int nth = 0) const { return Find(caption, nth)->isEnabled(); }
    // The caption of the control that has the focus.
    QString Focused() const;

    // Works in a window that stands beside the modal one, such as the help window, for as long as that one is in
    // front and this one is open. Null goes back to the modal one.
    Leader& Beside(QWidget* window);

    // Closes the front window without saving; a question gets No.
    Leader& Dismiss();
    // For data that no window can be expected to fit.
    void StopInspecting() { inspecting = false; }
    // Closes whatever is still open, without saving.
    void CloseAll();

private:
    [[noreturn]] void Fail(const QString& what) const;
    QWidget* Window() const;
    QWidget* Find(const QString& caption, int nth, bool (*wanted)(QWidget*)) const;
    QWidget* ListWith(const QString& entry) const;
    bool MoveFocusTo(QWidget* control);
    Leader& ClickRow(QWidget* list, const QString& entry, bool twice);
    void RunUntilIdle();
    void OnIdle();
    void AnswerDirectCall();
    void Inspect(QWidget* window);

    QPointer<QWidget> beside;
    QPointer<QWidget> besideOf;
    std::unique_ptr<QEventLoop> loop;
    Fiber program;
    int idleRounds = 0;
    int result = -1;
    bool inspecting = true;
    std::deque<std::pair<QString, QString>> answers;
    QSet<QString> inspected;
};
