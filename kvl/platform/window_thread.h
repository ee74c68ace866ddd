#pragma once

// The window thread owns every window and box, the record-file layer and the settings file. In the debug and
// sanitizer builds their entries stop the program when another thread reaches them, naming what it entered: this
// catches the ways that the house checks cannot follow, such as a virtual call, a std::function or a base class.
#ifdef NDEBUG
inline void OnWindowThread(const char*) {}
#else
void OnWindowThread(const char* entered);
#endif
