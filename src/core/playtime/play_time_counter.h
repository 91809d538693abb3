#pragma once

#include "platform/scene/system.h"

namespace platform {
class Engine;
}

namespace core {

// Counts today's play: the time the game runs in front of the user (a paused level included, a
// minimised window or a phone app in the background not, and nothing while a grown-ups' screen
// holds the count, see UncountedTime). The count lives in the settings store with the local date it
// belongs to, so closing and reopening the game keeps it and a new day starts from nothing. It is
// saved every few seconds of play, at every scene change and when the game ends.
class PlayTimeCounter final : public platform::System {
  public:
    // A crash loses at most this much of the count; each save waits for the disk.
    static constexpr double kSaveEverySeconds = 15;

    explicit PlayTimeCounter(platform::Engine& engine) : engine_(engine) {}
    ~PlayTimeCounter() override;
    PlayTimeCounter(const PlayTimeCounter&) = delete;
    PlayTimeCounter& operator=(const PlayTimeCounter&) = delete;

    // Today's play in whole seconds, the part not saved yet included.
    int TodaySeconds() const;
    // Counts time played: each frame adds its unscaled length; tests add a long stretch at once
    // instead of waiting for it.
    void AddPlayedSeconds(double seconds);
    void Save();
    // While anything holds the count, time goes by uncounted.
    void HoldCount() { ++holds_; }
    void ReleaseCount() { holds_ = holds_ > 0 ? holds_ - 1 : 0; }
    bool counting() const { return holds_ == 0; }

    void AfterLateUpdate(platform::Engine& engine, float dt) override;
    void OnSceneUnloaded(platform::Engine& engine) override { Save(); }

  private:
    platform::Engine& engine_;
    double unsavedSeconds_ = 0;
    int holds_ = 0;
};

}  // namespace core
