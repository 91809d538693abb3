#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The generic object model of a .NET binary object stream: every object of the stream by its id,
// with members and array elements that point at other objects by id. Keeping references as ids
// (rather than pointers) lets a graph with cycles be held and walked without recursion.
namespace platform::nrbf {

// Thrown for any malformed stream; the message names the byte offset and what is wrong.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    String = 18,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a member or of an array's elements.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
    std::string className;                           // for SystemClass and Class
    std::int32_t libraryId = 0;                      // for Class
};

// A bare value: integers of every width, booleans, floating point, and the text forms (char,
// decimal, string) as UTF-8.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::variant<bool, std::int64_t, std::uint64_t, double, std::string> value;

    // The value when it is an integer that fits in 32 signed bits.
    std::optional<std::int32_t> AsInt32() const;
};

struct Null {};
struct Reference {
    std::int32_t id = 0;
};

// A member or element: null, a bare value, or the id of an object of the stream.
using Value = std::variant<Null, Primitive, Reference>;

// A class's name and members as its first class record declared them; every later object of the
// class ("class with id" records) shares it rather than holding a copy.
struct ClassInfo {
    std::string className;
    std::optional<std::int32_t> libraryId;  // empty for system classes
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the record gave no types
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;  // one per member name

    const std::string& ClassName() const { return info->className; }
    // The member of that name, or nullptr.
    const Value* Member(std::string_view name) const;
};

struct StringObject {
    std::string value;
};

struct ArrayObject {
    MemberType elementType;
    std::vector<std::int32_t> lengths;  // one per dimension
    std::vector<Value> elements;        // row-major
};

struct Object {
    std::int32_t id = 0;
    std::variant<ClassObject, StringObject, ArrayObject> body;
};

class Stream {
  public:
    std::int32_t rootId = 0;
    std::map<std::int32_t, Object> objects;
    std::map<std::int32_t, std::string> libraries;

    const Object* Find(std::int32_t id) const;
    const Object* Root() const { return Find(rootId); }
    // The object a value refers to; nullptr for null, bare values and unknown ids.
    const Object* Resolve(const Value& value) const;

    const ClassObject* ResolveClass(const Value& value) const;
    const StringObject* ResolveString(const Value& value) const;
    const ArrayObject* ResolveArray(const Value& value) const;
};

}  // namespace platform::nrbf
