// What the child sees behind the hills: from a hilltop, with the camera as far back as it goes, the
// view reaches far below the nearer parallax layer's picture. Nothing under that picture may be
// see-through, or the sky shows through a gap between the layer and the valley floor.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "levels/follow/camera_follow.h"
#include "levels/scene/level_file.h"
#include "levels/scene/level_scene.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/engine.h"
#include "test_engine.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// The follow camera's farthest distance in front of the level plane and its look-ahead.
constexpr float kFarthestCamera = 18, kLookAhead = 6;

class ParallaxViewTest : public ::testing::TestWithParam<std::string_view> {
  protected:
    ParallaxViewTest() {
        core::UserData::ResetForTests();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = true, .headless = true, .width = kWidth, .height = kHeight});
        core::UserData::Create();
    }
    ~ParallaxViewTest() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return test_.engine(); }

    // Pixels in rows from `firstRow` (top-left origin) to the bottom that show the camera's clear colour.
    int SeeThroughPixelsFrom(int firstRow, SDL_Color clear) {
        std::vector<Uint8> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
        SDL_Renderer* sdl = engine().Get<platform::Display>().renderer().sdl();
        EXPECT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kWidth * 4), 0);
        int count = 0;
        for (int y = std::max(firstRow, 0); y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Uint8* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                if (p[0] == clear.r && p[1] == clear.g && p[2] == clear.b) ++count;
            }
        }
        return count;
    }

    testing_support::TestEngine test_;
};

TEST_P(ParallaxViewTest, FromTheHighestHillNothingUnderTheNearLayerIsSeeThrough) {
    const std::string theme(GetParam());
    std::string error;
    const auto files = levels::ReadLevelFiles(engine().resources(), theme, levels::kLevelsPerTheme, error);
    ASSERT_TRUE(files) << error;
    const auto& ground = files->level.ground;
    const platform::Vector2 top = *std::max_element(
        ground.begin(), ground.end(), [](platform::Vector2 a, platform::Vector2 b) { return a.y < b.y; });

    ASSERT_TRUE(engine().LoadSceneNow(theme + "Level9"));
    test_.StepFrames(1);
    // Only the parallax layers and the ground stay between the camera and its clear colour, which
    // no picture of the game uses.
    engine().Find("Background")->SetActive(false);
    platform::Camera* camera = platform::Camera::main(engine());
    ASSERT_NE(camera, nullptr);
    camera->GetComponent<levels::CameraFollow>()->SetEnabled(false);
    camera->backgroundColor = {1, 0, 1, 1};
    camera->transform().SetPosition({top.x + kLookAhead, top.y, -kFarthestCamera});
    test_.StepFrames(1);

    const platform::SceneObject* nearLayer =
        engine().Find("Parallax" + std::to_string(files->theme.parallax.size()));
    ASSERT_NE(nearLayer, nullptr);
    const platform::Vector3 edge = nearLayer->transform().position();
    const int edgeRow = kHeight - static_cast<int>(camera->WorldToScreenPoint(edge).y);
    ASSERT_LT(edgeRow, kHeight - 100) << "the view must reach well below the layer for this to show anything";
    EXPECT_EQ(SeeThroughPixelsFrom(edgeRow + 2, {255, 0, 255, 255}), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, ParallaxViewTest, ::testing::ValuesIn(levels::kLevelThemes),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
