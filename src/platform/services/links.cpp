#include "platform/services/links.h"

#include <SDL.h>

#include "platform/base/log.h"

namespace platform {

void Links::Open(std::string url) {
    if (openForReal_ && SDL_OpenURL(url.c_str()) != 0) log::Writef("Could not open \"{}\": {}", url, SDL_GetError());
    opened_.push_back(std::move(url));
}

}  // namespace platform
