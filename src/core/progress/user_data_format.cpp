/*
 * Translates the progress record to and from a .NET binary object stream. Encoding numbers the
 * objects and lets a reference point ahead to an object written later, so the order of the records
 * and their ids must agree. Decoding goes the other way, from the root by member names to the
 * dictionary, its pairs and their level arrays. A shape that does not fit throws FormatError, so a
 * caller never receives a partly filled record.
 */
#include "core/progress/user_data_format.h"

#include <fmt/format.h>

#include "platform/nrbf/writer.h"

namespace core {
namespace {

using platform::nrbf::BinaryType;
using platform::nrbf::FormatError;
using platform::nrbf::MemberDecl;
using platform::nrbf::MemberType;
using platform::nrbf::PrimitiveType;

constexpr const char* kLibraryName = "Hillhop, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The generic arguments <string, int[]> as .NET spells them in type names.
std::string TypeArguments() {
    // Both arguments carry the same assembly name, which is why {0} appears twice.
    return fmt::format("[[System.String, {0}],[System.Int32[], {0}]]", kMscorlib);
}

std::string ComparerName() {
    return fmt::format("System.Collections.Generic.GenericEqualityComparer`1[[System.String, {}]]",
                       kMscorlib);
}

MemberType Int32Member() {
    return {BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
}
MemberType SystemClassMember(std::string name) {
    return {BinaryType::SystemClass, {}, std::move(name), 0};
}

// .NET sizes its buckets by primes; a reader rebuilds the table from the pairs, so any prime at
// least the number of pairs is right.
std::int32_t HashSizeFor(std::size_t count) {
    // Three pairs give 3, four give 7 and eight give 17.
    for (std::int32_t prime : {3, 7, 17, 37, 79, 163, 331, 673, 1361, 2729}) {
        if (count <= static_cast<std::size_t>(prime)) return prime;
    }
    // Past the table the search starts at the first odd number not below the count and stays odd,
    // so odd divisors are enough: 2730 pairs start at 2731, which is prime and returned at once.
    auto candidate = static_cast<std::int32_t>(count) | 1;
    for (;; candidate += 2) {
        bool prime = true;
        for (std::int32_t d = 3; d * d <= candidate && prime; d += 2) prime = candidate % d != 0;
        if (prime) return candidate;
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeUserData(const UserData& data) {
    const std::string dictionaryName = "System.Collections.Generic.Dictionary`2" + TypeArguments();
    const std::string pairName = "System.Collections.Generic.KeyValuePair`2" + TypeArguments();
    // These ids are fixed in advance because references use them before the objects are written;
    // the ids of the pairs start after the last one.
    constexpr std::int32_t kRoot = 1, kLibrary = 2, kDictionary = 3, kComparer = 4, kPairs = 5;
    const auto count = static_cast<std::int32_t>(data.unlockedLevels.size());

    platform::nrbf::Writer out;
    out.Header(kRoot);
    out.Library(kLibrary, kLibraryName);
    const MemberDecl root[] = {{"unlockedLevels", SystemClassMember(dictionaryName)}};
    out.ClassWithMembersAndTypes(kRoot, "UserData", root, kLibrary);
    // Member values follow their class record in the order of its declarations. The root's only
    // value points to the dictionary, which is written next.
    out.Reference(kDictionary);

    // A dictionary that never held an entry has no "KeyValuePairs" member, as .NET writes it.
    const std::string comparerName = ComparerName();
    const MemberDecl dictionary[] = {{"Version", Int32Member()},
                                     {"Comparer", SystemClassMember(comparerName)},
                                     {"HashSize", Int32Member()},
                                     {"KeyValuePairs", SystemClassMember(pairName + "[]")}};
    out.ClassWithMembersAndTypes(kDictionary, dictionaryName, std::span(dictionary, count == 0 ? 3 : 4),
                                 std::nullopt);
    // The values carry no names, so they must keep the declared order: Version (the number of
    // pairs), Comparer, HashSize and, when there are pairs, KeyValuePairs.
    out.BareInt32(count);
    out.Reference(kComparer);
    out.BareInt32(count == 0 ? 0 : HashSizeFor(data.unlockedLevels.size()));
    if (count > 0) out.Reference(kPairs);
    // The comparer has no members, so no values follow its record.
    out.ClassWithMembersAndTypes(kComparer, comparerName, {}, std::nullopt);
    if (count == 0) {
        out.End();
        return out.Take();
    }

    // Pairs are value types, written in place with negative ids; each pair's level array follows
    // the pair array by reference.
    out.SingleArray(kPairs, count, SystemClassMember(pairName));
    const MemberDecl pair[] = {{"key", {BinaryType::String, {}, {}, 0}},
                               {"value", {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0}}};
    // Each theme takes three numbers, from 6 on: the first has pair -6, key string 7 and level
    // array 8, the second -9, 10 and 11.
    std::int32_t next = kPairs + 1;
    std::int32_t firstPair = 0;
    std::vector<std::int32_t> arrayIds;
    for (const auto& [theme, entries] : data.unlockedLevels) {
        const std::int32_t pairId = -next;
        // The first pair spells out the member layout and later pairs refer to it by id. Pair ids
        // are negative, so 0 can stand for no pair written yet.
        if (firstPair == 0) {
            firstPair = pairId;
            out.ClassWithMembersAndTypes(pairId, pairName, pair, std::nullopt);
        } else {
            out.ClassWithId(pairId, firstPair);
        }
        out.StringObject(next + 1, theme);
        out.Reference(next + 2);
        arrayIds.push_back(next + 2);
        next += 3;
    }
    std::size_t index = 0;
    // The map is walked in the same order as above, so each array gets the id that its pair refers
    // to.
    for (const auto& [theme, entries] : data.unlockedLevels) out.Int32Array(arrayIds[index++], entries);
    out.End();
    return out.Take();
}

UserData DecodeUserData(const platform::nrbf::Stream& stream) {
    const auto* rootObject = stream.Root();
    // A missing root and a root of another kind both become null here and end in the same error.
    const auto* root = rootObject ? std::get_if<platform::nrbf::ClassObject>(&rootObject->body) : nullptr;
    // A writer may put the class in a namespace of its own.
    const bool namedUserData =
        root && (root->ClassName() == "UserData" || root->ClassName().ends_with(".UserData"));
    if (!namedUserData) throw FormatError("the root object is not a UserData record");
    const auto* levels = root->Member("unlockedLevels");
    if (!levels) throw FormatError("the UserData record has no unlockedLevels member");

    UserData data;
    // A null dictionary reads as a record without progress, not as damage.
    if (std::holds_alternative<platform::nrbf::Null>(*levels)) return data;
    const auto* dictionary = stream.ResolveClass(*levels);
    if (!dictionary) throw FormatError("unlockedLevels is not a dictionary object");
    const auto* pairsValue = dictionary->Member("KeyValuePairs");
    // An empty record is encoded without this member, so its absence is a normal case.
    if (!pairsValue || std::holds_alternative<platform::nrbf::Null>(*pairsValue)) return data;
    const auto* pairs = stream.ResolveArray(*pairsValue);
    if (!pairs) throw FormatError("KeyValuePairs is not an array");

    for (const auto& element : pairs->elements) {
        const auto* pair = stream.ResolveClass(element);
        // A pair that does not resolve leaves the key null too, so past the next check the pair is
        // known to exist.
        const auto* key = pair && pair->Member("key") ? stream.ResolveString(*pair->Member("key")) : nullptr;
        if (!key) throw FormatError("a level pair has no string key");
        const auto* value = pair->Member("value") ? stream.ResolveArray(*pair->Member("value")) : nullptr;
        // The length must match exactly, because the loop below indexes the array by level.
        if (!value || value->elements.size() != UserData::kLevelsPerTheme) {
            throw FormatError(fmt::format("theme \"{}\" does not hold an array of {} level entries",
                                          key->value, UserData::kLevelsPerTheme));
        }
        UserData::LevelEntries entries{};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto* number = std::get_if<platform::nrbf::Primitive>(&value->elements[i]);
            // An element that is no primitive and a primitive without an integer value both end as
            // an empty optional. The integer is not limited to 0 and 1; GetNextAvailableLevel
            // counts only 1 as completed.
            const auto entry = number ? number->AsInt32() : std::nullopt;
            if (!entry)
                throw FormatError(
                    fmt::format("theme \"{}\" has a level entry that is not an integer", key->value));
            entries[i] = *entry;
        }
        // Emplace reports false for a key already present, so a repeated theme is refused instead
        // of one of its two arrays being dropped silently.
        if (!data.unlockedLevels.emplace(key->value, entries).second) {
            throw FormatError(fmt::format("theme \"{}\" appears twice", key->value));
        }
    }
    return data;
}

}  // namespace core
