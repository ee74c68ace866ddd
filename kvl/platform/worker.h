#pragma once

#include <exception>
#include <functional>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

// Every thread of the programs is started here. The work runs straight on a std::thread of its own, where the thread
// sanitizer watches it: std::async and std::packaged_task run it inside the standard library's call_once, which the
// sanitizer leaves unwatched as the code of a library that is not built with it. The house checks take StartWork as
// the one way to another thread.
//
// A Worker is what std::async gives: its result, or what the work threw, once the work is done. It waits for its
// thread when it goes, so the work may use what its starter holds until then.
template <class Result>
class Worker {
public:
    Worker() = default;
    Worker(Worker&&) noexcept = default;
    Worker& operator=(Worker&& other) noexcept
    {
        Join();
        result = std::move(other.result);
        thread = std::move(other.thread);
        return *this;
    }
    ~Worker() { Join(); }

    // Whether it holds work whose result is not yet taken.
    bool Started() const { return result.valid(); }
    // Waits for the work to end, and gives what it returned or throws what it threw. Once.
    Result Get()
    {
        Join();
        return result.get();
    }
    // For work that only lets go of what it was given: nobody waits for its end.
    void Detach()
    {
        thread.detach();
        result = {};
    }

private:
    template <class Work, class... Given>
    friend auto StartWork(Work&& work, Given&&... given);

    void Join()
    {
        // The join also hands the work's writes over to the sanitizer's view of this thread.
        if (thread.joinable())
            thread.join();
    }

    std::future<Result> result;
    std::thread thread;
};

// Runs work(given...) on a thread of its own, with copies of what it is given, as std::async does. Throws
// std::system_error when no thread can be started.
template <class Work, class... Given>
[[nodiscard]] auto StartWork(Work&& work, Given&&... given)
{
    auto run = std::bind_front(std::forward<Work>(work), std::forward<Given>(given)...);
    using Result = std::invoke_result_t<decltype(run)&>;
    std::promise<Result> promise;
    Worker<Result> started;
    started.result = promise.get_future();
    started.thread = std::thread([run = std::move(run), promise = std::move(promise)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                run();
                promise.set_value();
            } else {
                promise.set_value(run());
            }
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    });
    return started;
}
