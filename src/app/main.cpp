/*
 * Parses the command line, then either returns the parser's exit code or runs the game.
 */
#include <variant>

#include "app/options.h"
#include "app/runner.h"

int main(int argc, char** argv) {
    auto parsed = app::ParseOptions(argc, argv);
    if (auto* exit = std::get_if<app::Exit>(&parsed)) return exit->code;
    return app::Run(std::get<app::Options>(parsed));
}
