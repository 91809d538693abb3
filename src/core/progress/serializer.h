#pragma once

#include <memory>
#include <string>

namespace core {

// Stores one object whole in a file as a .NET binary object stream.
class Serializer {
  public:
    // Replaces the file atomically; a write error (disk full, folder not writable) is thrown as
    // std::system_error to the caller.
    template <typename T>
    static void Save(const std::string& filename, const T& data);

    // The root object of the file when it is a T; nothing when the file does not exist. Any other
    // failure (unreadable, damaged, another root type) logs one line with the file name and the
    // error's message and returns nothing.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& filename);
};

class UserData;
template <>
void Serializer::Save<UserData>(const std::string& filename, const UserData& data);
template <>
std::shared_ptr<UserData> Serializer::Load<UserData>(const std::string& filename);

}  // namespace core
