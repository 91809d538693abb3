#include "platform/scene/test_hooks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {
namespace {

// A page runs one game, whose hooks its test driver reaches through hillhop_test_hook.
TestHooks* pageHooks = nullptr;

}  // namespace

TestHooks::TestHooks() {
    pageHooks = this;
}

TestHooks::~TestHooks() {
    if (pageHooks == this) pageHooks = nullptr;
}

void TestHooks::Set(std::string name, Answer answer) {
    hooks_[std::move(name)] = std::move(answer);
}

std::string TestHooks::Ask(std::string_view name) const {
    const auto found = hooks_.find(name);
    return found != hooks_.end() && found->second ? found->second() : std::string();
}

}  // namespace platform

#ifdef __EMSCRIPTEN__
// The page's test driver asks with Module.ccall('hillhop_test_hook', 'string', ['string'], [NAME]).
extern "C" EMSCRIPTEN_KEEPALIVE const char* hillhop_test_hook(const char* name) {
    static std::string answer;
    answer = platform::pageHooks && name ? platform::pageHooks->Ask(name) : std::string();
    return answer.c_str();
}
#endif
