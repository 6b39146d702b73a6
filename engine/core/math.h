// Vector2, Vector3, Color and the small math the engine uses.
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Provides the value types for positions, colours and placements, plus scalar helpers in Mathf.
// Everything is passed and returned by value and keeps no shared state. Vector2 and Vector3
// convert into each other implicitly, and Affine2D builds on Vector3 and Mathf to place points,
// chain placements and undo them.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the components exactly, with no tolerance.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    // A length of 1e-6 or less gives the zero vector instead of dividing by almost nothing; (3, 4)
    // gives (0.6, 0.8).
    Vector2 normalized() const { float m = magnitude(); return m > 1e-6f ? *this / m : Vector2{}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamping keeps the result between the ends: t = 1.5 gives b, not a point beyond it.
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Implicit, so a Vector3 passed where a Vector2 is expected silently loses its z.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const { float m = magnitude(); return m > 1e-6f ? *this / m : Vector3{}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning the target itself lands on it exactly, without overshoot. From x = 0 towards
        // 10 with maxDelta 3, the steps are 3, 6, 9 and then 10. The second test keeps the
        // division below away from a zero length even when maxDelta is negative.
        if (m <= maxDelta || m < 1e-6f) return target;
        return current + d / m * maxDelta;
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

// Red, green, blue and alpha, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included; white leaves the other colour unchanged.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 0..255 components.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Components aren't clamped, so a value above 255 gives a channel above 1.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 rather than a division by zero. The ends may be in either order: for v = 15,
// both 10..20 and 20..10 give 0.5.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value but never falls below 1e-5. That floor holds up to
    // a magnitude of about 10; near 1000 the tolerance is about 0.001.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Using floor keeps the result in the range for negative t as well: Repeat(-1, 3) is -1 + 3 = 2.
// The length must not be zero.
inline float Repeat(float t, float length) { return t - std::floor(t / length) * length; }
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace Mathf

// A 2D affine placement (rotation about z, scale, translation) with z carried along.
struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    // Scale along z, kept apart from the matrix because the rotation never mixes z with x or y.
    float sz = 1;

    // Scales first, then rotates, then translates. With t = (5, 0, 0), 90 degrees and s = (2, 1,
    // 1), the point (1, 0) is stretched to (2, 0), turned to (0, 2) and moved to (5, 2).
    static Affine2D TRS(Vector3 t, float zDegrees, Vector3 s) {
        float r = zDegrees * Mathf::Deg2Rad;
        // Most objects are not turned, and every one is placed twice a frame; sin(+-0) is +-0.
        float cs = r == 0 ? 1.0f : std::cos(r), sn = r == 0 ? r : std::sin(r);
        Affine2D m;
        m.a = cs * s.x; m.b = sn * s.x;
        m.c = -sn * s.y; m.d = cs * s.y;
        m.tx = t.x; m.ty = t.y; m.tz = t.z;
        m.sz = s.z;
        return m;
    }
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z * sz + tz}; }
    // For directions and offsets: the translation is left out, while rotation and scale still
    // apply.
    Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z * sz}; }
    // The right-hand placement is applied first, so (A * B).Apply(p) equals A.Apply(B.Apply(p)) up
    // to rounding. Swapping the operands generally gives another placement.
    Affine2D operator*(const Affine2D& o) const {
        Affine2D m;
        m.a = a * o.a + c * o.b; m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d; m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx; m.ty = b * o.tx + d * o.ty + ty;
        m.tz = o.tz * sz + tz;
        m.sz = sz * o.sz;
        return m;
    }
    Affine2D Inverse() const {
        float det = a * d - b * c;
        Affine2D m;
        // A placement flattened by a zero x or y scale can't be undone, so the result is the
        // identity.
        if (std::fabs(det) < 1e-12f) return m;
        float id = 1.0f / det;
        m.a = d * id; m.b = -b * id; m.c = -c * id; m.d = a * id;
        // Uses the inverted matrix set just above, so that must come first. For scale 2 and tx =
        // 10, m.a is 0.5 and m.tx is -5, which takes 16 back to 3.
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        // A z scale of almost zero inverts to 1, so a flat z doesn't spoil the x and y inverse.
        // The next line needs this value.
        m.sz = std::fabs(sz) < 1e-12f ? 1.0f : 1.0f / sz;
        m.tz = -tz * m.sz;
        return m;
    }
};

}  // namespace engine
