#include <cmath>
#include <string>

#include "core/sound/sound_manager.h"
#include "levels/car/old_cars.h"
#include "menus/flow/ui_manager.h"
#include "menus/scenes/hub_scenes.h"
#include "menus/scenes/widgets.h"
#include "menus/spin/spin_the_wheel.h"
#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

// The wheel stands in the middle of the screen, its disc as large as leaves room for the pointer
// above and the stand's foot below.
constexpr platform::Vector2 kWheelCentre{960, 585};
constexpr float kDisc = 800;
constexpr platform::Vector2 kWheelBox{kDisc, kDisc};
constexpr platform::Vector2 kStandCentre{960, 260};
constexpr platform::Vector2 kStandSize{560, 520};
// Each car picture sits on its segment, upright when the segment is at the top.
constexpr float kPictureRadius = 252;
constexpr platform::Vector2 kPictureSize{192, 144};
constexpr float kSegmentDegrees = 45;
constexpr platform::Vector2 kPointerSize{140, 170};
constexpr float kSpinButtonSize = 260;

constexpr platform::Vector2 kCardCentre{960, 540};
constexpr platform::Vector2 kWaitingCardSize{900, 700};
// Where the card's picture leaves a strip for the time left.
constexpr platform::Vector2 kWaitTextCentre{450, 700 - 625};

platform::SceneObject& AddDisc(platform::SceneObject& wheel) {
    auto& disc = AddImage(wheel, "Disc", "UI/Spin/Disc", {kDisc / 2, kDisc / 2}, kWheelBox, kWheelBox);
    disc.GetComponent<platform::Image>()->raycastTarget = false;
    for (std::size_t k = 0; k < levels::kOldCarNames.size(); ++k) {
        const std::string name(levels::kOldCarNames[k]);
        // Segment k + 1 lies k eighths of a turn clockwise from the top.
        const float clockwise = kSegmentDegrees * static_cast<float>(k) * platform::kPi / 180;
        const platform::Vector2 centre{kDisc / 2 + kPictureRadius * std::sin(clockwise),
                                       kDisc / 2 + kPictureRadius * std::cos(clockwise)};
        auto& picture = AddImage(disc, name, levels::OldCarDesign(name).artFolder + "Icon", centre,
                                 kPictureSize, kWheelBox);
        picture.GetComponent<platform::Image>()->raycastTarget = false;
        picture.transform().SetLocalRotation(-kSegmentDegrees * static_cast<float>(k));
    }
    return disc;
}

}  // namespace

void BuildDailySpin(platform::Engine& engine) {
    auto [canvas, manager] = BeginHubScene(engine, "UI/MenuBackground");
    AddImage(canvas, "Stand", "UI/Spin/Stand", kStandCentre, kStandSize)
        .GetComponent<platform::Image>()
        ->raycastTarget = false;

    auto& wheel = AddElement(canvas, "Wheel", kWheelCentre, kWheelBox);
    AddDisc(wheel);
    AddImage(wheel, "Pointer", "UI/Spin/Pointer", {kDisc / 2, kDisc - 10}, kPointerSize, kWheelBox)
        .GetComponent<platform::Image>()
        ->raycastTarget = false;
    AddButton(wheel, "SpinButton", "UI/Buttons/Spin", {kDisc / 2, kDisc / 2}, kSpinButtonSize, nullptr,
              kWheelBox)
        .preferredFocus = true;
    wheel.AddComponent<platform::Animator>().controller = "SpinWheel";

    auto& overlay = AddFill(canvas, "Overlay");
    overlay.AddComponent<platform::Image>().SetSprite("UI/Panels/Overlay");
    overlay.SetActive(false);

    auto& card = AddImage(canvas, "ComeBackLater", "UI/Spin/ComeBackLater", kCardCentre, kWaitingCardSize);
    // It pops up when it shows, and again with a pop sound when tapped, so a tap on a sleeping wheel
    // is answered.
    auto& pop = card.AddComponent<platform::Animator>();
    pop.controller = "PanelPop";
    card.AddComponent<platform::Button>().onClick.AddListener(
        [pop = platform::Handle<platform::Animator>(pop)] {
            core::PlayButtonSound();
            if (auto* animator = pop.get()) animator->PlayCurrentFromStart();
        });
    auto& hoursLeft = AddText(card, "HoursLeft", kWaitTextCentre, {380, 64}, 48, kWaitingCardSize);
    hoursLeft.color = platform::Color::White();
    card.SetActive(false);

    auto& back = AddManagerButton(canvas, "Back", "UI/Buttons/Back", kBackCentre, kBackSize, manager,
                                  &UIManager::BackButtonDailySpinClicked);

    auto& spin = wheel.AddComponent<SpinTheWheel>();
    spin.overlay = overlay;
    spin.backButton = back.gameObject();
    spin.waitTomorrowObject = card;
    spin.hoursLeftText = hoursLeft;
}

}  // namespace menus
