#pragma once

#include <functional>
#include <tuple>

// Gives every test what a process of its own would start with, so that a run of many tests in one process gives the
// answers that a process for each test gives. Before each test, the program's globals get back the values that they
// had before the first test; after it, the windows that it left are closed, and the current folder and the
// environment are put back.
//
// New state of the program that outlives a call (a global, a static member, a variable at file scope or a function's
// static) is put back here: in the list of KeepProgramGlobals or KeepConverterGlobals, or by a call to a function of
// its own file that puts it back.
void StartEachTestFresh();

// Gives a function that puts each global back to the value that it has now.
template <class... Global>
std::function<void()> Keep(Global&... globals)
{
    return [&globals..., start = std::tuple(globals...)] { std::tie(globals...) = start; };
}

std::function<void()> KeepProgramGlobals();
// Apart, because the converter's names of the record layer meet the report engine's.
std::function<void()> KeepConverterGlobals();
