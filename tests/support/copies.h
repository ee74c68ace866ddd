#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Copies of this process, made with fork, that go on from where the test stands with all that it holds.

// What a copy does first: it ends with the test, says nothing of the thread sanitizer's that is no finding, and renews
// the descriptors through which Qt wakes its event loop, so as not to use up the original's wake-ups.
void BecomeCopy();

struct CopyRun {
    std::optional<int> exitCode; // nothing when a signal ended it
    QString output;              // what it wrote to its standard output
};

// Runs work in so many copies at once, as leaders at computers of their own. Each copy makes itself ready (it logs on,
// say) and then calls together(), which returns in every copy in the same instant, once all of them are ready; its
// work gives its exit code. Gives each copy's run, in their order.
std::vector<CopyRun> RunTogether(int copies,
                                 const std::function<int(int copy, const std::function<void()>& together)>& work);
