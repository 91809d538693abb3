// The steps of the wash: setting out each step's targets, the work of every hit, the progress check
// after it and the bar that shows it.
#include <algorithm>

#include "core/sound/sound_manager_washing.h"
#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/frame/washing_state.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/press_area.h"
#include "platform/ui/rect_transform.h"

namespace minigames::wash {

namespace {

using ObjectList = std::vector<platform::Handle<platform::SceneObject>>;

constexpr double kToolAppearsAfterSeconds = 1;
// The bar grows by this share of the remaining way per second.
constexpr float kBarGrowRate = 5;
// A rinsed foam spot slides down this far (local units) and fades this much alpha each frame.
constexpr float kFoamSlidePerFrame = 0.15f;
// A spot at full opacity takes ten frames to vanish, so the slide above adds up to 1.5 units.
constexpr float kFoamFadePerFrame = 0.1f;
// The body's water drops thin by this many particles per second with each towel stroke, from 10;
// the body's shine grows by as many with each comb stroke.
constexpr float kDropsAtFirstStroke = 10;
// Five strokes take the drops from 10 through 8, 6, 4 and 2 to 0, and the shine from 2 up to 10.
constexpr float kRatePerStroke = 2;
// BlowLeaf draws one of the triggers Blow1 to Blow3, so a higher number needs a matching trigger
// in the leaves' animator.
constexpr int kBlowAnimations = 3;

core::SoundManagerWashing* StepSounds() {
    return core::SoundManagerWashing::instance.get();
}

// The entry holding this object, or the list's end.
ObjectList::iterator Find(ObjectList& list, const platform::SceneObject& object) {
    // Entries match by the object's address, not by name or position, so an empty handle in the
    // list matches nothing.
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &object; });
}

void SetBoxEnabled(platform::SceneObject& object, bool enabled) {
    if (auto* box = object.GetComponent<platform::BoxCollider>()) box->SetEnabled(enabled);
}

void SetActiveAll(const ObjectList& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

// Null goes in and null comes out, so callers can pass an optional object and need one check at
// the end.
platform::ParticleSystem* EffectOf(platform::SceneObject* object) {
    return object ? object->GetComponent<platform::ParticleSystem>() : nullptr;
}

}  // namespace

// Brings a step in after a pause: the tool appears with its sound, the car's engine falls silent,
// and ArmStep sets out the targets. The work lists and the bar stay as they are until the pause is
// over.
platform::Routine WashingController::PrepareState(int state) {
    co_await platform::Seconds(kToolAppearsAfterSeconds);
    if (carHolder) {
        if (auto* engineSound = carHolder->GetComponent<platform::AudioSource>()) engineSound->Stop();
    }
    if (auto* sounds = StepSounds()) sounds->PlayToolAppearSound();
    ArmStep(state);
    co_await platform::NextFrame();
}

// Makes the scene match one step. Tools of all earlier steps are hidden, not just the previous
// one, so the result does not depend on the step before having run. A number outside the seven
// steps changes nothing and leaves the step unarmed.
void WashingController::ArmStep(int state) {
    if (!IsStep(state)) return;
    for (int earlier = Blow; earlier < state; ++earlier) {
        if (ToolController* tool = ToolOf(earlier)) tool->gameObject().SetActive(false);
    }
    if (ToolController* tool = ToolOf(state)) tool->gameObject().SetActive(true);
    if (body) {
        // The towel and comb count a stroke for whatever collider they touch, so the body's
        // outline is on just for these two steps and off while leaves, dirt and foam are the
        // targets.
        if (auto* outline = body->GetComponent<platform::PolygonCollider>())
            outline->SetEnabled(state >= Towel);
    }
    switch (state) {
        case Blow:
            // The dirt spots stay untouchable until the water step turns their boxes on. This case
            // leaves the bar alone, while each later step empties it through ResetProgress.
            for (const auto& spot : dirt) {
                if (spot) SetBoxEnabled(*spot, false);
            }
            break;
        case Water:
            for (const auto& spot : dirt) {
                if (spot) SetBoxEnabled(*spot, true);
            }
            SetActiveAll(leaves, false);
            ResetProgress();
            break;
        case Shampoo:
            if (bubblesParent) {
                bubblesParent->SetActive(true);
                // From here the list holds the spots still to be treated. CheckProgress measures
                // progress as the child count less the size of this list.
                for (platform::Transform* spot : bubblesParent->transform().children())
                    bubblesSpawnPoints.emplace_back(&spot->gameObject());
            }
            SetActiveAll(dirt, false);
            SetActiveAll(leaves, false);
            ResetProgress();
            break;
        case Sponge:
        case Shower:
            // The step before took treated spots off the list and switched their boxes off in
            // TreatFoamSpot. Both are restored here, otherwise the next tool would find nothing to
            // touch.
            bubblesSpawnPoints.clear();
            if (bubblesParent) {
                for (platform::Transform* spot : bubblesParent->transform().children()) {
                    SetBoxEnabled(spot->gameObject(), true);
                    bubblesSpawnPoints.emplace_back(&spot->gameObject());
                }
            }
            SetActiveAll(dirt, false);
            SetActiveAll(leaves, false);
            ResetProgress();
            break;
        default:  // Towel, Comb
            SetActiveAll(dirt, false);
            SetActiveAll(leaves, false);
            ResetProgress();
            break;
    }
    // Comes after the targets are set out, because CheckProgress takes an empty list for finished
    // work: judged too early, the sponge or shower step would be completed and paid without a hit.
    stepArmed_ = true;
}

void WashingController::BlowLeaf(platform::SceneObject& leaf) {
    // The box goes off before the animation starts, so a leaf on its way out cannot be touched
    // again.
    SetBoxEnabled(leaf, false);
    // The upper bound is exclusive, as in the index draws below, hence the + 1 to reach the third
    // animation.
    const int animation = engine().random().Range(1, kBlowAnimations + 1);
    if (auto* animator = leaf.GetComponent<platform::Animator>())
        animator->SetTrigger("Blow" + std::to_string(animation));
}

// Fades one spot by a fixed amount per hit. From full alpha six hits leave 0.25, which still
// counts as dirt; the seventh leaves 0.125, below the limit, and the spot is cleared and taken off
// the list. The spot must be in dirtColliders when this is called, because erasing the list's end
// is undefined; ToolHit checks that first.
void WashingController::WaterDirtSpot(platform::SceneObject& spot) {
    auto* picture = spot.GetComponent<platform::SpriteRenderer>();
    if (!picture) return;
    picture->color = {1, 1, 1, picture->color.a - kWaterAlphaPerHit};
    if (auto* splash = EffectOf(&spot)) {
        splash->Stop();
        splash->Play();
    }
    if (picture->color.a >= kDirtGoneAlpha) return;
    SetBoxEnabled(spot, false);
    // Hides the 0.125 of alpha that is left, so no faint stain remains.
    picture->color = platform::Color::Clear();
    dirtColliders.erase(Find(dirtColliders, spot));
}

// Does the current step's work on one foam spot that the caller has already taken off the list.
// The box goes off so the spot counts once per step; ArmStep turns it on again for the sponge and
// the shower. With no pictures to choose from, the spot keeps its look but still counts as
// treated.
void WashingController::TreatFoamSpot(platform::SceneObject& spot) {
    SetBoxEnabled(spot, false);
    if (currentState == Shower) {
        StartRoutine(RemoveFoam(&spot));
        return;
    }
    const auto& pictures = currentState == Shampoo ? bubbleSprites : foamSprites;
    if (pictures.empty()) return;
    if (auto* renderer = spot.GetComponent<platform::SpriteRenderer>())
        renderer->SetSprite(pictures[engine().random().Range(0, static_cast<int>(pictures.size()))]);
}

// An index past the last child plays nothing. The numbers rely on the order in which the car
// template adds the body's children: 0 is the shine, 1 the comb sparkles. Playing without children
// matters for the body's own drops, which would otherwise start both of those too.
void WashingController::PlayBodyEffect(int child) {
    platform::SceneObject* owner = body.get();
    if (owner && child >= 0) {
        const platform::Transform& t = owner->transform();
        owner = child < t.childCount() ? &t.GetChild(child)->gameObject() : nullptr;
    }
    if (auto* effect = EffectOf(owner)) effect->Play(false);
}

// Does the work of one hit at once and leaves the judging to CheckProgress. A touched object
// counts only while it is in the step's list, so a repeated contact does no work twice. An
// automatic hit picks a random remaining leaf or foam spot; in the water step it treats nothing,
// and in the towel and comb steps it plays the effects without adding a stroke.
void WashingController::ToolHit(platform::Collider* other) {
    if (!IsStep(currentState)) return;
    platform::SceneObject* touched = other ? &other->gameObject() : nullptr;
    int strokes = 0;
    switch (currentState) {
        case Blow:
            if (touched) {
                if (auto entry = Find(leavesColliders, *touched); entry != leavesColliders.end()) {
                    BlowLeaf(*touched);
                    leavesColliders.erase(entry);
                }
            } else if (!leavesColliders.empty()) {
                const int index = engine().random().Range(0, static_cast<int>(leavesColliders.size()));
                // An entry whose object is gone is still erased below, so it cannot keep the step
                // from finishing.
                if (leavesColliders[index]) BlowLeaf(*leavesColliders[index]);
                leavesColliders.erase(leavesColliders.begin() + index);
            }
            break;
        case Water:
            if (touched && Find(dirtColliders, *touched) != dirtColliders.end()) WaterDirtSpot(*touched);
            break;
        case Shampoo:
        case Sponge:
        case Shower:
            if (currentState == Shower) PlayBodyEffect(-1);
            if (touched) {
                if (auto entry = Find(bubblesSpawnPoints, *touched); entry != bubblesSpawnPoints.end()) {
                    bubblesSpawnPoints.erase(entry);
                    TreatFoamSpot(*touched);
                }
            } else if (!bubblesSpawnPoints.empty()) {
                const int index = engine().random().Range(0, static_cast<int>(bubblesSpawnPoints.size()));
                // A copy, not a reference: the erase moves later entries down, and a reference
                // would then name another spot.
                const platform::Handle<platform::SceneObject> spot = bubblesSpawnPoints[index];
                bubblesSpawnPoints.erase(bubblesSpawnPoints.begin() + index);
                if (spot) TreatFoamSpot(*spot);
            }
            // Sounds with every shampoo hit, whether or not it reached a new spot.
            if (currentState == Shampoo) {
                if (auto* sounds = StepSounds()) sounds->PlayBubbleAppearSound();
            }
            break;
        case Towel:
            PlayBodyEffect(0);
            if (touched) {
                ++towelStateProgress;
                // The third stroke, for example, sets 10 - 2 * 3 = 4. The floor at zero keeps a
                // sixth stroke from giving a negative rate.
                if (auto* drops = EffectOf(body.get()))
                    drops->emissionRate =
                        std::max(0.0f, kDropsAtFirstStroke - kRatePerStroke * towelStateProgress);
            }
            strokes = towelStateProgress;
            break;
        case Comb:
            PlayBodyEffect(0);
            PlayBodyEffect(1);
            if (touched) {
                ++combStateProgress;
                if (body && body->transform().childCount() > 0) {
                    if (auto* shine = EffectOf(&body->transform().GetChild(0)->gameObject()))
                        shine->emissionRate = kRatePerStroke * combStateProgress;
                }
                if (auto* sounds = StepSounds()) sounds->PlayShineSound();
            }
            strokes = combStateProgress;
            break;
        default:
            break;
    }
    // The stroke count goes along by value, as it stood at this hit; the leaf, dirt and foam steps
    // pass 0 and are judged by their lists instead.
    StartRoutine(CheckProgress(strokes));
}

void WashingController::ToolExited(platform::Collider* other) {
    if (currentState == Comb && body && body->transform().childCount() > 1) {
        if (auto* streak = EffectOf(&body->transform().GetChild(1)->gameObject())) streak->Stop(false);
    } else if (currentState == Water) {
        // Only the splash of the spot just left is stopped; the others run on.
        if (auto* splash = EffectOf(other ? &other->gameObject() : nullptr)) splash->Stop();
        StartRoutine(CheckProgress(0));
    }
}

// Judges the step one frame after the hit and reads currentState only then, so it may run in a
// later step than the one that started it. Leaves, dirt and foam are measured by what is left in
// their lists, towel and comb by the stroke count. It moves the bar each time and completes the
// step when the work is full.
platform::Routine WashingController::CheckProgress(int otherProgressInt) {
    co_await platform::NextFrame();
    if (!stepArmed_ || !IsStep(currentState)) co_return;
    switch (currentState) {
        case Blow:
        case Water: {
            const bool leafStep = currentState == Blow;
            const int remaining = static_cast<int>(leafStep ? leavesColliders.size() : dirtColliders.size());
            // Two leaves left give three units, a target of 288 of 480. The sum assumes five
            // targets: with more, the bar would stand still until fewer than five were left.
            StartBar(kBarUnits - remaining);
            if (remaining == 0) CompleteStep(ToolOf(currentState), true);
            break;
        }
        case Shampoo:
        case Sponge:
        case Shower: {
            const int spots = bubblesParent ? bubblesParent->transform().childCount() : 0;
            // Without spots the share below would divide by zero, so the step is not judged at
            // all.
            if (spots == 0) break;
            // With eight spots and three left, progress is 5, which is 62.5 percent: the bar heads
            // for 300 and in the sponge step the overlay's alpha drops to 0.375.
            progressValue = spots - static_cast<int>(bubblesSpawnPoints.size());
            percentageComplete = static_cast<float>(progressValue) / static_cast<float>(spots) * 100;
            if (currentState == Sponge && dirtTex) {
                if (auto* overlay = dirtTex->GetComponent<platform::SpriteRenderer>())
                    overlay->color = {1, 1, 1, 1 - percentageComplete / 100};
            }
            StartBarWithPercentage(percentageComplete);
            // The sponge's grip is its only contact area; the others spray from a nozzle too.
            if (progressValue == spots) CompleteStep(ToolOf(currentState), currentState != Sponge);
            break;
        }
        default: {  // Towel, Comb
            StartBar(otherProgressInt);
            // Fewer strokes, or the 0 of an automatic hit before the first stroke, only move the
            // bar.
            if (otherProgressInt != kStrokesPerStep) break;
            if (currentState == Comb && body && body->transform().childCount() > 1) {
                // The comb may still be on the car at its last stroke, so the sparkles stop here
                // without waiting for ToolExited.
                if (auto* streak = EffectOf(&body->transform().GetChild(1)->gameObject()))
                    streak->Stop(false);
            }
            CompleteStep(ToolOf(currentState), false);
            break;
        }
    }
}

// May be called again for the same step: the coins are banked on the first call alone, and
// switching the tool off twice changes nothing. The step counts as done even when it has no tool.
void WashingController::CompleteStep(ToolController* tool, bool withChildCollider) {
    // The step is won in this frame, so its coins are banked now: leaving during the reward, or the
    // game ending any other way, keeps them; the flights between steps only count them up.
    if (!stepComplete_) reward_.Bank(engine().Get<platform::SettingsStore>(), kCoinsPerStep);
    stepComplete_ = true;
    if (!tool) return;
    SetBoxEnabled(tool->gameObject(), false);
    if (auto* grip = tool->GetComponent<platform::PressArea>()) grip->SetEnabled(false);
    const platform::Transform& t = tool->transform();
    if (withChildCollider && t.childCount() > 0) SetBoxEnabled(t.GetChild(0)->gameObject(), false);
    tool->toolActive = false;
}

float WashingController::progressWidth() const {
    return progressImage ? progressImage->sizeDelta.x : 0;
}

void WashingController::SetProgressWidth(float width) {
    if (auto* bar = progressImage.get()) bar->sizeDelta.x = width;
}

void WashingController::ResetProgress() {
    // Stopped before the width is zeroed, or the running animation would pull the bar up again
    // towards the finished step's target.
    StopRoutine(progressRoutine);
    SetProgressWidth(0);
    finishPlayed_ = false;
}

void WashingController::StartBar(int progressInt) {
    // An earlier animation is not stopped. Each one only widens the bar up to its own target, so
    // one with a lower target ends by itself and the bar does not shrink within a step.
    progressRoutine = StartRoutine(AnimateProgress(progressInt));
}

void WashingController::StartBarWithPercentage(float percentage) {
    progressRoutine = StartRoutine(AnimateProgressWithPercentage(percentage));
}

void WashingController::PlayFinishOnce() {
    // Several checks may find the same step full (an exit right after the last hit); the bar fills once.
    if (finishPlayed_) return;
    finishPlayed_ = true;
    if (auto* finish = finishParticles.get()) {
        finish->Stop();
        finish->Play();
    }
    if (auto* sounds = StepSounds()) sounds->PlayFinishSound();
}

// Grows the bar by a share of the remaining way each frame. At 60 frames a second that share is 5
// / 60, so the first move from 0 towards 96 is 8 units and later ones get smaller. Such steps
// approach the target without landing on it, which is why the loop ends within one unit.
platform::Routine WashingController::AnimateProgress(int progressInt) {
    co_await platform::NextFrame();
    const float target = static_cast<float>(progressInt) * kBarUnitWidth;
    while (progressWidth() < target - 1) {
        SetProgressWidth(platform::Lerp(progressWidth(), target, kBarGrowRate * engine().time().deltaTime()));
        co_await platform::NextFrame();
    }
    if (progressInt == kBarUnits) PlayFinishOnce();
}

platform::Routine WashingController::AnimateProgressWithPercentage(float percentage) {
    co_await platform::NextFrame();
    const float target = percentage / 100 * kFullBarWidth;
    while (progressWidth() < target - 1) {
        SetProgressWidth(platform::Lerp(progressWidth(), target, kBarGrowRate * engine().time().deltaTime()));
        co_await platform::NextFrame();
    }
    // The exact comparison holds because equal counts divide to exactly 1, which times 100 is
    // exactly 100.
    if (percentage == 100) PlayFinishOnce();
}

// Slides a rinsed spot down while it fades. The handle is taken by value, so the routine keeps its
// own copy, and it is tested every frame in case the object goes away meanwhile. The spot itself
// is not destroyed, since CheckProgress divides by the number of children.
platform::Routine WashingController::RemoveFoam(platform::Handle<platform::SceneObject> foamObject) {
    while (foamObject) {
        auto* picture = foamObject->GetComponent<platform::SpriteRenderer>();
        if (!picture || picture->color.a <= 0) break;
        platform::Transform& t = foamObject->transform();
        const platform::Vector3 local = t.localPosition();
        t.SetLocalPosition({local.x, local.y - kFoamSlidePerFrame, local.z});
        // Ten frames from full opacity: the last step lands on zero instead of a rounding error above it.
        const float alpha = picture->color.a - kFoamFadePerFrame;
        picture->color = {1, 1, 1, alpha < kFoamFadePerFrame / 2 ? 0 : alpha};
        co_await platform::NextFrame();
    }
}

}  // namespace minigames::wash
