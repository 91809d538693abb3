/*
 * Turns the bytes of a .NET binary object stream into a Stream of objects keyed by id. Run reads
 * the header and then records up to the end record, passing object records to ReadObject, which is
 * reached again through ReadValues and ReadValueRecord for objects nested in members or elements.
 * Nested objects land in the same map as their parent, which keeps just their ids. References are
 * collected on the way and checked after the last record, because an object may be defined after
 * it is referred to. A failed check throws a FormatError, so no partial Stream is returned.
 */
#include "platform/nrbf/reader.h"

#include <fmt/format.h>

#include "platform/nrbf/byte_cursor.h"

namespace platform::nrbf {
namespace {

// The byte that opens each record. The enum is unscoped so that its values compare directly with
// the raw byte, and IsObjectRecord relies on their numeric order.
enum Record : std::uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kStringObject = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kNullRun256 = 13,
    kNullRun = 14,
    kArrayOfPrimitive = 15,
    kArrayOfObject = 16,
    kArrayOfString = 17,
};

using Layout = std::shared_ptr<const ClassInfo>;

class Parser {
  public:
    // The budget starts at one entry per input byte and is shared by the whole parse, so many
    // small counts run it down just as one large count does.
    explicit Parser(std::span<const std::uint8_t> bytes) : in_(bytes), budget_(bytes.size()) {}

    Stream Run() {
        // Checked apart from the header so that an empty input gets its own message instead of a
        // failed number read.
        if (in_.Remaining() == 0) in_.Fail("the stream is empty");
        if (in_.U8() != kHeader) in_.Fail("the stream does not start with a header record");
        stream_.rootId = in_.I32();
        in_.I32();  // header id
        const std::int32_t major = in_.I32();
        const std::int32_t minor = in_.I32();
        if (major != 1 || minor != 0) in_.Fail(fmt::format("unsupported format version {}.{}", major, minor));

        for (;;) {
            const std::uint8_t type = in_.U8();
            // Reading stops at the end record; bytes after it are not looked at.
            if (type == kMessageEnd) break;
            if (type == kLibrary) {
                ReadLibrary();
            } else if (IsObjectRecord(type)) {
                ReadObject(type, 0);
            } else {
                Fail(fmt::format("record type {} cannot stand at the top level", type));
            }
        }
        // Throws directly rather than through Fail, because the error should name the place of the
        // reference and the cursor is already at the end.
        for (const auto& [id, offset] : references_) {
            if (!stream_.objects.contains(id)) {
                throw FormatError(fmt::format(
                    "at byte {}: reference to object {}, which the stream never defines", offset, id));
            }
        }
        if (!stream_.objects.contains(stream_.rootId)) {
            Fail(fmt::format("the root object {} is never defined", stream_.rootId));
        }
        // A member is not moved on return by itself, so the move is spelled out to avoid copying
        // every object. It leaves the parser's stream moved from, so Run can be called only once.
        return std::move(stream_);
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const { in_.Fail(what); }

    // Accepts 1 to 7 and 15 to 17. The codes between are typed primitives, references, nulls, the
    // end record and libraries, which define no object.
    static bool IsObjectRecord(std::uint8_t type) {
        return (type >= kClassWithId && type <= kBinaryArray) ||
               (type >= kArrayOfPrimitive && type <= kArrayOfString);
    }

    // Every element or member slot is charged against the input's size, so no declared count can
    // make the parser allocate more than the stream could describe.
    void Charge(std::uint64_t count, const char* what) {
        if (count > budget_) {
            Fail(fmt::format("{} declares {} entries, more than the stream's size allows", what, count));
        }
        budget_ -= count;
    }

    // Refuses negative counts here because callers go on to widen the result to unsigned, where -1
    // would become a huge number.
    std::int32_t Count(const char* what) {
        const std::int32_t count = in_.I32();
        if (count < 0) Fail(fmt::format("{} has negative count {}", what, count));
        return count;
    }

    void ReadLibrary() {
        const std::int32_t id = in_.I32();
        std::string name = in_.String();
        if (!stream_.libraries.emplace(id, std::move(name)).second) {
            Fail(fmt::format("library {} is defined twice", id));
        }
    }

    // Libraries are checked at the point of use, so a library record must come before the first
    // class or member type that names it.
    void CheckLibrary(std::int32_t id) const {
        if (!stream_.libraries.contains(id)) Fail(fmt::format("library {} is used before it is defined", id));
    }

    PrimitiveType ReadPrimitiveType() {
        const std::uint8_t code = in_.U8();
        // Codes 4 and 17 have no enumerator. Refusing them here means that the switch in
        // ReadPrimitive has a case for every type it is given.
        const bool known = (code >= 1 && code <= 3) || (code >= 5 && code <= 16) || code == 18;
        if (!known) Fail(fmt::format("unknown primitive type {}", code));
        return static_cast<PrimitiveType>(code);
    }

    // Widens signed integers to int64 and unsigned ones to uint64, so readers of the model have
    // two integer forms to handle. TimeSpan and DateTime stay raw 64-bit integers, and Decimal
    // stays text.
    Primitive ReadPrimitive(PrimitiveType type) {
        Primitive p{type, {}};
        switch (type) {
            case PrimitiveType::Boolean:
                p.value = in_.U8() != 0;
                break;
            case PrimitiveType::Byte:
                p.value = std::uint64_t{in_.U8()};
                break;
            case PrimitiveType::SByte:
                // The cast to int8 comes first so that the sign survives widening: FF becomes -1,
                // not 255.
                p.value = std::int64_t{static_cast<std::int8_t>(in_.U8())};
                break;
            case PrimitiveType::Int16:
                p.value = std::int64_t{in_.I16()};
                break;
            case PrimitiveType::UInt16:
                p.value = std::uint64_t{in_.U16()};
                break;
            case PrimitiveType::Int32:
                p.value = std::int64_t{in_.I32()};
                break;
            case PrimitiveType::UInt32:
                p.value = std::uint64_t{in_.U32()};
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                p.value = in_.I64();
                break;
            case PrimitiveType::UInt64:
                p.value = in_.U64();
                break;
            case PrimitiveType::Single:
                p.value = double{in_.F32()};
                break;
            case PrimitiveType::Double:
                p.value = in_.F64();
                break;
            case PrimitiveType::Char:
                p.value = in_.Utf8Char();
                break;
            case PrimitiveType::Decimal:
            case PrimitiveType::String:
                p.value = in_.String();
                break;
        }
        return p;
    }

    MemberType ReadTypeKind() {
        const std::uint8_t code = in_.U8();
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            Fail(fmt::format("unknown binary type {}", code));
        MemberType type;
        type.binaryType = static_cast<BinaryType>(code);
        return type;
    }

    // Reads what follows a type code: a primitive code, a class name, or a class name with its
    // library. The other kinds carry nothing more.
    void ReadTypeExtra(MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.className = in_.String();
                break;
            case BinaryType::Class:
                type.className = in_.String();
                type.libraryId = in_.I32();
                CheckLibrary(type.libraryId);
                break;
            default:
                break;
        }
    }

    // Reads the part that all four class records share, and hands the object's id back through the
    // parameter. The member count is charged before the names are reserved.
    ClassInfo ReadClassInfo(std::int32_t& id) {
        ClassInfo layout;
        id = in_.I32();
        layout.className = in_.String();
        const std::int32_t members = Count("a class's member list");
        Charge(members, "a class's member list");
        layout.memberNames.reserve(members);
        for (std::int32_t i = 0; i < members; ++i) layout.memberNames.push_back(in_.String());
        return layout;
    }

    void ReadMemberTypes(ClassInfo& layout) {
        const std::size_t count = layout.memberNames.size();
        layout.memberTypes.reserve(count);
        // The stream holds all the type codes first and then all the extra data, so this takes two
        // passes; reading each type whole would misread the second member onwards.
        for (std::size_t i = 0; i < count; ++i) layout.memberTypes.push_back(ReadTypeKind());
        for (auto& type : layout.memberTypes) ReadTypeExtra(type);
    }

    // Every object enters the map through here, which is what makes a repeated id an error.
    void Define(std::int32_t id, Object object) {
        object.id = id;
        if (!stream_.objects.emplace(id, std::move(object)).second) {
            Fail(fmt::format("object {} is defined twice", id));
        }
    }

    // Reads `count` values into `out`. Members and elements of primitive type are bare values;
    // the others are records. Runs of nulls are allowed where `nullRuns` says so (arrays).
    void ReadValues(std::vector<Value>& out, std::size_t count, const std::vector<MemberType>* types,
                    const MemberType* elementType, bool nullRuns, int depth) {
        // The caller must have charged count against the budget already, since this allocates for
        // all of it at once.
        out.reserve(out.size() + count);
        for (std::size_t i = 0; i < count;) {
            // Class members each have their own type, while array elements share one. With
            // neither, as for classes recorded without types, each value is read as a record.
            const MemberType* type = types ? &(*types)[i] : elementType;
            if (type && type->binaryType == BinaryType::Primitive) {
                out.emplace_back(ReadPrimitive(type->primitive));
                ++i;
                continue;
            }
            std::uint8_t record = in_.U8();
            // Library records may stand between values. They fill no slot, so they are consumed
            // until a real value record comes.
            while (record == kLibrary) {
                ReadLibrary();
                record = in_.U8();
            }
            if (record == kNullRun256 || record == kNullRun) {
                if (!nullRuns) Fail("a run of nulls outside an array");
                const std::uint32_t run =
                    record == kNullRun256 ? in_.U8() : static_cast<std::uint32_t>(in_.I32());
                // One run fills several slots: with 10 elements and 4 read, a run of 6 ends the
                // array and a run of 7 fails. A negative 32-bit run becomes a large unsigned
                // number and fails here too.
                if (run == 0 || run > count - i) {
                    Fail(fmt::format("a run of {} nulls does not fit the {} elements left", run, count - i));
                }
                out.insert(out.end(), run, Null{});
                i += run;
                continue;
            }
            out.push_back(ReadValueRecord(record, depth));
            ++i;
        }
    }

    Value ReadValueRecord(std::uint8_t record, int depth) {
        switch (record) {
            case kObjectNull:
                return Null{};
            case kMemberPrimitiveTyped:
                return ReadPrimitive(ReadPrimitiveType());
            case kMemberReference: {
                // Taken before the id is read, so a later error about a missing object points at
                // the id itself.
                const std::size_t offset = in_.Offset();
                const std::int32_t id = in_.I32();
                references_.emplace_back(id, offset);
                return Reference{id};
            }
            default:
                if (!IsObjectRecord(record))
                    Fail(fmt::format("record type {} cannot stand as a value", record));
                // An object written in place is defined like any other, and the slot gets a
                // reference to it. No entry in references_ is needed, as its id is known to exist.
                return Reference{ReadObject(record, depth + 1)};
        }
    }

    std::int32_t ReadObject(std::uint8_t record, int depth) {
        // Nested objects are read by recursion, so this bounds the call stack. Top-level objects
        // have depth 0 and each level inside adds one.
        if (depth > kMaxNesting) Fail(fmt::format("objects nest deeper than {} levels", kMaxNesting));
        switch (record) {
            case kStringObject: {
                const std::int32_t id = in_.I32();
                Define(id, Object{id, StringObject{in_.String()}});
                return id;
            }
            case kClassWithId:
                return ReadClassWithId(depth);
            case kBinaryArray:
                return ReadBinaryArray(depth);
            case kArrayOfPrimitive:
                return ReadPrimitiveArray();
            case kArrayOfObject:
            case kArrayOfString:
                return ReadSimpleArray(record, depth);
            default:
                return ReadClassRecord(record, depth);
        }
    }

    std::int32_t ReadClassRecord(std::uint8_t record, int depth) {
        std::int32_t id = 0;
        ClassInfo layout = ReadClassInfo(id);
        const bool typed = record == kSystemClassWithMembersAndTypes || record == kClassWithMembersAndTypes;
        if (typed) ReadMemberTypes(layout);
        // The library id comes after the member types in the stream. System classes have none, so
        // theirs stays empty.
        if (record == kClassWithMembers || record == kClassWithMembersAndTypes) {
            layout.libraryId = in_.I32();
            CheckLibrary(*layout.libraryId);
        }
        auto shared = std::make_shared<const ClassInfo>(std::move(layout));
        // The layout is stored under the object's own id before its values are read, so an object
        // nested in its members can already reuse it.
        if (!layouts_.emplace(id, shared).second) Fail(fmt::format("object {} is defined twice", id));
        return ReadClassValues(id, shared, depth);
    }

    // Reads an object that gives just its id and the id of an earlier object of the same class.
    // That object's layout is shared, so names and types are not repeated in the stream.
    std::int32_t ReadClassWithId(int depth) {
        const std::int32_t id = in_.I32();
        const std::int32_t metadataId = in_.I32();
        const auto found = layouts_.find(metadataId);
        if (found == layouts_.end())
            Fail(fmt::format("object {} reuses the layout of unknown class {}", id, metadataId));
        return ReadClassValues(id, found->second, depth);
    }

    std::int32_t ReadClassValues(std::int32_t id, Layout layout, int depth) {
        // Reserve the id before the members are read, so an object nested inside cannot take it.
        Define(id, Object{id, ClassObject{layout, {}}});
        const std::size_t count = layout->memberNames.size();
        // Charged again for each object, not just once with the layout: a short record that reuses
        // a class of many members still needs a slot for each.
        Charge(count, "a class's member values");
        std::vector<Value> values;
        ReadValues(values, count, layout->memberTypes.empty() ? nullptr : &layout->memberTypes, nullptr,
                   false, depth);
        // Looked up again by id, since the object was moved into the map before its values
        // existed. Until this line its values are empty.
        std::get<ClassObject>(stream_.objects.at(id).body).values = std::move(values);
        return id;
    }

    std::int32_t ReadPrimitiveArray() {
        const std::int32_t id = in_.I32();
        const std::int32_t length = Count("an array");
        ArrayObject array;
        array.elementType.binaryType = BinaryType::PrimitiveArray;
        array.elementType.primitive = ReadPrimitiveType();
        array.lengths = {length};
        Charge(length, "an array");
        // The array's own type says PrimitiveArray, but ReadValues takes the bare-value path for
        // Primitive, so the elements need a separate type. No records are read on that path, so
        // the object can be defined afterwards.
        MemberType element{BinaryType::Primitive, array.elementType.primitive, {}, 0};
        ReadValues(array.elements, length, nullptr, &element, false, 0);
        Define(id, Object{id, std::move(array)});
        return id;
    }

    std::int32_t ReadSimpleArray(std::uint8_t record, int depth) {
        const std::int32_t id = in_.I32();
        const std::int32_t length = Count("an array");
        ArrayObject array;
        array.elementType.binaryType = record == kArrayOfString ? BinaryType::String : BinaryType::Object;
        array.lengths = {length};
        Charge(length, "an array");
        return ReadArrayElements(id, std::move(array), static_cast<std::size_t>(length), depth);
    }

    // Reads an array of any rank. The order is fixed by the stream: kind, rank, lengths, lower
    // bounds for some kinds, element type, then the elements in one flat list.
    std::int32_t ReadBinaryArray(int depth) {
        const std::int32_t id = in_.I32();
        const std::uint8_t kind = in_.U8();
        if (kind > 5) Fail(fmt::format("unknown array kind {}", kind));
        const std::int32_t rank = Count("an array's rank");
        if (rank == 0) Fail("an array of rank 0");
        Charge(rank, "an array's rank");
        ArrayObject array;
        std::uint64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t length = Count("an array dimension");
            array.lengths.push_back(length);
            total *= static_cast<std::uint64_t>(length);
            // Fails at the first dimension that takes the product over the budget, instead of
            // multiplying on through the rest. With 100 left, lengths 20 and 10 fail at the
            // second. Nothing is deducted here when the total fits.
            if (total > budget_) Charge(total, "an array");
        }
        if (kind >= 3) {
            // They still have to be read, or the element type would be taken from the wrong bytes.
            for (std::int32_t i = 0; i < rank; ++i) in_.I32();  // lower bounds do not change the elements
        }
        array.elementType = ReadTypeKind();
        ReadTypeExtra(array.elementType);
        // Lengths 3 and 4 charge 12 entries. A zero length makes the total 0, so no elements are
        // read.
        Charge(total, "an array");
        return ReadArrayElements(id, std::move(array), static_cast<std::size_t>(total), depth);
    }

    std::int32_t ReadArrayElements(std::int32_t id, ArrayObject array, std::size_t count, int depth) {
        // Defines the array with no elements first, so its id is taken before nested objects are
        // read. The type and lengths are copied, because the loop below still uses the local
        // element type.
        Define(id, Object{id, ArrayObject{array.elementType, array.lengths, {}}});
        const MemberType* element = &array.elementType;
        std::vector<Value> elements;
        ReadValues(elements, count, nullptr, element, true, depth);
        std::get<ArrayObject>(stream_.objects.at(id).body).elements = std::move(elements);
        return id;
    }

    ByteCursor in_;
    std::size_t budget_;
    Stream stream_;
    // Class layouts by the id of the object that declared them, for ReadClassWithId.
    std::map<std::int32_t, Layout> layouts_;
    // Each referenced id with the byte offset where it was read.
    std::vector<std::pair<std::int32_t, std::size_t>> references_;
};

}  // namespace

Stream ReadStream(std::span<const std::uint8_t> bytes) {
    return Parser(bytes).Run();
}

}  // namespace platform::nrbf
