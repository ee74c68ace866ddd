#include "tests/support/fiber.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
static void __sanitizer_start_switch_fiber(void**, const void*, std::size_t) {}
static void __sanitizer_finish_switch_fiber(void*, const void**, std::size_t*) {}
#endif

namespace {

constexpr std::size_t StackSize = 8 << 20;
Fiber* starting = nullptr;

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

Fiber::Fiber(std::function<void()> body) : body(std::move(body)), stack(new char[StackSize])
{
    getcontext(&own);
    own.uc_stack = {stack.get(), 0, StackSize};
    makecontext(&own, Begin, 0);
}

void Fiber::Begin()
{
    Fiber& self = *starting;
    __sanitizer_finish_switch_fiber(nullptr, &self.callerStack, &self.callerSize);
    self.body();
    self.ended = true;
    __sanitizer_start_switch_fiber(nullptr, self.callerStack, self.callerSize);
    setcontext(&self.caller);
}

void Fiber::Resume()
{
    void* saved = nullptr;
    starting = this;
    inside = true;
    __sanitizer_start_switch_fiber(&saved, stack.get(), StackSize);
    Switch(caller, own);
    __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
    inside = false;
}

void Fiber::Yield()
{
    void* saved = nullptr;
    __sanitizer_start_switch_fiber(&saved, callerStack, callerSize);
    Switch(own, caller);
    __sanitizer_finish_switch_fiber(saved, &callerStack, &callerSize);
}
