#include <string>
#include <string_view>

#include "platform/demo/demo_scene.h"
#include "platform/demo/spin.h"
#include "platform/scene/build_scope.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform::demo {
namespace {

constexpr Color kInk = Color::Hex(0x2b2b3a);  // the outline colour of the game's pictures
constexpr float kMargin = 40;

// A child of `parent` placed by one corner or edge: `anchor` is both the point of the parent it hangs
// from and the point of itself that sits there, `offset` moves it from there in reference units.
SceneObject& AddElement(SceneObject& parent, std::string_view name, Vector2 anchor, Vector2 offset,
                        Vector2 size) {
    auto& object = parent.engine().CreateObject(std::string(name), &parent.transform());
    RectTransform::Of(object).Place(anchor, anchor, offset, size, anchor);
    return object;
}

Image& AddImage(SceneObject& object, std::string_view sprite) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.fit = ImageFit::Contain;
    return image;
}

Text& AddText(SceneObject& object, std::string text, float fontSize, Color color) {
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

}  // namespace

void BuildDemoWidgets(Engine& engine) {
    const BuildScope scope(engine);
    auto& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();

    auto& title = AddElement(canvas, "Title", {0.5f, 1}, {0, -kMargin}, {600, 130});
    auto& titleText = AddText(title, "Hillhop demo", 88, Color::White());
    titleText.outline = true;
    titleText.outlineColor = kInk;
    titleText.outlineWidth = 7;

    // The badge's number sits right of its coin, as on the menus.
    auto& badge = AddElement(canvas, "CoinBadge", {1, 1}, {-kMargin, -kMargin}, {360, 140});
    AddImage(badge, "UI/CoinBadge").raycastTarget = false;
    auto& count = AddElement(badge, "Count", {0.5f, 0.5f}, {58, 0}, {180, 110});
    Handle<Text> countText(AddText(count, "0", 72, kInk));

    auto& play = AddElement(canvas, "PlayButton", {1, 0}, {-kMargin, kMargin}, {240, 240});
    AddImage(play, "UI/Buttons/Play");
    auto& button = play.AddComponent<Button>();
    button.onClick.AddListener([countText, clicks = 0]() mutable {
        if (Text* text = countText.get()) text->text = std::to_string(++clicks);
    });

    // On: the wheels turn. The dot shows only while it is on. It sits below the title's row, which
    // has no room to spare on a 4:3 screen.
    auto& wheels = AddElement(canvas, "WheelsToggle", {0, 1}, {kMargin, -220}, {160, 160});
    AddImage(wheels, "UI/Dots/Off");
    auto& dot = AddElement(wheels, "On", {0.5f, 0.5f}, {0, 0}, {160, 160});
    auto& dotImage = AddImage(dot, "UI/Dots/On");
    dotImage.raycastTarget = false;
    auto& toggle = wheels.AddComponent<Toggle>();
    toggle.graphic = Handle<Component>(dotImage);
    toggle.SetIsOnWithoutNotify(true);
    toggle.onValueChanged.AddListener([&engine](bool on) {
        for (Spin* spin : engine.FindObjectsOfType<Spin>()) spin->SetEnabled(on);
    });
    auto& label = AddElement(wheels, "Label", {0, 0.5f}, {180, 0}, {300, 100});
    auto& labelText = AddText(label, "Wheels", 64, Color::White());
    labelText.alignment = TextAlignment::Left;
    labelText.outline = true;
    labelText.outlineColor = kInk;
}

}  // namespace platform::demo
