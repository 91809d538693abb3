// What the race sets up before the countdown: the three cars' models, the dressed obstacles, the
// spread speed pick-ups, and the countdown that starts the cars and the camera 7 s in.
#include <set>
#include <string>

#include "minigames/race/camera/race_camera_controller.h"
#include "minigames/race/cars/race_car.h"
#include "minigames/race/cars/race_car_models.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/build_scope.h"
#include "race_fixture.h"

namespace race_testing {
namespace {

// The number in the settings and the car the player should then race; the two differ when the
// stored number names no car.
struct ChosenCar {
    int stored;  // 0: nothing stored
    int raced;
};

class RaceModelsTest : public RaceTest, public ::testing::WithParamInterface<ChosenCar> {};

TEST_P(RaceModelsTest, ThePlayerRacesTheChosenCarAgainstTwoOthers) {
    const ChosenCar c = GetParam();
    // With 0 the key is left unwritten, so that case runs on a fresh data folder and must give car
    // 1 without a log message.
    if (c.stored != 0) settings().SetInt(core::keys::SelectedCar, c.stored);
    Load();
    std::set<std::string> models;
    for (int lane = 0; lane < 3; ++lane) {
        platform::Transform& car = Car(lane).transform();
        auto* model = car.GetChild(0)->gameObject().GetComponent<minigames::race::RaceCar>();
        ASSERT_NE(model, nullptr) << "lane " << lane;
        models.insert(model->gameObject().name());
        if (lane == kPlayer) {
            EXPECT_EQ(model->gameObject().name(), "RaceCar" + std::to_string(c.raced));
        }
        // The model and its pictures take the lane's layer, so nearer lanes draw over farther ones.
        const std::string_view layer = RaceGameplayController::kLaneLayers[lane];
        EXPECT_EQ(model->gameObject().layer, platform::SortingLayerIndex(layer));
        for (platform::Transform* child : model->transform().children()) {
            EXPECT_EQ(child->gameObject().layer, platform::SortingLayerIndex(layer));
            EXPECT_EQ(child->gameObject().GetComponent<platform::SpriteRenderer>()->sortingLayerName(),
                      layer);
        }
    }
    EXPECT_EQ(models.size(), 3u) << "two different computer models, neither the player's";
    // A stored number that is not the car raced must be logged once: 11 races car 1 and gives 1
    // message, while 4, 10 or no stored number gives 0.
    EXPECT_EQ(test.log().Matching("names no car").size(), c.stored == c.raced || c.stored == 0 ? 0u : 1u);
}

// Covers both sides of the upper limit, 10 and 11, and a negative number; the two outside the
// range fall back to car 1.
INSTANTIATE_TEST_SUITE_P(StoredChoices, RaceModelsTest,
                         ::testing::Values(ChosenCar{0, 1}, ChosenCar{4, 4}, ChosenCar{10, 10},
                                           ChosenCar{11, 1}, ChosenCar{-3, 1}));

// Twelve races with two computer cars each make 24 draws among nine models. Asking for 6 different
// names leaves room for models that happen not to come up, while within one race the two must
// differ and neither may be the player's car 4.
TEST_F(RaceTest, TheComputerCarsDrawEveryOtherModelOverManyRaces) {
    settings().SetInt(core::keys::SelectedCar, 4);
    std::set<std::string> seen;
    for (int race = 0; race < 12; ++race) {
        Load();
        for (int lane : {kTop, kMiddle}) {
            const std::string name = Car(lane).transform().GetChild(0)->gameObject().name();
            EXPECT_NE(name, "RaceCar4");
            seen.insert(name);
        }
        EXPECT_NE(Car(kTop).transform().GetChild(0)->gameObject().name(),
                  Car(kMiddle).transform().GetChild(0)->gameObject().name());
    }
    EXPECT_GE(seen.size(), 6u) << "the draw reaches most of the nine other models";
}

TEST_F(RaceTest, ObstaclesAreDressedAsOneOfThreeKindsNearTheirPlace) {
    Load();
    // Collected over all three lanes, since one lane alone need not hold every kind.
    std::set<std::string> kinds;
    for (int lane = 0; lane < 3; ++lane) {
        const platform::Transform& laneObject = Race().lanes[static_cast<std::size_t>(lane)]->transform();
        ASSERT_EQ(laneObject.childCount(), static_cast<int>(course::kObstacleX.size()));
        for (int i = 0; i < laneObject.childCount(); ++i) {
            const platform::SceneObject& obstacle = laneObject.GetChild(i)->gameObject();
            const std::string& kind = obstacle.name();
            ASSERT_TRUE(kind == "0" || kind == "1" || kind == "2") << kind;
            kinds.insert(kind);
            // Child i is measured against place i, so the lane's children must keep the order of
            // course::kObstacleX. A shift of up to 6 units either way is allowed.
            EXPECT_LE(std::abs(obstacle.transform().localPosition().x - course::kObstacleX[i]), 6.0f);
            // The object's name doubles as the index of its pictures: one named "2" must show
            // obstacleSprites[2] and carry obstacleHitSprites[2] as its hit visual.
            const int v = std::stoi(kind);
            EXPECT_EQ(obstacle.GetComponent<platform::SpriteRenderer>()->sprite(), Race().obstacleSprites[v]);
            // The hit visual of the lane's own car: the player's in the bottom lane, else the computer's.
            const auto& hit = *obstacle.transform()
                                   .GetChild(lane == kPlayer ? 0 : 1)
                                   ->gameObject()
                                   .GetComponent<platform::SpriteRenderer>();
            EXPECT_EQ(hit.sprite(), Race().obstacleHitSprites[v]);
            EXPECT_EQ(hit.sortingOrder, v == 1 ? 50 : 20) << "mud splashes over the car";
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
}

// Built by hand instead of loading the scene, with just a holder of four pick-ups and a
// controller. All four are created at the same spot, so the distances between them come from the
// controller: the one at index 2 ends at x = 5 + 80 * 2 = 165, with y and z kept.
TEST_F(RaceTest, SpeedPickupsAreSpreadEightyUnitsApartByTheirOrder) {
    platform::SceneObject* holder = nullptr;
    {
        const platform::BuildScope scope(engine());
        holder = &engine().CreateObject("Pickups");
        for (int j = 0; j < 4; ++j)
            engine().CreateObject("Pickup", &holder->transform()).transform().SetLocalPosition({5, 1.5f, 2});
        engine().CreateObject("Race").AddComponent<RaceGameplayController>().speedPickupsHolder = *holder;
    }
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(holder->transform().GetChild(j)->localPosition(),
                  (platform::Vector3{5.0f + 80 * j, 1.5f, 2}));
}

TEST_F(RaceTest, TheCountdownStartsTheCarsAndTheCameraSevenSecondsIn) {
    Load();
    const double start = engine().time().time();
    EXPECT_FALSE(Shown(*Race().uiCoins));
    EXPECT_FALSE(Shown(*Race().countdownText));
    test.StepSeconds(3.05);
    EXPECT_TRUE(Shown(*Race().countdownText));
    // Steps up to 6.9 s, a tenth before the start, so that the 0.2 s step below takes in the start
    // at 7 s.
    test.StepSeconds(6.9 - 3.05);
    for (int lane = 0; lane < 3; ++lane) EXPECT_FALSE(Car(lane).moving);
    EXPECT_FALSE(Race().cameraController->following);
    const float before = X(Player());
    test.StepSeconds(0.2);
    for (int lane = 0; lane < 3; ++lane) EXPECT_TRUE(Car(lane).moving);
    EXPECT_TRUE(Race().cameraController->following);
    EXPECT_GT(X(Player()), before);
    // 7.1 + 0.85 = 7.95 s, just before the text hides at 8 s; the next step reaches 8.05 s.
    test.StepSeconds(0.85);
    EXPECT_TRUE(Shown(*Race().countdownText)) << "hidden a second after the start";
    test.StepSeconds(0.1);
    EXPECT_FALSE(Shown(*Race().countdownText));

    // Each sound once, a second apart after the get-ready call (seconds from the scene's start).
    const struct {
        const char* clip;
        double at;
    } steps[] = {{"race_get_ready", 1}, {"race_three", 3}, {"race_two", 4}, {"race_one", 5}, {"race_go", 6}};
    // The recorder keeps the time of each play, so the whole timetable can be checked afterwards.
    // The last call sounds at 6 s, a second before the cars start.
    for (const auto& step : steps) {
        const auto plays = sounds().PlaysOf(step.clip);
        ASSERT_EQ(plays.size(), 1u) << step.clip;
        EXPECT_NEAR(plays.front().time - start, step.at, 0.05) << step.clip;
    }
}

}  // namespace
}  // namespace race_testing
