#include <string>
#include <string_view>

#include "core/coins/coin_badge.h"
#include "core/effects/particle_burst.h"
#include "minigames/pause/minigame_pause.h"
#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/scenes/wash_parts.h"
#include "platform/motion/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace minigames::wash {

namespace {

using platform::Vector2;

// Reference units of the canvas (1080 high).
constexpr float kMargin = 40;
constexpr float kBackSize = 190;
// The bar's frame; its window, where the fill grows from 0 to 480, starts this far from its left.
constexpr Vector2 kBarFrameSize{640, 130};
constexpr float kBarWindowLeft = 118;
constexpr float kBarFillHeight = 62;
// The coin counter, the coin badge every screen shows, in the top-right corner.
constexpr Vector2 kBadgeCentre = core::CoinBadgeCentreInTheCorner(kMargin);

// Both anchor corners are the same point, so `size` is absolute and does not stretch with the
// parent. `position` runs from that anchor to the element's pivot: the back button, with anchor
// and pivot {0, 1} and position {40, -40}, has its top left corner 40 in and 40 down from the
// canvas's.
platform::SceneObject& Element(platform::Engine& engine, std::string name, platform::Transform& parent,
                               Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    platform::SceneObject& object = engine.CreateObject(std::move(name), &parent);
    platform::RectTransform::Of(object).Place(anchor, anchor, position, size, pivot);
    return object;
}

// Pictures let taps through by default; a caller that wants them, like the back button, turns
// raycastTarget on again.
platform::Image& UiPicture(platform::SceneObject& object, std::string_view sprite) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetSprite(sprite);
    image.fit = platform::ImageFit::Contain;
    image.raycastTarget = false;
    return image;
}

// Stars bursting out of the bar when it is full (canvas units).
platform::ParticleSystem& AddFinishStars(platform::SceneObject& frame) {
    constexpr core::BurstLook kLook{
        .duration = 0.6f,
        .lifetime = {0.6f, 1.0f},
        .speed = {250, 550},
        .size = {40, 70},
        .sizeAtEnd = 0.4f,
        .gravity = {0, -700},
    };
    // Two bursts: 24 stars at once and 16 more a quarter of a second later.
    auto& stars = core::AddParticleBurst(frame, "Effects/Star", platform::Color::White(),
                                         {{0, 24}, {0.25f, 16}}, kLook);
    // The stars start from an area of 512 by 65, inside the frame, and not from a single point.
    stars.shapeSize = {kBarFrameSize.x * 0.8f, kBarFrameSize.y * 0.5f};
    return stars;
}

}  // namespace

void BuildWashUi(platform::Engine& engine, WashingController& controller) {
    platform::SceneObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.SetTag("Canvas");
    platform::RectTransform::Of(canvasObject);
    canvasObject.AddComponent<platform::Canvas>();
    platform::Transform& canvas = canvasObject.transform();

    platform::SceneObject& back =
        Element(engine, "ButtonBack", canvas, {0, 1}, {kMargin, -kMargin}, {kBackSize, kBackSize}, {0, 1});
    UiPicture(back, "UI/Buttons/Back").raycastTarget = true;
    controller.backButton = back.AddComponent<platform::Button>();
    // A gamepad's face buttons hold the tools and its start button pauses (the pause panel leads out).
    controller.backButton->navigable = false;

    platform::SceneObject& frame =
        Element(engine, "ProgressBar", canvas, {0.5f, 1}, {0, -kMargin}, kBarFrameSize, {0.5f, 1});
    UiPicture(frame, "UI/Wash/BarFrame");
    controller.finishParticles = AddFinishStars(frame);
    platform::SceneObject& fill = Element(engine, "ProgressFill", frame.transform(), {0, 0.5f},
                                          {kBarWindowLeft, 0}, {0, kBarFillHeight}, {0, 0.5f});
    UiPicture(fill, "UI/Wash/BarFill").fit = platform::ImageFit::Stretch;
    controller.progressImage = platform::RectTransform::Of(fill);

    controller.coinCollector = core::AddCoinBadge(canvasObject, kBadgeCentre);
    AddMinigamePause(engine, canvas);
}

}  // namespace minigames::wash
