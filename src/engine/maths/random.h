#pragma once

#include <cstdint>
#include <string>

#include "engine/maths/maths.h"

/// The main thread's random numbers. Each run starts from a different seed.
namespace Engine::Random {

void Seed(std::uint32_t seed);

/// From 0 to 1, both included.
float Value();
/// Both ends are included.
float Range(float min, float max);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
Vector3 OnUnitSphere();

/// A version 4 GUID: 8-4-4-4-12 lower-case hexadecimal digits. It neither follows `Seed` nor moves the numbers above
/// on.
std::string Guid();

}  // namespace Engine::Random
