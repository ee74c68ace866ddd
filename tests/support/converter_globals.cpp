#include "tests/support/fresh_process.h"

// The converter keeps no globals of its own today: a step is given the settings that it depends on.
std::function<void()> KeepConverterGlobals()
{
    return Keep();
}
