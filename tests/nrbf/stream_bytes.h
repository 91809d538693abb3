#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace nrbf_testing {

// Builds small streams byte by byte, so each test shows exactly the arrangement it checks.
class Bytes {
  public:
    Bytes& U8(std::uint8_t v) {
        data.push_back(v);
        return *this;
    }
    Bytes& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& Str(std::string_view s) {
        U8(static_cast<std::uint8_t>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Header(std::int32_t root) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& String(std::int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
    Bytes& Ref(std::int32_t id) { return U8(9).I32(id); }
    Bytes& End() { return U8(11); }
    // An untyped system class record header with the given members; values follow.
    Bytes& SystemClass(std::int32_t id, std::string_view name,
                       std::initializer_list<std::string_view> members) {
        U8(2).I32(id).Str(name).I32(static_cast<std::int32_t>(members.size()));
        for (auto m : members) Str(m);
        return *this;
    }
    Bytes& Int32Array(std::int32_t id, std::initializer_list<std::int32_t> values) {
        U8(15).I32(id).I32(static_cast<std::int32_t>(values.size())).U8(8);
        for (auto v : values) I32(v);
        return *this;
    }

    std::vector<std::uint8_t> data;
};

}  // namespace nrbf_testing
