// The road the run scatters on creation: which rows get objects, how many, where, and named how.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/render/sprite_renderer.h"
#include "run_fixture.h"

namespace {

using run_testing::RunGameplayController;
using run_testing::RunTest;

// Each template's name and the picture it draws.
const std::map<std::string, std::string> kTemplatePictures = {
    {"obs1", "Race/Cone"}, {"obs2", "Race/Tyres"}, {"obs3", "Run/Barrier"},    {"obs4", "Run/Rock"},
    {"acc", "Race/Turbo"}, {"deacc", "Run/Snail"}, {"bone", "Run/BoneBubble"},
};

class RunRoadTest : public RunTest {
  protected:
    // Opens a run whose controller is given a road this long before it wakes.
    void OpenWithRoad(int stageLength) {
        stageLength_ = stageLength;
        if (engine().sceneTable().IndexOf("ShortRun") < 0) {
            engine().sceneTable().Add("ShortRun", [this](platform::Engine& e) {
                e.sceneTable().BuilderAt(e.sceneTable().IndexOf("RunScene"))(e);
                e.FindObjectOfType<RunGameplayController>(true)->stageLength = stageLength_;
            });
        }
        ASSERT_TRUE(engine().LoadSceneNow("ShortRun"));
    }
    int ObjectCount() {
        int count = 0;
        for (const auto& lane : run().lanes) count += lane->transform().childCount();
        return count;
    }

    int stageLength_ = 0;
};

TEST_F(RunRoadTest, TwentySixRowsNeverHoldThreeObjectsAndEachLiesInItsRowAsItsTemplate) {
    std::set<int> rowsSeen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine().random().Seed(seed);
        Open();
        EXPECT_EQ(run().maxObstaclesPerLane, 28);
        std::map<int, int> perRow;
        for (std::size_t lane = 0; lane < run().lanes.size(); ++lane) {
            const platform::Transform& laneTransform = run().lanes[lane]->transform();
            std::set<int> rowsInLane;
            for (const platform::Transform* object : laneTransform.children()) {
                const platform::Vector3 at = object->position();
                // x = row × 20 plus a shift from −15 to −5: the row is the one that shift reaches.
                const int row = static_cast<int>(std::floor((at.x + 15) / 20));
                SCOPED_TRACE("seed " + std::to_string(seed) + ", row " + std::to_string(row));
                EXPECT_GE(row, 2);
                EXPECT_LE(row, 27);
                EXPECT_GE(at.x, row * 20.0f - 15);
                EXPECT_LE(at.x, row * 20.0f - 5);
                EXPECT_FLOAT_EQ(at.y, laneTransform.position().y);
                EXPECT_FLOAT_EQ(object->rotation(), 0);
                EXPECT_TRUE(rowsInLane.insert(row).second) << "two objects in one lane of a row";
                const std::string& name = object->gameObject().name();
                ASSERT_TRUE(kTemplatePictures.count(name)) << name;
                const auto* picture = object->gameObject().GetComponent<platform::SpriteRenderer>();
                ASSERT_NE(picture, nullptr);
                EXPECT_EQ(picture->sprite()->path(), kTemplatePictures.at(name));
                ++perRow[row];
                rowsSeen.insert(row);
            }
        }
        for (const auto& [row, count] : perRow) EXPECT_LE(count, 2) << "row " << row << ", seed " << seed;
    }
    // Over a dozen roads every one of the 26 rows got something at least once, and no other row did.
    EXPECT_EQ(rowsSeen.size(), 26u);
    EXPECT_EQ(*rowsSeen.begin(), 2);
    EXPECT_EQ(*rowsSeen.rbegin(), 27);
}

TEST_F(RunRoadTest, AStageTooShortForThreeRowsLeavesTheRoadEmpty) {
    OpenWithRoad(100);  // (100 − 40) / 20 = 3: row 2 alone
    EXPECT_EQ(run().maxObstaclesPerLane, 3);
    for (std::uint64_t seed = 1; ObjectCount() == 0 && seed < 20; ++seed) {
        engine().random().Seed(seed);
        OpenWithRoad(100);
    }
    EXPECT_GT(ObjectCount(), 0);
    EXPECT_LE(ObjectCount(), 2);

    OpenWithRoad(99);
    EXPECT_EQ(run().maxObstaclesPerLane, 2);
    EXPECT_EQ(ObjectCount(), 0);
}

}  // namespace
