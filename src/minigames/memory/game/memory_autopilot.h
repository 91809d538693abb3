#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace platform {
class Engine;
}  // namespace platform

namespace minigames::memory {

class MemoryBlock;
class MemoryGameplayManager;

// What the memory autopilot did over a whole run.
struct MemoryAutopilotRecord {
    int gamesDealt = 0;
    int gamesWon = 0;
    int pairsFound = 0;
    int coinsAtStart = -1;  // the stored balance when the first game was dealt
};

// Plays the memory game without a player, for headless runs: taps cards through the real input like a
// child who never forgets a car it has seen. A pair it knows is turned up at once; otherwise it turns
// up a card it has not seen, then its partner if that is known, else another unseen card. It only
// taps cards at rest, a moment after the previous tap.
class MemoryAutopilot : public platform::Component {
  public:
    static constexpr float kSecondsBetweenTaps = 0.35f;

    MemoryAutopilotRecord* record = nullptr;  // kept by the MemoryAutopilots system

    void Start() override;
    void Update() override;

  private:
    void Look();
    MemoryBlock* ChooseCard();
    MemoryBlock* KnownPartner(int value, const MemoryBlock* besides) const;
    void Tap(const MemoryBlock& card);

    platform::Handle<MemoryGameplayManager> manager_;
    std::vector<platform::Handle<MemoryBlock>> cards_;
    std::vector<int> seen_;                     // pair numbers by card, -1 while unseen
    std::vector<platform::Vector3> lastPlace_;  // where each card was the frame before
    std::vector<bool> resting_;
    double nextTapAt_ = 0;
    int matchesCounted_ = 0;
    bool wonCounted_ = false;
};

// Puts a MemoryAutopilot into every memory game that is dealt and keeps the run's record.
class MemoryAutopilots final : public platform::System {
  public:
    void OnSceneLoading(platform::Engine&) override { sceneLoaded_ = true; }
    void BeginFrame(platform::Engine& engine) override;

    const MemoryAutopilotRecord& record() const { return record_; }
    // "autopilot: MemoryScene found 13 pairs, won 2 of 3 games, 100 coins" and a newline; empty when no
    // memory game was played.
    std::string Report(platform::Engine& engine) const;

  private:
    MemoryAutopilotRecord record_;
    bool sceneLoaded_ = false;
};

// Adds the MemoryAutopilots system; call before the first scene loads.
MemoryAutopilots& AddMemoryAutopilot(platform::Engine& engine);

}  // namespace minigames::memory
