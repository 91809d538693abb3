/*
 * Walks a JSON tree and builds its text by hand. Append picks a layout for each value: scalars and
 * containers of scalars go on the current line, while AppendBroken gives each element its own line
 * and calls Append again two spaces deeper. ToReviewText starts the walk and FormatNumber shapes
 * the floats.
 */
#include "gen/json_text.h"

#include <algorithm>
#include <cstdio>

namespace level_gen {

namespace {

bool HoldsContainers(const nlohmann::ordered_json& value) {
    return std::any_of(value.begin(), value.end(),
                       [](const nlohmann::ordered_json& item) { return item.is_structured(); });
}

void Append(const nlohmann::ordered_json& value, int indent, std::string& out);

void AppendScalar(const nlohmann::ordered_json& value, std::string& out) {
    // Integers, strings and booleans go through dump, which also quotes and escapes; only floats
    // need the short form.
    if (value.is_number_float()) {
        out += FormatNumber(value.get<double>());
    } else {
        out += value.dump();
    }
}

void AppendInline(const nlohmann::ordered_json& value, std::string& out) {
    const bool isObject = value.is_object();
    out += isObject ? '{' : '[';
    bool firstItem = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        out += firstItem ? "" : ", ";
        firstItem = false;
        if (isObject) {
            out += nlohmann::ordered_json(it.key()).dump() + ": ";
        }
        AppendScalar(*it, out);
    }
    out += isObject ? '}' : ']';
}

void AppendBroken(const nlohmann::ordered_json& value, int indent, std::string& out) {
    const bool isObject = value.is_object();
    // `indent` is the column of the closing bracket; the elements sit two further in.
    const std::string pad(indent + 2, ' ');
    out += isObject ? "{\n" : "[\n";
    bool firstItem = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        out += firstItem ? "" : ",\n";
        firstItem = false;
        out += pad;
        if (isObject) {
            out += nlohmann::ordered_json(it.key()).dump() + ": ";
        }
        Append(*it, indent + 2, out);
    }
    out += '\n' + std::string(indent, ' ') + (isObject ? '}' : ']');
}

void Append(const nlohmann::ordered_json& value, int indent, std::string& out) {
    if (!value.is_structured()) {
        AppendScalar(value, out);
    } else if (value.empty() || !HoldsContainers(value)) {
        AppendInline(value, out);
    } else {
        AppendBroken(value, indent, out);
    }
}

}  // namespace

std::string FormatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number(text);
    // The point stops the trimming, so 100.00 becomes 100. and then 100, while -0.001 passes
    // through -0.00 and -0 to end as 0.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
        number.pop_back();
    }
    return number == "-0" ? "0" : number;
}

std::string ToReviewText(const nlohmann::ordered_json& value) {
    std::string out;
    // The outermost object is broken even when it holds nothing but plain values, which Append
    // would put on one line.
    if (value.is_object() && !value.empty()) {
        AppendBroken(value, 0, out);
    } else {
        Append(value, 0, out);
    }
    return out + '\n';
}

}  // namespace level_gen
