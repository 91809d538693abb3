/*
 * Looks up members and objects in a parsed stream and narrows integers. The Resolve functions
 * follow one reference by id and return nullptr when it leads nowhere or to another kind of
 * object.
 */
#include "platform/nrbf/model.h"

#include <limits>

namespace platform::nrbf {

// Goes by the stored alternative, since signed and unsigned integers are held in different ones.
// An unsigned 2147483648 gives nullopt, as do booleans, doubles and text.
std::optional<std::int32_t> Primitive::AsInt32() const {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (const auto* s = std::get_if<std::int64_t>(&value); s && *s >= kMin && *s <= kMax) {
        return static_cast<std::int32_t>(*s);
    }
    if (const auto* u = std::get_if<std::uint64_t>(&value); u && *u <= static_cast<std::uint64_t>(kMax)) {
        return static_cast<std::int32_t>(*u);
    }
    return std::nullopt;
}

// Returns the first match. Names and values are matched by position, and the second bound covers
// an object whose values are not filled in yet.
const Value* ClassObject::Member(std::string_view name) const {
    const auto& names = info->memberNames;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (names[i] == name) return &values[i];
    }
    return nullptr;
}

const Object* Stream::Find(std::int32_t id) const {
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : &found->second;
}

// The result points into the objects map, so it lasts as long as that entry does.
const Object* Stream::Resolve(const Value& value) const {
    const auto* reference = std::get_if<Reference>(&value);
    return reference ? Find(reference->id) : nullptr;
}

const ClassObject* Stream::ResolveClass(const Value& value) const {
    const Object* object = Resolve(value);
    return object ? std::get_if<ClassObject>(&object->body) : nullptr;
}

const StringObject* Stream::ResolveString(const Value& value) const {
    const Object* object = Resolve(value);
    return object ? std::get_if<StringObject>(&object->body) : nullptr;
}

const ArrayObject* Stream::ResolveArray(const Value& value) const {
    const Object* object = Resolve(value);
    return object ? std::get_if<ArrayObject>(&object->body) : nullptr;
}

}  // namespace platform::nrbf
