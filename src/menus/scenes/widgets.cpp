#include "menus/scenes/widgets.h"

#include <string>

#include "core/sound/sound_builders.h"
#include "core/tools/screenshot_utility.h"
#include "menus/flow/ui_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

// Where the coin total sits on the badge's 360 × 140 picture.
constexpr platform::Vector2 kBadgeSize{360, 140};
constexpr platform::Vector2 kBadgeNumberCentre{238, 140 - 66};

}  // namespace

HubScene BeginHubScene(platform::Engine& engine, std::string_view background) {
    core::AddSoundManager(engine);
    core::AddScreenshotUtility(engine);
    AddMenuCamera(engine);
    auto& canvas = AddCanvas(engine);
    auto& image = AddFill(canvas, "Background").AddComponent<platform::Image>();
    image.SetSprite(background);
    image.fit = platform::ImageFit::Cover;
    image.raycastTarget = false;
    return {canvas, AddUIManager(engine)};
}

void AddMenuCamera(platform::Engine& engine) {
    auto& object = engine.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetLocalPosition({0, 0, -10});
    auto& camera = object.AddComponent<platform::Camera>();
    camera.orthographic = true;
    camera.backgroundColor = platform::Color::Hex(0x8fd3f4);
}

platform::SceneObject& AddCoinBadgePicture(platform::SceneObject& canvas, platform::Vector2 centre) {
    constexpr platform::Vector2 kCoinCentre{70, 140 - 64}, kLandingSize{100, 100};
    auto& badge = AddImage(canvas, "CoinBadge", "UI/CoinBadge", centre, kBadgeSize);
    badge.GetComponent<platform::Image>()->raycastTarget = false;
    // Wide as it is, a 4:3 screen would cut its end off if it kept its share of the width.
    platform::RectTransform::Of(badge).Place({1, 1}, {1, 1}, centre - kLayoutSize, kBadgeSize);
    AddText(badge, "Coins", kBadgeNumberCentre, {220, 100}, 64, kBadgeSize);
    AddElement(badge, "CoinLanding", kCoinCentre, kLandingSize, kBadgeSize);
    return badge;
}

platform::SceneObject& AddCanvas(platform::Engine& engine) {
    auto& object = engine.CreateObject("Canvas");
    object.AddComponent<platform::Canvas>();
    return object;
}

platform::SceneObject& AddElement(platform::SceneObject& parent, std::string_view name,
                                  platform::Vector2 centre, platform::Vector2 size,
                                  platform::Vector2 parentSize) {
    auto& object = parent.engine().CreateObject(std::string(name), &parent.transform());
    const platform::Vector2 anchor{centre.x / parentSize.x, centre.y / parentSize.y};
    platform::RectTransform::Of(object).Place(anchor, anchor, {0, 0}, size);
    return object;
}

platform::SceneObject& AddFill(platform::SceneObject& parent, std::string_view name) {
    auto& object = parent.engine().CreateObject(std::string(name), &parent.transform());
    platform::RectTransform::Of(object).Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
    return object;
}

platform::SceneObject& AddImage(platform::SceneObject& parent, std::string_view name, std::string_view sprite,
                                platform::Vector2 centre, platform::Vector2 size,
                                platform::Vector2 parentSize) {
    auto& object = AddElement(parent, name, centre, size, parentSize);
    auto& image = object.AddComponent<platform::Image>();
    image.fit = platform::ImageFit::Contain;
    image.SetSprite(sprite);
    return object;
}

platform::Button& AddButton(platform::SceneObject& parent, std::string_view name, std::string_view sprite,
                            platform::Vector2 centre, float size, std::function<void()> onClick,
                            platform::Vector2 parentSize) {
    auto& object = AddImage(parent, name, sprite, centre, {size, size}, parentSize);
    auto& button = object.AddComponent<platform::Button>();
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

platform::Text& AddText(platform::SceneObject& parent, std::string_view name, platform::Vector2 centre,
                        platform::Vector2 size, float fontSize, platform::Vector2 parentSize) {
    auto& object = AddElement(parent, name, centre, size, parentSize);
    auto& text = object.AddComponent<platform::Text>();
    text.fontSize = fontSize;
    text.color = kInkColor;
    text.raycastTarget = false;
    return text;
}

UIManager& AddUIManager(platform::Engine& engine) {
    auto& object = engine.CreateObject("UIManager");
    object.SetTag(std::string(UIManager::kTag));
    return object.AddComponent<UIManager>();
}

void AddCoinBadge(platform::SceneObject& canvas, UIManager& manager, platform::Vector2 centre) {
    auto& badge = AddImage(canvas, "CoinBadge", "UI/CoinBadge", centre, kBadgeSize);
    manager.coins = AddText(badge, "Coins", kBadgeNumberCentre, {220, 100}, 64, kBadgeSize);
}

platform::Button& AddManagerButton(platform::SceneObject& parent, std::string_view name,
                                   std::string_view sprite, platform::Vector2 centre, float size,
                                   UIManager& manager, void (UIManager::*operation)()) {
    return AddButton(parent, name, sprite, centre, size,
                     [target = platform::Handle<UIManager>(manager), operation] {
                         if (auto* m = target.get()) (m->*operation)();
                     });
}

}  // namespace menus
