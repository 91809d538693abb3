// Away and back: the moment the window is minimised, hidden or out of focus the sounds stop, the
// music holds and a running level pauses; back again the music goes on and the pause panel waits.
#include "game_fixture.h"
#include "levels/frame/level_end.h"
#include "levels/frame/pause_button.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"

namespace desktop_testing {
namespace {

using AwayAndBack = GameTest;

TEST_F(AwayAndBack, ARunningLevelPausesAndItsPausePanelWaitsOnReturn) {
    Open("YardLevel4");
    GoAway();
    EXPECT_EQ(engine().time().timeScale(), 0);
    EXPECT_TRUE(sounds().silenced());
    ComeBack();
    EXPECT_FALSE(sounds().silenced());
    EXPECT_EQ(engine().time().timeScale(), 0);
    EXPECT_TRUE(PausePanelShows());
}

TEST_F(AwayAndBack, TheCarsEngineHoldsUnderThePausePanelAndGoesOnWhenPlayOnIsPressed) {
    Open("YardLevel4");
    const auto engines = EffectLoopsPlaying();
    ASSERT_FALSE(engines.empty());
    const auto enginePlays = sounds().PlaysOf(engines.front()->clip->name()).size();
    GoAway();
    ComeBack();
    EXPECT_EQ(HeldCount(engines), engines.size()) << "no engine hums under the pause panel";
    EXPECT_EQ(EffectLoopsPlaying().size(), engines.size()) << "held, not stopped";

    engine().FindObjectOfType<levels::PauseButton>()->Toggle();  // "play on"
    test.StepFrames(1);
    EXPECT_EQ(HeldCount(engines), 0u);
    EXPECT_EQ(sounds().PlaysOf(engines.front()->clip->name()).size(), enginePlays) << "goes on, not again";
}

TEST_F(AwayAndBack, ALevelAlreadyPausedStaysPaused) {
    Open("YardLevel4");
    GoAway();
    ComeBack();
    GoAway();  // a second time away must not toggle the pause off
    ComeBack();
    EXPECT_EQ(engine().time().timeScale(), 0);
    EXPECT_TRUE(PausePanelShows());
}

TEST_F(AwayAndBack, AFinishedLevelIsLeftToItsCelebration) {
    Open("YardLevel5");
    auto* end = engine().FindObjectOfType<levels::LevelEnd>();
    end->OnTriggerEnter(*engine().FindWithTag("CoinTrigger")->GetComponent<platform::Collider>());
    test.StepSeconds(1);
    GoAway();
    ComeBack();
    EXPECT_EQ(engine().time().timeScale(), 1);  // the celebration goes on; nothing to pause
    EXPECT_FALSE(PausePanelShows());
}

TEST_F(AwayAndBack, TheMenuMusicHoldsWhileAwayAndOneShotsAreNeitherKeptNorStarted) {
    Open("MainMenu");
    const auto musicPlays = sounds().PlaysOf("menu_music").size();
    ASSERT_GT(musicPlays, 0u);
    GoAway();
    const auto before = sounds().plays().size();
    Touch(ui().CanvasToScreen({960, 330}));  // a button pop would be heard
    EXPECT_EQ(sounds().plays().size(), before);
    ComeBack();
    test.StepSeconds(1);
    // Held, not started again.
    EXPECT_EQ(sounds().PlaysOf("menu_music").size(), musicPlays);
}

}  // namespace
}  // namespace desktop_testing
