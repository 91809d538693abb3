/*
 * Builds the scene objects that the menu screens are put together from, and returns references so
 * that callers can go on adjusting them. A screen starts with BeginMenuScene or BeginHubScene,
 * which gives the canvas to add to. AddElement turns a layout point into an anchor; AddImage and
 * AddText build on it, and the buttons, toggles and page dots build on those. An element that gets
 * children passes its own size as their parentSize, so every level is laid out in its own units.
 * Nothing is kept here between calls.
 */
#include "menus/scenes/widgets.h"

#include <string>
#include <vector>

#include "core/coins/coin_badge.h"
#include "core/sound/sound_builders.h"
#include "core/tools/screenshot_utility.h"
#include "menus/flow/ui_manager.h"
#include "menus/selection/pagination_toggle.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

// Shared by the labels of AddLabelledButton and AddToggle, so a change shows on both.
constexpr float kLabelFontSize = 42;
// Also the height of the row in AddPageDots. With the spacing below, neighbouring dots are 8 units
// apart.
constexpr float kDotSize = 60;
// Ten cars' dots fit between the back button and the coin badge on a 4:3 screen.
constexpr float kDotSpacing = 68;

}  // namespace

// The background is created before the canvas is returned, so it is there ahead of anything the
// caller adds. It is no raycast target, which keeps a picture as large as the screen from catching
// touches.
platform::SceneObject& BeginMenuScene(platform::Engine& engine, std::string_view background) {
    core::AddSoundManager(engine);
    core::AddScreenshotUtility(engine);
    AddMenuCamera(engine);
    auto& canvas = AddCanvas(engine);
    auto& image = AddFill(canvas, "Background").AddComponent<platform::Image>();
    image.SetSprite(background);
    image.fit = platform::ImageFit::Cover;
    image.raycastTarget = false;
    return canvas;
}

// The result holds references, not the objects themselves, so it is only for use while the scene's
// canvas and manager exist.
HubScene BeginHubScene(platform::Engine& engine, std::string_view background) {
    auto& canvas = BeginMenuScene(engine, background);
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

platform::SceneObject& AddCanvas(platform::Engine& engine) {
    auto& object = engine.CreateObject("Canvas");
    object.AddComponent<platform::Canvas>();
    return object;
}

// Divides the centre by the parent's size to get one anchor point, used as both the minimum and
// the maximum, so the position follows the parent while the size stays as given. For kBackCentre
// {140, 940} on the 1920 × 1080 layout that is about {0.073, 0.870}. The parentSize must not be
// zero on either axis, and a size that isn't the parent's own puts the element in the wrong place.
platform::SceneObject& AddElement(platform::SceneObject& parent, std::string_view name,
                                  platform::Vector2 centre, platform::Vector2 size,
                                  platform::Vector2 parentSize) {
    auto& object = parent.engine().CreateObject(std::string(name), &parent.transform());
    const platform::Vector2 anchor{centre.x / parentSize.x, centre.y / parentSize.y};
    platform::RectTransform::Of(object).Place(anchor, anchor, {0, 0}, size);
    return object;
}

// Places the element anew, anchored to the corner with a fixed offset. For corner {1, 1} and
// kBadgeCentre {1720, 975} the corner point is {1920, 1080} and the offset {-200, -105}. The sum
// uses kLayoutSize, so the element's parent has to cover the whole canvas.
void PinToCorner(platform::SceneObject& element, platform::Vector2 corner, platform::Vector2 centre,
                 platform::Vector2 size) {
    const platform::Vector2 cornerPoint{corner.x * kLayoutSize.x, corner.y * kLayoutSize.y};
    platform::RectTransform::Of(element).Place(corner, corner, centre - cornerPoint, size);
}

// The anchors are the parent's opposite corners, with no offset and no extra size, so the element
// follows its parent at any size and needs no parentSize.
platform::SceneObject& AddFill(platform::SceneObject& parent, std::string_view name) {
    auto& object = parent.engine().CreateObject(std::string(name), &parent.transform());
    platform::RectTransform::Of(object).Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
    return object;
}

// Returns the object and not the Image, because callers go on to add a Button, a Toggle or
// children to it.
platform::SceneObject& AddImage(platform::SceneObject& parent, std::string_view name, std::string_view sprite,
                                platform::Vector2 centre, platform::Vector2 size,
                                platform::Vector2 parentSize) {
    auto& object = AddElement(parent, name, centre, size, parentSize);
    auto& image = object.AddComponent<platform::Image>();
    image.fit = platform::ImageFit::Contain;
    image.SetSprite(sprite);
    return object;
}

// One number serves for width and height, so the button is square; AddLabelledButton takes other
// shapes.
platform::Button& AddButton(platform::SceneObject& parent, std::string_view name, std::string_view sprite,
                            platform::Vector2 centre, float size, std::function<void()> onClick,
                            platform::Vector2 parentSize) {
    auto& object = AddImage(parent, name, sprite, centre, {size, size}, parentSize);
    auto& button = object.AddComponent<platform::Button>();
    // An empty std::function throws when it is called, so it is never added as a listener. A
    // caller can pass nullptr and add its own later.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

platform::Text& AddText(platform::SceneObject& parent, std::string_view name, platform::Vector2 centre,
                        platform::Vector2 size, float fontSize, platform::Vector2 parentSize) {
    auto& object = AddElement(parent, name, centre, size, parentSize);
    auto& text = object.AddComponent<platform::Text>();
    text.fontSize = fontSize;
    text.color = kInkColor;
    // Labels lie over buttons and toggles; a text that caught the touch would take it from the
    // control underneath.
    text.raycastTarget = false;
    return text;
}

platform::SceneObject& AddPageDots(platform::SceneObject& parent, platform::PagedScrollView& view,
                                   int pageCount, platform::Vector2 centre, platform::Vector2 parentSize) {
    // The row is exactly as wide as its dots need, which keeps them centred for any count. Five
    // pages give 340 units, with dots at 34, 102, 170, 238 and 306. With no pages the width is
    // zero, but the loop that would divide by it does not run.
    const platform::Vector2 rowSize{kDotSpacing * static_cast<float>(pageCount), kDotSize};
    auto& row = AddElement(parent, "Pagination", centre, rowSize, parentSize);
    std::vector<platform::Handle<platform::Toggle>> dots;
    for (int i = 0; i < pageCount; ++i) {
        const platform::Vector2 dotCentre{kDotSpacing * (static_cast<float>(i) + 0.5f), kDotSize / 2};
        auto& dot = AddImage(row, "Dot" + std::to_string(i + 1), "UI/Dots/Off", dotCentre,
                             {kDotSize, kDotSize}, rowSize);
        // Handles are collected in page order, so the position in the list is the page's index,
        // although the objects' names count from 1.
        dots.emplace_back(dot.AddComponent<platform::Toggle>());
        auto& pagination = dot.AddComponent<PaginationToggle>();
        pagination.spriteOn = "UI/Dots/On";
        pagination.spriteOff = "UI/Dots/Off";
        pagination.hss = view;
    }
    // Comes after the loop because the list is moved into the view and must not be used here
    // again.
    view.SetIndicators(std::move(dots));
    return row;
}

platform::Button& AddLabelledButton(platform::SceneObject& parent, std::string_view name,
                                    std::string_view sprite, platform::Vector2 centre, platform::Vector2 size,
                                    std::string_view label, std::function<void()> onClick,
                                    platform::Vector2 parentSize) {
    auto& object = AddImage(parent, name, sprite, centre, size, parentSize);
    auto& button = object.AddComponent<platform::Button>();
    if (onClick) button.onClick.AddListener(std::move(onClick));
    // The label is a child of the button, so its box is reckoned from the button's size: 420 × 160
    // gives a box of 380 × 140 centred at {210, 84}. The box is 40 narrower and 20 lower than the
    // button, so a button must be larger than that.
    AddText(object, "Label", {size.x / 2, size.y / 2 + 4}, {size.x - 40, size.y - 20}, kLabelFontSize, size)
        .text = label;
    return button;
}

platform::Toggle& AddToggle(platform::SceneObject& parent, std::string_view name, std::string_view offSprite,
                            std::string_view onSprite, platform::Vector2 centre, platform::Vector2 size,
                            std::string_view label, platform::Vector2 parentSize) {
    auto& object = AddImage(parent, name, offSprite, centre, size, parentSize);
    auto& toggle = object.AddComponent<platform::Toggle>();
    // The overlay is created before the label, which belongs on top of it, and fills the toggle so
    // that both pictures share one rectangle.
    auto& lit = AddFill(object, "On").AddComponent<platform::Image>();
    lit.fit = platform::ImageFit::Contain;
    lit.SetSprite(onSprite);
    lit.raycastTarget = false;
    toggle.graphic = lit;
    // Every toggle leaves here switched off; a caller that wants another state has to set it
    // afterwards.
    toggle.SetIsOnWithoutNotify(false);
    if (!label.empty()) {
        // Above the bar that marks the toggle that is on, so that a label of two lines stays clear of it.
        constexpr float kAboveBar = 46, kBelowTop = 18;
        // For a toggle 160 high this leaves 160 - 46 - 18 = 96, centred at 46 + 48 = 94, so the
        // label covers 46 to 142. A labelled toggle must be more than 64 high to have any room for
        // text.
        const float height = size.y - kAboveBar - kBelowTop;
        AddText(object, "Label", {size.x / 2, kAboveBar + height / 2}, {size.x - 20, height}, kLabelFontSize, size)
            .text = label;
    }
    return toggle;
}

UIManager& AddUIManager(platform::Engine& engine) {
    auto& object = engine.CreateObject("UIManager");
    object.SetTag(std::string(UIManager::kTag));
    return object.AddComponent<UIManager>();
}

void AddCoinBadge(platform::SceneObject& canvas, UIManager& manager, platform::Vector2 centre) {
    // The core:: prefix picks the function that builds the badge instead of this one. The manager
    // holds a single count, so a second badge would replace the first as the one it updates.
    manager.coins = core::CoinBadgeCount(core::AddCoinBadge(canvas, centre));
}

platform::Button& AddManagerButton(platform::SceneObject& parent, std::string_view name,
                                   std::string_view sprite, platform::Vector2 centre, float size,
                                   UIManager& manager, void (UIManager::*operation)()) {
    // Goes through Calls, so the button holds only a handle to the manager, and a click after the
    // manager is gone does nothing.
    return AddButton(parent, name, sprite, centre, size, Calls(manager, operation));
}

}  // namespace menus
