#include "core/coins/coin_badge.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace core {

namespace {

using platform::Vector2;

constexpr Vector2 kLayout{1920, 1080};
// On the badge's picture, from its bottom-left corner: the middle of the count's space and of the coin.
constexpr Vector2 kCountCentre{238, 74};
constexpr Vector2 kCountSize{220, 100};
constexpr float kCountFontSize = 64;
constexpr Vector2 kCoinCentre{70, 76};
constexpr Vector2 kLandingSize{100, 100};
constexpr platform::Color kInk = platform::Color::Hex(0x2b2b3a);

// An element of the badge centred at `centre` of the badge's picture, keeping its share of it.
platform::SceneObject& Part(platform::SceneObject& badge, std::string name, Vector2 centre, Vector2 size) {
    platform::SceneObject& part = badge.engine().CreateObject(std::move(name), &badge.transform());
    const Vector2 anchor{centre.x / kCoinBadgeSize.x, centre.y / kCoinBadgeSize.y};
    platform::RectTransform::Of(part).Place(anchor, anchor, {0, 0}, size);
    return part;
}

}  // namespace

platform::SceneObject& AddCoinBadge(platform::SceneObject& canvas, Vector2 centre) {
    platform::SceneObject& badge = canvas.engine().CreateObject("CoinBadge", &canvas.transform());
    const Vector2 topRight{1, 1};
    platform::RectTransform::Of(badge).Place(topRight, topRight, centre - kLayout, kCoinBadgeSize);
    auto& picture = badge.AddComponent<platform::Image>();
    picture.SetSprite("UI/CoinBadge");
    picture.fit = platform::ImageFit::Contain;
    picture.raycastTarget = false;

    auto& count = Part(badge, "Coins", kCountCentre, kCountSize).AddComponent<platform::Text>();
    count.fontSize = kCountFontSize;
    count.color = kInk;
    count.raycastTarget = false;
    Part(badge, "CoinLanding", kCoinCentre, kLandingSize);
    return badge;
}

platform::Text& CoinBadgeCount(platform::SceneObject& badge) {
    return *badge.transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
}

}  // namespace core
