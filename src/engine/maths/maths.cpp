/*
 * The longer calculations behind the maths header: moving boxes, damped motion and conversions
 * between kinds of rotation. Nothing is kept between calls; the velocity of `SmoothDamp` lives
 * with its caller. Vectors too short to have a direction are caught before they are divided by
 * their length, and yield zero or no rotation instead of not-a-number.
 */
#include "engine/maths/maths.h"

#include <cmath>

namespace Engine {
namespace {

float PositiveDegrees(double radians) {
    // Rounding noise just below zero must not turn into an angle of 360.
    const double degrees = glm::degrees(radians);
    // -90 becomes 270 and -0.00005 becomes 0. Floats just below 360 are about 0.00003 apart, so
    // with this threshold the sum cannot round up to 360.
    return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 center = matrix * Vector4(Center(), 1);
    const Vector3 half = Size() * 0.5f;
    // Absolute columns give the farthest reach along each axis without visiting eight corners.
    // Half sizes (2, 1, 0) turned 90 degrees about z reach (1, 2, 0).
    const Vector3 reach =
        abs(Vector3(matrix[0])) * half.x + abs(Vector3(matrix[1])) * half.y + abs(Vector3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vector3 Normalized(Vector3 vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : Vector3(0);
}

float AngleBetween(Vector3 a, Vector3 b) {
    if (SquaredLength(a) * SquaredLength(b) < 1e-30f) return 0;
    // Needs no unit vectors, as both arguments scale alike, and stays precise near 0 and 180,
    // where an arc cosine would not.
    return glm::degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;

    // The speed limit works by never letting the spring stretch further than that speed covers in the smooth time.
    Vector3 stretch = current - target;
    const float longest = maxSpeed * smoothTime;
    if (length(stretch) > longest) stretch = Normalized(stretch) * longest;

    const float decay = std::exp(-stiffness * deltaTime);
    // The exact solution of the spring over the step rather than an approximation, so long steps
    // stay stable. `drift` needs the old velocity and must come before its update.
    const Vector3 drift = (velocity + stiffness * stretch) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    const Vector3 next = current - stretch + (stretch + drift) * decay;
    // A positive product means the step went past the target: from 0 towards 10, a `next` of 10.2
    // gives 10 * 0.2. It then stops on the target.
    if (dot(target - current, next - target) <= 0) return next;
    velocity = {};
    return target;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalized(axis);
    return direction == Vector3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quaternion FromEuler(Vector3 degrees) {
    // In the product below the rightmost factor turns first: z, then x, then y. `ToEuler` relies
    // on this order.
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, WorldUp) * glm::angleAxis(radians.x, WorldRight) *
           glm::angleAxis(radians.z, WorldForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = mat3_cast(normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // `level` is not negative, so pitch stays within 90 degrees of level. Other angles return in
    // an equal form: (120, 0, 0) comes back as (60, 180, 180).
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis; all of it is reported as yaw.
    if (level < 1e-5) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (SquaredLength(forward) < 1e-20f) return NoRotation;
    forward = normalize(forward);
    Vector3 right = Normalized(cross(up, forward));
    if (right == Vector3(0)) {
        // `up` was zero or parallel to `forward`, so another one is chosen. Looking straight up or
        // down, this makes right `WorldRight`.
        right = normalize(cross(std::abs(forward.y) > 0.5f ? -forward.y * WorldForward : WorldUp, forward));
    }
    return quat_cast(glm::mat3(right, cross(forward, right), forward));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return normalize(glm::slerp(from, to, Clamp01(t))); }

}  // namespace Engine
