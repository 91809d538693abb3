#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf/model.h"

namespace platform::nrbf {

// One named, typed member of a class record to be written.
struct MemberDecl {
    std::string_view name;
    MemberType type;
};

// Emits the records of a .NET binary object stream in the order the caller gives them; the
// caller lays out the graph (ids, which objects are written in place, which by reference).
class Writer {
  public:
    // The stream header; .NET writes -1 as the header id.
    void Header(std::int32_t rootId, std::int32_t headerId = -1);
    void Library(std::int32_t id, std::string_view name);
    // A class record with members and types; a system class when `libraryId` is empty. Its member
    // values follow: bare values for primitive members, records for the others.
    void ClassWithMembersAndTypes(std::int32_t id, std::string_view className,
                                  std::span<const MemberDecl> members, std::optional<std::int32_t> libraryId);
    // A further object of a class already written, reusing that record's layout.
    void ClassWithId(std::int32_t id, std::int32_t metadataId);
    void StringObject(std::int32_t id, std::string_view text);
    void Reference(std::int32_t id);
    void NullValue();
    // A single-dimension array record; its `length` elements follow.
    void SingleArray(std::int32_t id, std::int32_t length, const MemberType& elementType);
    void Int32Array(std::int32_t id, std::span<const std::int32_t> values);
    void BareInt32(std::int32_t value);
    void End();

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void I32(std::int32_t value);
    void String(std::string_view text);
    void TypeKind(const MemberType& type);
    void TypeExtra(const MemberType& type);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace platform::nrbf
