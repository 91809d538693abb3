/*
 * Builds, restarts and steps the engine that a test drives by hand, frame by frame.
 */
#include "test_engine.h"

#include <cmath>

#include "platform/services/install_services.h"

namespace testing_support {

TestEngine::TestEngine() {
    Restart();
}

void TestEngine::Restart() {
    // The old engine must end first; assignment alone would build the new one on the same folder
    // while the old still lived.
    engine_.reset();
    engine_ = std::make_unique<platform::Engine>(platform::EngineConfig{dataDir_.path(), {}, 1});
    platform::InstallServices(*engine_, {.openLinks = false, .analyticsToFile = false});
}

TestEngine::~TestEngine() { engine_.reset(); }

void TestEngine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(kFrameSeconds);
}

void TestEngine::StepSeconds(double seconds) {
    // Rounds up to whole frames: 0.51 s is about 30.6 frames, so 31 run. The small subtraction
    // stops a rounding error just above a whole number from adding a frame.
    StepFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
}

}  // namespace testing_support
