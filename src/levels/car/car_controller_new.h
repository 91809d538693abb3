#pragma once

#include <array>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class AudioSource;
class RigidBody;
class SceneObject;
class SpriteRenderer;
class WheelJoint;
}  // namespace platform

namespace levels {

// The player's car body: drives the wheels by torque impulses while a pedal is held, keeps the car
// upright with a tilt-dependent shift of the centre of mass, jumps, shows the driver's faces and
// follows the wheels with the engine's pitch. Angles in degrees, angular speeds in degrees per
// second, impulses in Box2D's units.
class CarControllerNew : public platform::Component {
  public:
    // Faces in carSprites.
    static constexpr int kFaceGas = 0;
    static constexpr int kFaceJump = 1;
    static constexpr int kFaceCalm = 2;
    static constexpr int kFaceDriving = 3;

    platform::Handle<platform::SceneObject> centerOfMass;
    platform::Handle<platform::WheelJoint> motorWheelBack;
    platform::Handle<platform::WheelJoint> motorWheelFront;
    platform::Handle<platform::RigidBody> frontMotorWheelRigidBody;
    platform::Handle<platform::RigidBody> backMotorWheelRigidBody;
    float accelerationSpeed = 0.1f;
    float backMaxSpeed = 2;
    float maxAccelerationSpeed = 1;
    float maxSpeed = 5;
    float jumpForce = 50;
    float decelerationSpeed = 2;
    float baseAcceleration = 0;
    platform::Handle<platform::AudioSource> EngineSoundS;
    bool isGrounded = false;
    bool isMobile = false;
    int previousDirection = 0;
    float jumpCooldown = 1;  // seconds
    bool isBigDog = true;
    bool isScaryCat = false;
    bool isBabyCat = false;
    bool isLadyCat = false;
    bool canJump = true;
    bool jumpLock = false;
    bool isEnabled = true;
    platform::Handle<platform::RigidBody> thisRigidBody;
    std::array<platform::SpriteHandle, 4> carSprites;
    platform::Handle<platform::SpriteRenderer> thisSpriteRenderer;
    float rotation = 0;  // degrees, (-180, 180]
    float tx = 0;
    float vx = 0;
    float angVelFront = 0;  // degrees per second
    float angVelBack = 0;   // degrees per second
    float minP = 1;
    float maxP = 2.4f;
    float HoriTemp = 0;

    void Start() override;
    void FixedUpdate() override;

    void Acceleration() { HoriTemp = 1; }
    void Brake() { HoriTemp = -1; }
    void GasBrakeRelease() { HoriTemp = 0; }
    void CarJump();
    // A ground sensor started touching ground: the car has landed.
    void UnlockRotation();

    // Face routines; the caller owns them (each start is a new routine, the last face set wins).
    platform::Routine ChangeSpriteAccSpd();
    platform::Routine ChangeSpriteNormal();
    platform::Routine ChangeSpriteJump();

    void ShowFace(int face);

  private:
    platform::Routine ReleaseJumpLock();
    void ApplyTiltResponse(float dt);
    void Drive(float h, float dt);
    void FollowEnginePitch(float dt);
};

}  // namespace levels
