#pragma once

#include <cstddef>

// Of the whole pages of memory in the range, how many this process holds alone: written pages of no file, which the
// system counts as the process's. A page that only reads as zeros (the one page of zeros that the system lends to
// every process) and a file's page are not.
int OwnPages(const void* from, std::size_t bytes);
