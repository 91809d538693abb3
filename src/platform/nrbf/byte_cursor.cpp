/*
 * Reads numbers and text from a byte span, moving a position forward as it goes. The integer and
 * floating-point reads all go through Little, and each read checks the bytes left with Need before
 * it takes them.
 */
#include "platform/nrbf/byte_cursor.h"

#include <fmt/format.h>

#include <bit>

#include "platform/nrbf/model.h"

namespace platform::nrbf {

void ByteCursor::Fail(const std::string& what) const {
    throw FormatError(fmt::format("at byte {}: {}", pos_, what));
}

// Runs before the position moves, so the offset in the error is where the item begins.
void ByteCursor::Need(std::size_t count, const char* what) const {
    if (count > Remaining()) {
        Fail(fmt::format("stream ends inside {} ({} bytes needed, {} left)", what, count, Remaining()));
    }
}

std::uint64_t ByteCursor::Little(std::size_t count) {
    Need(count, "a number");
    std::uint64_t result = 0;
    // The first byte is the lowest: 01 02 gives 1 + 2 * 256 = 513. Signed reads cast the result,
    // so FE FF read by I16 is -2.
    for (std::size_t i = 0; i < count; ++i) result |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += count;
    return result;
}

std::uint8_t ByteCursor::U8() {
    return static_cast<std::uint8_t>(Little(1));
}
std::int16_t ByteCursor::I16() {
    return static_cast<std::int16_t>(Little(2));
}
std::uint16_t ByteCursor::U16() {
    return static_cast<std::uint16_t>(Little(2));
}
std::int32_t ByteCursor::I32() {
    return static_cast<std::int32_t>(Little(4));
}
std::uint32_t ByteCursor::U32() {
    return static_cast<std::uint32_t>(Little(4));
}
std::int64_t ByteCursor::I64() {
    return static_cast<std::int64_t>(Little(8));
}
std::uint64_t ByteCursor::U64() {
    return Little(8);
}
float ByteCursor::F32() {
    return std::bit_cast<float>(U32());
}
double ByteCursor::F64() {
    return std::bit_cast<double>(U64());
}

std::string ByteCursor::String() {
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
        // Each length byte carries 7 bits, lowest group first, and its top bit says another
        // follows: AC 02 is 44 + 2 * 128 = 300. A sixth byte is refused before it is read.
        if (i == 5) Fail("string length takes more than 5 bytes");
        const std::uint8_t part = U8();
        length |= std::uint64_t{part & 0x7fu} << (7 * i);
        if ((part & 0x80u) == 0) break;
    }
    // Five groups hold 35 bits, more than a signed 32-bit length can, so the range is checked
    // separately.
    if (length > 0x7fffffffu) Fail(fmt::format("string length {} is negative", length));
    Need(length, "a string");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
}

// The lead byte alone decides the size, so Need runs once for it and again for the whole
// character.
std::string ByteCursor::Utf8Char() {
    Need(1, "a character");
    const std::uint8_t lead = bytes_[pos_];
    std::size_t size = 1;
    if (lead >= 0xf0) {
        size = 4;
    } else if (lead >= 0xe0) {
        size = 3;
    } else if (lead >= 0xc0) {
        size = 2;
    }
    Need(size, "a character");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), size);
    pos_ += size;
    return text;
}

}  // namespace platform::nrbf
