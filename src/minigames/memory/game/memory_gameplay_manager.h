#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/coins/banked_reward.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Button;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace platform

namespace minigames::memory {

class MemoryBlock;

// Runs one memory game: picks the layout for the screen, deals a family of cars onto face-down
// cards, takes the child's turns two cards at a time, celebrates a pair, swaps two pairs of places
// after most pairs, and once the last pair is found banks 50 coins at once, sets off fireworks, flies
// the coins into the counter and deals a new game by loading its scene again.
class MemoryGameplayManager : public platform::Component {
  public:
    // Screens wider than this (width / height) use the widescreen layout.
    static constexpr float kWidestFourByThreeAspect = 1.34f;
    static constexpr int kRewardCoins = 5;
    static constexpr int kCoinValue = 10;
    // Reference units of the reward bar per coin still to come.
    static constexpr float kBarUnitsPerCoin = 96;

    // --- authored
    platform::Handle<platform::SceneObject> blockHolder4by3;
    platform::Handle<platform::SceneObject> blockHolderWidescreen;
    std::vector<platform::SpriteHandle> blockSprites;
    // Template paths; the last character of each names its pair number.
    std::vector<std::string> dogCars, catCars;
    platform::Handle<platform::ParticleSystem> finishParticles;
    platform::Handle<platform::Button> backButton;
    platform::Handle<platform::RectTransform> progressImage;
    // Child 0 holds the count text, child 1 marks where flying coins land.
    platform::Handle<platform::SceneObject> coinCollector;
    // The table's picture: a world sprite behind the cards, since the canvas draws over the world.
    platform::Handle<platform::SpriteRenderer> backgroundImage;

    // --- set by the game
    platform::Handle<platform::SceneObject> mainCanvas;
    platform::Handle<platform::SceneObject> progressBar;
    platform::Handle<platform::SceneObject> blockHolder;
    // During set-up the cards without a car yet; from the first frame on the cards not matched yet.
    std::vector<platform::Handle<MemoryBlock>> blocksList;
    // Templates of the chosen family not dealt yet.
    std::vector<std::string> carsList;
    // The table places, by the cards' sibling index; shuffled when the deal starts.
    std::vector<platform::Vector3> blockStartingPositions;
    int blocksFlippedCount = 0;
    platform::Handle<MemoryBlock> lastBlock;
    int numberOfMatches = 0;
    std::vector<platform::Handle<MemoryBlock>> blocksListShuffle;
    platform::Handle<platform::Text> coinText;
    platform::Handle<platform::SceneObject> coinTweenPos;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The number of pairs in the layout in use.
    int pairCount() const;

    // A card the child turned up.
    void BlockFlipped(MemoryBlock& clickedBlock);
    void LoadSceneOnClick(const std::string& scene);
    // A flying coin reached the counter, which counts it (it was banked with the last pair).
    void UpdateCoins(platform::SceneObject& coinUI);
    // Two pairs of unmatched cards exchange places.
    void ShuffleBoard();

    platform::Routine DealRoutine();
    platform::Routine CheckForMatches(platform::Handle<MemoryBlock> clickedBlock);
    platform::Routine PlayFireworks();
    platform::Routine ShuffleBoardRoutine(platform::Handle<MemoryBlock> t1, platform::Handle<MemoryBlock> t2,
                                          platform::Handle<MemoryBlock> t3, platform::Handle<MemoryBlock> t4);
    platform::Routine MatchFinishedRoutine();

  private:
    // A swap in progress: its four cards and where each is going.
    struct Swap {
        std::array<platform::Handle<MemoryBlock>, 4> cards;
        std::array<platform::Vector3, 4> targets{};
        bool gliding = false;  // the targets are known
        platform::RoutineHandle routine;
    };

    void ShowBackground();
    void ChooseLayout();
    void LayCardsOffTable(const platform::SpriteHandle& cover);
    // Where a card waiting off the table at `waiting` sets off for `place`: so far out that it comes
    // into view halfway through its slide, and the child sees it fly the last half second.
    static platform::Vector3 DealStart(platform::Vector3 waiting, platform::Vector3 place);
    void DealCars();
    void PrepareReward();
    std::vector<MemoryBlock*> LayoutCards() const;
    // One ten-coin piece from the reward bar to the counter.
    void FlyCoin();
    // Puts the cards of a swap still running on their places, so every card keeps a place of its own.
    void FinishSwap();
    // The natural break between two games: a won game is over and the next one is dealt.
    void StartNextGame();

    Swap swap_;
    core::BankedReward reward_;
};

}  // namespace minigames::memory
