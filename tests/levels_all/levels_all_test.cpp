// Every driving level, as the executable assembles the game, driven by the autopilot from the start
// point to the finish line without drawing: each must be finishable, in reasonable time, without the
// car getting stuck or tipping over for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "levels/car/car_controller_new.h"
#include "levels/frame/autopilot.h"
#include "levels/scene/level_scene.h"
#include "test_engine.h"

namespace levels_all_test {
namespace {

// A small child may take longer than the autopilot, but not three minutes of driving.
constexpr double kLongestDriveSeconds = 180;
// Stuck for good: the car has not passed its furthest point by kProgressUnits for this long, which
// is long enough for the autopilot to roll back off a hill and try again.
constexpr double kStuckSeconds = 20;
constexpr float kProgressUnits = 0.5f;
// Tipped over for good: lying on its side or roof this long. Nothing rights a car that has tipped,
// so a few seconds already mean the level cannot go on.
constexpr double kTippedSeconds = 5;
constexpr float kTippedDegrees = 90;
// Five physics steps a frame instead of one: the physics step stays 0.02 s, and without drawing
// the frame length changes only how often the per-frame bookkeeping runs.
constexpr float kFrameSeconds = 0.1f;

std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    for (std::string_view theme : levels::kLevelThemes) {
        for (int n = 1; n <= levels::kLevelsPerTheme; ++n)
            names.push_back(std::string(theme) + "Level" + std::to_string(n));
    }
    return names;
}

void AppendToReport(const std::string& line) {
    std::FILE* report = std::fopen(LEVELS_ALL_REPORT, "a");
    if (!report) return;
    std::fputs(line.c_str(), report);
    std::fclose(report);
}

// Tilt in degrees, -180 to 180, 0 upright.
float SignedTilt(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360;
    return r > 180 ? r - 360 : r;
}

class EveryLevel : public testing::TestWithParam<std::string> {
  protected:
    EveryLevel() {
        core::UserData::ResetForTests();
        core::UserData::Create();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false, .audio = "silent"});
        autopilots_ = &levels::AddAutopilot(engine());
    }
    ~EveryLevel() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return test_.engine(); }

    testing_support::TestEngine test_;
    levels::Autopilots* autopilots_ = nullptr;
};

TEST_P(EveryLevel, TheAutopilotDrivesItToTheFinish) {
    const std::string& scene = GetParam();
    ASSERT_TRUE(engine().LoadSceneNow(scene));
    engine().RunFrame(kFrameSeconds);
    ASSERT_EQ(autopilots_->records().size(), 1u) << scene << " built no driving level";
    const levels::AutopilotRecord& record = autopilots_->records().back();
    const auto* car = engine().FindObjectOfType<levels::CarControllerNew>();
    ASSERT_NE(car, nullptr);

    float furthest = record.carX;
    double lastProgress = 0;
    double tippedSince = -1;
    float steepestTilt = 0;
    double now = 0;
    const auto stuck = [&] { return now - lastProgress >= kStuckSeconds; };
    const auto tipped = [&] { return tippedSince >= 0 && now - tippedSince >= kTippedSeconds; };
    while (!record.finished && now < kLongestDriveSeconds && !stuck() && !tipped()) {
        engine().RunFrame(kFrameSeconds);
        now = engine().time().time();
        const float tilt = std::fabs(SignedTilt(car->transform().rotation()));
        steepestTilt = std::max(steepestTilt, tilt);
        if (tilt <= kTippedDegrees) {
            tippedSince = -1;
        } else if (tippedSince < 0) {
            tippedSince = now;
        }
        if (record.carX > furthest + kProgressUnits) {
            furthest = record.carX;
            lastProgress = now;
        }
    }
    ASSERT_TRUE(record.finished) << scene << ": the car "
                                 << (tipped()  ? "tipped over"
                                     : stuck() ? "got stuck"
                                               : "was too slow")
                                 << " at x " << record.carX << ", tilted "
                                 << SignedTilt(car->transform().rotation()) << " degrees, after " << now
                                 << " s";
    EXPECT_LE(record.seconds, kLongestDriveSeconds);

    // The coins are counted when the completed panel shows, once the celebration is over.
    while (!record.completedPanelShown && engine().time().time() - now < 20) engine().RunFrame(kFrameSeconds);
    EXPECT_TRUE(record.completedPanelShown) << scene;

    char line[160];
    std::snprintf(line, sizeof line, "%s %.1f s %d coins (tilted at most %.0f degrees)\n", scene.c_str(),
                  record.seconds, record.coins, steepestTilt);
    std::fputs(line, stdout);
    AppendToReport(line);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(LevelNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace levels_all_test
