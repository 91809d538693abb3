#pragma once

#include <functional>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/engine.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
class PagedScrollView;
class Text;
class Toggle;
}  // namespace platform

namespace menus {

class UIManager;

// Building blocks of the hub screens. Points and sizes are canvas reference units of the 1920 × 1080
// layout (origin bottom-left, y up); an element keeps its place as a share of its parent's rectangle,
// so a window of another shape spreads the layout instead of cutting it.
inline constexpr platform::Vector2 kLayoutSize{1920, 1080};
inline constexpr platform::Color kInkColor = platform::Color::Hex(0x2b2b3a);

inline constexpr platform::Vector2 kBackCentre{140, 940};
inline constexpr float kBackSize = 200;
inline constexpr platform::Vector2 kBadgeCentre{1720, 975};

struct HubScene {
    platform::SceneObject& canvas;
    UIManager& manager;
};
// What every menu screen starts with: the music's owner (the first copy stays for the run), the
// screenshot key, the camera, and the canvas with its background picture stretched over it.
platform::SceneObject& BeginMenuScene(platform::Engine& engine, std::string_view background);
// A hub screen: a menu screen with its UIManager.
HubScene BeginHubScene(platform::Engine& engine, std::string_view background);

// The camera that clears the screen behind the canvas.
void AddMenuCamera(platform::Engine& engine);
platform::SceneObject& AddCanvas(platform::Engine& engine);
// An element centred at `centre` of its parent's layout; `parentSize` is the parent's size in the
// layout (the whole screen by default).
platform::SceneObject& AddElement(platform::SceneObject& parent, std::string_view name,
                                  platform::Vector2 centre, platform::Vector2 size,
                                  platform::Vector2 parentSize = kLayoutSize);
// Keeps a canvas element at its distance from one corner of the screen (`corner` 0 or 1 on each
// axis, as anchors) instead of at its share of the width: for what sits near an edge and must not
// run into its neighbours on a narrow screen. `centre` and `size` are of the 1920 × 1080 layout.
void PinToCorner(platform::SceneObject& element, platform::Vector2 corner, platform::Vector2 centre,
                 platform::Vector2 size);
// An element covering its whole parent.
platform::SceneObject& AddFill(platform::SceneObject& parent, std::string_view name);
platform::SceneObject& AddImage(platform::SceneObject& parent, std::string_view name, std::string_view sprite,
                                platform::Vector2 centre, platform::Vector2 size,
                                platform::Vector2 parentSize = kLayoutSize);
platform::Button& AddButton(platform::SceneObject& parent, std::string_view name, std::string_view sprite,
                            platform::Vector2 centre, float size, std::function<void()> onClick,
                            platform::Vector2 parentSize = kLayoutSize);
platform::Text& AddText(platform::SceneObject& parent, std::string_view name, platform::Vector2 centre,
                        platform::Vector2 size, float fontSize, platform::Vector2 parentSize);
// A button of any shape with a line of text over its picture (the grown-ups' screens).
platform::Button& AddLabelledButton(platform::SceneObject& parent, std::string_view name,
                                    std::string_view sprite, platform::Vector2 centre, platform::Vector2 size,
                                    std::string_view label, std::function<void()> onClick,
                                    platform::Vector2 parentSize);
// A toggle showing `offSprite`, with `onSprite` laid over it while it is on, and a label on top
// unless the label is empty.
platform::Toggle& AddToggle(platform::SceneObject& parent, std::string_view name, std::string_view offSprite,
                            std::string_view onSprite, platform::Vector2 centre, platform::Vector2 size,
                            std::string_view label, platform::Vector2 parentSize);
// A row of page dots centred at `centre`: the dot of the page shown is lit, and a tap on a dot goes to
// its page.
platform::SceneObject& AddPageDots(platform::SceneObject& parent, platform::PagedScrollView& view,
                                   int pageCount, platform::Vector2 centre,
                                   platform::Vector2 parentSize = kLayoutSize);
// The object tagged "UIManager" with its UIManager.
UIManager& AddUIManager(platform::Engine& engine);
// The coin badge (core::AddCoinBadge), whose number the UIManager shows.
void AddCoinBadge(platform::SceneObject& canvas, UIManager& manager, platform::Vector2 centre);
// A button that calls an operation of the scene's UIManager.
platform::Button& AddManagerButton(platform::SceneObject& parent, std::string_view name,
                                   std::string_view sprite, platform::Vector2 centre, float size,
                                   UIManager& manager, void (UIManager::*operation)());
// A click listener that calls an operation of a component, as long as the component lives.
template <typename T>
std::function<void()> Calls(T& component, void (T::*operation)()) {
    return [target = platform::Handle<T>(component), operation] {
        if (T* found = target.get()) (found->*operation)();
    };
}

}  // namespace menus
