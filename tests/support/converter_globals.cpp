#include "convertln/operations_2006.h"
#include "convertln/records_2006.h"
#include "convertln/records_ts.h"
#include "tests/support/fresh_process.h"

std::function<void()> KeepConverterGlobals()
{
    return Keep(ExtensionTS, DenLevelTS, Extension2006, Settings2006);
}
