/*
 * Builds the memory game's canvas and returns pointers to the parts its manager works with. Two
 * small helpers do the repeated work: one creates a placed child object, the other gives an object
 * a picture that ignores taps. The reward bar is stacked from four layers, and its gold fill
 * becomes the manager's progress image. The pause panel is added last so that it lies over the
 * rest.
 */
#include "minigames/memory/scenes/memory_ui.h"

#include <string>
#include <string_view>

#include "core/coins/coin_badge.h"
#include "minigames/memory/game/memory_gameplay_manager.h"
#include "minigames/pause/minigame_pause.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace minigames::memory {

namespace {

using platform::Vector2;

constexpr platform::Color kGold = platform::Color::Hex(0xffc928);
constexpr float kMargin = 30;
// Big enough for a toddler's finger; the layouts keep the cards below it.
constexpr float kBackSize = 170;
// The counter, the coin badge every screen shows, in the top-right corner.
constexpr Vector2 kBadgeCentre = core::CoinBadgeCentreInTheCorner(kMargin);
constexpr Vector2 kBarSize{640, 140};
constexpr float kFillHeight = 56;
// From the bar's left edge: the gold fill inside the bar's picture, and the coin over its left end.
constexpr float kFillLeft = 130;
// The coin spans 0 to 124 from the bar's left edge and the fill starts at 130, which leaves 6
// units between them.
constexpr float kBarCoinSize = 124;

// One anchor passed as both corners pins the element to a point of its parent, so its size does
// not stretch with the parent.
platform::SceneObject& Element(platform::Transform& parent, std::string_view name, Vector2 anchor,
                               Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    platform::SceneObject& object = parent.gameObject().engine().CreateObject(std::string(name), &parent);
    platform::RectTransform::Of(object).Place(anchor, anchor, position, size, pivot);
    return object;
}

// Decoration must not catch taps meant for something else, so a picture that is to be pressed has
// to switch raycastTarget back on.
platform::Image& Picture(platform::SceneObject& object, std::string_view sprite) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetSprite(sprite);
    image.fit = platform::ImageFit::Contain;
    image.raycastTarget = false;
    return image;
}

platform::RectTransform& BuildRewardBar(platform::Transform& canvas) {
    platform::SceneObject& bar = Element(canvas, "RewardBar", {0.5f, 0.5f}, {0, 0}, kBarSize);
    Picture(bar, "Memory/RewardBar").fit = platform::ImageFit::Stretch;
    constexpr float fillWidth = MemoryGameplayManager::kRewardCoins * MemoryGameplayManager::kBarUnitsPerCoin;
    // The pivot on the left edge holds that edge still when the width changes. At full width the
    // fill runs from 130 to 130 + 480 = 610, inside the bar's 640.
    platform::SceneObject& fill = Element(bar.transform(), "RewardFill", {0, 0.5f}, {kFillLeft, 0},
                                          {fillWidth, kFillHeight}, {0, 0.5f});
    auto& gold = fill.AddComponent<platform::Image>();
    gold.color = kGold;
    gold.raycastTarget = false;
    Picture(Element(bar.transform(), "RewardRim", {0.5f, 0.5f}, {0, 0}, kBarSize), "Memory/RewardBarRim")
        .fit = platform::ImageFit::Stretch;
    Picture(Element(bar.transform(), "RewardCoin", {0, 0.5f}, {kBarCoinSize / 2, 0},
                    {kBarCoinSize, kBarCoinSize}),
            "UI/Coins/Coin10");
    return platform::RectTransform::Of(fill);
}

}  // namespace

MemoryUi BuildMemoryUi(platform::Engine& engine) {
    MemoryUi ui;
    platform::SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    platform::RectTransform::Of(canvas);
    canvas.AddComponent<platform::Canvas>();
    ui.canvas = &canvas;

    // Anchor and pivot are both the top-left corner, so the button covers 30 to 200 units from the
    // canvas's left and top edges.
    platform::SceneObject& back = Element(canvas.transform(), "BackButton", {0, 1}, {kMargin, -kMargin},
                                          {kBackSize, kBackSize}, {0, 1});
    Picture(back, "UI/Buttons/Back").raycastTarget = true;
    ui.backButton = &back.AddComponent<platform::Button>();
    // A gamepad's focus goes round the cards and its start button pauses (the pause panel leads out).
    ui.backButton->navigable = false;

    ui.coinCollector = &core::AddCoinBadge(canvas, kBadgeCentre);
    ui.progressImage = &BuildRewardBar(canvas.transform());
    AddMinigamePause(engine, canvas.transform());
    return ui;
}

}  // namespace minigames::memory
