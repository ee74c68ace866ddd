#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The small window that says what a mail or Webden operation is doing. It appears with the first text and is kept
// painted, without taking the user's input, while the operation waits for the server.
class StatusWindow {
public:
    StatusWindow(QWidget* parent, const QString& title);
    ~StatusWindow();
    Q_DISABLE_COPY_MOVE(StatusWindow)

    void Show(const QString& text);
    void Hide();
    void KeepPainted();
    std::function<void()> Painter();

private:
    struct Window;
    std::unique_ptr<Window> window;
};
