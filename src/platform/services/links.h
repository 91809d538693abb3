#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Outside links (store pages, the maker's pages, mail). Every web, store or mail link asked for
// is recorded and logged, and a windowed desktop run also opens it through the system; anything
// else is refused with a log line.
class Links {
  public:
    explicit Links(bool openForReal) : openForReal_(openForReal) {}

    void Open(std::string url);
    // Desktop builds never see another installed application.
    bool IsAppInstalled(std::string_view packageName) const { return false; }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    bool openForReal_;
    std::vector<std::string> opened_;
};

}  // namespace platform
