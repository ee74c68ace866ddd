#include "tests/support/fresh_process.h"

#include "convertln/conversion_notes.h"
#include "convertln/edition_2000/areas.h"
#include "convertln/edition_ts/areas.h"

// The converter keeps no globals of its own: a step is given the settings that it depends on. What a run gathers
// (its notes, and the records that an edition's later areas consult) starts empty as each run does.
std::function<void()> KeepConverterGlobals()
{
    return [] {
        ClearConversionNotes();
        Edition2000::Current() = {};
        EditionTS::Current() = {};
    };
}
