/*
 * Turns axis input and pedal calls into wheel torque, tilt correction, jumps, engine pitch and
 * driver faces. Each physics step handles the jump key and the acceleration ramp, then the tilt,
 * then measures speeds that Drive compares with its limits, and lastly the pitch. Pedal calls only
 * set HoriTemp, which the next step reads. CarJump clears canJump and isGrounded, and
 * UnlockRotation sets them again on landing; without that call the car neither drives nor jumps
 * again.
 */
#include "levels/car/car_controller_new.h"

#include <cmath>
#include <string>

#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/math.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace levels {

namespace {

// Wheels spinning this fast (degrees per second) get no more drive.
constexpr float kMaxWheelSpeed = 2000;
// Landings slower than this (units per second) make no sound.
constexpr float kSilentLandingSpeed = 2;

// Only the last character counts: a name ending in 13 matches through its 3, while one ending in 1
// or 4 does not.
bool NameMarksSmallDriver(const std::string& name) {
    if (name.empty()) return false;
    const char last = name.back();
    return last == '3' || last == '5' || last == '7' || last == '9';
}

// The tilt in (-180, 180] from any angle in degrees.
float SignedTilt(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -190 is first lifted to 170. The last line then folds
    // the upper half: 270 becomes -90, while 180 stays 180.
    if (r < 0) r += 360.0f;
    return r > 180.0f ? r - 360.0f : r;
}

}  // namespace

void CarControllerNew::Start() {
    if (NameMarksSmallDriver(gameObject().name())) isBigDog = false;
    thisSpriteRenderer = GetComponent<platform::SpriteRenderer>();
    thisRigidBody = GetComponent<platform::RigidBody>();
    if (thisRigidBody && centerOfMass) {
        thisRigidBody->SetCenterOfMass(centerOfMass->transform().localPosition().xy());
    }
    EngineSoundS = GetComponent<platform::AudioSource>();
    // With the joint motors off, the wheels are driven by the torque impulses from Drive.
    if (motorWheelBack) motorWheelBack->SetUseMotor(false);
    if (motorWheelFront) motorWheelFront->SetUseMotor(false);
    baseAcceleration = accelerationSpeed;
    // The limit is set as a positive number and compared as a negative velocity: 2 becomes -2. A
    // second run of Start would flip it back.
    backMaxSpeed = -backMaxSpeed;
}

void CarControllerNew::FixedUpdate() {
    const float dt = engine().time().deltaTime();
    const auto* input = engine().TryGet<platform::Input>();
    const float h = input ? input->GetAxis("Horizontal") : 0.0f;

    jumpCooldown -= dt;
    if (input && input->GetAxis("Jump") == 1.0f && jumpCooldown <= 0) {
        // The cooldown restarts even when CarJump refuses. It covers only the jump axis; direct
        // calls to CarJump are held back by canJump and jumpLock.
        jumpCooldown = 1;
        CarJump();
    }
    if (!(h == 0 && HoriTemp == 0)) {
        // Each step closes a dt share of the gap to the maximum: from 0.1 towards 1 with a step of
        // 0.02 gives 0.118.
        accelerationSpeed = platform::Lerp(accelerationSpeed, maxAccelerationSpeed, dt);
    }
    if (!thisRigidBody || !frontMotorWheelRigidBody || !backMotorWheelRigidBody) return;

    ApplyTiltResponse(dt);
    const platform::Vector2 velocity = thisRigidBody->velocity();
    // Vertical speed counts as forward speed, so a velocity of (3, -2) gives 5 and already reaches
    // the default maxSpeed.
    vx = velocity.x + std::fabs(velocity.y);
    angVelFront = std::fabs(frontMotorWheelRigidBody->angularVelocity());
    angVelBack = std::fabs(backMotorWheelRigidBody->angularVelocity());
    Drive(h, dt);
    FollowEnginePitch(dt);
    // Off mobile the axis overwrites HoriTemp every step, so a pedal call lasts beyond one step
    // only with isMobile set.
    if (!isMobile) HoriTemp = h;
}

void CarControllerNew::ApplyTiltResponse(float dt) {
    platform::RigidBody& body = *thisRigidBody;
    rotation = SignedTilt(body.rotation());
    // A tilt of 25 degrees gives tx = 1, which moves the centre of mass 0.1 to the left on the
    // ground and 0.2 in the air.
    tx = rotation / 25.0f;
    const platform::Vector2 c =
        centerOfMass ? centerOfMass->transform().localPosition().xy() : platform::Vector2{};
    // The impulse acts at a point on the world's x axis, not on the car: once the car has driven
    // away from the origin the long lever arm turns it into a strong self-righting torque.
    if (isGrounded) {
        body.SetCenterOfMass({c.x - 0.1f * tx, c.y});
        body.AddImpulseAtPosition({0, (tx / 20.0f) * 0.015f}, {c.x, 0});
    } else {
        body.SetCenterOfMass({c.x - 0.2f * tx, c.y});
        body.AddImpulseAtPosition({0, (tx / 60.0f) * 0.2f}, {c.x - 0.2f * tx, 0});
    }
    const float omega = body.angularVelocity();
    // The spin is scaled by 1 + (tx - 1) * dt: a level car loses 2% in a 0.02 s step, and at 25
    // degrees the spin is unchanged.
    body.SetAngularVelocity(platform::Lerp(omega, omega * tx, dt));
}

void CarControllerNew::Drive(float h, float dt) {
    platform::RigidBody& front = *frontMotorWheelRigidBody;
    platform::RigidBody& back = *backMotorWheelRigidBody;
    const bool wheelsBelowLimit = angVelFront < kMaxWheelSpeed && angVelBack < kMaxWheelSpeed;
    if (h > 0 || HoriTemp > 0) {
        // A change of direction starts the ramp again from the base value. Letting go leaves
        // previousDirection alone, so pressing the same pedal again resumes from what the coasting
        // branch has left.
        if (previousDirection != 1) accelerationSpeed = baseAcceleration;
        previousDirection = 1;
        // Negative torque turns the wheels clockwise, driving right.
        if (vx < maxSpeed && wheelsBelowLimit && isGrounded) {
            front.AddTorqueImpulse(-accelerationSpeed);
            back.AddTorqueImpulse(-accelerationSpeed);
        }
    } else if (h < 0 || HoriTemp < 0) {
        if (previousDirection != -1) accelerationSpeed = baseAcceleration;
        previousDirection = -1;
        if (vx > backMaxSpeed && wheelsBelowLimit && isGrounded) {
            front.AddTorqueImpulse(accelerationSpeed);
            back.AddTorqueImpulse(accelerationSpeed);
        }
    } else {
        front.SetAngularVelocity(platform::Lerp(front.angularVelocity(), 0.0f, dt * decelerationSpeed));
        back.SetAngularVelocity(platform::Lerp(back.angularVelocity(), 0.0f, dt * decelerationSpeed));
        accelerationSpeed = platform::Lerp(accelerationSpeed, baseAcceleration, dt * decelerationSpeed);
    }
}

void CarControllerNew::FollowEnginePitch(float dt) {
    if (!EngineSoundS) return;
    const float fastest = std::fmax(std::fabs(backMotorWheelRigidBody->angularVelocity()),
                                    std::fabs(frontMotorWheelRigidBody->angularVelocity()));
    // With the default limits, 500 degrees per second gives pitch 1, 1500 gives 1.5 and 3000 gives
    // 2.4.
    const float target = platform::Clamp(fastest / 1000.0f, minP, maxP);
    EngineSoundS->pitch = platform::Lerp(EngineSoundS->pitch, target, 5.0f * dt);
}

// Two conditions guard a new jump: a landing must have set canJump, and half a second must have
// passed to clear jumpLock. A sensor contact just after take-off therefore cannot allow a second
// jump at once.
void CarControllerNew::CarJump() {
    if (!canJump || jumpLock) return;
    jumpLock = true;
    StartRoutine(ReleaseJumpLock());
    canJump = false;
    isGrounded = false;
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayJumpSound();
    if (thisRigidBody) {
        thisRigidBody->AddImpulse({0, jumpForce});
        // The car keeps its tilt through the jump.
        thisRigidBody->SetFreezeRotation(true);
    }
}

platform::Routine CarControllerNew::ReleaseJumpLock() {
    co_await platform::Seconds(0.5);
    jumpLock = false;
    // Ends the freeze half a second after take-off even if the car is still in the air; an earlier
    // landing ends it sooner.
    if (thisRigidBody) thisRigidBody->SetFreezeRotation(false);
}

void CarControllerNew::UnlockRotation() {
    if (!isEnabled) return;
    canJump = true;
    isGrounded = true;
    if (!thisRigidBody) return;
    const float fallSpeed = std::fabs(thisRigidBody->velocity().y);
    if (fallSpeed > kSilentLandingSpeed) {
        if (auto* sounds = core::SoundManager::instance.get()) {
            sounds->PlayFallSound(2.0f * std::fmin(1.0f, fallSpeed / 50.0f));
        }
    }
    thisRigidBody->SetFreezeRotation(false);
}

void CarControllerNew::ShowFace(int face) {
    // Faces without a slot in carSprites are ignored, so the current sprite stays.
    if (thisSpriteRenderer && face >= 0 && face < static_cast<int>(carSprites.size())) {
        thisSpriteRenderer->SetSprite(carSprites[face]);
    }
}

// The face routines belong to whoever started them and may outlive the car, so each looks the car
// up again after every wait.
platform::Routine CarControllerNew::ChangeSpriteAccSpd() {
    const platform::Handle<CarControllerNew> self(this);
    co_await platform::Seconds(0.25);
    if (!self) co_return;
    self->ShowFace(kFaceGas);
    co_await platform::Seconds(1);
    if (self) self->ShowFace(kFaceDriving);
}

platform::Routine CarControllerNew::ChangeSpriteNormal() {
    const platform::Handle<CarControllerNew> self(this);
    co_await platform::Seconds(1);
    if (self) self->ShowFace(kFaceCalm);
}

platform::Routine CarControllerNew::ChangeSpriteJump() {
    const platform::Handle<CarControllerNew> self(this);
    ShowFace(kFaceJump);
    co_await platform::NextFrame();
    // The jump face stays for one frame plus the second that ChangeSpriteNormal waits before the
    // calm face.
    if (self) co_await self->ChangeSpriteNormal();
}

}  // namespace levels
