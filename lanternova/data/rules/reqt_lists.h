#pragma once

#include <QString>

#include <cstdint>
#include <span>

// The parts that are done, or those that are not, in short: "1ac,  2,  5b". Empty when there is none.
QString BuildReqtList(const QString& numbering, std::span<const std::uint8_t> marks, bool done);

// The parts that have a count: "A-2   C-1".
QString BuildReqtCountList(const QString& numbering, std::span<const std::int16_t> counts);
