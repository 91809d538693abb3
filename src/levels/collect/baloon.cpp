#include "levels/collect/baloon.h"

#include "levels/collect/bone_manager.h"
#include "platform/base/math.h"
#include "platform/input/input.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

namespace levels {

namespace {

// The launch's torque impulses reach 2.5 × 400; this inertia turns the strongest into this many
// degrees per second, so a balloon tips over gently on its way up (30 to 60 degrees in the eight
// seconds before the completed panel shows) instead of whirling or lying on its side.
constexpr float kStrongestSpinImpulse = 2.5f * 400.0f;
constexpr float kStrongestSpinDegreesPerSecond = 12.0f;
constexpr float kBalloonInertia =
    kStrongestSpinImpulse / (kStrongestSpinDegreesPerSecond * platform::kDegToRad);
// Still air slows a light balloon's turning a little, never its rise.
constexpr float kBalloonAngularDamping = 0.15f;

}  // namespace

void Baloon::Start() {
    if (!boneManager) boneManager = engine().FindObjectOfType<BoneManager>();
    for (const auto& balloon : baloons) {
        if (balloon) Launch(*balloon);
    }
}

void Baloon::Launch(platform::SceneObject& balloon) {
    auto& random = engine().random();
    const int picture = random.Range(0, 6);
    if (auto* image = balloon.GetComponent<platform::Image>();
        image && picture < static_cast<int>(baloonSprites.size())) {
        image->SetSprite(baloonSprites[picture]);
    }
    const float lift = random.Range(4.0f, 6.0f);
    if (auto* force = balloon.GetComponent<platform::ConstantForce>()) force->SetForce({0, lift});
    auto* body = balloon.GetComponent<platform::RigidBody>();
    const float r = random.Range(200.0f, 400.0f);
    const int j = random.Range(1, 10);
    const int pushX = random.Range(-6, 6);
    const int pushY = random.Range(30, 40);
    const float gravity = random.Range(-2.5f, -1.25f);
    if (!body) return;
    // A balloon is a picture without a shape: without an inertia of its own a torque would not turn it.
    body->SetInertia(kBalloonInertia);
    body->SetAngularDamping(kBalloonAngularDamping);
    // Five of nine spin counter-clockwise.
    body->AddTorqueImpulse(j > 4 ? 2.5f * r : -2.5f * r);
    body->AddImpulse({static_cast<float>(pushX), static_cast<float>(pushY)});
    body->SetGravityScale(gravity);
}

void Baloon::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    const auto* ui = engine().TryGet<platform::UiSystem>();
    if (!input || !ui) return;
    for (const platform::Touch& touch : input->touches()) {
        if (touch.phase != platform::TouchPhase::Began) continue;
        ui->RaycastAll(touch.position, hits_);
        // Topmost first: a panel or shade over a balloon takes the touch for itself.
        for (platform::SceneObject* hit : hits_) {
            if (!hit->CompareTag(kBalloonTag)) break;
            if (hit->IsDestroyed()) continue;
            if (boneManager) boneManager->BaloonPopped(hit->transform().position().xy());
            engine().Destroy(*hit);
        }
    }
}

}  // namespace levels
