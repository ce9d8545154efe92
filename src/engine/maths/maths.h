#pragma once

#include <algorithm>
#include <concepts>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees; Euler angles apply in the order z, x, y.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline constexpr Vector3 WorldRight{1, 0, 0};
inline constexpr Vector3 WorldUp{0, 1, 0};
inline constexpr Vector3 WorldForward{0, 0, 1};
inline constexpr Quaternion NoRotation{1, 0, 0, 0};

/// Red, green, blue and opacity from 0 to 1, as a display shows them (sRGB).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

/// A rectangle from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Max() const { return Min() + Size(); }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 min, max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// Boxes that only touch count.
    bool Intersects(const Bounds& other) const {
        return all(lessThanEqual(min, other.max)) && all(lessThanEqual(other.min, max));
    }
    /// The smallest box along the axes around this one after `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = WorldForward;  ///< Of length 1.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The number without its fraction. One beyond the range of `Integer` gives the nearest end, not-a-number gives 0.
template <std::signed_integral Integer = int>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return std::isnan(value) ? 0 : static_cast<Integer>(value);
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value the fraction `t` of the way from `from` to `to`; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t);

inline float SquaredLength(Vector3 vector) { return dot(vector, vector); }
/// Whether two points are closer than 0.00001.
inline bool NearlyEqual(Vector3 a, Vector3 b) { return SquaredLength(a - b) < 9.9999994e-11f; }
/// The direction of `vector` with length 1, or zero for a vector too short to have one.
Vector3 Normalized(Vector3 vector);
/// From 0 to 180; 0 when either has no direction.
float AngleBetween(Vector3 a, Vector3 b);

/// One step of a critically damped spring towards `target`, which it reaches in about `smoothTime` seconds and never
/// overshoots. The caller keeps `velocity` between steps.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion FromEuler(Vector3 degrees);
/// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);
/// The rotation whose forward axis is `forward` and whose up axis is as near to `up` as that allows.
Quaternion LookRotation(Vector3 forward, Vector3 up = WorldUp);
/// Along the shorter arc; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

}  // namespace Engine
