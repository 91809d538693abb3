#pragma once

namespace platform {

// The engine's clock. deltaTime reads the fixed step inside physics-step hooks, the scaled frame
// time everywhere else.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // seconds per physics step

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : frameDeltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    float timeScale() const { return timeScale_; }
    // 0 halts physics and timed waits; frames, frame waits and unscaled time go on.
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double time() const { return time_; }                  // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }  // real seconds since start
    long frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    friend class Engine;
    float frameDeltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace platform
