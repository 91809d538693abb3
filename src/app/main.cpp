#include <variant>

#include "app/options.h"
#include "app/runner.h"
#include "platform/render/gl_check.h"

int main(int argc, char** argv) {
    // The window's graphics driver check runs the executable again as a child of its own.
    if (const auto answered = platform::AnswerGlCheckIfAsked(argc, argv)) return *answered;
    auto parsed = app::ParseOptions(argc, argv);
    if (auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
    return app::Run(std::get<app::Options>(parsed));
}
