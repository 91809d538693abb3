/*
 * Finds the natural size of an SVG by scanning the text of its root tag, without parsing the XML.
 * The file variant reads the head of the file and passes it to SvgNaturalSize, which cuts out the
 * tag, looks up attributes with Attribute and turns their text into numbers with ReadNumbers.
 * Failures along the way end in an empty result, not an exception or a log line.
 */
#include "platform/render/svg_size.h"

#include <charconv>
#include <fstream>
#include <string>

namespace platform {
namespace {

// The value of attribute `name` in the tag text, without quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Whitespace must come before the name, so a search for "width" passes over
        // "stroke-width".
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                           tag[at - 1] == '\r');
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (startsWord && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
            const char quote = tag[p];
            const std::size_t end = tag.find(quote, p + 1);
            if (end == std::string_view::npos) return std::nullopt;
            return tag.substr(p + 1, end - p - 1);
        }
        at = p;
    }
    return std::nullopt;
}

// Reads numbers separated by spaces or commas; a unit suffix such as "px" ends a number.
int ReadNumbers(std::string_view text, float* out, int wanted) {
    int count = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (count < wanted && p < end) {
        while (p < end && (*p == ' ' || *p == ',')) ++p;
        if (p >= end) break;
        float value = 0;
        auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc()) break;
        out[count++] = value;
        // Skips what is left of the token, so "24px 16px" reads as 24 and 16.
        p = next;
        while (p < end && *p != ' ' && *p != ',') ++p;
    }
    return count;
}

}  // namespace

std::optional<Vector2> SvgNaturalSize(std::string_view document) {
    const std::size_t open = document.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = document.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = document.substr(open, close - open);

    float box[4];
    // box is left unset until here and is read only when four numbers were found; "0 0 24 16"
    // gives 24 by 16.
    if (auto viewBox = Attribute(tag, "viewBox"); viewBox && ReadNumbers(*viewBox, box, 4) == 4) {
        // A view box with a zero or negative side falls through to width and height.
        if (box[2] > 0 && box[3] > 0) return Vector2{box[2], box[3]};
    }
    float w = 0, h = 0;
    auto width = Attribute(tag, "width");
    auto height = Attribute(tag, "height");
    if (width && height && ReadNumbers(*width, &w, 1) == 1 && ReadNumbers(*height, &h, 1) == 1 && w > 0 &&
        h > 0) {
        return Vector2{w, h};
    }
    return std::nullopt;
}

std::optional<Vector2> SvgFileNaturalSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The root element's attributes come first; a few kilobytes always hold them.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early, so the text is cut to the bytes that
    // arrived.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return SvgNaturalSize(head);
}

}  // namespace platform
