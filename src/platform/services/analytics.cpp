/*
 * Appends each event to the file, if there is one, and then records it in memory; the file's size
 * is checked only at construction.
 */
#include "platform/services/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/growing_file.h"

namespace platform {

Analytics::Analytics(std::filesystem::path file, std::uintmax_t keepBytes) : file_(std::move(file)) {
    if (!file_.empty()) StartAfreshIfOutgrown(file_, keepBytes);
}

void Analytics::Send(std::string name, std::string parameter, std::string value) {
    if (!file_.empty()) {
        std::ofstream out(file_, std::ios::app);
        out << nlohmann::json{{"event", name}, {parameter, value}}.dump() << '\n';
    }
    // Moved from last, because the JSON line above still reads the strings.
    sent_.push_back({std::move(name), std::move(parameter), std::move(value)});
}

}  // namespace platform
