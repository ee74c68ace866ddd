#include "tests/support/fiber.h"

#if defined(__SANITIZE_THREAD__)
#define FIBER_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define FIBER_THREAD_SANITIZER 1
#endif
#endif

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#elif defined(FIBER_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#endif

namespace {

constexpr std::size_t StackSize = 8 << 20;
Fiber* starting = nullptr;

// The address sanitizer is told where the stack goes, before the switch and after it.
void StartSwitch([[maybe_unused]] void** saved, [[maybe_unused]] const void* bottom, [[maybe_unused]] std::size_t size)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_start_switch_fiber(saved, bottom, size);
#endif
}

void FinishSwitch([[maybe_unused]] void* saved, [[maybe_unused]] const void** bottom,
                  [[maybe_unused]] std::size_t* size)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(saved, bottom, size);
#endif
}

// The thread sanitizer keeps a history for each stack, which it is told of just before the switch; without one of its
// own the fiber would be taken for a second thread that shares the test's memory without a lock.
void* SanitizerFiber()
{
#ifdef FIBER_THREAD_SANITIZER
    return __tsan_create_fiber(0);
#else
    return nullptr;
#endif
}

void* SanitizerCurrent()
{
#ifdef FIBER_THREAD_SANITIZER
    return __tsan_get_current_fiber();
#else
    return nullptr;
#endif
}

void SanitizerSwitch([[maybe_unused]] void* to)
{
#ifdef FIBER_THREAD_SANITIZER
    __tsan_switch_to_fiber(to, 0);
#endif
}

void SanitizerForget([[maybe_unused]] void* fiber)
{
#ifdef FIBER_THREAD_SANITIZER
    __tsan_destroy_fiber(fiber);
#endif
}

// Not swapcontext, which the address sanitizer intercepts and gets wrong.
[[gnu::noinline]] void Switch(ucontext_t& from, ucontext_t& to)
{
    volatile bool back = false;
    getcontext(&from);
    if (!back) {
        back = true;
        setcontext(&to);
    }
}

} // namespace

Fiber::Fiber(std::function<void()> body)
    : body(std::move(body)), stack(new char[StackSize]), sanitizerOwn(SanitizerFiber())
{
    getcontext(&own);
    own.uc_stack = {stack.get(), 0, StackSize};
    makecontext(&own, Begin, 0);
}

Fiber::~Fiber()
{
    SanitizerForget(sanitizerOwn);
}

void Fiber::Begin()
{
    Fiber& self = *starting;
    FinishSwitch(nullptr, &self.callerStack, &self.callerSize);
    self.body();
    self.ended = true;
    StartSwitch(nullptr, self.callerStack, self.callerSize);
    SanitizerSwitch(self.sanitizerCaller);
    setcontext(&self.caller);
}

void Fiber::Resume()
{
    void* saved = nullptr;
    starting = this;
    inside = true;
    sanitizerCaller = SanitizerCurrent();
    StartSwitch(&saved, stack.get(), StackSize);
    SanitizerSwitch(sanitizerOwn);
    Switch(caller, own);
    FinishSwitch(saved, nullptr, nullptr);
    inside = false;
}

void Fiber::Yield()
{
    void* saved = nullptr;
    StartSwitch(&saved, callerStack, callerSize);
    SanitizerSwitch(sanitizerCaller);
    Switch(own, caller);
    FinishSwitch(saved, &callerStack, &callerSize);
}
