/*
 * Small value types for vectors and colours, with the scalar helpers they are built from. The Lerp
 * overloads for vectors and colours work component by component through the scalar Lerp, which
 * clamps its share through Clamp01, so none of them overshoots. Angles are given in degrees and
 * converted to radians only where the trigonometric functions need them.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// Expects lo <= hi; with the bounds swapped the result is hi. A NaN passes through unchanged.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Eases a share of a move (clamped to 0..1): slow to start, slow to arrive, exactly 1 at the end.
inline float Smoothstep(float t) {
    t = Clamp01(t);
    // The slope is zero at both ends. A share of 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 stays
    // 0.5.
    return t * t * (3 - 2 * t);
}
// a + (b - a) * t with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Goes past the ends when t does: from 10 to 20 with t = 1.5 gives 25.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero; dividing by it gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares components exactly, without tolerance, so computed positions that look equal may
    // differ.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // The vector turned counter-clockwise by the given angle in degrees.
    Vector2 Rotated(float degrees) const {
        // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
        const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
        return {c * x - s * y, s * x + c * y};
    }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately implicit, so a Vector2 can be passed where a Vector3 is expected and lies at z
    // = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
// Includes z, so two points that coincide on the screen plane but differ in depth are not at
// distance 0.
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

// Colour with components from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // White with no alpha, not black: a blend between Clear and White changes the alpha alone.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    // From 0xRRGGBB with an alpha from 0 to 1.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        // Each byte is shifted down and scaled: 0xff8000 gives r = 1, g = 128 / 255 (about 0.502)
        // and b = 0. Bits above the lowest 24 are ignored.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

// Alpha is blended like the other components; colours are not premultiplied by it.
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace platform
