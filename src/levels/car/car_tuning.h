#pragma once

#include "platform/base/math.h"

// Shapes and masses of the player cars, in world units and mass units. The art's view box is
// 320 × 240 pixels (3.2 × 2.4 units); its wheel centres sit at pixels (75, 190) and (245, 190) with
// a radius of 50 pixels, and the chassis spans about x 30–290, y 108–197.
namespace levels::car_tuning {

// The body's origin is the middle of the chassis box.
inline constexpr platform::Vector2 kBodySize{2.6f, 0.7f};
inline constexpr float kBodyMass = 8;
// Low in the body: it keeps the car on its wheels over crests.
inline constexpr platform::Vector2 kCenterOfMass{0.0f, -0.3f};

// Wheel joints, on the body, at the art's wheel centres.
inline constexpr float kWheelOffsetX = 0.85f;
inline constexpr float kWheelCentreY = -0.375f;
inline constexpr float kWheelRadius = 0.48f;
inline constexpr float kWheelMass = 1;
inline constexpr float kWheelFriction = 0.9f;
inline constexpr float kSuspensionHertz = 5;
inline constexpr float kSuspensionDamping = 0.7f;

// The jump's impulse for each unit of the car's whole mass (body and wheels): 50 for the ten cars'
// mass of 10, a hop of 1.3 to 2 units.
inline constexpr float kJumpForcePerMass = 5;

// Ground sensors around each wheel, a little larger than the tyre so that they touch the ground
// whenever the tyre does.
inline constexpr float kSensorRadius = 0.56f;

// The collector trigger covers the whole car, cabin included.
inline constexpr platform::Vector2 kCollectorSize{3.0f, 2.0f};
inline constexpr platform::Vector2 kCollectorOffset{0.0f, 0.25f};

// The body sprite's pixel (160, 190) lies on the line between the wheel joints: with the sprite
// 240 pixels tall, the object's origin is kWheelCentreY above that line, hence this pivot.
inline constexpr float kSpritePixelHeight = 240;
inline constexpr platform::Vector2 kBodySpritePivot{
    0.5f, (kSpritePixelHeight - 190.0f - kWheelCentreY * 100.0f) / kSpritePixelHeight};

}  // namespace levels::car_tuning
