#include "convertln/edition_2006/operations.h"
#include "convertln/edition_2006/records.h"
#include "convertln/edition_ts/records.h"
#include "tests/support/fresh_process.h"

std::function<void()> KeepConverterGlobals()
{
    return Keep(ExtensionTS, DenLevelTS, Extension2006, Settings2006);
}
