// The minigames' pause: going to the background stops a running game's time and a panel waits with
// "play on" and "leave"; a gamepad's start button opens the same panel. The wash and the memory game
// hold their timed steps meanwhile; a game that has ended is left to its celebration.
#include "minigames/pause/minigame_pause.h"

#include "game_fixture.h"
#include "minigames/memory/game/memory_block.h"
#include "minigames/race/frame/race_car_controller.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/frame/washing_state.h"
#include "platform/audio/audio.h"

namespace desktop_testing {
namespace {

// Each test brings a scene to a known moment, interrupts it by going away and coming back or with
// the start button, and then checks the pause flag, the panel, the sounds and the game's own
// objects. Two tests walk this list within one engine, so each pass has to leave its scene playing
// before the next one opens. The tests of timed steps pause almost at once instead, let seconds
// pass, and then play on to see the held step arrive.
constexpr const char* kMinigames[] = {"RaceScene", "RunScene", "WashingScene", "MemoryScene"};

class MinigamePausing : public VirtualPadTest {
  protected:
    // Started without the second Open gives, so that it is paused before its first timed step.
    void OpenAndPauseAtOnce(const char* scene) {
        // A failed load returns from this helper only; the calling test runs on.
        ASSERT_TRUE(engine().LoadSceneNow(scene));
        test.StepFrames(5);
        GoAway();
        ComeBack();
    }
    // Calls the pause directly, so no pad is needed and no button press reaches the game. The
    // scene must already hold a MinigamePause.
    void PlayOn() { engine().FindObjectOfType<minigames::MinigamePause>()->PlayOn(); }
};

TEST_F(MinigamePausing, GoingAwayPausesEveryMinigameAndThePanelWaitsOnReturn) {
    Open("MainMenu");  // the menu music, which the wash and the memory game keep
    for (const char* scene : kMinigames) {
        SCOPED_TRACE(scene);
        Open(scene);
        // Counted once the scene is open, so a start made by the opening itself is not taken for a
        // restart on return.
        const auto musicPlays = sounds().PlaysOf("menu_music").size();
        GoAway();
        EXPECT_TRUE(Paused());
        EXPECT_TRUE(sounds().silenced());
        test.StepSeconds(1);
        ComeBack();
        EXPECT_FALSE(sounds().silenced());
        EXPECT_TRUE(Paused());
        EXPECT_TRUE(PausePanelShows());
        EXPECT_EQ(sounds().PlaysOf("menu_music").size(), musicPlays) << "held, not started again";
        // The same list is checked again after playing on: with two loops, the held count must go
        // from 2 to 0. An empty list passes both checks.
        const auto loops = EffectLoopsPlaying();
        EXPECT_EQ(HeldCount(loops), loops.size()) << "no engine or water sounds under the panel";

        Plug();
        // The first press only shows the focus where it starts, so it does not move off Continue.
        Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0.1);
        EXPECT_EQ(FocusedName(), "ButtonContinue");
        Press(SDL_CONTROLLER_BUTTON_A);
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(PausePanelShows());
        EXPECT_EQ(engine().sceneName(), scene);
        EXPECT_EQ(HeldCount(loops), 0u);
        Unplug();
    }
}

TEST_F(MinigamePausing, StartPausesAndPlaysOnAndLeaveGoesToTheMinigamesPage) {
    Plug();
    for (const char* scene : kMinigames) {
        SCOPED_TRACE(scene);
        Open(scene);
        Press(SDL_CONTROLLER_BUTTON_START);
        EXPECT_TRUE(Paused());
        EXPECT_TRUE(PausePanelShows());
        Press(SDL_CONTROLLER_BUTTON_START);
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(PausePanelShows());
    }
    // The loop leaves its last scene, MemoryScene, open and playing, so this pauses it afresh.
    Press(SDL_CONTROLLER_BUTTON_START);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0.1);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0.1);
    ASSERT_EQ(FocusedName(), "ButtonLeave");
    Press(SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
    // Leaving happens from a paused game, so time has to be set running again or the next page
    // would stand still.
    EXPECT_EQ(engine().time().timeScale(), 1);
}

TEST_F(MinigamePausing, ThePausedRaceStandsStillAndPlayingOnWithAFaceButtonIsNoJump) {
    Plug();
    Open("RaceScene");
    test.StepSeconds(8);
    auto* car = PlayerCar();
    ASSERT_TRUE(car && car->moving);
    const auto engines = EffectLoopsPlaying();
    ASSERT_FALSE(engines.empty()) << "the player's engine";
    GoAway();
    ComeBack();
    EXPECT_EQ(HeldCount(engines), engines.size());
    const platform::Vector3 at = car->transform().position();
    test.StepSeconds(2);
    // Compared exactly, because a paused car may not creep at all.
    EXPECT_EQ(car->transform().position().x, at.x);
    Press(SDL_CONTROLLER_BUTTON_A, 0);  // "play on"
    test.StepFrames(2);
    ASSERT_FALSE(Paused());
    // The peak is tracked because a jump could be over by the last frame. The check on x then
    // shows that the car stayed low while driving, not because it was still held.
    float highest = at.y;
    for (int frame = 0; frame < 40; ++frame) {
        test.StepFrames(1);
        highest = std::max(highest, car->transform().position().y);
    }
    EXPECT_LT(highest, at.y + 0.1f);
    EXPECT_GT(car->transform().position().x, at.x);
}

TEST_F(MinigamePausing, TheWashsStepsWaitWhileItIsPaused) {
    OpenAndPauseAtOnce("WashingScene");
    auto* wash = engine().FindObjectOfType<minigames::wash::WashingController>();
    ASSERT_NE(wash, nullptr);
    auto* dryer = wash->ToolOf(minigames::wash::Blow);
    test.StepSeconds(5);
    EXPECT_FALSE(dryer->gameObject().activeInHierarchy()) << "the step's tool waits for time to run";
    PlayOn();
    // Just past the one second the dryer takes to come, so the wait has to go on from the pause
    // without starting late.
    test.StepSeconds(1.1);
    EXPECT_TRUE(dryer->gameObject().activeInHierarchy());
}

TEST_F(MinigamePausing, TheMemoryGamesDealWaitsWhileItIsPaused) {
    OpenAndPauseAtOnce("MemoryScene");
    test.StepSeconds(5);
    EXPECT_FALSE(minigames::memory::MemoryBlock::inputEnabled) << "the cards are still on their way";
    PlayOn();
    test.StepSeconds(3);
    EXPECT_TRUE(minigames::memory::MemoryBlock::inputEnabled);
}

TEST_F(MinigamePausing, AFinishedRaceIsLeftToItsCelebration) {
    Open("RaceScene");
    test.StepSeconds(8);
    auto* race = engine().FindObjectOfType<minigames::race::RaceGameplayController>();
    // Ends the race by a direct call, with no need to drive it; the second that follows passes
    // before the game goes away.
    race->FinishLineCrossed(*PlayerCar());
    test.StepSeconds(1);
    GoAway();
    ComeBack();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(PausePanelShows());
}

}  // namespace
}  // namespace desktop_testing
