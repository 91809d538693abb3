/*
 * Turns collected bones into coins in two steps. BoneCollected creates a picture chosen by the
 * bone's tag and sends it flying; UpdateBoneCount runs when it lands, and only then are the
 * totals, the label and the stored balance changed. Awake has to come first, since it finds the
 * canvas, the flight's target and the label by tag and loads the balance that later coins are
 * added to.
 */
#include "levels/collect/bone_manager.h"

#include <string>

#include "core/coins/tagged_coin_flight.h"
#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "platform/motion/animator.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace levels {

namespace {

constexpr std::string_view kCoinTemplateFolder = "Prefabs/Coins/";

// A flight starts as the canvas's last child, in front of everything. It moves behind the panels'
// shade instead, so a bone caught just as the game pauses waits under the pause panel, not on it.
void KeepUnderThePanels(platform::Transform& picture, const platform::Transform& canvas) {
    // Returns right after the move, because changing the sibling order alters the list being
    // walked. With no overlay on the canvas, the picture stays in front.
    for (const platform::Transform* child : canvas.children()) {
        if (child->gameObject().CompareTag("PanelOverlay")) {
            picture.SetSiblingIndex(child->GetSiblingIndex());
            return;
        }
    }
}

}  // namespace

std::int32_t BoneManager::ValueOf(std::string_view tag) {
    if (tag == "Coin2") return 2;
    if (tag == "Coin10") return 10;
    return 1;
}

void BoneManager::Awake() {
    if (auto* canvasObject = engine().FindWithTag("Canvas"))
        canvas = canvasObject->GetComponent<platform::Canvas>();
    coinCollector = engine().FindWithTag("BoneTween");
    if (auto* countObject = engine().FindWithTag("CoinCount"))
        coinCount = countObject->GetComponent<platform::Text>();
    boneAnimations.clear();
    for (platform::SceneObject* animated : engine().FindAllWithTag("BoneAnimation"))
        boneAnimations.emplace_back(animated);
    // numberOfCoins continues the stored balance, while coinsCollected starts from zero and counts
    // only what lands from now on.
    numberOfCoins =
        engine().Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, core::defaults::CoinCount);
    coinsCollected = 0;
    ShowCount();
}

void BoneManager::BoneCollected(platform::Vector2, std::string_view tag) {
    platform::Transform* canvasTransform = canvas ? &canvas->transform() : nullptr;
    // A bone tagged "Coin2" gives "Prefabs/Coins/Coin2UI".
    const std::string path = std::string(kCoinTemplateFolder) + std::string(tag) + "UI";
    platform::SceneObject* picture = engine().Instantiate(path, canvasTransform, false);
    // Counting hangs on the flight's end, so without a picture nothing is added.
    if (!picture) return;
    if (canvasTransform) KeepUnderThePanels(picture->transform(), *canvasTransform);

    // Without a collector object the target is the picture's own position.
    const platform::Vector3 target =
        coinCollector ? coinCollector->transform().position() : picture->transform().position();
    // The flight may outlast the manager or the picture, so the callback holds handles and does
    // nothing once either is gone.
    const platform::Handle<BoneManager> self(this);
    const platform::Handle<platform::SceneObject> flying(picture);
    core::StartCoinFlightByTag(*picture, target, [self, flying] {
        if (self && flying) self->UpdateBoneCount(*flying);
    });
}

void BoneManager::UpdateBoneCount(platform::SceneObject& boneUI) {
    for (const auto& animated : boneAnimations) {
        if (!animated) continue;
        if (auto* animator = animated->GetComponent<platform::Animator>()) animator->SetTrigger("StartAnim");
    }
    // The value comes from the picture's tag, not the bone's, so a coin template must carry the
    // matching tag. With a balance of 120, a "Coin10" picture makes it 130, and one with an
    // unknown tag makes it 121.
    const std::int32_t value = ValueOf(boneUI.tag());
    numberOfCoins += value;
    coinsCollected += value;
    ShowCount();
    // Written at each landing rather than at the level's end, and as the new total, not as an
    // increment.
    engine().Get<platform::SettingsStore>().SetInt(core::keys::CoinCount, numberOfCoins);
    engine().Destroy(boneUI);
}

void BoneManager::BaloonPopped(platform::Vector2) {
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayBaloonSound();
}

void BoneManager::ShowCount() {
    if (coinCount) coinCount->text = std::to_string(numberOfCoins);
}

}  // namespace levels
