/*
 * Writes small object streams byte by byte, reads them back and checks the objects that result or
 * the error that a bad stream raises. The Bytes builder chains records in stream order, starting
 * with a header that names the root object and closing with an end record. ReadStream turns them
 * into a Stream that holds objects by id, and references between objects stay ids until a Resolve
 * call looks them up. That is why forward references, shared strings and cycles need no special
 * order here. Malformed input is covered by one parameterised test that looks for a phrase in the
 * FormatError.
 */
#include "platform/nrbf/reader.h"

#include <gtest/gtest.h>

#include "stream_bytes.h"

namespace {

using namespace platform::nrbf;
using nrbf_testing::Bytes;

// The id must exist and belong to a class: the result of Find is used without a check, and
// std::get throws for any other kind of object.
const ClassObject& ClassAt(const Stream& stream, std::int32_t id) {
    return std::get<ClassObject>(stream.Find(id)->body);
}

TEST(NrbfReader, NegativeIdsAndForwardReferences) {
    // The root refers forwards to an array written after it; the pair has a negative id.
    const auto bytes = Bytes()
                           .Header(1)
                           .SystemClass(1, "Root", {"pair", "later"})
                           .SystemClass(-5, "Pair", {"key"})
                           .String(6, "Beach")
                           .Ref(7)
                           .Int32Array(7, {1, 2, 3})
                           .End()
                           .data;
    const Stream stream = ReadStream(bytes);
    const ClassObject& root = ClassAt(stream, 1);
    const ClassObject* pair = stream.ResolveClass(*root.Member("pair"));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->ClassName(), "Pair");
    EXPECT_EQ(stream.ResolveString(*pair->Member("key"))->value, "Beach");
    // When the reference to 7 was read, the array had not yet appeared. It can be found now
    // because the lookup happens here, after the whole stream is in.
    const ArrayObject* later = stream.ResolveArray(*root.Member("later"));
    ASSERT_NE(later, nullptr);
    ASSERT_EQ(later->elements.size(), 3u);
    EXPECT_EQ(std::get<Primitive>(later->elements[2]).AsInt32(), 3);
}

TEST(NrbfReader, ClassWithIdReusesAnEarlierLayoutAndStringsAreShared) {
    const auto bytes = Bytes()
                           .Header(1)
                           .U8(16)
                           .I32(1)
                           .I32(3)  // array of three objects
                           .SystemClass(-2, "Pair", {"key"})
                           .String(3, "Yard")
                           .U8(1)
                           .I32(-4)
                           .I32(-2)  // class with id, layout of -2
                           .Ref(3)   // the same string again
                           .U8(1)
                           .I32(-5)
                           .I32(-2)
                           .U8(10)
                           .End()
                           .data;
    const Stream stream = ReadStream(bytes);
    const ArrayObject& array = std::get<ArrayObject>(stream.Root()->body);
    ASSERT_EQ(array.elements.size(), 3u);
    // The second element carries its own id, -4, and borrows the class name and member names from
    // -2. Its member values are its own and follow directly in the stream.
    const ClassObject* second = stream.ResolveClass(array.elements[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ClassName(), "Pair");
    // The string was written once, inside the first pair; this member holds a reference to 3 and
    // must lead to the same text.
    EXPECT_EQ(stream.ResolveString(*second->Member("key"))->value, "Yard");
    // A null member still exists under its name, so Member must find it and the value is Null.
    EXPECT_TRUE(std::holds_alternative<Null>(*stream.ResolveClass(array.elements[2])->Member("key")));
}

TEST(NrbfReader, NullRunsFillArrays) {
    const auto bytes = Bytes()
                           .Header(1)
                           .U8(17)
                           .I32(1)
                           .I32(7)  // array of seven strings
                           .U8(13)
                           .U8(2)  // two nulls
                           .String(2, "a")
                           .U8(14)
                           .I32(3)  // three nulls
                           .Ref(2)
                           .End()
                           .data;
    const Stream stream = ReadStream(bytes);
    const ArrayObject& array = std::get<ArrayObject>(stream.Root()->body);
    // One record can fill several slots: two nulls, the string, three nulls and a reference add up
    // to the seven elements declared.
    ASSERT_EQ(array.elements.size(), 7u);
    for (int i : {0, 1, 3, 4, 5}) EXPECT_TRUE(std::holds_alternative<Null>(array.elements[i])) << i;
    EXPECT_EQ(stream.ResolveString(array.elements[2])->value, "a");
    EXPECT_EQ(stream.ResolveString(array.elements[6])->value, "a");
}

TEST(NrbfReader, LibrariesMayComeJustBeforeTheirFirstUse) {
    const auto bytes = Bytes()
                           .Header(1)
                           .SystemClass(1, "Root", {"child"})
                           .U8(12)
                           .I32(9)
                           .Str("Lib")  // library inside the member list
                           .U8(3)
                           .I32(2)
                           .Str("Child")
                           .I32(0)
                           .I32(9)
                           .End()
                           .data;
    const Stream stream = ReadStream(bytes);
    // The library record stands where the member's value is due. It must be taken in without being
    // counted as that value, so that the class after it becomes the child.
    const ClassObject* child = stream.ResolveClass(*ClassAt(stream, 1).Member("child"));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->info->libraryId, 9);
    EXPECT_EQ(stream.libraries.at(9), "Lib");
}

TEST(NrbfReader, ReferenceCyclesAreHeldWithoutRecursion) {
    const auto bytes = Bytes().Header(1).SystemClass(1, "Node", {"self"}).Ref(1).End().data;
    const Stream stream = ReadStream(bytes);
    // Comparing addresses shows that the member leads back to the very same object and not to a
    // copy. A reader that followed references while reading would never finish this stream.
    EXPECT_EQ(stream.ResolveClass(*ClassAt(stream, 1).Member("self")), &ClassAt(stream, 1));
}

TEST(NrbfReader, TypedMembersAreBareValues) {
    auto bytes = Bytes().Header(1).U8(4).I32(1).Str("T").I32(3).Str("i").Str("b").Str("s");
    // The kinds of all three members come first: primitive, primitive, string. Then comes one more
    // byte for each primitive to name its type, 8 for int32 and 1 for boolean; the string needs
    // none.
    bytes.U8(0).U8(0).U8(1).U8(8).U8(1);  // types: int32, boolean, string
    // The number and the boolean follow as plain bytes with no record type in front, while the
    // string is still a full record with its own id.
    bytes.I32(-42).U8(1).String(2, "text").End();
    const Stream stream = ReadStream(bytes.data);
    const ClassObject& root = ClassAt(stream, 1);
    EXPECT_EQ(std::get<Primitive>(*root.Member("i")).AsInt32(), -42);
    EXPECT_EQ(std::get<bool>(std::get<Primitive>(*root.Member("b")).value), true);
    EXPECT_EQ(stream.ResolveString(*root.Member("s"))->value, "text");
}

// One bad stream with the phrase its error must contain. The name becomes part of the test's name,
// so it has to be unique and made of characters GoogleTest allows there.
struct Malformed {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;  // part of the error's text
    // GoogleTest finds this function through the argument's type and uses it to show a parameter,
    // so reports give the name and not the raw content.
    friend void PrintTo(const Malformed& m, std::ostream* os) { *os << m.name; }
};

class NrbfMalformed : public ::testing::TestWithParam<Malformed> {};

// FAIL records the failure and returns, so a stream that is accepted does not end in the catch
// block. Only FormatError is caught; another kind of exception leaves the body and fails the test
// as well.
TEST_P(NrbfMalformed, IsRejectedWithAMessage) {
    try {
        ReadStream(GetParam().bytes);
        FAIL() << "accepted";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Builds a chain in which each class is the single member of the one before it, and a null record
// closes the innermost. Deep(3) gives objects 1, 2 and 3, each nested in the last.
Bytes Deep(int levels) {
    Bytes b;
    b.Header(1);
    for (int i = 1; i <= levels; ++i) b.SystemClass(i, "N", {"next"});
    b.U8(10);
    return b.End();
}

// The Huge cases claim far more data than their few bytes hold; the string length ff ff ff 7f, for
// instance, is four groups of seven set bits, or 268435455. Such a count has to be refused against
// the size of the stream. NullRunTooLong puts three nulls into an array of two. Each phrase is
// specific to its fault, and often includes the id, so that a stream rejected for the wrong reason
// still fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, NrbfMalformed,
    ::testing::Values(
        Malformed{"Empty", {}, "empty"}, Malformed{"NoHeader", Bytes().String(1, "x").End().data, "header"},
        Malformed{"NoEnd", Bytes().Header(1).String(1, "x").data, "stream ends"},
        Malformed{"RootMissing", Bytes().Header(5).String(1, "x").End().data, "root object 5"},
        Malformed{"DanglingReference", Bytes().Header(1).SystemClass(1, "R", {"m"}).Ref(99).End().data,
                  "object 99"},
        Malformed{"DuplicateId", Bytes().Header(1).String(1, "x").String(1, "y").End().data, "defined twice"},
        Malformed{"HugeStringLength",
                  Bytes().Header(1).U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0x7f).End().data,
                  "stream ends"},
        Malformed{"HugeArray", Bytes().Header(1).U8(16).I32(1).I32(0x7fffffff).End().data, "size allows"},
        Malformed{"HugePrimitiveArray", Bytes().Header(1).U8(15).I32(1).I32(100000000).U8(8).End().data,
                  "size allows"},
        Malformed{"HugeMemberCount", Bytes().Header(1).U8(2).I32(1).Str("C").I32(0x40000000).End().data,
                  "size allows"},
        Malformed{"NegativeLength", Bytes().Header(1).U8(17).I32(1).I32(-1).End().data, "negative"},
        Malformed{"NullRunTooLong", Bytes().Header(1).U8(17).I32(1).I32(2).U8(13).U8(3).End().data,
                  "does not fit"},
        Malformed{"UnknownLayout", Bytes().Header(1).U8(1).I32(1).I32(7).End().data, "unknown class 7"},
        Malformed{"UnknownLibrary", Bytes().Header(1).U8(3).I32(1).Str("C").I32(0).I32(4).End().data,
                  "library 4"},
        Malformed{"UnknownRecord", Bytes().Header(1).U8(42).End().data, "record type 42"},
        Malformed{"TooDeep", Deep(kMaxNesting + 5).data, "nest deeper"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NrbfReader, NestingUpToTheCapIsAccepted) {
    const Stream stream = ReadStream(Deep(kMaxNesting).data);
    // This is the accepted side of the limit that TooDeep crosses. Each level adds one object and
    // the closing null adds none, so the count equals the depth.
    EXPECT_EQ(stream.objects.size(), static_cast<std::size_t>(kMaxNesting));
}

TEST(NrbfReader, TrailingBytesAfterTheEndAreIgnored) {
    auto bytes = Bytes().Header(1).String(1, "x").End().data;
    // The extra bytes come after the end record, so the reader has to stop there; read as a
    // further record they would make the stream malformed.
    bytes.insert(bytes.end(), {0xde, 0xad, 0xbe, 0xef, 0x00});
    EXPECT_EQ(std::get<StringObject>(ReadStream(bytes).Root()->body).value, "x");
}

}  // namespace
