#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The small window that says what a mail or Webden operation is doing. It appears once a step has waited for the
// server (Painter: a quick step shows nothing), and is kept painted, without taking the user's input, while it waits.
// It is the window thread's: every call but Cancelled is made there.
class StatusWindow {
public:
    StatusWindow(QWidget* parent, const QString& title);
    ~StatusWindow();
    Q_DISABLE_COPY_MOVE(StatusWindow)

    void Show(const QString& text);
    // Not while it is kept.
    void Hide();
    // Kept, the window stays on the screen between the steps of a longer piece of work, with the last step's text;
    // no longer kept, it goes.
    void Keep(bool kept);
    void KeepPainted();
    std::function<void()> Painter();
    // A Cancel button, which the operation's transfers heed (Cancelled). While it is offered the window takes the
    // user's input, and is modal, so that no other window does meanwhile.
    void OfferCancel();
    bool Cancelled() const;

private:
    struct Window;
    std::unique_ptr<Window> window;
};
