// Every scene of the scene table at 4:3, 16:9 and 43:18, as it opens and after the back key (a
// level's pause panel), and a level's completed panel while its balloons still rise: nothing a
// child needs is cut off, too small or partly hidden, and a tap always reaches what is seen on top.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "app/game/scene_list.h"
#include "core/progress/user_data.h"
#include "levels/frame/level_end.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/render_world.h"
#include "screen_elements.h"
#include "test_engine.h"

namespace screens_testing {
namespace {

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {{"4x3", 960, 720}, {"16x9", 1280, 720}, {"43x18", 1720, 720}};

constexpr double kSettleSeconds = 1.5;  // panels pop, pages snap, tweens end

std::vector<std::string> SceneNames() {
    platform::SceneTable table;
    app::AddScenes(table);
    std::vector<std::string> names;
    for (int i = 0; i < table.size(); ++i) names.push_back(table.NameAt(i));
    return names;
}

std::string Describe(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& line : faults) text += "\n  " + line;
    return text;
}

class Screens {
  protected:
    void Start(const Shape& shape) {
        core::UserData::ResetForTests();
        core::UserData::Create();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false, .audio = "silent"});
        platform::RenderWorld::Of(engine()).SetScreenSize(shape.width, shape.height);
        test.StepFrames(1);
    }
    platform::Engine& engine() { return test.engine(); }
    void PressBack() {
        auto& input = engine().Get<platform::Input>();
        input.InjectKeyDown(SDLK_ESCAPE);
        test.StepFrames(1);
        input.InjectKeyUp(SDLK_ESCAPE);
        test.StepSeconds(kSettleSeconds);
    }

    testing_support::TestEngine test;
};

class EveryScene : public Screens, public testing::TestWithParam<std::tuple<std::string, Shape>> {
  protected:
    ~EveryScene() override { core::UserData::ResetForTests(); }
};

TEST_P(EveryScene, EveryControlIsWholeBigEnoughAndTakesTheTapsWhereItShows) {
    const auto& [scene, shape] = GetParam();
    Start(shape);
    ASSERT_TRUE(engine().LoadSceneNow(scene));
    test.StepSeconds(kSettleSeconds);
    const auto opened = ScreenFaults(engine());
    EXPECT_TRUE(opened.empty()) << scene << " at " << shape.name << ", as it opens:" << Describe(opened);

    PressBack();
    const auto back = ScreenFaults(engine());
    EXPECT_TRUE(back.empty()) << scene << " at " << shape.name << ", after the back key (now "
                              << engine().sceneName() << "):" << Describe(back);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene,
                         testing::Combine(testing::ValuesIn(SceneNames()), testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

class CompletedPanel : public Screens, public testing::TestWithParam<Shape> {
  protected:
    ~CompletedPanel() override { core::UserData::ResetForTests(); }
};

// The panel shows while the balloons still drift across it: its buttons must take the taps at once.
TEST_P(CompletedPanel, ItsButtonsTakeTheTapsWhileTheBalloonsRise) {
    Start(GetParam());
    ASSERT_TRUE(engine().LoadSceneNow("KidsRoomLevel1"));
    test.StepFrames(2);
    auto* end = engine().FindObjectOfType<levels::LevelEnd>();
    platform::SceneObject* collector = engine().FindWithTag("CoinTrigger");
    ASSERT_TRUE(end && collector);
    end->OnTriggerEnter(*collector->GetComponent<platform::Collider>());
    for (int frame = 0; frame < 20 * 60 && !(end->panelCompleted && end->panelCompleted->activeSelf());
         ++frame) {
        test.StepFrames(1);
    }
    ASSERT_TRUE(end->panelCompleted && end->panelCompleted->activeSelf());
    test.StepSeconds(0.5);  // the panel's pop
    const auto faults = ScreenFaults(engine());
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":" << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CompletedPanel, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screens_testing
