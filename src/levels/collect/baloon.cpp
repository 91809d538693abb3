#include "levels/collect/baloon.h"

#include "levels/collect/bone_manager.h"
#include "platform/input/input.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

namespace levels {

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
        for (platform::SceneObject* hit : hits_) {
            if (hit->IsDestroyed() || !hit->CompareTag(kBalloonTag)) continue;
            if (boneManager) boneManager->BaloonPopped(hit->transform().position().xy());
            engine().Destroy(*hit);
        }
    }
}

}  // namespace levels
