#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// One custom analytics event: a name and one parameter with a string value.
struct AnalyticsEvent {
    std::string name;
    std::string parameter;
    std::string value;
    bool operator==(const AnalyticsEvent&) const = default;
};

// Accepts the game's analytics events. Nothing leaves the machine: by default every event is
// appended as a JSON line to analytics.jsonl in the data folder, which starts afresh at a start-up
// once it has outgrown keepBytes (the previous one kept once as analytics.jsonl.old); every event is
// also kept in memory for tests. No personal data is recorded.
class Analytics {
  public:
    static constexpr std::uintmax_t kDefaultKeepBytes = 1 << 20;

    // file empty: keep events in memory only.
    explicit Analytics(std::filesystem::path file = {}, std::uintmax_t keepBytes = kDefaultKeepBytes);

    void Send(std::string name, std::string parameter, std::string value);
    const std::vector<AnalyticsEvent>& sent() const { return sent_; }
    void ClearSent() { sent_.clear(); }

  private:
    std::filesystem::path file_;
    std::vector<AnalyticsEvent> sent_;
};

}  // namespace platform
