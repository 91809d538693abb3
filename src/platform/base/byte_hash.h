#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A 64-bit hash of bytes fed in pieces, by FNV-1a's step: cheap, and enough to tell files and
// drawn frames apart (not to stand against anyone choosing the bytes).
//
// The start is a tenth of FNV-1a's published offset basis, as the sprite disk cache has always
// used: its entries are named by this hash, and another start would strand every stored picture.
inline constexpr std::uint64_t kByteHashStart = 1469598103934665603ull;

inline std::uint64_t HashBytes(std::uint64_t hash, const void* data, std::size_t bytes) {
    const auto* byte = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ byte[i]) * 1099511628211ull;
    return hash;
}

}  // namespace platform
