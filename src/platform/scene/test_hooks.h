#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Questions a test or a scripted run may ask the running game by name, for what a person reads off
// the screen and a script cannot, such as the product the grown-ups' question asks for. An answer
// goes only to whoever asks: nothing here is logged or stored. A script types one (`at SECONDS type
// NAME`); a browser page's test driver calls hillhop_test_hook(NAME) from the page.
class TestHooks {
  public:
    using Answer = std::function<std::string()>;

    TestHooks();
    ~TestHooks();
    TestHooks(const TestHooks&) = delete;
    TestHooks& operator=(const TestHooks&) = delete;

    // Replaces any hook of that name.
    void Set(std::string name, Answer answer);
    // Empty when no hook has that name.
    std::string Ask(std::string_view name) const;

  private:
    std::map<std::string, Answer, std::less<>> hooks_;
};

}  // namespace platform
