// A headless run plays frame for frame the same, whatever its pictures cost: with the same seed the
// autopilot's report is the same whether every picture is rasterised as the run goes (an empty raster
// cache, worker threads busy) or read back from the rasters an earlier run left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_run.h"

namespace {

TEST(HeadlessReplay, TheSameSeedPlaysTheSameWhetherPicturesAreRasterisedOrReadBack) {
    struct Case {
        const char* scene;
        const char* seconds;  // short of the end, so the report says where the car is
    };
    for (const Case c : {Case{"KidsRoomLevel1", "15"}, Case{"RaceScene", "20"}}) {
        SCOPED_TRACE(c.scene);
        const std::string arguments = std::string("--size 480x360 --seed 11 --autopilot --scene ") + c.scene +
                                      " --seconds " + c.seconds;
        testing_support::TempDir firstWork, laterWork;
        const auto first = testing_support::MakeDataFolder(firstWork);
        const std::string rasterised = testing_support::RunHeadless(HILLHOP_EXECUTABLE, first, arguments);
        // A later start with a fresh progress record but the rasters the first one stored.
        const auto later = testing_support::MakeDataFolder(laterWork);
        ASSERT_TRUE(std::filesystem::is_directory(first / "sprite-cache"));
        std::filesystem::copy(first / "sprite-cache", later / "sprite-cache");
        const std::string readBack = testing_support::RunHeadless(HILLHOP_EXECUTABLE, later, arguments);
        EXPECT_NE(rasterised.find(std::string("autopilot: ") + c.scene), std::string::npos) << rasterised;
        EXPECT_EQ(readBack, rasterised);
    }
}

}  // namespace
