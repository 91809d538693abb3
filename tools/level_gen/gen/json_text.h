#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace level_gen {

// Pretty text meant for review and for diffs: containers of containers are broken over lines,
// one element per line, while a container of plain values (a point, a bone, a prop) stays on one
// line; numbers are written with at most two decimals. Ends with a newline.
std::string ToReviewText(const nlohmann::ordered_json& value);

// A number with at most two decimals and no trailing zeros: 12, 1.5, -0.25.
std::string FormatNumber(double value);

}  // namespace level_gen
