/*
 * Turns the scene's environment and running lights into the values that drawing needs. The
 * constructor works out one frame's sky, ambient light, fog and sun, with the camera's background
 * in place of a missing environment. Point lights go another way: `SubmitPointLights` puts them on
 * the draw list, and `ChooseLights` picks from a span of them the few that matter to one box, by
 * their `Strength` there.
 */
#include "engine/render/lighting.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace Engine {
namespace {

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// On equal intensities the first in the roster stays; null when no directional light is running.
const Light* Sun() {
    const Light* sun = nullptr;
    Light::Running().ForEach([&sun](const Light& light) {
        if (light.Kind() == LightKind::Directional && (!sun || light.Intensity() > sun->Intensity())) sun = &light;
    });
    return sun;
}

/// How bright the light is at the nearest point of the box.
float Strength(const PointLight& light, const Bounds& bounds) {
    const float squared = SquaredLength(clamp(light.position, bounds.min, bounds.max) - light.position);
    // A range of 0 ends here too, before the division. Intensity 2, range 10 and distance 5 give 2
    // * 0.75 * 0.75 = 1.125.
    if (!(squared < light.range * light.range)) return 0;
    const float reach = 1 - squared / (light.range * light.range);
    return light.intensity * reach * reach;
}

void Merge(PointLight& into, const PointLight& light) {
    // Intensities 1 and 3 give a share of 0.75. The sum comes last, as the share needs the old
    // intensity.
    const float share = light.intensity / (into.intensity + light.intensity);
    into.position = Lerp(into.position, light.position, share);
    into.color = Lerp(into.color, light.color, share);
    into.range = Lerp(into.range, light.range, share);
    into.intensity += light.intensity;
}

}  // namespace

Lighting::Lighting(const Camera& camera) {
    const Ref<Environment> environment = Environment::Current();
    const Color plain = camera.Background();
    const Atmosphere air = environment ? Atmosphere(*environment) : Atmosphere{plain, plain, plain};
    const Light* sun = Sun();

    // A sun of 1 or more, or none, leaves the colours as they are. At intensity 0.25 and dimming
    // 0.8 they go 0.6 of the way to dusk.
    const Vector3 daylight = Lerp(Vector3(1), Rgb(air.dusk), sun ? (1 - Clamp01(sun->Intensity())) * air.dimming : 0);
    skyTop = Rgb(air.skyTop) * daylight;
    skyHorizon = Rgb(air.skyHorizon) * daylight;
    skyBelow = Rgb(air.skyBelow) * daylight;
    // The lower limit keeps the sine above 0; 30 degrees give 2.
    skyScale = 1 / std::sin(glm::radians(std::clamp(air.skyAngle, 0.1f, 90.0f)));
    ambientSky = Rgb(air.ambientSky) * daylight;
    ambientGround = Rgb(air.ambientGround) * daylight;

    if (air.fogEnd > air.fogStart) {
        // From 20 to 100 this is (0.0125, -0.25), so depth 60 has half the fog.
        fog = Vector2(1, -air.fogStart) / (air.fogEnd - air.fogStart);
        sightDistance = air.fogEnd;
    }
    if (sun) {
        toSun = -sun->GetTransform().Forward();
        // A low sun does not make up for its angle in full: upright faces would glare.
        const Vector3 missing = glm::max(1.0f - Rgb(air.ambientSky), 0.0f) / std::max(toSun.y, 0.5f);
        sunColor = missing * Rgb(sun->GetColor()) * std::max(sun->Intensity(), 0.0f);
    }
}

void SubmitPointLights(DrawList& list) {
    Light::Running().ForEach([&list](const Light& light) {
        if (light.Kind() != LightKind::Point) return;
        list.AddLight({light.GetTransform().Position(), light.GetColor(), light.Intensity(), light.Range()});
    });
}

std::size_t ChooseLights(std::span<const PointLight> lights, const Bounds& bounds, std::span<PointLight> chosen) {
    std::size_t count = 0;
    for (const PointLight& light : lights) {
        const float strength = Strength(light, bounds);
        if (!(strength > 0)) continue;
        const std::span<PointLight> taken = chosen.first(count);
        const auto near = std::ranges::find_if(taken, [&light](const PointLight& other) {
            // Ranges of 10 and 6 merge when closer than 3.
            return distance(light.position, other.position) < 0.5f * std::min(light.range, other.range);
        });
        if (near != taken.end()) {
            Merge(*near, light);
        } else if (count < chosen.size()) {
            chosen[count++] = light;
        } else {
            const auto weakest =
                std::ranges::min_element(taken, {}, [&](auto& other) { return Strength(other, bounds); });
            if (Strength(*weakest, bounds) < strength) *weakest = light;
        }
    }
    // The eye does not see many lights as many times one: beyond 1 the brightness levels off towards 2.
    for (PointLight& light : chosen.first(count)) {
        // 4 becomes 1.75. This waits until the end because merging and comparing need the full
        // intensities.
        if (light.intensity > 1) light.intensity = 2 - 1 / light.intensity;
    }
    return count;
}

}  // namespace Engine
