#pragma once

// The struct lives with the data, whose opening sequence needs it too.
#include "lanternova/data/upward_calls.h"
