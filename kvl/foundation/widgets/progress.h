#pragma once

#include <QLabel>

// Showing that work goes on. Both paint at once, since the work keeps the event loop from running.

class CProgressBar : public QWidget {
public:
    CProgressBar();

    // Back to an empty range, with the usual colour and text.
    void Reset();
    // Starts anew at the minimum.
    void SetRange(int minimum, int maximum, int step = 1);
    void SetCurrent(int value);
    // By the step when the amount is 0; both stop at the end of the range.
    void Increment(int amount = 0);
    void Decrement(int amount = 0);

    int Current() const { return current; }
    int Percent() const;
    QString Text() const;

    QSize sizeHint() const override { return {280, fontMetrics().height() + 8}; }

    struct Look {
        QColor colour{0x2E, 0x7D, 0x46};
        bool showText = true;
        bool percentText = true; // else the value between prefix and suffix
        QString prefix;
        QString suffix;
    } look;

private:
    void Move(qint64 value);
    void paintEvent(QPaintEvent* event) override;

    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int current = 0;
};

// A window with one line of text, over the front window, which takes no input meanwhile.
class CStatus : public QWidget {
public:
    explicit CStatus(const QString& title);

    // Shows the window; an empty text closes it. It can serve as a file operation's Progress.
    void SetStatus(const QString& text);
    void Close() { hide(); }

private:
    void closeEvent(QCloseEvent* event) override;

    QLabel* line = new QLabel;
};
