/*
 * Registers a template for the content of each car page and each theme page. A template is a
 * function that builds a fresh content object when the resources are asked for its path. Car and
 * theme content follow one pattern: a gently moving picture, and a select button handed to the
 * selection manager on the content's root.
 */
#include "menus/scenes/page_templates.h"

#include "core/backgrounds/theme_background.h"
#include "core/settings/car_numbers.h"
#include "menus/flow/themes.h"
#include "menus/scenes/icon_bounce.h"
#include "menus/scenes/widgets.h"
#include "menus/selection/selection_managers.h"
#include "platform/scene/engine.h"
#include "platform/scene/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace menus {

namespace {

constexpr float kSelectSize = 300;

// The car stands on the car screen's turntable, whose centre is 198 units above the bottom.
constexpr platform::Vector2 kCarIconCentre{960, 450};
constexpr platform::Vector2 kCarIconSize{800, 600};
constexpr platform::Vector2 kCarSelectCentre{1640, 260};

// The framed picture's top edge stays below the back button and the coin badge, which move in from
// the corners on a narrow screen (at 4:3 they would cover its corners); its bottom edge passes
// under the select button, which is drawn over it.
constexpr platform::Vector2 kThemePictureCentre{960, 524};
constexpr platform::Vector2 kThemePictureSize{960, 540};
// With the border the frame is 1008 by 588 and reaches from 230 to 818 in height. The select
// button's top is at 300, so it covers the lowest 70 of the frame.
constexpr float kThemeFrameBorder = 24;
constexpr platform::Vector2 kThemeSelectCentre{960, 150};

platform::SceneObject& CarContent(platform::Engine& engine, int car) {
    auto& root = engine.CreateObject("Car" + std::to_string(car) + "Content");
    // The root is created without a parent, so it is laid out here by hand; AddFill would need
    // one.
    platform::RectTransform::Of(root).Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& icon =
        AddImage(root, "Icon", "Cars/DogCar" + std::to_string(car) + "/Icon", kCarIconCentre, kCarIconSize);
    icon.GetComponent<platform::Image>()->raycastTarget = false;
    icon.AddComponent<IconBounce>();
    // The button gets no action of its own here; it is passed to the CarSelectionManager below.
    auto& select = AddButton(root, "Select", "UI/Buttons/Select", kCarSelectCentre, kSelectSize, nullptr);
    select.preferredFocus = true;
    root.AddComponent<CarSelectionManager>().selectButton = select;
    return root;
}

platform::SceneObject& ThemeContent(platform::Engine& engine, std::string_view theme) {
    auto& root = engine.CreateObject(std::string(theme) + "Content");
    platform::RectTransform::Of(root).Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
    const platform::Vector2 frameSize{kThemePictureSize.x + 2 * kThemeFrameBorder,
                                      kThemePictureSize.y + 2 * kThemeFrameBorder};
    // The frame is a plain ink-coloured rectangle with the picture as its child, so only its
    // border shows. The bounce is on the picture alone, and the frame stays still.
    auto& frame = AddElement(root, "Frame", kThemePictureCentre, frameSize);
    auto& frameImage = frame.AddComponent<platform::Image>();
    frameImage.color = kInkColor;
    frameImage.raycastTarget = false;
    auto& picture = AddImage(frame, "Picture", core::ThemeBackgroundPath(theme),
                             {frameSize.x / 2, frameSize.y / 2}, kThemePictureSize, frameSize);
    picture.GetComponent<platform::Image>()->raycastTarget = false;
    // Two hundredths of 960 is about 19, or 10 on each side, well inside the border of 24. The
    // default of 0.05 would take up the whole border at the sides.
    picture.AddComponent<IconBounce>().amount = 0.02f;
    auto& select = AddButton(root, "Select", "UI/Buttons/Select", kThemeSelectCentre, kSelectSize, nullptr);
    select.preferredFocus = true;
    root.AddComponent<ThemeSelectionManager>().selectButton = select;
    return root;
}

}  // namespace

std::string CarPageName(int page) {
    return "Car" + std::to_string(page + 1);
}

void RegisterMenuTemplates(platform::Resources& resources) {
    for (int page = 0; page < core::kCarCount; ++page) {
        // Pages count from 0 and cars from 1: page 0 is registered under "Car1Content" and builds
        // car 1. The number is captured by value because the template runs long after this loop
        // has ended.
        resources.RegisterTemplate("Prefabs/CarSelectContent/" + CarPageName(page) + "Content",
                                   [car = page + 1](platform::Engine& engine) -> platform::SceneObject& {
                                       return CarContent(engine, car);
                                   });
    }
    for (std::string_view theme : kThemeNames) {
        // The template captures a view of the name, not a copy, so the text behind kThemeNames
        // must live as long as the registration does.
        resources.RegisterTemplate("Prefabs/ThemeSelectContent/" + std::string(theme) + "Content",
                                   [theme](platform::Engine& engine) -> platform::SceneObject& {
                                       return ThemeContent(engine, theme);
                                   });
    }
}

}  // namespace menus
