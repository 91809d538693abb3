// A scene load makes every picture its first frames draw, so they rasterise nothing: each raster
// they made would have been one made while the child watched.
#include <gtest/gtest.h>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "platform/render/sprite.h"
#include "test_engine.h"

namespace desktop_testing {
namespace {

TEST(ScenePictures, TheLoadMakesEveryPictureItsFirstFramesDraw) {
    for (const char* scene : {"MainMenu", "KidsRoomLevel1", "FarmLevel9", "MemoryScene", "RaceScene"}) {
        SCOPED_TRACE(scene);
        testing_support::TestEngine test;
        core::UserData::ResetForTests();
        core::UserData::Create();
        app::InstallGame(test.engine());
        // Headless, every raster a frame lacks is made at once, in that frame, where a count sees it.
        app::AddEngineSystems(test.engine(),
                              {.headless = true, .width = 640, .height = 360, .audio = "silent"});
        const auto& sprites = platform::SpriteCache::Of(test.engine());
        ASSERT_TRUE(test->LoadSceneNow(scene));
        const std::size_t made = sprites.textureCount();
        EXPECT_GT(made, 3u);
        test.StepFrames(2);
        EXPECT_EQ(sprites.textureCount(), made);
        core::UserData::ResetForTests();
    }
}

}  // namespace
}  // namespace desktop_testing
