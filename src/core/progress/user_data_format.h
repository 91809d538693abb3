#pragma once

#include <cstdint>
#include <vector>

#include "core/progress/user_data.h"
#include "platform/nrbf/model.h"

namespace core {

// The progress record as a .NET binary object stream, laid out as .NET's BinaryFormatter lays out
// a [Serializable] class holding a Dictionary<string, int[]>, so .NET can read what we write.
std::vector<std::uint8_t> EncodeUserData(const UserData& data);

// The record held by a stream whose root is a "UserData" class record. The dictionary is found by
// member names alone; its type names are not checked. Throws platform::nrbf::FormatError when the
// root or the dictionary is not what a progress record holds.
UserData DecodeUserData(const platform::nrbf::Stream& stream);

}  // namespace core
