#pragma once

#include "tests/support/leader.h"

#include <QPointer>

#include <random>

// A leader without a plan, who knows no window in advance: he turns to every tab, changes what he finds there, presses
// the buttons and agrees to most things. The same seed takes the same way.
class Wanderer {
public:
    Wanderer(Leader& leader, unsigned seed) : leader(leader), random(seed) {}

    // Runs the action, and goes through all that opens until the window that was in front is back.
    void Try(std::function<void()> action, int depth = 0);

    int windows = 0;
    int reports = 0;

private:
    bool Chance(int percent) { return int(random() % 100) < percent; }
    void ReturnTo(const QPointer<QWidget>& window, int depth);
    void Explore(const QPointer<QWidget>& window, int depth);
    void WorkPage(const QPointer<QWidget>& window, QSet<QWidget*>& done, int depth);
    std::function<void()> UseOf(QWidget* control);

    Leader& leader;
    std::mt19937 random;
    QSet<QString> explored;
};
