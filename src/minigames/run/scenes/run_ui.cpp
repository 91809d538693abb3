/*
 * Builds the run's whole screen on one canvas and returns a RunUi with pointers to the elements
 * that change during and after the run. Small helpers turn the layout constants into pictures and
 * text lines, each placed against the size of its parent. The swipe hint, the completed panel and
 * the coin counter are built complete but switched off, so showing one later takes only a
 * SetActive. The star and car lists are filled in the order by which RunGameplayController's end
 * dialog indexes them.
 */
#include "minigames/run/scenes/run_ui.h"

#include <string>

#include "core/coins/coin_badge.h"
#include "core/effects/fireworks.h"
#include "core/effects/particle_burst.h"
#include "core/settings/car_numbers.h"
#include "menus/scenes/widgets.h"
#include "minigames/pause/minigame_pause.h"
#include "minigames/race/cars/race_car_models.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace minigames::run {

namespace {

using platform::Vector2;

// Canvas reference units of the 1920 × 1080 layout; each element keeps its place as a share of its
// parent, so a 4:3 screen draws them closer together instead of cutting them off.
constexpr Vector2 kClockCentre{960, 975};
constexpr Vector2 kClockSize{420, 140};
constexpr Vector2 kClockTextCentre{265, 72};  // on the 420 × 140 badge, right of the stopwatch
constexpr float kClockFontSize = 76;
// The hint stands right of the car in the bottom lane and swipes up past the lane above.
constexpr Vector2 kHandCentre{700, 380};
constexpr Vector2 kHandSize{220, 560};
// Measured inside the hint's own 220 × 560 box, whose foot is at canvas height 380 − 280 = 100:
// the arrow runs from 195 to 485 there, which is 295 to 585 on the canvas.
constexpr Vector2 kHandArrowCentre{110, 340};
constexpr Vector2 kHandArrowSize{120, 290};
constexpr Vector2 kHandPictureSize{180, 220};

// The completed panel, below the clock; points are on the panel, from its bottom-left corner.
constexpr Vector2 kPanelCentre{960, 500};
constexpr Vector2 kPanelSize{1000, 745};
// `size` is the star's width; BuildPanel makes the height 5% larger.
struct StarPlace {
    Vector2 centre;
    float size;
};
// Left to right, the order in which the stars light up. The middle one reaches 660 + 231 / 2 =
// 775.5, above the panel's top edge at 745. On the canvas that is 127.5 + 775.5 = 903, just under
// the clock's lower edge at 905, so a larger star or a higher panel would run into the clock.
constexpr StarPlace kStars[] = {{{270, 625}, 170}, {{500, 660}, 220}, {{730, 625}, 170}};
constexpr Vector2 kCarCentre{270, 395};
constexpr Vector2 kCarSize{380, 285};
constexpr Vector2 kStopwatchCentre{560, 445};
constexpr float kIconSize = 120;
constexpr Vector2 kTimeCentre{760, 445};
constexpr Vector2 kCoinCentre{560, 295};
constexpr Vector2 kRewardCentre{760, 295};
// Centred on x = 760, a line spans 610 to 910, starting where the 120-unit icon centred on 560
// ends (620).
constexpr Vector2 kLineSize{300, 120};
constexpr float kPanelFontSize = 90;
constexpr Vector2 kMenuCentre{360, 120};
constexpr Vector2 kReplayCentre{640, 120};
constexpr float kPanelButtonSize = 190;
// The fireworks burst high in the middle and, lower, to either side of it: five bangs, one with each
// firework sound (0.6 s apart), in the middle of the sky, then on either side.
constexpr Vector2 kFireworksCentre{960, 800};
constexpr platform::ParticleSystem::Burst kMiddleTimes[] = {{0, 50}, {1.2f, 50}, {2.4f, 50}};
constexpr platform::ParticleSystem::Burst kSideTimes[] = {{0.6f, 60}, {1.8f, 60}};
const core::FireworkBurst kFireworkBursts[] = {
    {{0, 0}, "Effects/Star", platform::Color::White(), kMiddleTimes},
    {{-560, -40}, "Effects/Spark", platform::Color::Hex(0xff5fb0), kSideTimes},
    {{560, -40}, "Effects/Spark", platform::Color::Hex(0x31c6f2), kSideTimes},
};
// The duration has to cover the last burst, at 2.4 s. Its particles live 1.6 s at most, so the sky
// is empty again by 4 s.
constexpr core::BurstLook kFireworkLook{
    .duration = 3,
    .lifetime = {1, 1.6f},
    .speed = {260, 560},
    .size = {60, 100},
    .sizeAtEnd = 0.5f,
    .gravity = {0, -300},
};

// Lets touches pass through a picture that is only looked at, so it can't block a button. The
// object must already have an Image, as the pointer is used unchecked; the image is returned for
// further settings.
platform::Image& Decoration(platform::SceneObject& object) {
    auto& image = *object.GetComponent<platform::Image>();
    image.raycastTarget = false;
    return image;
}

// `centre` counts from the parent's bottom-left corner and becomes a share of `parentSize`, so a
// child of anything but the canvas must pass its parent's own size. With the default, a point at
// 500 on the 1000-unit panel would land at about a quarter of its width instead of the middle.
platform::SceneObject& AddPicture(platform::SceneObject& parent, std::string_view name,
                                  std::string_view sprite, Vector2 centre, Vector2 size,
                                  Vector2 parentSize = menus::kLayoutSize) {
    platform::SceneObject& object = menus::AddImage(parent, name, sprite, centre, size, parentSize);
    Decoration(object);
    return object;
}

// For the panel only, since the place is measured against kPanelSize. Left alignment keeps the
// text beginning beside its icon however long it is.
platform::Text& AddLine(platform::SceneObject& parent, std::string_view name, Vector2 centre) {
    platform::Text& text = menus::AddText(parent, name, centre, kLineSize, kPanelFontSize, kPanelSize);
    text.alignment = platform::TextAlignment::Left;
    return text;
}

platform::SceneObject& BuildHand(platform::SceneObject& canvas) {
    platform::SceneObject& hand = menus::AddElement(canvas, "Hand", kHandCentre, kHandSize);
    AddPicture(hand, "Arrow", "Run/HintArrow", kHandArrowCentre, kHandArrowSize, kHandSize);
    // Moved by its animation from the arrow's foot to its tip.
    AddPicture(hand, "Hand", "Run/Hand", kHandSize / 2, kHandPictureSize, kHandSize);
    // The animator sits on the parent, so one controller drives the hint and switching the parent
    // off hides arrow and hand together.
    hand.AddComponent<platform::Animator>().controller = "RunHand";
    hand.SetActive(false);
    return hand;
}

platform::SceneObject& BuildCoinCounter(platform::SceneObject& canvas, int coinBalance) {
    platform::SceneObject& badge = core::AddCoinBadge(canvas, menus::kBadgeCentre);
    // The balance from before the run. The end dialog replaces it with the new total only after
    // the coin pictures have flown.
    core::CoinBadgeCount(badge).text = std::to_string(coinBalance);
    badge.SetActive(false);
    return badge;
}

void BuildPanel(platform::SceneObject& canvas, RunUi& ui) {
    platform::SceneObject& panel = AddPicture(canvas, "EndPanel", "Run/Panel", kPanelCentre, kPanelSize);
    // AddPicture has already made this a decoration; the second call only fetches the image to set
    // its fit.
    Decoration(panel).fit = platform::ImageFit::Stretch;
    panel.AddComponent<platform::Animator>().controller = "PanelPop";
    for (std::size_t i = 0; i < std::size(kStars); ++i) {
        const Vector2 size{kStars[i].size, kStars[i].size * 1.05f};
        AddPicture(panel, "StarSlot", "Run/StarSlot", kStars[i].centre, size, kPanelSize);
        // The slot stays visible as the empty place, while the star has its own animator, which
        // the end dialog triggers. A two-star run triggers entries 0 and 1, leaving the right-hand
        // star untouched.
        platform::SceneObject& star =
            AddPicture(panel, "Star", "Run/Star", kStars[i].centre, size, kPanelSize);
        star.AddComponent<platform::Animator>().controller = "RunStar";
        ui.stars.push_back(&star);
    }
    // Every car's picture lies in the same place, hidden. ShowCompletedPanel shows entry n − 1 for
    // car n, so the loop must start at car 1 and skip none.
    for (int car = 1; car <= core::kCarCount; ++car) {
        platform::SceneObject& picture =
            AddPicture(panel, "Car" + std::to_string(car), "Cars/DogCar" + std::to_string(car) + "/Icon",
                       kCarCentre, kCarSize, kPanelSize);
        picture.SetActive(false);
        ui.carPictures.push_back(&picture);
    }
    AddPicture(panel, "Stopwatch", "Run/Stopwatch", kStopwatchCentre, {kIconSize, kIconSize}, kPanelSize);
    ui.panelTime = &AddLine(panel, "Time", kTimeCentre);
    // Kept in the RunUi because the reward's coins fly from this picture to the counter.
    ui.rewardCoin =
        &AddPicture(panel, "Coin", "UI/Coins/Coin1", kCoinCentre, {kIconSize, kIconSize}, kPanelSize);
    ui.reward = &AddLine(panel, "Reward", kRewardCentre);
    // Both buttons start active within the panel. The end dialog hides them before the panel
    // appears and shows them once the reward has landed, so the player can't leave halfway through
    // the count.
    ui.menuButton = &menus::AddButton(panel, "ButtonMenu", "UI/Buttons/Menu", kMenuCentre, kPanelButtonSize,
                                      {}, kPanelSize);
    ui.replayButton = &menus::AddButton(panel, "ButtonReplay", "UI/Buttons/Replay", kReplayCentre,
                                        kPanelButtonSize, {}, kPanelSize);
    // A gamepad's focus waits on another run.
    ui.replayButton->preferredFocus = true;
    panel.SetActive(false);
    ui.endPanel = &panel;
}

// One system serves all the stars: the end dialog moves it to each star in turn and restarts it,
// so the place given here is only a start. Its sparks burst at once and live 0.8 s at most, less
// than the 1 s between stars, so none are left when it moves on.
platform::ParticleSystem& BuildSparkle(platform::SceneObject& canvas) {
    constexpr core::BurstLook kLook{
        .duration = 0.5f,
        .lifetime = {0.4f, 0.8f},
        .speed = {200, 420},
        .size = {40, 70},
        .sizeAtEnd = 0.2f,
    };
    return core::AddParticleBurst(menus::AddElement(canvas, "StarSparkle", {960, 540}, {0, 0}),
                                  "Effects/Spark", platform::Color::Hex(0xfff3a0), {{0, 26}}, kLook);
}

}  // namespace

RunUi BuildRunUi(platform::Engine& engine, int coinBalance) {
    RunUi ui;
    platform::SceneObject& canvas = menus::AddCanvas(engine);
    canvas.SetTag("Canvas");
    ui.canvas = &canvas;
    ui.backButton =
        &menus::AddButton(canvas, "ButtonBack", "UI/Buttons/Back", menus::kBackCentre, menus::kBackSize, {});
    // A gamepad changes lanes with its d-pad and pauses with start (the pause panel leads out).
    ui.backButton->navigable = false;

    platform::SceneObject& clock = AddPicture(canvas, "Clock", "Run/ClockBadge", kClockCentre, kClockSize);
    // The text box spans 125 to 405 on the badge. Its first text matches what FormatRunClock gives
    // for zero seconds, \"0\" and \"00\" joined by \" : \", so the clock doesn't change its look
    // when the run starts.
    ui.timerText = &menus::AddText(clock, "Time", kClockTextCentre, {280, 110}, kClockFontSize, kClockSize);
    ui.timerText->text = "0 : 00";

    ui.hand = &BuildHand(canvas);
    ui.fireworks = &core::AddFireworks(menus::AddElement(canvas, "Fireworks", kFireworksCentre, {0, 0}),
                                       kFireworkBursts, kFireworkLook);
    BuildPanel(canvas, ui);
    ui.coins = &BuildCoinCounter(canvas, coinBalance);
    ui.sparkle = &BuildSparkle(canvas);
    AddMinigamePause(engine, canvas.transform());
    return ui;
}

}  // namespace minigames::run
