#include "kvl/platform/late_library.h"

#include <dlfcn.h>

LateLibrary::LateLibrary(const char* name) : name(name), handle(::dlopen(name, RTLD_NOW | RTLD_LOCAL))
{
    if (!handle)
        Refuse(QString("Unable to load the library %1: %2").arg(name, QString::fromLocal8Bit(::dlerror())));
}

void LateLibrary::Refuse(const QString& why)
{
    if (problem.isEmpty())
        problem = why;
}

void* LateLibrary::Symbol(const char* symbol)
{
    // As with a library that is linked, a function that the program exports itself comes first: so the archive fuzzer
    // puts a quick key derivation in the place of the slow one.
    void* found = handle ? ::dlsym(RTLD_DEFAULT, symbol) : nullptr;
    if (handle && !found)
        found = ::dlsym(handle, symbol);
    if (handle && !found)
        Refuse(
            QString("The library %1 lacks %2: it is not the one that this program was built for.").arg(name, symbol));
    return found;
}
