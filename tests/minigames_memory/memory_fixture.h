#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/settings/keys.h"
#include "levels/collect/ui_pieces.h"
#include "minigames/memory/game/memory_block.h"
#include "minigames/memory/game/memory_gameplay_manager.h"
#include "minigames/memory/scenes/memory_car_templates.h"
#include "minigames/memory/scenes/memory_scene.h"
#include "platform/audio/audio.h"
#include "platform/audio/silent_backend.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace memory_testing {

using minigames::memory::MemoryBlock;
using minigames::memory::MemoryGameplayManager;
using platform::Vector3;

// The memory game on a headless engine with every system the executable adds (no drawing) and
// silent recorded sound. By default the game's own scene table; with layouts of its own, a table of
// just "MemoryScene" built from them and an empty "MinigamesPage" to leave to.
class MemoryTest : public ::testing::Test {
  protected:
    explicit MemoryTest(std::optional<minigames::memory::MemoryLayouts> layouts = std::nullopt) {
        platform::RenderWorld::Of(engine()).SetScreenSize(1280, 720);
        if (layouts) {
            engine().sceneTable().Add("MinigamesPage", [](platform::Engine&) {});
            engine().sceneTable().Add(
                minigames::memory::kMemorySceneName,
                [l = *layouts](platform::Engine& e) { minigames::memory::BuildMemoryScene(e, l); });
            minigames::memory::RegisterMemoryCarTemplates(engine().resources());
            levels::RegisterCoinTemplates(engine().resources());
        } else {
            app::InstallGame(engine());
        }
        app::AddEngineSystems(engine(), {.draw = false});
    }

    platform::Engine& engine() { return test_.engine(); }
    platform::SettingsStore& store() { return engine().Get<platform::SettingsStore>(); }
    platform::SilentBackend& sounds() { return *platform::Audio::Of(engine()).recorder(); }
    std::size_t Plays(std::string_view clip) { return sounds().PlaysOf(clip).size(); }
    int Coins() { return store().GetInt(core::keys::CoinCount, 0); }
    void StepSeconds(double seconds) { test_.StepSeconds(seconds); }
    void StepFrames(int frames) { test_.StepFrames(frames); }

    // Loads the game and runs its first frame.
    void Open() {
        ASSERT_TRUE(engine().LoadSceneNow(minigames::memory::kMemorySceneName));
        StepFrames(1);
    }
    // Loads the game and waits until every card has landed and taps count.
    void OpenDealt() {
        Open();
        StepSeconds(kDealSeconds);
        ASSERT_TRUE(MemoryBlock::inputEnabled);
    }

    MemoryGameplayManager& manager() { return *engine().FindObjectOfType<MemoryGameplayManager>(); }
    // The cards of the layout in use, in their holder's order.
    std::vector<MemoryBlock*> Cards() {
        std::vector<MemoryBlock*> cards;
        for (platform::Transform* child : manager().blockHolder->transform().children())
            cards.push_back(child->gameObject().GetComponent<MemoryBlock>());
        return cards;
    }
    std::vector<MemoryBlock*> Unmatched() {
        std::vector<MemoryBlock*> cards;
        for (MemoryBlock* card : Cards()) {
            if (card->gameObject().activeInHierarchy() && !card->clicked) cards.push_back(card);
        }
        return cards;
    }
    std::pair<MemoryBlock*, MemoryBlock*> FindPair() {
        const auto cards = Unmatched();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                if (cards[i]->matchValue == cards[j]->matchValue) return {cards[i], cards[j]};
            }
        }
        ADD_FAILURE() << "no pair left";
        return {nullptr, nullptr};
    }
    std::pair<MemoryBlock*, MemoryBlock*> FindMismatch() {
        const auto cards = Unmatched();
        for (MemoryBlock* other : cards) {
            if (other->matchValue != cards.front()->matchValue) return {cards.front(), other};
        }
        ADD_FAILURE() << "every card left is of one pair";
        return {nullptr, nullptr};
    }
    std::vector<Vector3> Places() {
        std::vector<Vector3> places;
        for (MemoryBlock* card : Cards()) places.push_back(card->transform().position());
        return places;
    }

    // A finger on the card where it is drawn, through the real input and the collider under it.
    void Tap(const MemoryBlock& card) {
        const platform::Camera* camera = platform::Camera::main(engine());
        const Vector3 screen = camera->WorldToScreenPoint(card.transform().position());
        const platform::Vector2 point{screen.x,
                                      platform::RenderWorld::Of(engine()).screenHeight() - screen.y};
        auto& input = engine().Get<platform::Input>();
        input.InjectTouch(0, platform::TouchPhase::Began, point);
        input.InjectTouch(0, platform::TouchPhase::Ended, point);
        StepFrames(2);
    }
    // Both cards of a turn, then the turn's whole judging: a match with its celebration and, if due,
    // the start of the swap and its first second; a mismatch turned face down again.
    void PlayTurn(MemoryBlock* first, MemoryBlock* second) {
        Tap(*first);
        Tap(*second);
        StepSeconds(kTurnSeconds);
    }
    void PressBack() {
        auto& input = engine().Get<platform::Input>();
        input.InjectKeyDown(SDLK_ESCAPE);
        StepFrames(1);
        input.InjectKeyUp(SDLK_ESCAPE);
        StepFrames(1);
    }

    // The deal: twelve pauses of at most 0.1 s, then a 1 s slide and the frame of the arrival sound.
    static constexpr double kDealSeconds = 2.5;
    // A match: 1 s to judge, 0.5 s, two greetings of 1 s, 0.5 s of stars and 1 s after the swap starts.
    static constexpr double kTurnSeconds = 5.2;

    testing_support::TestEngine test_;
};

}  // namespace memory_testing
