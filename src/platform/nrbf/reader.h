#pragma once

#include <cstdint>
#include <span>

#include "platform/nrbf/model.h"

namespace platform::nrbf {

// Reads one object graph from the start of `bytes`, up to its message-end record; bytes after it
// are ignored. Throws FormatError for anything malformed. Allocation is bounded by the input's
// size, and nesting of objects written in place is capped, so hostile input cannot exhaust
// memory or the stack.
Stream ReadStream(std::span<const std::uint8_t> bytes);

// How deep objects written in place may nest inside one another.
inline constexpr int kMaxNesting = 64;

}  // namespace platform::nrbf
