#pragma once

#include <functional>
#include <memory>

#include <ucontext.h>

// A second stack on the same thread. The program runs on it, so that it can wait inside a modal dialog while the
// test goes on in a straight line.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    ~Fiber();

    // From outside: runs the body until it yields or ends.
    void Resume();
    // From inside.
    void Yield();

    bool Inside() const { return inside; }
    bool Ended() const { return ended; }

private:
    static void Begin();

    std::function<void()> body;
    std::unique_ptr<char[]> stack;
    ucontext_t own{};
    ucontext_t caller{};
    const void* callerStack = nullptr;
    std::size_t callerSize = 0;
    // The thread sanitizer's own record of each stack.
    void* sanitizerOwn = nullptr;
    void* sanitizerCaller = nullptr;
    bool inside = false;
    bool ended = false;
};
