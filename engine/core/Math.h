#pragma once
// Vector math for the game: GLM types, with +x right, +y up and +z forward; angles in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline const Quat kIdentity{1.f, 0.f, 0.f, 0.f};

// Rotation from Euler angles in degrees, applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// Euler angles in degrees (each in [0, 360)) of a rotation, the inverse of Euler().
Vec3 EulerAngles(Quat rotation);
// Rotation that turns +z toward forward with +y as near to up as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Rotation of angle degrees about axis.
Quat AngleAxis(float degrees, Vec3 axis);

// Moves current toward target by at most maxDelta.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
// Rotates current toward target by at most maxDegrees.
Quat RotateTowards(Quat current, Quat target, float maxDegrees);
// Angle in degrees between two rotations.
float Angle(Quat a, Quat b);
// Angle in degrees between two directions.
float Angle(Vec3 a, Vec3 b);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
// Turns direction a toward b through the angle between them (t clamped to 0..1), the length going
// from |a| to |b|; opposite directions turn about +y (or +x for vertical ones).
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Quat Slerp(Quat a, Quat b, float t);
// Smoothly damps current toward target like a critically damped spring (smoothTime in seconds).
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
