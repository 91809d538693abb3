#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Time;

// Outside links (store pages, the maker's pages, mail). Every web, store or mail link asked for
// is recorded and logged, and a windowed desktop run also opens it through the system; anything
// else is refused with a log line. The same link asked for again within kRepeatSeconds of game
// time is the same tap seen twice (a double tap, a finger that bounced): it opens once.
class Links {
  public:
    static constexpr double kRepeatSeconds = 1.0;

    Links(bool openForReal, const Time& time) : openForReal_(openForReal), time_(time) {}

    void Open(std::string url);
    // Desktop builds never see another installed application.
    bool IsAppInstalled(std::string_view packageName) const { return false; }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    bool openForReal_;
    const Time& time_;
    std::vector<std::string> opened_;
    double lastOpenedAt_ = 0;
};

}  // namespace platform
