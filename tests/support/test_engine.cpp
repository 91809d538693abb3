#include "test_engine.h"

#include <cmath>

namespace testing_support {

TestEngine::TestEngine()
    : engine_(std::make_unique<platform::Engine>(platform::EngineConfig{dataDir_.path(), {}, 1})) {}

TestEngine::~TestEngine() { engine_.reset(); }

void TestEngine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(kFrameSeconds);
}

void TestEngine::StepSeconds(double seconds) {
    StepFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
}

}  // namespace testing_support
