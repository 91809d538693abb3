/*
 * Builds the interface objects for coins and the finish: the flying coin pictures, the coin
 * counter and the balloon celebration. RegisterCoinTemplates hands over builder functions under
 * resource paths, not finished objects, while the counter and the celebration can also be built
 * straight into a canvas. The pieces are marked with tags, so renaming a tag here also means
 * changing the code that looks it up. Positions are offsets from an anchor on the parent, in
 * reference units.
 */
#include "levels/collect/ui_pieces.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/build_scope.h"
#include "levels/collect/baloon.h"
#include "platform/motion/animator.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace levels {

namespace {

// Each tag also forms a template path, an object name and a sprite path, so a new entry needs a
// picture of the same name under UI/Coins.
constexpr std::array<std::string_view, 3> kCoinTags = {"Coin1", "Coin2", "Coin10"};
constexpr platform::Vector2 kCoinPictureSize{120, 120};  // reference units
constexpr platform::Vector2 kCounterIconSize{140, 140};
constexpr platform::Vector2 kCounterTextSize{280, 120};
constexpr platform::Vector2 kBalloonSize{160, 240};
// Must stay above 1, because the horizontal spacing divides by this count less one.
constexpr int kBalloonCount = 10;
// The pictures are numbered from 1, so this is also the last number loaded.
constexpr int kBalloonPictureCount = 6;
// Balloons wait in three rows below the object's origin, which the finish puts on the canvas's
// bottom edge, spread across the screen's width (reference units from the origin).
constexpr float kBalloonStartY = -250;
constexpr float kBalloonSpread = 1600;

platform::SceneObject& BuildCoinPicture(platform::Engine& engine, std::string_view tag) {
    platform::SceneObject& coin = engine.CreateObject(std::string(tag) + "UI");
    coin.SetTag(std::string(tag));
    platform::RectTransform::Of(coin).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCoinPictureSize);
    auto& image = coin.AddComponent<platform::Image>();
    image.SetSprite("UI/Coins/" + std::string(tag));
    // Keeps a coin in flight from catching taps meant for a button beneath it.
    image.raycastTarget = false;
    return coin;
}

}  // namespace

void RegisterCoinTemplates(platform::Resources& resources) {
    for (std::string_view tag : kCoinTags) {
        // The lambda keeps its own copy of the view, which stays valid after this function returns
        // because kCoinTags refers to string literals.
        resources.RegisterTemplate("Prefabs/Coins/" + std::string(tag) + "UI",
                                   [tag](platform::Engine& engine) -> platform::SceneObject& {
                                       return BuildCoinPicture(engine, tag);
                                   });
    }
    resources.RegisterTemplate("Prefabs/Level/Baloons",
                               [](platform::Engine& engine) -> platform::SceneObject& {
                                   return BuildBalloonCelebration(engine, nullptr);
                               });
}

platform::SceneObject& BuildBoneCounter(platform::Engine& engine, platform::Transform& canvas) {
    const platform::BuildScope scope(engine);
    platform::SceneObject& counter = engine.CreateObject("BoneCounter", &canvas);
    counter.SetTag("BoneAnimation");
    // Anchor and pivot are both the top-left corner, so {60, -60} leaves the same margin to both
    // edges on any screen shape. The width is icon plus text, 140 + 280 = 420.
    platform::RectTransform::Of(counter).Place(
        {0, 1}, {0, 1}, {60, -60}, {kCounterIconSize.x + kCounterTextSize.x, kCounterIconSize.y}, {0, 1});
    counter.AddComponent<platform::Animator>().controller = "BonePulse";

    platform::SceneObject& icon = engine.CreateObject("BoneIcon", &counter.transform());
    icon.SetTag("BoneTween");
    // With its centre at x 70, the 140-wide icon starts flush with the counter's left edge.
    platform::RectTransform::Of(icon).Place({0, 0.5f}, {0, 0.5f}, {kCounterIconSize.x / 2, 0},
                                            kCounterIconSize);
    auto& iconImage = icon.AddComponent<platform::Image>();
    iconImage.SetSprite("UI/Coins/Counter");
    iconImage.raycastTarget = false;

    platform::SceneObject& count = engine.CreateObject("CoinCountText", &counter.transform());
    count.SetTag("CoinCount");
    // The centre lies at 140 + 20 + 140 = 300, so the 280-wide text begins at 160, leaving a gap
    // of 20 after the icon.
    platform::RectTransform::Of(count).Place(
        {0, 0.5f}, {0, 0.5f}, {kCounterIconSize.x + 20 + kCounterTextSize.x / 2, 0}, kCounterTextSize);
    // The bone manager writes the balance into it when it wakes.
    auto& text = count.AddComponent<platform::Text>();
    text.fontSize = 80;
    text.alignment = platform::TextAlignment::Left;
    text.outline = true;
    text.raycastTarget = false;
    return counter;
}

platform::SceneObject& BuildBalloonCelebration(platform::Engine& engine, platform::Transform* canvas) {
    const platform::BuildScope scope(engine);
    platform::SceneObject& root = engine.CreateObject("Baloons", canvas);
    // The root has no size: it is a single point from which the balloons are measured, so moving
    // it moves them all together.
    platform::RectTransform::Of(root).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& celebration = root.AddComponent<Baloon>();
    auto& sprites = platform::SpriteCache::Of(engine);
    for (int i = 1; i <= kBalloonPictureCount; ++i) {
        // The pictures go into the component's list; the balloons' own images are given no sprite
        // here.
        celebration.baloonSprites.push_back(sprites.Load("UI/Balloons/Balloon" + std::to_string(i)));
    }
    for (int i = 0; i < kBalloonCount; ++i) {
        platform::SceneObject& balloon =
            engine.CreateObject("Baloon" + std::to_string(i + 1), &root.transform());
        balloon.SetTag(Baloon::kBalloonTag);
        // Spaces the balloons evenly with both ends included: i 0 gives -800 and i 9 gives 800,
        // with about 178 between neighbours, a little more than a balloon's width of 160.
        const float x = -kBalloonSpread / 2 + kBalloonSpread * i / (kBalloonCount - 1);
        // The rows repeat every three balloons: i 0, 1 and 2 give -250, -370 and -490, and i 3 is
        // back at -250.
        const float y = kBalloonStartY - (i % 3) * 120.0f;
        platform::RectTransform::Of(balloon).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, kBalloonSize);
        balloon.AddComponent<platform::Image>();
        balloon.AddComponent<platform::RigidBody>();
        balloon.AddComponent<platform::ConstantForce>();
        celebration.baloons.emplace_back(balloon);
    }
    return root;
}

}  // namespace levels
