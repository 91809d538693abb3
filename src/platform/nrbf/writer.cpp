/*
 * Appends records to one growing byte buffer: a record method writes a tag byte, then its fields
 * through the shared integer, string and type helpers. BareInt32 writes a value with no tag.
 * Nothing is checked against what was written before, so the caller must start with the header,
 * finish with End, and keep ids, counts and following values consistent.
 */
#include "platform/nrbf/writer.h"

namespace platform::nrbf {

// Least significant byte first. Going through unsigned keeps the shifts plain for negative values:
// -1 becomes FF FF FF FF.
void Writer::I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// The length prefix counts bytes, not characters, in groups of seven bits, lowest first, with the
// high bit set while more follow. A text of 300 bytes gets AC 02; an empty one gets a single 0.
void Writer::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        U8(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    U8(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void Writer::TypeKind(const MemberType& type) {
    U8(static_cast<std::uint8_t>(type.binaryType));
}

void Writer::TypeExtra(const MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            U8(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            String(type.className);
            break;
        case BinaryType::Class:
            String(type.className);
            I32(type.libraryId);
            break;
        default:
            break;
    }
}

void Writer::Header(std::int32_t rootId, std::int32_t headerId) {
    U8(0);
    I32(rootId);
    I32(headerId);
    I32(1);
    I32(0);
}

void Writer::Library(std::int32_t id, std::string_view name) {
    U8(12);
    I32(id);
    String(name);
}

void Writer::ClassWithMembersAndTypes(std::int32_t id, std::string_view className,
                                      std::span<const MemberDecl> members,
                                      std::optional<std::int32_t> libraryId) {
    U8(libraryId ? 5 : 4);
    I32(id);
    String(className);
    I32(static_cast<std::int32_t>(members.size()));
    // Three separate passes, because the layout groups all names, then all kinds, then the extras.
    // Kinds without extra data add nothing to the last group.
    for (const auto& member : members) String(member.name);
    for (const auto& member : members) TypeKind(member.type);
    for (const auto& member : members) TypeExtra(member.type);
    if (libraryId) I32(*libraryId);
}

void Writer::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    U8(1);
    I32(id);
    I32(metadataId);
}

void Writer::StringObject(std::int32_t id, std::string_view text) {
    U8(6);
    I32(id);
    String(text);
}

void Writer::Reference(std::int32_t id) {
    U8(9);
    I32(id);
}

void Writer::NullValue() {
    U8(10);
}

void Writer::SingleArray(std::int32_t id, std::int32_t length, const MemberType& elementType) {
    U8(7);
    I32(id);
    U8(0);
    I32(1);
    I32(length);
    TypeKind(elementType);
    TypeExtra(elementType);
}

void Writer::Int32Array(std::int32_t id, std::span<const std::int32_t> values) {
    U8(15);
    I32(id);
    I32(static_cast<std::int32_t>(values.size()));
    U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    for (std::int32_t value : values) I32(value);
}

void Writer::BareInt32(std::int32_t value) {
    I32(value);
}

void Writer::End() {
    U8(11);
}

}  // namespace platform::nrbf
