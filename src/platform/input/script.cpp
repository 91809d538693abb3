/*
 * Turns the text of an input script into a list of timed actions, or into the first error found. A
 * file is read whole and passed to ParseScript, which cuts off comments, splits each line into
 * words and has ParseLine check them and build one action. The words are views into the caller's
 * text while the result owns its strings, so the text may go once parsing is done.
 */
#include "platform/input/script.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <variant>

#include "platform/base/paths.h"
#include "platform/input/input.h"

namespace platform {

namespace {

using Kind = ScriptAction::Kind;

struct ActionShape {
    std::string_view name;
    Kind kind;
    int numbers;  // arguments after the action name, all numbers
};

// No row may ask for more than 5 numbers, the size of the values array in ParseLine, and the first
// two are read as a point whichever action it is.
constexpr ActionShape kNumericActions[] = {
    {"tap", Kind::Tap, 2},   {"press", Kind::Press, 2}, {"release", Kind::Release, 2},
    {"hold", Kind::Hold, 3}, {"swipe", Kind::Swipe, 5},
};

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        // Blanks at the end of a line leave end equal to i, so no empty word is added.
        if (end > i) words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

std::optional<double> Number(std::string_view word) {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: from_chars alone would read "1.5s" as 1.5 and stop at the s.
    // It also accepts "inf" and "nan", which a test such as time < 0 would let through, hence
    // isfinite.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The action of one line, or the reason it is wrong.
std::variant<ScriptAction, std::string> ParseLine(const std::vector<std::string_view>& words) {
    if (words[0] != "at") return std::string("expected 'at SECONDS ACTION'");
    // The shortest valid line has three words ("at 1 quit"); with fewer, the subtraction for argc
    // below would wrap round.
    if (words.size() < 3) return std::string("expected 'at SECONDS ACTION'");
    ScriptAction action;
    const auto time = Number(words[1]);
    if (!time) return fmt::format("'{}' is not a number of seconds", words[1]);
    if (*time < 0) return fmt::format("time {} is negative", words[1]);
    action.time = *time;
    const std::string_view name = words[2];
    const std::size_t argc = words.size() - 3;

    for (const ActionShape& shape : kNumericActions) {
        if (name != shape.name) continue;
        if (argc != static_cast<std::size_t>(shape.numbers)) {
            return fmt::format("'{}' takes {} numbers, got {}", name, shape.numbers, argc);
        }
        double values[5] = {};
        for (int i = 0; i < shape.numbers; ++i) {
            const auto value = Number(words[3 + i]);
            if (!value) return fmt::format("'{}' is not a number", words[3 + i]);
            values[i] = *value;
        }
        action.kind = shape.kind;
        action.from = {static_cast<float>(values[0]), static_cast<float>(values[1])};
        // "swipe 100 200 300 400 0.5" goes from (100, 200) to (300, 400) in half a second; a hold
        // has its duration third.
        if (shape.kind == Kind::Swipe) {
            action.to = {static_cast<float>(values[2]), static_cast<float>(values[3])};
            action.duration = values[4];
        } else if (shape.kind == Kind::Hold) {
            action.duration = values[2];
        }
        for (Vector2 p : {action.from, action.to}) {
            // x has no upper limit here, since the canvas width depends on the window's shape.
            if (p.x < 0 || p.y < 0 || p.y > 1080) {
                return fmt::format("point ({}, {}) is off the canvas (y runs from 0 to 1080)", p.x, p.y);
            }
        }
        // ScriptPlayer::Feed divides by the duration, so zero must not get through.
        if ((shape.kind == Kind::Hold || shape.kind == Kind::Swipe) && action.duration <= 0) {
            return fmt::format("'{}' needs a duration above 0 seconds", name);
        }
        return action;
    }

    if (name == "pad" || name == "paddown" || name == "padup") {
        if (argc != 1) return fmt::format("'{}' takes one gamepad button name, got {} words", name, argc);
        action.kind = name == "pad" ? Kind::Pad : name == "paddown" ? Kind::PadDown : Kind::PadUp;
        // SDL wants a null-terminated string, which a view into the line is not.
        const std::string button(words[3]);
        action.button = SDL_GameControllerGetButtonFromString(button.c_str());
        if (action.button == SDL_CONTROLLER_BUTTON_INVALID)
            return fmt::format("unknown gamepad button '{}'", button);
        return action;
    }

    if (name == "stick") {
        if (argc != 2) return fmt::format("'stick' takes 2 numbers, got {}", argc);
        const auto x = Number(words[3]), y = Number(words[4]);
        if (!x || !y || std::abs(*x) > 1 || std::abs(*y) > 1) return "'stick' wants two numbers from -1 to 1";
        action.kind = Kind::Stick;
        action.from = {static_cast<float>(*x), static_cast<float>(*y)};
        return action;
    }

    if (name == "key" || name == "keydown" || name == "keyup") {
        if (argc != 1) return fmt::format("'{}' takes one key name, got {} words", name, argc);
        action.kind = name == "key" ? Kind::Key : name == "keydown" ? Kind::KeyDown : Kind::KeyUp;
        action.key = KeyFromName(words[3]);
        if (action.key == SDLK_UNKNOWN) return fmt::format("unknown key '{}'", words[3]);
        return action;
    }
    if (name == "shot") {
        if (argc != 1) return fmt::format("'shot' takes one file name, got {} words", argc);
        const std::string_view file = words[3];
        // The size test refuses a bare ".png". The name must be relative because the player joins
        // it to its shot folder, and an absolute path on the right of / would replace that folder.
        if (!IsPlainRelativeName(file) || file.size() <= 4 || !file.ends_with(".png")) {
            return fmt::format("'{}' is not a plain relative file name ending in .png", file);
        }
        action.kind = Kind::Shot;
        action.file = std::string(file);
        return action;
    }
    if (name == "type") {
        if (argc != 1) return fmt::format("'type' takes one test hook's name, got {} words", argc);
        action.kind = Kind::Type;
        // The hook is looked up only when the line runs, so an unknown name is no parse error.
        action.file = std::string(words[3]);
        return action;
    }
    if (name == "quit" || name == "kill") {
        if (argc != 0) return fmt::format("'{}' takes nothing after it", name);
        action.kind = name == "quit" ? Kind::Quit : Kind::Kill;
        return action;
    }
    return fmt::format("unknown action '{}'", name);
}

}  // namespace

std::string ScriptError::Describe(std::string_view fileName) const {
    if (line == 0) return fmt::format("{}: {}", fileName, message);
    return fmt::format("{}:{}: {}", fileName, line, message);
}

ScriptParse ParseScript(std::string_view text) {
    ScriptParse result;
    int lineNumber = 0;
    double previousTime = 0;
    while (!text.empty()) {
        // Counted before any line is skipped, so blank and comment lines are included in the
        // number an error shows.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A # starts a comment even inside a word: "at 2 shot a#b.png" is read as "at 2 shot a"
        // and refused for lacking .png.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;

        auto parsed = ParseLine(words);
        if (auto* message = std::get_if<std::string>(&parsed)) {
            // Actions from earlier lines stay in result.script, so a caller must look at error
            // first.
            result.error = ScriptError{lineNumber, std::move(*message)};
            return result;
        }
        ScriptAction action = std::get<ScriptAction>(std::move(parsed));
        // Equal times are allowed and keep the order of the lines. The player stops at the first
        // action not yet due, so it depends on this order.
        if (action.time < previousTime) {
            result.error = ScriptError{lineNumber, fmt::format("time {} comes before the previous line's {}",
                                                               action.time, previousTime)};
            return result;
        }
        previousTime = action.time;
        action.line = lineNumber;
        result.script.actions.push_back(std::move(action));
    }
    return result;
}

ScriptParse LoadScriptFile(const std::filesystem::path& file) {
    // Binary mode may leave a '\r' at the end of a line; Words drops it as a blank.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScriptParse failed;
        failed.error = ScriptError{0, "cannot be read"};
        return failed;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str());
}

}  // namespace platform
