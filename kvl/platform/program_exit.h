#pragma once

#include <cstdlib>

// Ends the program at once; nothing is saved or closed.
[[noreturn]] inline void ExitProgram()
{
    std::quick_exit(0);
}
