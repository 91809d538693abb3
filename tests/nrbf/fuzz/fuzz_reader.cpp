// Fuzz entry for the object-stream reader and the progress record's decoder. Built with libFuzzer
// by run_fuzzer.sh, and replayed over the committed corpus by the ordinary test suite.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/progress/user_data_format.h"
#include "platform/nrbf/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::nrbf;
    Stream stream;
    try {
        stream = ReadStream(std::span(data, size));
    } catch (const FormatError&) {
        return 0;
    }
    // A stream the reader accepts has every reference defined.
    for (const auto& [id, object] : stream.objects) {
        const std::vector<Value>* values = nullptr;
        if (const auto* c = std::get_if<ClassObject>(&object.body)) values = &c->values;
        if (const auto* a = std::get_if<ArrayObject>(&object.body)) values = &a->elements;
        if (!values) continue;
        for (const Value& value : *values) {
            if (std::holds_alternative<Reference>(value) && !stream.Resolve(value)) std::abort();
        }
    }
    try {
        const core::UserData decoded = core::DecodeUserData(stream);
        // Whatever record was read must come back unchanged through our own writer.
        const auto again = core::DecodeUserData(ReadStream(core::EncodeUserData(decoded)));
        if (again.unlockedLevels != decoded.unlockedLevels) std::abort();
    } catch (const FormatError&) {
    }
    return 0;
}
