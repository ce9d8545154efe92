/*
 * Draws numbers from Mersenne Twister generators and shapes them into floats, integers, directions
 * and GUID text. `Value` feeds the float `Range`, which feeds `OnUnitSphere`, so after a `Seed`
 * the numbers repeat only if the calls come in the same order.
 */
#include "engine/maths/random.h"

#include <random>

#include <fmt/format.h>

#include "engine/object/per_run.h"

namespace Engine::Random {
namespace {

struct State {
    std::mt19937 generator{std::random_device()()};
};
/// The game's numbers, which a seed repeats, and those of the GUIDs, which nothing repeats and which leave the game's
/// alone.
PerRun<State> state, guids;

std::uint32_t Next() { return static_cast<std::uint32_t>(state->generator()); }

}  // namespace

void Seed(std::uint32_t seed) { state->generator.seed(seed); }

// Keeps the top 24 bits, which a float holds exactly; dividing by the largest such number,
// 16777215, lets 1 itself come out.
float Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int max) { return min < max ? std::uniform_int_distribution(min, max - 1)(state->generator) : min; }

// Slices of equal height cut equal areas from a sphere, so an even height and an even angle spread
// the points evenly.
Vector3 OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string Guid() {
    std::mt19937& generator = guids->generator;
    const std::uint32_t a = generator(), b = generator(), c = generator(), d = generator();
    // The 0x8000 sets the top two bits of its group to 10, so that its first digit is 8, 9, a or
    // b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xFFF, 0x8000 | (c >> 18),
                       c & 0xFFFF, d);
}

}  // namespace Engine::Random
