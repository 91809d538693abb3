/*
 * Builds the pieces of a pop-up panel: a dark overlay across the canvas, a centred picture with an
 * animator, and buttons parented to that picture. ShowGamePanel then switches overlay and panel
 * together and replays the panel's animation. The builders return the created objects, which are
 * what ShowGamePanel and AddGamePanelButton work on.
 */
#include "core/panels/game_panels.h"

#include "platform/motion/animator.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace core {

namespace {

// Dark enough that the play behind stops catching the eye, light enough that it is still there.
constexpr platform::Color kOverlayColour{0, 0, 0.1f, 0.55f};

// Contain fits the whole sprite inside the rectangle in its own proportions, so a square button
// does not stretch a wide picture.
platform::Image& AddPicture(platform::SceneObject& object, std::string_view sprite) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetSprite(sprite);
    image.fit = platform::ImageFit::Contain;
    return image;
}

}  // namespace

platform::SceneObject& BuildPanelOverlay(platform::Engine& engine, platform::Transform& canvas) {
    platform::SceneObject& overlay = engine.CreateObject("PanelOverlay", &canvas);
    // Anchors in opposite corners with no offset or extra size make the overlay follow the canvas,
    // whatever its dimensions.
    platform::RectTransform::Of(overlay).Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
    overlay.AddComponent<platform::Image>().color = kOverlayColour;
    return overlay;
}

platform::SceneObject& BuildGamePanel(platform::Engine& engine, std::string name, platform::Transform& canvas,
                                      std::string_view sprite) {
    platform::SceneObject& panel = engine.CreateObject(std::move(name), &canvas);
    platform::RectTransform::Of(panel).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kGamePanelSize,
                                             {0.5f, 0.5f});
    AddPicture(panel, sprite);
    panel.AddComponent<platform::Animator>().controller = "PanelPop";
    return panel;
}

// Either pointer may be null: a missing overlay is skipped, and a missing panel ends the call once
// the overlay has been switched.
void ShowGamePanel(platform::SceneObject* overlay, platform::SceneObject* panel, bool shown) {
    if (overlay) overlay->SetActive(shown);
    if (!panel) return;
    panel->SetActive(shown);
    // The animator is looked up just when showing, after the panel is active, so each opening
    // plays from the start instead of resuming where the last one stopped. Hiding leaves it alone.
    if (auto* animator = shown ? panel->GetComponent<platform::Animator>() : nullptr)
        animator->PlayCurrentFromStart();
}

platform::SceneObject& AddGamePanelButton(platform::Engine& engine, std::string name,
                                          platform::SceneObject& panel, float offsetX, float size,
                                          std::string_view sprite) {
    platform::SceneObject& button = engine.CreateObject(std::move(name), &panel.transform());
    // Anchor and pivot both sit at the bottom middle, so offsetX counts from the panel's centre
    // line and the lift from its lower edge: offsets of -100 and 100 put two buttons evenly on
    // either side.
    platform::RectTransform::Of(button).Place({0.5f, 0}, {0.5f, 0}, {offsetX, kGamePanelButtonLift},
                                              {size, size}, {0.5f, 0});
    AddPicture(button, sprite);
    button.AddComponent<platform::Button>();
    return button;
}

}  // namespace core
