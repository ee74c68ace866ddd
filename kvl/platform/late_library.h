#pragma once

#include <QString>

// A library that is opened when it is first needed, rather than with the program, by the name of its interface.
// Loading a library takes time at every start, and so does each library that it brings. Its functions are members,
// each declared with the name it has in the library and found as the object is made:
//
//     struct CurlLibrary : LateLibrary {
//         LATE_FUNCTION(easy_init, curl_easy_init);
//         CurlLibrary() : LateLibrary(CURL_SONAME) {}
//     };
class LateLibrary {
public:
    explicit LateLibrary(const char* name);
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    // Empty when the library and every function that was looked for in it were found.
    const QString& Problem() const { return problem; }
    explicit operator bool() const { return problem.isEmpty(); }

protected:
    // The function of that name; null, with the problem noted, when there is none.
    template <class Function>
    Function Find(const char* symbol)
    {
        return reinterpret_cast<Function>(Symbol(symbol));
    }
    void Refuse(const QString& why);

private:
    void* Symbol(const char* symbol);

    const char* name;
    void* handle = nullptr; // never closed: what it gave may be in use until the program ends
    QString problem;
};

// A member of a LateLibrary that holds the library's function of that name.
#define LATE_FUNCTION(member, symbol) decltype(&::symbol) member = Find<decltype(&::symbol)>(#symbol)
