// The finish: the order the cars cross in, the medals over the lanes, the reward banked at the line,
// the podium panel's timeline and coin flights for each place, and the ways out of the race (back
// key, menu, replay).
#include <string>

#include "minigames/race/camera/race_camera_controller.h"
#include "platform/motion/particle_system.h"
#include "platform/services/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race_fixture.h"

namespace race_testing {
namespace {

// Just short of the finish line: the car's bumper reaches the line in the next physics step.
constexpr float kAtTheLine = course::kFinishX - 1.6f;

class RaceFinishTest : public RaceTest {
  protected:
    // The race under way with every car held still, so that each crosses only when a test says.
    void StartAndHold() {
        StartRace();
        for (int lane = 0; lane < 3; ++lane) Car(lane).moving = false;
    }
    void Cross(RaceCarController& car) {
        MoveTo(car, kAtTheLine);
        test.StepFrames(3);
    }
    // The medal of `place` over `lane`'s cars, and no other.
    void ExpectMedal(int lane, int place) {
        const platform::SceneObject& display = *Race().finishNumbersHolders[static_cast<std::size_t>(lane)];
        EXPECT_TRUE(Shown(display)) << "lane " << lane;
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(ChildShown(display, p - 1), p == place) << "lane " << lane;
    }
    std::string CoinTotalText() {
        return Race().uiCoins->transform().GetChild(0)->gameObject().GetComponent<platform::Text>()->text;
    }
    // The picture an image of the panel shows, by its sprite's path.
    static std::string Picture(const platform::SceneObject* element) {
        const auto* image = element ? element->GetComponent<platform::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->path() : std::string();
    }
    bool ButtonsShown() {
        return Shown(Race().menuButton->gameObject()) && Shown(Race().replayButton->gameObject());
    }
};

struct PlaceCase {
    int place;
    int reward;
    const char* caption;
    int flights;
    double panelAfter;    // seconds after the player's car crossed
    double buttonsAfter;  // the last coin flight's wait ends
};

class RacePlacesTest : public RaceFinishTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RacePlacesTest, ThePodiumShowsThePlaceAndPaysItsCoins) {
    const PlaceCase c = GetParam();
    settings().SetInt(core::keys::SelectedCar, 4);
    settings().SetInt(core::keys::CoinCount, 95);
    StartAndHold();
    // The computer cars ahead of the player cross first, the others after the player.
    const int ahead = c.place - 1;
    for (int lane = 0; lane < ahead; ++lane) Cross(Car(lane));
    Cross(Player());
    const double crossed = engine().time().time();
    EXPECT_EQ(Race().playerPlace, c.place);
    EXPECT_EQ(Coins(), 95 + c.reward) << "banked as the car crosses the line";
    EXPECT_FALSE(Race().cameraController->following) << "the camera stops where it is";
    ExpectMedal(kPlayer, c.place);
    for (int lane = ahead; lane < 2; ++lane) Cross(Car(lane));
    for (int lane = 0; lane < 2; ++lane) ExpectMedal(lane, lane < ahead ? lane + 1 : lane + 2);
    // Its own sound for each place, none shared and no plain applause.
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(Plays("race_place_" + std::to_string(p)), p == c.place ? 1u : 0u);
    EXPECT_EQ(Plays("applause"), 0u);

    test.StepSeconds(c.panelAfter - 0.1 - (engine().time().time() - crossed));
    EXPECT_FALSE(Shown(*Race().endPanel));
    test.StepSeconds(0.2);
    ASSERT_TRUE(Shown(*Race().endPanel));
    for (int car = 1; car <= 10; ++car) EXPECT_EQ(Shown(*Race().carsEndPanel[car - 1]), car == 4);
    EXPECT_FALSE(Shown(Race().coinsText->gameObject()));
    EXPECT_FALSE(ButtonsShown());
    test.StepSeconds(0.5);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(Shown(*Race().placesEndPanel[p - 1]), p == c.place);
    // The place's look: its lit step with its medal, and its own cup on the panel's edge.
    platform::SceneObject& look = *Race().placesEndPanel[c.place - 1];
    const std::string place = std::to_string(c.place);
    EXPECT_EQ(Picture(look.FindChild("Podium")), "Race/Podium" + place);
    EXPECT_EQ(Picture(look.FindChild("Podium")->FindChild("Medal")), "Race/Medal" + place);
    EXPECT_EQ(Picture(look.FindChild("Trophy")), "Race/Trophy" + place);
    test.StepSeconds(1);
    EXPECT_TRUE(Shown(*Race().uiCoins));
    EXPECT_EQ(CoinTotalText(), "95") << "the counter counts the reward in once the coins have flown";
    EXPECT_EQ(Race().coinsText->text, c.caption);

    test.StepSeconds(c.buttonsAfter - (engine().time().time() - crossed) - 0.1);
    EXPECT_FALSE(ButtonsShown());
    test.StepSeconds(0.2);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(CoinTotalText(), std::to_string(95 + c.reward));
    test.StepSeconds(1);
    // Each flight chimes twice: as it leaves and from the coin picture itself.
    EXPECT_EQ(Plays("coin"), static_cast<std::size_t>(2 * c.flights));
    EXPECT_EQ(engine().Find("Coin1UI"), nullptr) << "every coin picture went when it arrived";
    EXPECT_EQ(Coins(), 95 + c.reward) << "paid once";
    EXPECT_EQ(Plays("firework"), c.place == 1 ? 5u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Places, RacePlacesTest,
                         ::testing::Values(PlaceCase{1, 90, " X 90", 15, 5.4, 6.9 + 0.75},
                                           PlaceCase{2, 50, " X 50", 10, 3, 4.5 + 0.5},
                                           PlaceCase{3, 20, " X 20", 5, 3, 4.5 + 0.25}));

TEST_F(RaceFinishTest, AWinPlaysTheFireworksFromThreeSecondsForFiveBangs) {
    StartAndHold();
    Cross(Player());
    const double crossed = engine().time().time();
    test.StepSeconds(2.9);
    EXPECT_FALSE(Race().finishParticles->isPlaying());
    test.StepSeconds(0.2);
    EXPECT_TRUE(Race().finishParticles->isPlaying());
    test.StepSeconds(3);
    const auto bangs = sounds().PlaysOf("firework");
    ASSERT_EQ(bangs.size(), 5u);
    for (std::size_t i = 0; i < bangs.size(); ++i) EXPECT_NEAR(bangs[i].time - crossed, 3 + 0.6 * i, 0.05);
}

struct LeaveCase {
    const char* when;
    bool win;             // the player has crossed the line first
    double secondsAfter;  // after the scene started, or after the win
    int coinsKept;        // what the race had banked by then
};

class RaceBackKeyTest : public RaceFinishTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(RaceBackKeyTest, TheBackKeyLeavesAtOnceWithoutASoundKeepingWhatTheFinishBanked) {
    const LeaveCase c = GetParam();
    settings().SetInt(core::keys::CoinCount, 7);
    if (c.win) {
        StartAndHold();
        Cross(Player());
    } else {
        Load();
    }
    test.StepSeconds(c.secondsAfter);
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
    EXPECT_EQ(Plays("button_pop"), 0u);
    test.StepSeconds(10);
    EXPECT_EQ(Coins(), 7 + c.coinsKept);
}

INSTANTIATE_TEST_SUITE_P(Moments, RaceBackKeyTest,
                         ::testing::Values(LeaveCase{"countdown", false, 2, 0},
                                           LeaveCase{"fireworks", true, 4, 90}),
                         [](const auto& info) { return std::string(info.param.when); });

TEST_F(RaceFinishTest, ThePanelsButtonsLeadToTheMinigamesOrARaceAgain) {
    StartAndHold();
    Cross(Player());
    test.StepSeconds(8);
    ASSERT_TRUE(ButtonsShown());
    auto& analytics = engine().Get<platform::Analytics>();
    analytics.ClearSent();
    Race().replayButton->onClick.Invoke();
    ASSERT_EQ(analytics.sent().size(), 1u);
    EXPECT_EQ(analytics.sent().front(),
              (platform::AnalyticsEvent{"SelectContent", "completed_panel_racing_button_clicked",
                                        "replay_button"}));
    EXPECT_EQ(Plays("button_pop"), 1u);
    test.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "RaceScene");
    EXPECT_EQ(Race().finishCrossed, 0) << "a new race";

    test.StepFrames(1);
    Race().backButton->onClick.Invoke();
    test.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
    EXPECT_EQ(Plays("button_pop"), 2u);
    EXPECT_EQ(analytics.sent().size(), 1u);
}

TEST_F(RaceFinishTest, TheMenuButtonLeadsToTheMinigamesPage) {
    StartAndHold();
    Cross(Player());
    test.StepSeconds(8);
    Race().menuButton->onClick.Invoke();
    test.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
    EXPECT_EQ(Plays("button_pop"), 1u);
}

}  // namespace
}  // namespace race_testing
