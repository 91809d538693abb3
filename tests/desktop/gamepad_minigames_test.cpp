// The four minigames with a gamepad plugged in through SDL: a face button jumps in the race, the
// d-pad changes lanes in the run, the stick carries the tool in the wash, and the focus goes from
// card to card in the memory game; nowhere does a face button leave the game.
#include <cmath>

#include "core/settings/keys.h"
#include "game_fixture.h"
#include "minigames/memory/game/memory_block.h"
#include "minigames/memory/game/memory_gameplay_manager.h"
#include "minigames/race/frame/race_car_controller.h"
#include "minigames/run/game/run_gameplay_controller.h"
#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/frame/washing_state.h"
#include "platform/store/settings_store.h"

namespace desktop_testing {
namespace {

using platform::Vector2;

class GamepadMinigames : public VirtualPadTest {
  protected:
    void SetUp() override {
        VirtualPadTest::SetUp();
        Plug();
    }
    int Coins() { return engine().Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, 0); }
};

TEST_F(GamepadMinigames, NoFaceButtonLeavesAMinigame) {
    for (const char* scene : {"RaceScene", "RunScene", "WashingScene", "MemoryScene"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        for (auto button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
                            SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_A}) {
            Press(button, 1);
        }
        EXPECT_EQ(engine().sceneName(), scene);
        EXPECT_EQ(engine().time().timeScale(), 1);
    }
}

TEST_F(GamepadMinigames, AFaceButtonJumpsInTheRace) {
    Open("RaceScene");
    test.StepSeconds(7);  // the countdown
    minigames::race::RaceCarController* player = PlayerCar();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->moving);
    const float ground = player->transform().position().y;
    float highest = ground;
    Hold(SDL_CONTROLLER_BUTTON_X, true);
    for (int frame = 0; frame < 30; ++frame) {
        test.StepFrames(1);
        highest = std::max(highest, player->transform().position().y);
    }
    Hold(SDL_CONTROLLER_BUTTON_X, false);
    EXPECT_GT(highest, ground + 1);
}

TEST_F(GamepadMinigames, TheDpadAndTheStickChangeLanesInTheRun) {
    Open("RunScene");
    auto* run = engine().FindObjectOfType<minigames::run::RunGameplayController>();
    ASSERT_NE(run, nullptr);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // down before the start does nothing
    EXPECT_FALSE(run->gameStarted);
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_TRUE(run->gameStarted);
    EXPECT_EQ(run->currentLane, 1);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(run->currentLane, 2);
    Stick(0, 1);  // a flick up: one lane, however long it is held
    test.StepSeconds(1);
    Stick(0, 0);
    test.StepSeconds(0.3);
    EXPECT_EQ(run->currentLane, 1);
}

class GamepadWash : public GamepadMinigames {
  protected:
    void SetUp() override {
        GamepadMinigames::SetUp();
        Open("WashingScene");
        test.StepSeconds(1);  // the dryer comes a second after the start
        wash = engine().FindObjectOfType<minigames::wash::WashingController>();
        ASSERT_NE(wash, nullptr);
        dryer = wash->ToolOf(minigames::wash::Blow);
        ASSERT_TRUE(dryer && dryer->gameObject().activeInHierarchy());
    }
    minigames::wash::WashingController* wash = nullptr;
    minigames::wash::ToolController* dryer = nullptr;
};

TEST_F(GamepadWash, AFaceButtonPicksUpTheStepsToolAndPutsItDown) {
    Press(SDL_CONTROLLER_BUTTON_A, 0.1);
    ASSERT_TRUE(dryer->touched);
    const float x = dryer->transform().position().x;
    Stick(-1, 0);
    test.StepSeconds(0.5);
    Stick(0, 0);
    EXPECT_LT(dryer->transform().position().x, x - 2) << "the stick carries the tool towards the car";
    Press(SDL_CONTROLLER_BUTTON_B, 0.1);
    EXPECT_FALSE(dryer->touched);
}

TEST_F(GamepadWash, PushingTheStickAlonePicksUpTheTool) {
    Stick(-1, 0.2f);
    test.StepFrames(2);
    EXPECT_TRUE(dryer->touched);
    Press(SDL_CONTROLLER_BUTTON_A, 0.2);  // put down with the stick still pushed: it stays down
    EXPECT_FALSE(dryer->touched);
    Stick(0, 0);
    Stick(-1, 0);
    test.StepFrames(2);
    EXPECT_TRUE(dryer->touched);
}

// A child steering the dryer from leaf to leaf: the step's end puts the tool down by itself, and the
// wash moves on to the water and pays the step.
TEST_F(GamepadWash, AChildWithOnlyTheStickBlowsTheLeavesAndTheWashMovesOn) {
    const int coins = Coins();
    for (double t = 0; t < 60 && wash->currentState == minigames::wash::Blow; t += 0.05) {
        Vector2 aim = dryer->transform().position().xy();
        for (const auto& leaf : wash->leavesColliders) {
            if (leaf) {
                aim = leaf->transform().position().xy();
                break;
            }
        }
        const Vector2 way = aim - dryer->transform().position().xy();
        const float length = std::max(way.Length(), 0.001f);
        Stick(way.x / length, way.y / length);
        test.StepSeconds(0.05);
    }
    Stick(0, 0);
    EXPECT_EQ(wash->currentState, minigames::wash::Water);
    EXPECT_FALSE(dryer->touched);
    test.StepSeconds(5);
    EXPECT_EQ(Coins(), coins + 5);
}

class GamepadMemory : public GamepadMinigames {
  protected:
    void SetUp() override {
        GamepadMinigames::SetUp();
        Open("MemoryScene");
        test.StepSeconds(2);  // the deal
        game = engine().FindObjectOfType<minigames::memory::MemoryGameplayManager>();
        ASSERT_NE(game, nullptr);
    }
    minigames::memory::MemoryBlock* FocusedCard() {
        platform::Selectable* focus = ui().focusShown() ? ui().focused() : nullptr;
        return focus ? focus->GetComponent<minigames::memory::MemoryBlock>() : nullptr;
    }
    // The d-pad, a step at a time, towards a card, as a player would: along the longer way first, and
    // the other way when a step brought the focus no nearer. True once the focus rests on the card.
    bool FocusOn(const minigames::memory::MemoryBlock& card) {
        bool across = true;
        for (int step = 0; step < 16; ++step) {
            const auto* focus = FocusedCard();
            if (focus == &card) return true;
            if (!focus) {
                Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0.1);
                continue;
            }
            const Vector2 way = card.transform().position().xy() - focus->transform().position().xy();
            if (step == 0 || std::fabs(way.x) < 0.01f || std::fabs(way.y) < 0.01f)
                across = std::fabs(way.x) > std::fabs(way.y);
            Press(across ? (way.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                         : (way.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                  0.1);
            const auto* now = FocusedCard();
            const float before = way.Length();
            if (now && platform::Distance(card.transform().position(), now->transform().position()) >= before)
                across = !across;
        }
        return FocusedCard() == &card;
    }
    minigames::memory::MemoryGameplayManager* game = nullptr;
};

TEST_F(GamepadMemory, TheFocusGoesFromCardToCardAndAFaceButtonTurnsOne) {
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0.1);
    const auto* first = FocusedCard();
    ASSERT_NE(first, nullptr) << "the focus shows on a card: " << FocusedName();
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0.1);
    auto* second = FocusedCard();
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->transform().position().x, first->transform().position().x);
    EXPECT_FALSE(second->clicked);
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(second->clicked);
}

TEST_F(GamepadMemory, AWholeGameIsWonWithTheDpadAndOneFaceButton) {
    const int coins = Coins();
    for (int pair = 0; pair < game->pairCount(); ++pair) {
        // Two unmatched cards with the same car, wherever the swaps have put them.
        minigames::memory::MemoryBlock *a = nullptr, *b = nullptr;
        for (const auto& first : game->blocksList) {
            for (const auto& second : game->blocksList) {
                if (first && second && first != second && first->matchValue == second->matchValue) {
                    a = first.get();
                    b = second.get();
                }
            }
        }
        ASSERT_TRUE(a && b) << "pair " << pair;
        ASSERT_TRUE(FocusOn(*a)) << "pair " << pair;
        Press(SDL_CONTROLLER_BUTTON_A, 0.2);
        ASSERT_TRUE(FocusOn(*b)) << "pair " << pair;
        Press(SDL_CONTROLLER_BUTTON_A, 7);
        EXPECT_EQ(game->numberOfMatches, pair + 1);
    }
    test.StepSeconds(8);
    EXPECT_EQ(Coins(), coins + 50);
}

}  // namespace
}  // namespace desktop_testing
