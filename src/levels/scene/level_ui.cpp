/*
 * Builds what a driving level shows over and around the road: pedals, bone counter, caption, pause
 * button, the pause and completed panels, and the two finish celebrations, which stay inactive
 * until shown. BuildLevelUi works in an order its later steps depend on: the canvas comes first as
 * the parent, CarInput exists before the pedals are bound to it, and PauseButton is added before
 * the panels' buttons are stored in it. The helpers build on each other, from a placed object to
 * an image button to a pedal. BuildLevelScene passes the celebrations in the returned LevelUi to
 * the finish and hangs the level's bones under its bone manager.
 */
#include <string>

#include "core/effects/particle_burst.h"
#include "core/panels/game_panels.h"
#include "levels/car/car_input.h"
#include "levels/collect/bone_manager.h"
#include "levels/collect/ui_pieces.h"
#include "levels/frame/panel_completed_menu_button.h"
#include "levels/frame/pause_button.h"
#include "levels/scene/level_parts.h"
#include "platform/input/input.h"
#include "platform/motion/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_controls.h"

namespace levels {

namespace {

using platform::Vector2;

// Reference units of the 1920 × 1080 canvas. The pedals are big enough for a toddler's whole hand
// and far apart, so two fingers (gas and jump, or brake and gas) work at once.
constexpr float kPedalSize = 300;
// Jump sits above the gas pedal: its lower edge is at 2 · 50 + 300 = 400, one margin over the gas
// pedal's top at 350.
constexpr float kJumpSize = 260;
constexpr float kMargin = 50;
constexpr float kPauseSize = 170;
constexpr int kFireworkCount = 3;
constexpr float kCanvasMiddleX = 960;

// The one anchor is passed for both anchor corners, so the object keeps its given size instead of
// stretching with the canvas. Callers here use the same value for anchor and pivot, which makes
// the position a plain inset: {1, 0} with {-50, 50} leaves 50 units to the right and bottom edges.
platform::SceneObject& UiObject(platform::Engine& engine, std::string name, platform::Transform& parent,
                                Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    platform::SceneObject& object = engine.CreateObject(std::move(name), &parent);
    platform::RectTransform::Of(object).Place(anchor, anchor, position, size, pivot);
    return object;
}

// Contain keeps the picture's proportions inside the rectangle, so a square size also suits art
// that isn't square. The image is returned so that a caller can adjust it further, as the coin
// picture does.
platform::Image& AddImage(platform::SceneObject& object, std::string_view sprite) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetSprite(sprite);
    image.fit = platform::ImageFit::Contain;
    return image;
}

platform::SceneObject& ImageButton(platform::Engine& engine, std::string name, platform::Transform& parent,
                                   Vector2 anchor, Vector2 position, float size, Vector2 pivot,
                                   std::string_view sprite) {
    platform::SceneObject& object =
        UiObject(engine, std::move(name), parent, anchor, position, {size, size}, pivot);
    AddImage(object, sprite);
    object.AddComponent<platform::Button>();
    return object;
}

platform::SceneObject& Pedal(platform::Engine& engine, std::string name, platform::Transform& canvas,
                             Vector2 anchor, Vector2 position, float size, Vector2 pivot,
                             std::string_view sprite) {
    platform::SceneObject& pedal =
        ImageButton(engine, std::move(name), canvas, anchor, position, size, pivot, sprite);
    // All three pedals carry this tag, so they can be found as one group.
    pedal.SetTag("ButtonGameplay");
    // A gamepad drives with its own stick and buttons: the pedals make way for the road.
    pedal.GetComponent<platform::Button>()->navigable = false;
    pedal.AddComponent<platform::TouchControls>();
    return pedal;
}

void BindPedals(CarInput& input, platform::SceneObject& gas, platform::SceneObject& brake,
                platform::SceneObject& jump) {
    // The listeners outlive this call, so they capture the handle by value rather than the
    // reference, and test it so that a press after the CarInput is gone does nothing.
    const platform::Handle<CarInput> target(input);
    auto& gasButton = *gas.GetComponent<platform::Button>();
    gasButton.onPress.AddListener([target] {
        if (target) target->Gas();
    });
    // Gas and brake share one release call, so CarInput isn't told which of the two was let go.
    // Jump acts on the press alone and needs no release.
    gasButton.onRelease.AddListener([target] {
        if (target) target->ReleaseGasBrake();
    });
    auto& brakeButton = *brake.GetComponent<platform::Button>();
    brakeButton.onPress.AddListener([target] {
        if (target) target->Brake();
    });
    brakeButton.onRelease.AddListener([target] {
        if (target) target->ReleaseGasBrake();
    });
    jump.GetComponent<platform::Button>()->onPress.AddListener([target] {
        if (target) target->Jump();
    });
}

// Three buttons in a row along the panel's bottom.
platform::SceneObject& PanelButton(platform::Engine& engine, std::string name, platform::SceneObject& panel,
                                   int slot, std::string_view sprite) {
    // Slots run from 0 to 2 around the middle: 0 gives -280, 1 gives 0 and 2 gives 280.
    constexpr float kSpacing = 280;
    return core::AddGamePanelButton(engine, std::move(name), panel, (slot - 1) * kSpacing,
                                    core::kGamePanelButtonSize, sprite);
}

// Bursts in the world above the finish, where the car stops (world units), going off again and again
// for as long as the celebration shows them.
platform::SceneObject& BuildFireworks(platform::Engine& engine, platform::Vector3 at) {
    constexpr core::BurstLook kLook{
        .duration = 1.2f,
        .lifetime = {0.8f, 1.4f},
        .speed = {1.5f, 4},
        .size = {0.2f, 0.4f},
        .sizeAtEnd = 0.3f,
        .gravity = {0, -3},
        .repeats = true,
    };
    platform::SceneObject& fireworks = engine.CreateObject("Fireworks");
    fireworks.transform().SetLocalPosition(at);
    for (int i = 0; i < kFireworkCount; ++i) {
        platform::SceneObject& burst =
            engine.CreateObject("Firework" + std::to_string(i + 1), &fireworks.transform());
        // The three stand in a shallow arch around the holder: (-4, 4), (0, 5.5) and (4, 4).
        burst.transform().SetLocalPosition({(i - 1) * 4.0f, 4.0f + (i % 2) * 1.5f, 0});
        // Sparks on both sides, stars in the middle. Each firework's two entries are shifted by
        // 0.1 from its neighbour's, so the three don't go off as one; the last, at 0.8, still
        // falls within the look's duration of 1.2.
        core::AddParticleBurst(burst, i % 2 == 0 ? "Effects/Spark" : "Effects/Star", platform::Color::White(),
                               {{0.1f * i, 40}, {0.6f + 0.1f * i, 30}}, kLook)
            .SetSortingLayerName("Foreground");
    }
    // The bursts are children of this object, so switching it alone shows or hides them all.
    fireworks.SetActive(false);
    return fireworks;
}

}  // namespace

LevelUi BuildLevelUi(platform::Engine& engine, platform::Vector3 fireworksAt) {
    // UIManager::Awake limits the menus to one touch and LoadLevel lifts that, but a level started
    // directly never passes through LoadLevel, so it is lifted here as well.
    if (auto* input = engine.TryGet<platform::Input>()) input->SetMultiTouchEnabled(true);
    LevelUi ui;
    platform::SceneObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.SetTag("Canvas");
    platform::RectTransform::Of(canvasObject);
    canvasObject.AddComponent<platform::Canvas>();
    platform::Transform& canvas = canvasObject.transform();
    ui.canvas = &canvasObject;

    ui.fireworks = &BuildFireworks(engine, fireworksAt);

    auto& input = canvasObject.AddComponent<CarInput>();
    platform::SceneObject& gas =
        Pedal(engine, "ButtonGas", canvas, {1, 0}, {-kMargin, kMargin}, kPedalSize, {1, 0}, "UI/Buttons/Gas");
    platform::SceneObject& brake = Pedal(engine, "ButtonBrake", canvas, {0, 0}, {kMargin, kMargin},
                                         kPedalSize, {0, 0}, "UI/Buttons/Brake");
    platform::SceneObject& jump =
        Pedal(engine, "ButtonJump", canvas, {1, 0}, {-kMargin, 2 * kMargin + kPedalSize}, kJumpSize, {1, 0},
              "UI/Buttons/Jump");
    BindPedals(input, gas, brake, jump);

    platform::SceneObject& counter = BuildBoneCounter(engine, canvas);
    auto& counterRect = platform::RectTransform::Of(counter);
    // The counter keeps the size its builder gave it; only its place changes, to one margin inside
    // the top right corner.
    counterRect.Place({1, 1}, {1, 1}, {-kMargin, -kMargin}, counterRect.sizeDelta, {1, 1});
    // BuildLevelScene needs this object afterwards as the parent of the bones, hence the pointer
    // in the result.
    platform::SceneObject& bones = engine.CreateObject("BoneManager");
    bones.AddComponent<BoneManager>();
    ui.boneManager = &bones;

    platform::SceneObject& caption =
        UiObject(engine, "LevelText", canvas, {0.5f, 1}, {0, -kMargin}, {600, 120}, {0.5f, 1});
    caption.SetTag("LevelText");
    auto& captionText = caption.AddComponent<platform::Text>();
    captionText.fontSize = 90;
    captionText.outline = true;
    captionText.raycastTarget = false;

    platform::SceneObject& pause = ImageButton(engine, "ButtonPause", canvas, {0, 1}, {kMargin, -kMargin},
                                               kPauseSize, {0, 1}, "UI/Buttons/Pause");
    // A gamepad pauses with its start button; its face buttons jump.
    pause.GetComponent<platform::Button>()->navigable = false;

    // Created after the driving controls and before both panels, so that it comes between them
    // among the canvas's children.
    platform::SceneObject& overlay = core::BuildPanelOverlay(engine, canvas);
    overlay.SetTag("PanelOverlay");

    platform::SceneObject& pausePanel = core::BuildGamePanel(engine, "PanelPause", canvas, "UI/Panels/Pause");
    // This one component serves both panels: it gets the pause panel with its three buttons here
    // and the completed panel's three buttons further down. All of these fields must be filled
    // before the level runs.
    auto& pauseButton = pause.AddComponent<PauseButton>();
    pauseButton.panelOverlay = overlay;
    pauseButton.panelPause = pausePanel;
    pauseButton.buttonMenu = PanelButton(engine, "ButtonMenu", pausePanel, 0, "UI/Buttons/Menu");
    pauseButton.buttonReplay = PanelButton(engine, "ButtonReplay", pausePanel, 1, "UI/Buttons/Replay");
    pauseButton.buttonContinue = PanelButton(engine, "ButtonContinue", pausePanel, 2, "UI/Buttons/Continue");
    pauseButton.buttonContinue->GetComponent<platform::Button>()->preferredFocus = true;

    platform::SceneObject& completed =
        core::BuildGamePanel(engine, "PanelCompleted", canvas, "UI/Panels/Completed");
    completed.SetTag("PanelCompleted");
    completed.AddComponent<PanelCompletedMenuButton>();
    // The text box spans -25 to 335 across and the coin picture -205 to -35, which leaves a gap of
    // 10. Left alignment keeps the amount beside the coin however many digits it grows to.
    platform::SceneObject& coins = UiObject(engine, "CoinsText", completed.transform(), {0.5f, 0.5f},
                                            {155, 8}, {360, 160}, {0.5f, 0.5f});
    auto& coinsText = coins.AddComponent<platform::Text>();
    coinsText.text = "x 0";
    coinsText.fontSize = 110;
    coinsText.alignment = platform::TextAlignment::Left;
    coinsText.outline = true;
    coinsText.raycastTarget = false;
    platform::SceneObject& coinPicture = UiObject(engine, "CoinPicture", completed.transform(), {0.5f, 0.5f},
                                                  {-120, 8}, {170, 170}, {0.5f, 0.5f});
    AddImage(coinPicture, "UI/Coins/Coin1").raycastTarget = false;
    pauseButton.completedMenu = PanelButton(engine, "ButtonMenu", completed, 0, "UI/Buttons/Menu");
    pauseButton.completedReplay = PanelButton(engine, "ButtonReplay", completed, 1, "UI/Buttons/Replay");
    pauseButton.completedNext = PanelButton(engine, "ButtonNext", completed, 2, "UI/Buttons/Next");
    pauseButton.completedNext->GetComponent<platform::Button>()->preferredFocus = true;

    // Built inactive: it launches its balloons when the finish shows it, with its origin at the
    // canvas's bottom-left corner, so the balloons are moved to rise across the middle.
    platform::SceneObject& baloons = BuildBalloonCelebration(engine, &canvas);
    // The children are moved rather than the root, whose origin has to stay in the corner: a
    // balloon at x = -200 ends up at 760, with its height unchanged.
    for (platform::Transform* balloon : baloons.transform().children()) {
        const platform::Vector3 local = balloon->localPosition();
        balloon->SetLocalPosition({local.x + kCanvasMiddleX, local.y, local.z});
    }
    baloons.SetActive(false);
    ui.baloons = &baloons;
    return ui;
}

}  // namespace levels
