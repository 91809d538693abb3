/*
 * Writes the progress record whole and reads it back, passing write errors on to the caller but
 * turning read errors into a log line and an empty pointer.
 */
#include "core/progress/serializer.h"

#include <exception>
#include <filesystem>

#include "core/progress/user_data.h"
#include "core/progress/user_data_format.h"
#include "platform/base/log.h"
#include "platform/files/atomic_file.h"
#include "platform/nrbf/reader.h"

namespace core {

template <>
void Serializer::Save<UserData>(const std::string& filename, const UserData& data) {
    // The record is encoded completely before the file is touched.
    platform::WriteFileAtomically(filename, EncodeUserData(data));
}

template <>
std::shared_ptr<UserData> Serializer::Load<UserData>(const std::string& filename) {
    std::error_code missing;
    // When the check itself fails, reading goes ahead, so that a real failure is logged below.
    if (!std::filesystem::exists(filename, missing) && !missing) return nullptr;
    try {
        const std::vector<std::uint8_t> bytes = platform::ReadWholeFile(filename);
        return std::make_shared<UserData>(DecodeUserData(platform::nrbf::ReadStream(bytes)));
    } catch (const std::exception& error) {
        platform::log::Writef("{}: {}", filename, error.what());
        return nullptr;
    }
}

}  // namespace core
