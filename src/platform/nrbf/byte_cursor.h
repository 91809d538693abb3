#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform::nrbf {

// Little-endian reads with bounds checks; every failure is a FormatError naming the offset.
class ByteCursor {
  public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    std::uint8_t U8();
    std::int16_t I16();
    std::uint16_t U16();
    std::int32_t I32();
    std::uint32_t U32();
    std::int64_t I64();
    std::uint64_t U64();
    float F32();
    double F64();
    // A length-prefixed UTF-8 string (7-bit encoded length, at most 5 bytes).
    std::string String();
    // One UTF-8 encoded character.
    std::string Utf8Char();

    [[noreturn]] void Fail(const std::string& what) const;

  private:
    void Need(std::size_t count, const char* what) const;
    std::uint64_t Little(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace platform::nrbf
