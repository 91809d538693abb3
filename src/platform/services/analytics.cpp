#include "platform/services/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

void Analytics::Send(std::string name, std::string parameter, std::string value) {
    if (!file_.empty()) {
        std::ofstream out(file_, std::ios::app);
        out << nlohmann::json{{"event", name}, {parameter, value}}.dump() << '\n';
    }
    sent_.push_back({std::move(name), std::move(parameter), std::move(value)});
}

}  // namespace platform
