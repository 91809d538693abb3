// A visit of the car wash from the car's arrival to the next car: the choice of car, the reward
// between steps, the whole wash, leaving it, and letting go of a tool just as its step completes.
#include <SDL2/SDL.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "minigames/wash/frame/wash_autopilot.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "wash_fixture.h"

namespace {

// The index of the last car brought, counted from 0, or the default when none is stored. Car names
// count from 1, so a stored 4 belongs to WashCar5.
int StoredCar(platform::SettingsStore& settings) {
    return settings.GetInt(core::keys::LastCarSpawned, core::defaults::LastCarSpawned);
}

// Each load picks a car and stores it, so reading the setting before and after a load gives two
// neighbouring visits to compare.
TEST_F(WashTest, TwoVisitsInARowNeverShowTheSameCar) {
    std::set<int> seen;
    int previous = StoredCar(settings());
    ASSERT_EQ(previous, -1) << "a first visit may bring any car";
    for (int visit = 0; visit < 40; ++visit) {
        ASSERT_TRUE(engine().LoadSceneNow("WashingScene"));
        const int car = StoredCar(settings());
        ASSERT_GE(car, 0);
        ASSERT_LT(car, 10);
        EXPECT_NE(car, previous) << "visit " << visit;
        EXPECT_EQ(wash().carHolder->name(), "WashCar" + std::to_string(car + 1));
        seen.insert(car);
        previous = car;
    }
    // Forty visits among ten cars should show nearly all of them; asking for eight leaves room for
    // an uneven draw.
    EXPECT_GE(seen.size(), 8u) << "every car can come";
}

// Seven steps of five coins take the balance from 100 to 135. Starting above zero shows that the
// wash adds to what is stored and does not overwrite it.
TEST_F(WashTest, AWholeWashBanksFiveCoinsAStepAndTheNextVisitBringsAnotherCar) {
    settings().SetInt(core::keys::CoinCount, 100);
    auto& autopilots = minigames::wash::AddWashAutopilot(engine());
    ASSERT_TRUE(engine().LoadSceneNow("WashingScene"));
    const int firstCar = StoredCar(settings());
    std::vector<int> counts{Coins()};
    const bool reloaded = StepUntil(
        [&] {
            // Notes the balance only when it changes, which leaves 100, 105 and so on up to 135:
            // eight entries for seven steps. Two rewards banked between two looks would show up as
            // one jump of ten.
            if (Coins() != counts.back()) counts.push_back(Coins());
            // The record is tested before it is read, and the wait ends once it names a next car,
            // so the setting already holds the new car when it is compared with the first.
            return autopilots.record() && autopilots.record()->nextCar > 0;
        },
        240);
    ASSERT_TRUE(reloaded) << autopilots.Report();
    EXPECT_EQ(Coins(), 135);
    ASSERT_EQ(counts.size(), 8u);
    for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_EQ(counts[i], counts[i - 1] + 5);
    EXPECT_NE(StoredCar(settings()), firstCar);
    EXPECT_EQ(autopilots.Report(), "autopilot: WashingScene washed car " + std::to_string(firstCar + 1) +
                                       " in 7 of 7 steps with 35 coins; next came car " +
                                       std::to_string(StoredCar(settings()) + 1) + "\n");
    // The finale's hops, fireworks and applause came before the car drove off.
    EXPECT_EQ(Plays("jump"), 3u);
    EXPECT_EQ(Plays("fireworks"), 1u);
    EXPECT_EQ(Plays("applause"), 1u);
    // The next car waits for its own wash: the autopilot plays one.
    t.StepSeconds(20);
    EXPECT_EQ(Coins(), 135);
}

// The step's coins are banked as it is done; the counter then counts them up one landing coin at a time.
TEST_F(WashTest, EachRewardIsBankedAtOnceAndCountedUpAsTheCoinsLand) {
    // A balance other than zero shows that the counter starts from the coins held before the
    // reward, 7, and not from nothing or from the banked 12.
    settings().SetInt(core::keys::CoinCount, 7);
    OpenAt(minigames::wash::Towel);
    // Five strokes on the car's body complete the towel's step. Each needs its own frame, because
    // the check that follows a hit runs in the next one.
    for (int stroke = 0; stroke < 5; ++stroke) HitAndCheck(&BodyOutline());
    EXPECT_EQ(Coins(), 12) << "banked in the frame the step was done";
    // No finger holds the towel here, so the test itself moves the wash on to the reward.
    wash().NextState();
    platform::SceneObject& counter = *wash().coinCollector;
    const platform::Text& count =
        *counter.transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
    EXPECT_TRUE(counter.activeSelf());
    // Starts with the text as the counter appears; later entries are added only on a change, so
    // the list holds every number shown, in order, and a skipped or repeated one would fail the
    // comparison.
    std::vector<std::string> shown{count.text};
    ASSERT_TRUE(StepUntil(
        [&] {
            if (count.text != shown.back()) shown.push_back(count.text);
            // Checked on every look while the coins land: the landings move only the text, never
            // the balance.
            EXPECT_EQ(Coins(), 12);
            return !counter.activeSelf();
        },
        10));
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(wash().currentState, minigames::wash::Comb);
}

TEST_F(WashTest, TheBackKeyLeavesAtOnceWithoutASoundKeepingTheWholeStepsCoins) {
    OpenAt(minigames::wash::Towel);
    for (int stroke = 0; stroke < 5; ++stroke) HitAndCheck(&BodyOutline());
    wash().NextState();
    // Two seconds of waiting, then a coin every few frames: leave with some landed and some in the air.
    const platform::Text& count =
        *wash().coinCollector->transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
    // The balance starts at 0, so "2" means that two of the five coins have landed and three are
    // still to come.
    ASSERT_TRUE(StepUntil([&] { return count.text == "2"; }, 4));
    const std::size_t buttonSounds = Plays("button_pop");
    engine().Get<platform::Input>().InjectKeyDown(SDLK_ESCAPE);
    t.StepFrames(2);
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
    EXPECT_EQ(Plays("button_pop"), buttonSounds);
    // Time enough for anything left running to pay again or take coins back; the balance must stay
    // at the full five.
    t.StepSeconds(3);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(WashTest, TheBackButtonPlaysTheButtonSoundAndLeadsToTheMinigamesPage) {
    OpenAt(minigames::wash::Blow);
    const std::size_t buttonSounds = Plays("button_pop");
    wash().backButton->onClick.Invoke();
    // The sound is expected within the click itself, before any frame is stepped; the change of
    // scene is looked for a frame later.
    EXPECT_EQ(Plays("button_pop"), buttonSounds + 1);
    t.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
}

TEST_F(WashTest, TheMinigamesPagesWashButtonLeadsToTheWash) {
    ASSERT_TRUE(engine().LoadSceneNow("MinigamesPage"));
    t.StepFrames(1);
    platform::SceneObject* button = engine().Find("Wash");
    ASSERT_NE(button, nullptr);
    button->GetComponent<platform::Button>()->onClick.Invoke();
    t.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "WashingScene");
    // The scene's name alone would not show that the wash was built, so its controller is looked
    // for as well.
    EXPECT_NE(engine().FindObjectOfType<minigames::wash::WashingController>(), nullptr);
}

// A stored name that matches no background, whether a path or an unknown word, ends in the Yard
// picture. The setting is written before each load because the choice shows in the freshly loaded
// scene.
TEST_F(WashTest, TheStoredBackgroundChoosesThePicture) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    for (const Case& c :
         {Case{"Yard", "ThemeBackgrounds/Yard"}, Case{"Park", "ThemeBackgrounds/Park"},
          Case{"../../settings", "ThemeBackgrounds/Yard"}, Case{"Nowhere", "ThemeBackgrounds/Yard"}}) {
        settings().SetString(core::keys::RandomBgWashing, c.stored);
        ASSERT_TRUE(engine().LoadSceneNow("WashingScene"));
        EXPECT_EQ(wash().backgroundRenderer->sprite()->path(), c.shown) << c.stored;
    }
}

TEST_F(WashTest, TheBackgroundCoversTheWholeViewAtEveryScreenShape) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2580, 1080}}) {
        // Set before the load, so that the scene is built for this shape; the widths run from 1.33
        // to 2.39 times the height.
        platform::RenderWorld::Of(engine()).SetScreenSize(width, height);
        ASSERT_TRUE(engine().LoadSceneNow("WashingScene"));
        const platform::Camera& camera = *platform::Camera::main(engine());
        // Viewport corners (0, 0) and (1, 1) are the view's lower left and upper right, whatever
        // the screen's size in pixels.
        const platform::Vector3 low = camera.ViewportToWorldPoint({0, 0, camera.nearClipPlane});
        const platform::Vector3 high = camera.ViewportToWorldPoint({1, 1, camera.nearClipPlane});
        const platform::SpriteRenderer& picture = *wash().backgroundRenderer;
        const platform::Vector2 centre = picture.transform().position().xy();
        // The size is optional and is dereferenced just below, so the test must stop here when it
        // is unset.
        ASSERT_TRUE(picture.size.has_value());
        const platform::Vector2 half = *picture.size * 0.5f;
        constexpr float kRounding = 1e-3f;
        // The picture reaches half its size to either side of its centre, and each edge must lie
        // on or beyond the view's edge, give or take the rounding.
        EXPECT_LE(centre.x - half.x, low.x + kRounding) << width << "x" << height;
        EXPECT_GE(centre.x + half.x, high.x - kRounding) << width << "x" << height;
        EXPECT_LE(centre.y - half.y, low.y + kRounding) << width << "x" << height;
        EXPECT_GE(centre.y + half.y, high.y - kRounding) << width << "x" << height;
    }
}

TEST_F(WashTest, AToolLetGoOfInTheFrameItsStepCompletesStillMovesTheWashOn) {
    OpenAt(minigames::wash::Towel);
    minigames::wash::ToolController& towel = Tool(minigames::wash::Towel);
    towel.Grab();
    for (int stroke = 0; stroke < 4; ++stroke) HitAndCheck(&BodyOutline());
    // The fifth stroke and the release in one frame: the release finds the towel still active.
    wash().ToolHit(&BodyOutline());
    // No frame is stepped between the last hit and this release, so the check that completes the
    // step has not yet run when the tool is let go.
    towel.Release();
    t.StepFrames(1);
    EXPECT_FALSE(towel.toolActive);
    // The test does not call NextState here: the wash has to reach the reward and then the comb by
    // itself.
    ASSERT_TRUE(StepUntil([&] { return Coins() == 5; }, 8)) << "the reward was paid";
    WaitForTool(minigames::wash::Comb);
    EXPECT_EQ(wash().currentState, minigames::wash::Comb);
}

TEST_F(WashTest, ACheckLeftOverFromAFinishedStepDoesNotFinishTheNextOne) {
    OpenAt(minigames::wash::Water);
    minigames::wash::ToolController& bottle = Tool(minigames::wash::Water);
    // The bottle stays held while the dirt is washed off, so the finished step moves on only at
    // the release further down.
    bottle.Grab();
    while (!wash().dirtColliders.empty()) HitAndCheck(&ColliderOf(*wash().dirtColliders.front()));
    t.StepFrames(1);
    // The tool is already inactive though still held: the step is done, but the wash has not yet
    // moved on.
    ASSERT_FALSE(bottle.toolActive);
    // An exit right before the release: its check runs after the wash has moved on to the shampoo.
    wash().ToolExited(&ColliderOf(*wash().dirt.front()));
    bottle.Release();
    t.StepFrames(2);
    EXPECT_EQ(wash().currentState, minigames::wash::Shampoo);
    WaitForTool(minigames::wash::Shampoo);
    EXPECT_TRUE(Tool(minigames::wash::Shampoo).toolActive);
    // The late check must leave the shampoo's step untouched: not complete, and with one spawn
    // point left for every child of the bubbles' parent, so that none has been used up.
    EXPECT_FALSE(wash().stepComplete());
    EXPECT_EQ(wash().bubblesSpawnPoints.size(),
              static_cast<std::size_t>(wash().bubblesParent->transform().childCount()));
}

}  // namespace
