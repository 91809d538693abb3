#pragma once

#include <memory>

#include "log_recorder.h"
#include "platform/scene/engine.h"
#include "temp_dir.h"

namespace testing_support {

// A fresh headless engine for one test: a temporary data folder, seed 1, 1/60 s frames, the
// services (settings store, analytics kept in memory, recorded links, clock), and a recorder of
// the diagnostic log.
class TestEngine {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    TestEngine();
    ~TestEngine();

    platform::Engine& engine() { return *engine_; }
    platform::Engine* operator->() { return engine_.get(); }
    const LogRecorder& log() const { return log_; }
    const TempDir& dataDir() const { return dataDir_; }

    // Ends the engine as closing the game would and starts a fresh one on the same data folder, with
    // the services; systems and scenes are for the test to add again.
    void Restart();

    void StepFrames(int frames);
    // Runs whole frames until at least `seconds` of unscaled time has passed.
    void StepSeconds(double seconds);
    // Runs frames until the condition holds, for at most `seconds`; false if it never did.
    template <typename Condition>
    bool StepUntil(Condition condition, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }

  private:
    TempDir dataDir_;
    LogRecorder log_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support
