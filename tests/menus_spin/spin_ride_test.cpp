// What a spin gives: one of the eight bonus cars, each as likely, and a ride in it through one level
// of the six worlds beyond the kids' room, which records nothing and changes no choice.
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>

#include "app/game/autopilots.h"
#include "levels/car/car_controller_new.h"
#include "levels/frame/level_end.h"
#include "levels/scene/level_scene.h"
#include "spin_fixture.h"

namespace spin_testing {
namespace {

namespace keys = core::keys;

// The car picture nearest the top of the wheel: the one under the pointer.
std::string CarUnderThePointer(platform::Engine& engine) {
    std::string top;
    float highest = -1e9f;
    // The strict comparison makes the highest picture win and keeps the earlier name on a tie.
    // Names with no picture in the scene are skipped, and the start value of -1e9 lets the first
    // picture found win at whatever height it stands.
    for (std::string_view name : levels::kOldCarNames) {
        platform::SceneObject* picture = engine.Find(name);
        if (picture && picture->transform().position().y > highest) {
            highest = picture->transform().position().y;
            top = name;
        }
    }
    return top;
}

// Triggers "Car1" to "Car8" pair with the car names by position, segment 1 with index 0, so
// reordering either the names or the segments breaks the match between pointer and prize.
TEST_F(SpinTest, EachSegmentStopsUnderThePointerAndShowsItsOwnCarAsThePrize) {
    for (int segment = 1; segment <= 8; ++segment) {
        const std::string car(levels::kOldCarNames[segment - 1]);
        menus::SpinTheWheel& wheel = OpenWheel();
        // The trigger is set on the animator directly because Spin() draws its segment at random
        // and could not be steered through all eight.
        wheel.animator->SetTrigger("Car" + std::to_string(segment));
        // The prize has to be hidden half a second after the turn and visible one second later, so
        // its appearance may fall anywhere between 0.5 s and 1.5 s after the wheel stops.
        t.StepSeconds(kTurnSeconds + 0.5);
        EXPECT_EQ(CarUnderThePointer(engine()), car) << "segment " << segment;
        EXPECT_EQ(t->Find(car + "Picture"), nullptr) << "the prize shows a moment after the wheel stops";
        t.StepSeconds(1);
        EXPECT_NE(t->Find(car + "Picture"), nullptr) << "segment " << segment << " shows no " << car;
        EXPECT_TRUE(wheel.overlay->activeSelf());
        // The recorded sounds are not cleared between openings, so the total grows by one fanfare
        // per segment: 3 after the third.
        EXPECT_EQ(Plays("prize_fanfare"), static_cast<std::size_t>(segment));
        t.StepSeconds(2.5);
        // By now 0.5 + 1 + 2.5 = 4 s have passed since the wheel stopped, which is the time the
        // prize has to reach the settings.
        EXPECT_EQ(settings().GetString(keys::OldCarSelected), car);
    }
}

TEST_F(SpinTest, EverySegmentIsDrawnWithTheSameChance) {
    menus::SpinTheWheel& wheel = OpenWheel();
    platform::Animator& animator = *wheel.animator;
    constexpr int kDraws = 4000;
    std::map<std::string, int> turns;
    for (int i = 0; i < kDraws; ++i) {
        // Each draw is the real Spin(), but no turn is played out: a zero-length advance enters
        // the drawn state, its name is counted, and Play("Idle") puts the animator back so that
        // the next draw starts from the same state.
        wheel.Spin();
        animator.Advance(0);  // takes the trigger's transition
        ++turns[std::string(animator.currentStateName())];
        animator.Play("Idle");
    }
    // A segment that is never drawn leaves no entry in the map rather than a zero, so the loop
    // below would miss it without this check.
    ASSERT_EQ(turns.size(), 8u);
    for (const auto& [state, count] : turns) {
        EXPECT_TRUE(state.starts_with("Spin")) << state;
        // One eighth is 500; three standard deviations are about 63.
        EXPECT_NEAR(count, kDraws / 8, 70) << state;
    }
}

TEST_F(SpinTest, ARideGoesToEveryLevelOfTheSixWorldsButNeverTheKidsRoom) {
    std::map<std::string_view, std::set<int>> levels;
    // Six worlds of nine levels make 54 scenes, so an even draw gives each about 55 of the 3000
    // rides, enough for a missing one to mean it cannot be drawn.
    for (int i = 0; i < 3000; ++i) {
        const std::string scene = menus::SpinTheWheel::DrawRideScene(engine().random());
        const std::string_view theme = levels::LevelSceneTheme(scene);
        ASSERT_FALSE(theme.empty()) << scene << " is not a level";
        // The level number is the scene name's last character, which works for the single digits 1
        // to 9 only.
        levels[theme].insert(scene.back() - '0');
    }
    // The count of six alone would also pass with the kids' room in place of another world, so it
    // is ruled out by name.
    EXPECT_EQ(levels.count("KidsRoom"), 0u);
    EXPECT_EQ(levels.size(), 6u);
    for (const auto& [theme, numbers] : levels) {
        EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << theme;
    }
}

TEST_F(SpinTest, TheRideDrivesThePrizeAndLeavesTheChosenCarAlone) {
    settings().SetInt(keys::SelectedCar, 4);
    OpenWheel("CarSelect");
    TapSpin();
    StepUntilSceneLeaves("DailySpin", kSpinToRideSeconds);
    ASSERT_FALSE(levels::LevelSceneTheme(t->sceneName()).empty()) << "the ride went to " << t->sceneName();
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // here. The check after the hub screen uses 1 for the same reason.
    EXPECT_EQ(settings().GetInt(keys::SpinWheelUsed, 0), 1);
    const std::string prize = settings().GetString(keys::OldCarSelected);
    EXPECT_NE(std::find(levels::kOldCarNames.begin(), levels::kOldCarNames.end(), prize),
              levels::kOldCarNames.end());
    t.StepFrames(1);
    const auto* car = t->FindObjectOfType<levels::CarControllerNew>();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject().name(), prize);
    EXPECT_EQ(settings().GetInt(keys::SelectedCar, 0), 4);
    EXPECT_TRUE(input().multiTouchEnabled());

    // Any hub screen ends the ride: the next level drives the chosen car again.
    ASSERT_TRUE(t->LoadSceneNow("LevelSelect"));
    EXPECT_EQ(settings().GetInt(keys::SpinWheelUsed, 1), 0);
}

TEST_F(SpinTest, TheBackKeyWhileTheWheelTurnsUsesTheSpinUpAndStartsNoRide) {
    OpenWheel("ThemeSelect");
    TapSpin();
    t.StepSeconds(2);
    PressBack();
    EXPECT_EQ(t->sceneName(), "ThemeSelect");
    // The wait on the hub screen is as long as a full spin up to its ride, so a ride still pending
    // from the closed wheel would show itself.
    t.StepSeconds(kSpinToRideSeconds);
    EXPECT_EQ(t->sceneName(), "ThemeSelect");
    EXPECT_EQ(settings().GetInt(keys::SpinWheelUsed, 0), 0);
    EXPECT_TRUE(settings().HasKey(keys::SpinWheelDate));
    EXPECT_TRUE(Waiting(OpenWheel()));
}

// What a headless --autopilot run does from the wheel: spins, rides, finishes and leaves for the car
// select, with nothing recorded, in the real game with the game's own players.
TEST_F(SpinTest, TheAutopilotsSpinRideAndLeaveThroughTheCompletedPanel) {
    app::AddAutopilots(engine());
    settings().SetInt(keys::SelectedCar, 7);
    OpenWheel();
    std::string ride;
    const double start = t->time().time();
    // The limit is 240 s of game time, at most about 2400 frames of 0.1 s, so a stuck ride ends in
    // the assertion below instead of hanging the test.
    while (t->sceneName() != "CarSelect" && t->time().time() - start < 240) {
        engine().RunFrame(0.1f);
        // Only the first scene with a LevelEnd is noted, so the name survives after the ride has
        // left for the car select.
        if (ride.empty() && t->FindObjectOfType<levels::LevelEnd>()) ride = t->sceneName();
    }
    ASSERT_EQ(t->sceneName(), "CarSelect") << "the ride to " << ride << " did not end";
    EXPECT_NE(levels::LevelSceneTheme(ride), "KidsRoom");
    EXPECT_EQ(settings().GetInt(keys::SpinWheelUsed, 1), 0);
    EXPECT_EQ(settings().GetInt(keys::SelectedCar, 0), 7);
    EXPECT_FALSE(std::filesystem::exists(core::ProgressFilePath())) << "a ride recorded progress";
    // Level status is asked for by an index from zero, hence '1' and not '0': a ride to level 3
    // looks up index 2.
    EXPECT_EQ(core::UserData::GetLevelStatus(std::string(levels::LevelSceneTheme(ride)), ride.back() - '1'),
              0);

    const std::string prize = settings().GetString(keys::OldCarSelected);
    const std::string report = app::AutopilotReport(engine());
    EXPECT_NE(report.find("DailySpin won the " + prize + " for a ride to " + ride), std::string::npos)
        << report;
    EXPECT_NE(report.find(ride + " finished in"), std::string::npos) << report;
    EXPECT_NE(report.find("on a ride in the " + prize), std::string::npos) << report;
    EXPECT_TRUE(Waiting(OpenWheel()));
}

}  // namespace
}  // namespace spin_testing
