#pragma once

#include <QApplication>

#include <memory>

// True for -h and --help, which show a program's usage before any window.
bool AsksForUsage(const char* argument);

// The application object. Where there is no display to open windows on, Qt would abort: the program ends instead
// with one line on stderr that says so, and exit status 1.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, const char* program);
