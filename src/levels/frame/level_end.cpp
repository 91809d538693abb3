/*
 * Runs the finish, from the car reaching the trigger to the completed panel. Start collects the
 * canvas, buttons and panels and hides the panels; the first CoinTrigger collider to enter takes
 * the controls away and starts Celebrate. That routine stops the car, lets it jump twice, sends up
 * the balloons and ends in ShowCompletedPanel, which shows the coins and records progress. It
 * spans many frames, so it holds scene objects through handles and tests them again before use.
 */
#include "levels/frame/level_end.h"

#include <exception>
#include <string>

#include "core/playtime/play_time.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "levels/car/car_controller_new.h"
#include "levels/collect/bone_manager.h"
#include "levels/frame/level_names.h"
#include "levels/frame/pause_button.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/motion/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace levels {

namespace {

constexpr const char* kCollectorTag = "CoinTrigger";

// Accepts null, so a component lookup can be passed straight in.
void SwitchOffAudio(platform::AudioSource* source) {
    if (source) source->SetEnabled(false);
}

}  // namespace

void LevelEnd::Start() {
    if (auto* canvasObject = engine().FindWithTag("Canvas"))
        canvas = canvasObject->GetComponent<platform::Canvas>();
    // Falls back to a canvas found by type when no tagged object exists or the tagged one carries
    // no canvas.
    if (!canvas) canvas = engine().FindObjectOfType<platform::Canvas>();
    pauseButton = engine().FindObjectOfType<PauseButton>();
    gameplayButtons.clear();
    for (platform::SceneObject* button : engine().FindAllWithTag("ButtonGameplay"))
        gameplayButtons.emplace_back(button);
    panelOverlay = engine().FindWithTag("PanelOverlay");
    panelCompleted = engine().FindWithTag("PanelCompleted");
    // Hidden only after the lookups: the handles taken above are what ShowCompletedPanel uses to
    // bring the panels back.
    if (panelOverlay) panelOverlay->SetActive(false);
    if (panelCompleted) panelCompleted->SetActive(false);

    if (platform::SceneObject* caption = engine().FindWithTag("LevelText")) {
        if (auto* text = caption->GetComponent<platform::Text>()) {
            const std::string& scene = engine().sceneName();
            // Takes only the last character of the name, so KidsRoomLevel1 reads "Level 1". The
            // empty case is split off because back() on an empty string is undefined.
            text->text = "Level " + (scene.empty() ? std::string() : std::string(1, scene.back()));
        }
    }
}

void LevelEnd::OnTriggerEnter(platform::Collider& other) {
    if (finished || other.gameObject().tag() != kCollectorTag) return;
    // Raised before the routine starts, so another collector entering during the celebration
    // cannot start a second one.
    finished = true;
    TakeControlsAway();
    StartRoutine(Celebrate(platform::Handle<platform::SceneObject>(other.gameObject())));
}

void LevelEnd::TakeControlsAway() {
    if (pauseButton) pauseButton->SwitchOff();
    for (const auto& object : gameplayButtons) {
        platform::Button* button = ButtonOf(object);
        if (!button) continue;
        button->SetEnabled(false);
        // With the listeners gone as well, a finger still holding the button at the finish
        // triggers nothing when it lifts.
        button->onPress.RemoveAllListeners();
        button->onRelease.RemoveAllListeners();
    }
}

// Takes a handle and not a reference, because the routine outlives the trigger call and the object
// may be destroyed between its waits.
platform::Routine LevelEnd::Celebrate(platform::Handle<platform::SceneObject> entering) {
    if (!entering) co_return;
    platform::Handle<CarControllerNew> car = entering->GetComponentInParent<CarControllerNew>();
    if (!car) co_return;
    platform::Handle<platform::RigidBody> body = car->gameObject().GetComponent<platform::RigidBody>();

    wheelJoints.clear();
    std::vector<platform::WheelJoint*> joints = car->gameObject().GetComponents<platform::WheelJoint>();
    for (platform::WheelJoint* joint : joints) wheelJoints.emplace_back(joint);
    wheels.clear();
    for (platform::SceneObject* wheel : engine().FindAllWithTag("Wheel")) wheels.emplace_back(wheel);
    // The nearest audio source above the collector need not be the one on the car's own object, so
    // both are switched off; meeting the same one twice does no harm.
    SwitchOffAudio(entering->GetComponentInParent<platform::AudioSource>());
    SwitchOffAudio(car->gameObject().GetComponent<platform::AudioSource>());
    // The controller stays disabled for the rest of the routine; the jumps and faces below are
    // direct calls on it.
    car->SetEnabled(false);
    co_await platform::NextFrame();

    if (fireworks) fireworks->SetActive(true);
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayClappingSound();
    if (body) {
        // A kinematic body is not pulled by gravity but still follows its velocity, so both speeds
        // are zeroed to hold the car in place.
        body->SetKinematic(true);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // Joints come from the car and wheels from a scene-wide tag search, so the lists may
        // differ in length; a wheel without a matching joint is still stopped below.
        if (i < wheelJoints.size() && wheelJoints[i]) wheelJoints[i]->SetUseMotor(false);
        tempBody = wheels[i] ? wheels[i]->GetComponent<platform::RigidBody>() : nullptr;
        if (!tempBody) continue;
        tempBody->SetVelocity({0, 0});
        tempBody->SetAngularVelocity(0);
        // Nothing later in the routine lifts this, so the wheels do not spin during the jumps.
        tempBody->SetFreezeRotation(true);
    }
    co_await platform::Seconds(kHoldSeconds);

    // The jumps need a dynamic body, since a kinematic one ignores forces; the pause that follows
    // lets the car settle first.
    if (body) body->SetKinematic(false);
    co_await platform::Seconds(kSettleSeconds);

    for (int jump = 0; jump < 2; ++jump) {
        // The car may vanish during a wait, so the handle is tested again before each use that
        // follows one.
        if (!car) co_return;
        car->CarJump();
        car->ShowFace(CarControllerNew::kFaceJump);
        co_await platform::Seconds(kJumpFaceSeconds);
        if (!car) co_return;
        car->ShowFace(CarControllerNew::kFaceCalm);
        co_await platform::Seconds(jump == 0 ? kCalmFaceSeconds : kLastCalmFaceSeconds);
    }

    // A copy of the inactive celebration object would stay inactive: the authored one is what rises.
    if (baloons) {
        if (canvas) baloons->transform().SetParent(&canvas->transform(), true);
        // They rise over the shade but behind the panels, so the completed panel's buttons take the
        // taps the moment it shows, whichever balloon is drifting past.
        if (panelOverlay && panelOverlay->transform().parent() == baloons->transform().parent()) {
            // Sibling indices compare only under the same parent, hence the check above. With the
            // shade at index 4, the balloons are given 5.
            baloons->transform().SetSiblingIndex(panelOverlay->transform().GetSiblingIndex() + 1);
        }
        // Placed before activation, because the Baloon component launches the balloons on its
        // first frame.
        baloons->transform().SetPosition({0, 0, 0});
        baloons->SetActive(true);
    }
    co_await platform::Seconds(kBalloonSeconds);

    ShowCompletedPanel();
}

void LevelEnd::ShowCompletedPanel() {
    if (panelOverlay) panelOverlay->SetActive(true);
    if (panelCompleted) {
        panelCompleted->SetActive(true);
        const auto* bones = engine().FindObjectOfType<BoneManager>();
        if (auto* coins = panelCompleted->GetComponentInChildren<platform::Text>()) {
            // A level without a bone manager shows "x 0".
            coins->text = "x " + std::to_string(bones ? bones->coinsCollected : 0);
        }
        if (auto* animator = panelCompleted->GetComponent<platform::Animator>())
            animator->PlayCurrentFromStart();
    }
    const int level = LevelDigit(engine().sceneName());
    // A spin-wheel ride does not count as progress in a theme, and a scene name that yields no
    // positive level number has nothing to record.
    if (!OnSpinWheelRide(engine()) && level > 0) {
        const std::string theme = engine().Get<platform::SettingsStore>().GetString(
            core::keys::SelectedTheme, core::defaults::SelectedTheme);
        try {
            // The index passed on is zero-based: finishing level 3 passes 2. The theme comes from
            // the stored choice, not from the scene's name.
            core::UserData::UnlockLevel(theme, level - 1);
        } catch (const std::exception& error) {
            // A full or read-only disk must not end the game on the completed panel: the record in
            // memory keeps the level until a hub screen reloads the file, and the next save tries again.
            platform::log::Writef("Progress: level {} of {} not saved: {}", level, theme, error.what());
        }
    }
    // A failed save reported as a standard exception is caught above, so this release and the
    // play-time check still run.
    engine().ReleaseUnusedResources();
    // The completed panel is a natural break: a day's play that has reached its limit ends here.
    core::ShowRestScreenIfTimeIsUp(engine());
}

}  // namespace levels
