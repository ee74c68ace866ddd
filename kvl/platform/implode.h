#pragma once

#include <cstdint>
#include <functional>
#include <span>

// The PKWARE DCL "implode" format, in which archives hold their files. Both directions work as streams.

// Fills the start of the buffer and gives the number of bytes; 0 at the end.
using ByteSource = std::function<std::size_t(std::span<std::uint8_t> buffer)>;
// False stops the work.
using ByteSink = std::function<bool(std::span<const std::uint8_t> bytes)>;

// Ascii gives short codes to the common characters of text; Binary suits everything else.
enum class ImplodeMode { Binary = 0, Ascii = 1 };

// Packs with a dictionary of 4096 bytes. False when the sink refused.
bool Implode(const ByteSource& source, const ByteSink& sink, ImplodeMode mode);
// False when the sink refused, or the source is anything but one whole stream.
bool Explode(const ByteSource& source, const ByteSink& sink);
