/*
 * Builds the version string on the first call and returns that one afterwards.
 */
#include "platform/scene/application.h"

#include "platform/base/version.h"

namespace platform {

const std::string& Application::version() const {
    static const std::string version = kVersionString;
    return version;
}

}  // namespace platform
