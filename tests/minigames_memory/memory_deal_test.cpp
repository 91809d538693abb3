// The memory game as it opens: the layout for the screen, the cards dealt in pairs of one family,
// their flight onto the table, and the background the minigames page chose.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "memory_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace {

using memory_testing::MemoryTest;
using minigames::memory::MemoryBlock;
using minigames::memory::MemoryGameplayManager;
using platform::Vector3;

// Opens the memory scene on a headless engine and checks it right after its first frame, frame by
// frame during the deal, and after kDealSeconds, when the cards lie in their places. A card is
// judged by its children, the cover sprite and the car in its slot, and by its matchValue. The
// layout and background tests run one body over a table of screens or stored names, and they set
// the screen size or the name before Open, which loads the scene.
std::string CoverOf(MemoryBlock& card) {
    auto* cover = card.transform()
                      .GetChild(MemoryBlock::kCoverChild)
                      ->gameObject()
                      .GetComponent<platform::SpriteRenderer>();
    return cover && cover->sprite() ? cover->sprite()->path() : std::string();
}

// Gives the name of the one car in the card's slot. An empty slot and a slot with two or more cars
// both give an empty string, so a caller's check for empty covers both.
std::string CarOf(MemoryBlock& card) {
    platform::Transform* slot = card.transform().GetChild(MemoryBlock::kCarSlotChild);
    return slot->childCount() == 1 ? slot->GetChild(0)->gameObject().name() : std::string();
}

TEST_F(MemoryTest, TheMinigamesPagesMemoryButtonLeadsToTheGame) {
    ASSERT_TRUE(engine().LoadSceneNow("MinigamesPage"));
    StepFrames(1);
    // The button's centre on the page's 1920 × 1080 layout (y up).
    const platform::Vector2 button = engine().Get<platform::UiSystem>().CanvasToScreen({1220, 290});
    auto& input = engine().Get<platform::Input>();
    input.InjectTouch(0, platform::TouchPhase::Began, button);
    StepFrames(1);
    input.InjectTouch(0, platform::TouchPhase::Ended, button);
    StepFrames(2);
    EXPECT_EQ(engine().sceneName(), "MemoryScene");
    EXPECT_TRUE(store().HasKey(core::keys::RandomBgMemory));
    StepSeconds(kDealSeconds);
    EXPECT_TRUE(MemoryBlock::inputEnabled);
}

TEST_F(MemoryTest, EveryGameDealsSixPairsOfOneFamilyUnderOneCover) {
    std::set<std::string> families, covers;
    // The two outer sets gather over all eight games, while the map and the car set start empty in
    // each, so the checks inside the loop are per game and those after it compare games.
    for (int game = 0; game < 8; ++game) {
        Open();
        std::map<int, int> cardsPerPair;
        std::set<std::string> cars;
        const std::string cover = CoverOf(*Cards().front());
        for (MemoryBlock* card : Cards()) {
            ++cardsPerPair[card->matchValue];
            const std::string car = CarOf(*card);
            ASSERT_FALSE(car.empty()) << "a card without exactly one car";
            // The last character of the car's name is its pair number: a name ending in 3 belongs
            // on a card with matchValue 3.
            EXPECT_EQ(car.back() - '0', card->matchValue) << car;
            cars.insert(car);
            EXPECT_EQ(CoverOf(*card), cover);
        }
        EXPECT_EQ(Cards().size(), 12u);
        EXPECT_EQ(cardsPerPair.size(), 6u) << "six different cars";
        for (const auto& [pair, count] : cardsPerPair) EXPECT_EQ(count, 2) << "pair " << pair;
        // A pair whose two cards held different cars ending in the same digit would pass the
        // counts above but make a seventh name here.
        EXPECT_EQ(cars.size(), 6u);
        const std::string family = cars.begin()->substr(0, 3);
        for (const std::string& car : cars) EXPECT_EQ(car.substr(0, 3), family) << "one family per game";
        families.insert(family);
        covers.insert(cover);
    }
    // Everything is drawn afresh on every load.
    EXPECT_EQ(families, (std::set<std::string>{"Cat", "Dog"}));
    EXPECT_GT(covers.size(), 1u);
}

TEST_F(MemoryTest, EveryCarTemplateOfAFamilyEndsInADigitOfItsOwn) {
    for (const auto& family : {minigames::memory::DogCarTemplates(), minigames::memory::CatCarTemplates()}) {
        std::set<char> digits;
        for (const std::string& path : family) {
            ASSERT_TRUE(engine().resources().HasTemplate(path)) << path;
            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(path.back()))) << path;
            // insert reports false for a digit already seen. Two cars sharing a digit would share
            // a matchValue and so match although they look different. One digit per car also
            // limits a family to ten cars.
            EXPECT_TRUE(digits.insert(path.back()).second) << path << " repeats a pair number";
        }
        EXPECT_GE(family.size(), 6u) << "a family needs a car for every pair of the layouts";
    }
}

// A screen size in pixels and the layout it must pick. 1340 × 1000 is exactly 1.34 and still gets
// the 4 by 3 layout, 1341 × 1000 gets the widescreen one.
struct Screen {
    int width, height;
    bool widescreen;
};

// MemoryTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class MemoryLayoutTest : public MemoryTest, public ::testing::WithParamInterface<Screen> {};

// The boundary is 1.34 itself, computed as the camera does in single precision.
INSTANTIATE_TEST_SUITE_P(Screens, MemoryLayoutTest,
                         ::testing::Values(Screen{1200, 1000, false}, Screen{1024, 768, false},
                                           Screen{1280, 1024, false}, Screen{1340, 1000, false},
                                           Screen{1341, 1000, true}, Screen{1280, 800, true},
                                           Screen{1280, 720, true}, Screen{2000, 1000, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_P(MemoryLayoutTest, TheScreenPicksTheLayoutAndEveryCardLandsOnScreenClearOfTheBackButton) {
    const Screen screen = GetParam();
    platform::RenderWorld::Of(engine()).SetScreenSize(screen.width, screen.height);
    Open();
    auto* fourByThree = manager().blockHolder4by3.get();
    auto* widescreen = manager().blockHolderWidescreen.get();
    EXPECT_EQ(manager().blockHolder.get(), screen.widescreen ? widescreen : fourByThree);
    EXPECT_EQ(fourByThree->activeSelf(), !screen.widescreen);
    EXPECT_EQ(widescreen->activeSelf(), screen.widescreen);

    StepSeconds(kDealSeconds);
    // Canvas units of the back button's lower right corner, and the view in world units.
    auto& back = platform::RectTransform::Of(manager().backButton->gameObject());
    const platform::Vector2 backCorner =
        back.transform().position().xy() + platform::Vector2{back.localMax().x, back.localMin().y};
    const float halfHeight = 5.4f;
    // The view is taken as 10.8 units high on every screen, and its width follows the screen's
    // shape: 5.4 × 1280 / 720 gives a half width of 9.6.
    const float halfWidth = halfHeight * screen.width / screen.height;
    for (MemoryBlock* card : Cards()) {
        const auto* collider = card->GetComponent<platform::BoxCollider>();
        const float scale = card->transform().lossyScale().x;
        const platform::Vector2 half = collider->size() * (scale / 2);
        const Vector3 at = card->transform().position();
        EXPECT_LE(std::abs(at.x) + half.x, halfWidth) << card->gameObject().name();
        EXPECT_LE(std::abs(at.y) + half.y, halfHeight) << card->gameObject().name();
        // A small finger needs 160 canvas units on the card's short side; a world unit is 100.
        EXPECT_GE(std::min(half.x, half.y) * 2 * 100, 160) << card->gameObject().name();
        // The card's top left corner, in canvas units (origin at the bottom left).
        const platform::Vector2 topLeft{(at.x - half.x + halfWidth) * 100,
                                        (at.y + half.y + halfHeight) * 100};
        // Lying right of the button or below it is enough. On a 1280 × 720 screen a left edge at x
        // = −7 becomes (−7 + 9.6) × 100 = 260 canvas units for this comparison.
        EXPECT_TRUE(topLeft.x > backCorner.x || topLeft.y < backCorner.y) << card->gameObject().name();
    }
}

// The cards wait out of sight beside the view and fly in from there, each in view for the last half
// second of its slide: long enough for a child to follow it to its place.
TEST_F(MemoryTest, CardsFlyInFromTheSidesOntoShuffledPlacesAndEachLandsWithOneSound) {
    Open();
    const platform::Camera& camera = *platform::Camera::main(engine());
    const float left = camera.ViewportToWorldPoint({0, 0, camera.nearClipPlane}).x;
    const float right = camera.ViewportToWorldPoint({1, 1, camera.nearClipPlane}).x;
    // Goes by the drawn cover, not the card's centre, so a card counts as soon as its edge shows.
    // The margin of 0.001 keeps a card that merely touches the border out of view.
    const auto inView = [&](MemoryBlock& card) {
        const platform::Bounds drawn = card.transform()
                                           .GetChild(MemoryBlock::kCoverChild)
                                           ->gameObject()
                                           .GetComponent<platform::SpriteRenderer>()
                                           ->bounds();
        return drawn.max().x > left + 1e-3f && drawn.min().x < right - 1e-3f;
    };
    const std::vector<MemoryBlock*> cards = Cards();
    std::vector<float> sides;
    for (MemoryBlock* card : cards) {
        EXPECT_FALSE(inView(*card)) << "waits out of sight";
        sides.push_back(card->transform().position().x);
    }
    EXPECT_FALSE(MemoryBlock::inputEnabled);

    std::vector<double> shownFrom(cards.size(), -1), landedAt(cards.size(), -1);
    std::vector<Vector3> last(cards.size());
    for (double now = 0; now < kDealSeconds; now = engine().time().time()) {
        // Taken before the frame runs, so that standing still means the frame moved the card by
        // nothing.
        for (std::size_t i = 0; i < cards.size(); ++i) last[i] = cards[i]->transform().position();
        StepFrames(1);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (shownFrom[i] < 0 && inView(*cards[i])) {
                shownFrom[i] = engine().time().time();
                EXPECT_GT(cards[i]->transform().position().x * sides[i], 0) << "comes in on its own side";
            }
            const bool still = cards[i]->transform().position() == last[i];
            // A waiting card stands still too, so a landing counts only after the card has been
            // seen.
            if (landedAt[i] < 0 && shownFrom[i] >= 0 && still) landedAt[i] = engine().time().time();
        }
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ASSERT_GE(landedAt[i], 0) << "card " << i << " never landed";
        // Half of the one-second slide passes outside the view. The tolerance of 0.05 s is three
        // frames at 60 per second, which leaves room for the landing being noticed one frame late.
        EXPECT_NEAR(landedAt[i] - shownFrom[i], 0.5, 0.05) << "card " << i << " in view";
    }
    EXPECT_EQ(Plays("memory_coming"), cards.size());
    std::set<std::pair<float, float>> places;
    for (const Vector3& place : Places()) places.insert({place.x, place.y});
    EXPECT_EQ(places.size(), cards.size()) << "every card on a place of its own";
    StepSeconds(3);
    EXPECT_EQ(Plays("memory_coming"), cards.size()) << "one arrival sound per slide";
}

TEST_F(MemoryTest, ASlideTakesOneSecondWithASmoothStartAndStopAndSoundsOnceOnArrival) {
    OpenDealt();
    MemoryBlock& card = *Cards().front();
    const Vector3 from = card.transform().position();
    const Vector3 to{0, 0, 0};
    // The deal has already played this sound once per card, so the slide is counted from here.
    const std::size_t arrivals = Plays("memory_coming");
    // The first step is taken as the slide starts, with the frame's time.
    card.StartRoutine(card.MoveRoutine(to, 1));
    int soundFrame = -1;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames(1);
        // Two steps have been taken by the end of frame 0, hence the + 2. At frame 28 t is 0.5 and
        // the expected share is 0.25 × 2 = 0.5; from frame 58 on t stays at 1.
        const float t = std::min(1.0f, (frame + 2) / 60.0f);
        // The part of the way covered so far. The card must not start at the target, or this
        // divides by zero.
        const float share =
            platform::Distance(from, card.transform().position()) / platform::Distance(from, to);
        EXPECT_NEAR(share, t * t * (3 - 2 * t), 1e-3f) << "frame " << frame;
        if (soundFrame < 0 && Plays("memory_coming") > arrivals) soundFrame = frame;
    }
    EXPECT_EQ(card.transform().position(), to);
    EXPECT_EQ(Plays("memory_coming"), arrivals + 1);
    // One frame after the first frame that began within 0.01 units of the place.
    EXPECT_GE(soundFrame, 57);
    // The slide itself ends in frame 58. A sound that never came would leave −1 and fail the lower
    // bound.
    EXPECT_LE(soundFrame, 60);
}

// name becomes the test's suffix, because stored may hold characters such as slashes that a test
// name cannot.
struct Background {
    const char* name;
    const char* stored;
    const char* shown;
};

class MemoryBackgroundTest : public MemoryTest, public ::testing::WithParamInterface<Background> {};

INSTANTIATE_TEST_SUITE_P(Stored, MemoryBackgroundTest,
                         ::testing::Values(Background{"Home", "Home", "ThemeBackgrounds/Home"},
                                           Background{"KidsRoom", "KidsRoom", "ThemeBackgrounds/KidsRoom"},
                                           Background{"Farm", "Farm", "ThemeBackgrounds/Farm"},
                                           // Names of no picture keep the table's own one.
                                           Background{"NoSuchPicture", "Moon", "ThemeBackgrounds/Home"},
                                           Background{"PathOutOfTheFolder", "../../../etc/passwd",
                                                      "ThemeBackgrounds/Home"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MemoryBackgroundTest, TheStoredBackgroundShowsBehindTheCards) {
    store().SetString(core::keys::RandomBgMemory, GetParam().stored);
    Open();
    const auto* picture = manager().backgroundImage.get();
    ASSERT_TRUE(picture && picture->sprite());
    EXPECT_EQ(picture->sprite()->path(), GetParam().shown);
}

TEST_F(MemoryTest, WithoutAStoredBackgroundTheTablesOwnPictureShows) {
    // Loading the scene directly bypasses the minigames page, so no name has been stored.
    Open();
    EXPECT_EQ(manager().backgroundImage->sprite()->path(), "ThemeBackgrounds/Home");
}

}  // namespace
