#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/base/math.h"

namespace platform {

// The natural size in pixels of an SVG document: its view box, else its width and height
// attributes. Nothing when the root element has neither.
std::optional<Vector2> SvgNaturalSize(std::string_view document);
std::optional<Vector2> SvgFileNaturalSize(const std::filesystem::path& file);

}  // namespace platform
