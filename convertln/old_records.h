#pragma once

#include "kvl/foundation/files/data_file.h"

#include <span>

// The older editions' record files are read by their names without regard to case, as they came from the older
// installation. A failure is shown and only returned: the converter goes on with its other areas.
bool ReadOldRecord(const RecordPlace& place, std::span<std::byte> record);
