/*
 * Emits particles, works out where each one is now, and turns them into quads for a view or a
 * canvas. `Advance` moves the clock, drops the dead and lets `EmitOver` add what has fallen due. A
 * particle is stored as it was at birth and not updated afterwards: `Sight` derives its present
 * state from its age, and `Corners` shapes that into a quad. `Submit` and `Paint` share this path,
 * and whether the object was on a canvas at its activation decides which of them draws.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/image/texture.h"
#include "engine/object/per_run.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace Engine {
namespace {

/// Keeps the number of cycles in a frame finite.
constexpr double shortestCycle = 0.01;

// The first step must be longer than 0: a burst at time 0 is due only if the play time has passed
// it, and `EmitOver` divides by the length of the step.
constexpr double firstInstant = 1e-9;
constexpr float longestPrewarm = 60;

// Callers need a unit vector to build other directions from, so a zero vector becomes up.
Vector3 UnitOrUp(Vector3 vector) {
    const Vector3 unit = Normalized(vector);
    return unit == Vector3(0) ? WorldUp : unit;
}

/// The direction at right angles to `axis`, that share of a full turn around it.
Vector3 Around(Vector3 axis, float turns) {
    // The cross product of parallel vectors is zero and cannot be normalized, so the second vector
    // changes once `axis` lies close to z.
    const Vector3 first = normalize(cross(axis, std::abs(axis.z) < 0.9f ? WorldForward : WorldUp));
    return first * std::cos(2 * Pi * turns) + cross(axis, first) * std::sin(2 * Pi * turns);
}

/// What a particle on a canvas shows when it has no texture.
struct CanvasDot {
    CanvasDot() {
        constexpr int side = 32;
        Bitmap bitmap(side, side, {255, 255, 255, 0});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Maps pixel centres to the range from -1 to 1: x = 0 gives 0.5 / 16 - 1, about
                // -0.97. The dot is opaque up to 0.4 of its radius and fades to nothing at the
                // rim.
                const float distance = length((Vector2(x, y) + 0.5f) / (side / 2.0f) - 1.0f);
                bitmap.At(x, y).a = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.4f, 1.0f, distance)));
            }
        }
        texture = Texture::Create(std::move(bitmap));
    }

    Ref<Texture> texture;
};
PerRun<CanvasDot> canvasDot;

}  // namespace

template <>
void PlainCodec<FloatRange>::Read(FloatRange& value, const Json& json, Reader& reader) {
    Vector2 ends;
    if (json.IsArray()) {
        Codec<Vector2>::Read(ends, json, reader);
    } else {
        Codec<float>::Read(ends.x, json, reader);
        ends.y = ends.x;
    }
    // Ends given in the wrong order are swapped, so `[5, 2]` reads as 2 to 5. `DrawStart` and the
    // prewarming rely on `max` being the larger.
    value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}
template <>
Json PlainCodec<FloatRange>::Write(const FloatRange& value, Writer&) {
    return Json::Array{value.min, value.max};
}

void Describe(TypeOf<EmitterShape>& type) {
    using enum EmitterShape;
    type.Value("Sphere", Sphere).Value("Disc", Disc).Value("Box", Box);
}

void Describe(TypeOf<ParticleLook>& type) {
    using enum ParticleLook;
    type.Value("Billboard", Billboard).Value("Streak", Streak).Value("Confetti", Confetti);
}

void ParticleBurst::Describe(TypeOf<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleLights::Describe(TypeOf<ParticleLights>& type) {
    type.Field("enabled", &ParticleLights::isEnabled)
        .Field("light", &ParticleLights::light)
        .Field("maxCount", &ParticleLights::maxCount)
        .Field("ratio", &ParticleLights::ratio)
        .Field("intensityMultiplier", &ParticleLights::intensityMultiplier);
}

void ParticleSystem::Describe(TypeOf<ParticleSystem>& type) {
    type.Base<EffectRenderer>()
        .Field("playOnActivation", &ParticleSystem::playOnActivation)
        .Field("loop", &ParticleSystem::isLooping)
        .Field("prewarm", &ParticleSystem::isPrewarmed)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxCount", &ParticleSystem::maxCount)
        .Field("emitShare", &ParticleSystem::emitShare)
        .Field("worldSpace", &ParticleSystem::isInWorldSpace)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("box", &ParticleSystem::box)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("life", &ParticleSystem::life)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("angle", &ParticleSystem::angle)
        .Field("spin", &ParticleSystem::spin)
        .Field("colors", &ParticleSystem::colors)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("flutter", &ParticleSystem::flutter)
        .Field("look", &ParticleSystem::look)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("lights", &ParticleSystem::lights)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    EachRunning([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    EachRunning([](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear() {
    EachRunning([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::EachRunning(void (*act)(ParticleSystem&)) {
    for (const Ref<ParticleSystem>& system : GetSceneObject().GetComponentsInChildren<ParticleSystem>()) {
        if (system->IsRunning()) act(*system);
    }
}

void ParticleSystem::Start() {
    // A looping system that is already playing keeps its place in the cycle. One that does not
    // loop starts over, and its living particles stay.
    if (isEmitting && isLooping) return;
    isEmitting = true;
    // A play time of 0 is also the mark by which `Advance` knows the first step.
    playTime = 0;
    tracker = {};
}

void ParticleSystem::OnActivated() {
    EffectRenderer::OnActivated();
    isOnCanvas = bool(GetSceneObject().GetComponentInParents<Canvas>());
    if (playOnActivation) Start();
}

void ParticleSystem::OnDeactivated() {
    EffectRenderer::OnDeactivated();
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::Advance(float seconds) {
    if (!IsPlaying()) return;
    clock += seconds;
    // The dead go before anything is emitted, so their places under `maxCount` are free for this
    // step.
    std::erase_if(particles, [this](const Particle& particle) { return clock - particle.birth >= particle.life; });
    if (!isEmitting) return;

    const Vector3 way =
        IsLeftBehind() ? tracker.Step(GetTransform().Position(), seconds).value_or(Vector3(0)) : Vector3(0);
    if (playTime == 0) {
        // Playing begins now, not with the frame, so that the first burst leaves from where the emitter is.
        EmitOver(firstInstant + (isPrewarmed ? std::clamp(life.max, 0.0f, longestPrewarm) : 0), way);
    } else if (seconds > 0) {
        // A step without time is left out, because nothing falls due in it and its length is a
        // divisor.
        EmitOver(seconds, way);
    }
}

void ParticleSystem::EmitOver(double seconds, Vector3 way) {
    const double cycle = std::max<double>(duration, shortestCycle);
    const double from = playTime;
    playTime += seconds;

    // Each particle starts where the emitter was at its own moment, so that a fast emitter leaves an even stream.
    const auto emitAt = [&](double moment) {
        // The age at the end of the step. A particle due halfway through it has half the step as
        // its age and starts half of `way` behind the emitter's present place.
        const double age = playTime - moment;
        const Vector3 start = DrawStart();
        Add(IsLeftBehind() ? GetTransform().TransformPoint(start) - way * static_cast<float>(age / seconds) : start,
            age);
    };

    for (const ParticleBurst& burst : bursts) {
        double moment = std::clamp<double>(burst.time, 0, cycle);
        // Skips the cycles already played. With a cycle of 2, a burst at 0.5 and `from` at 5, it
        // adds 2 * ceil(4.5 / 2) = 6 and lands on 6.5, the first moment not before 5.
        if (isLooping && moment < from) moment += cycle * std::ceil((from - moment) / cycle);
        // The step includes its start but not its end, so a moment on the border of two steps
        // falls due once.
        for (; moment >= from && moment < playTime; moment += cycle) {
            for (int i = std::min(burst.count, maxCount - ParticleCount()); i > 0; --i) emitAt(moment);
            if (!isLooping) break;
        }
    }
    if (rate > 0) {
        // Particle n is due at n / rate. At a rate of 10, a step from 0.25 to 0.55 gives `first` 3
        // and `end` 6: particles 3, 4 and 5, at 0.3, 0.4 and 0.5. Counting from the start of play
        // keeps fractions from being lost between frames.
        const double first = std::ceil(from * rate);
        const double end = std::ceil((isLooping ? playTime : std::min(playTime, cycle)) * rate);
        const int count = std::min<int>(Truncate(end - first), maxCount);
        // Counts back from `end`, so when a long step owes more than `maxCount`, the latest ones
        // are emitted and the earlier ones skipped.
        for (int i = count; i > 0 && !IsFull(); --i) emitAt((end - i) / rate);
    }
    // A burst at the very end of the cycle is due only once the play time has passed it, so a
    // system that stands exactly at the end must go on for one more step.
    isEmitting = isLooping || playTime <= cycle;
}

void ParticleSystem::Emit(Vector3 position) {
    // `Draw` stays below 1 here, so a share of 0 lets nothing through, and a share of 1 skips the
    // draw altogether.
    if (!IsRunning() || IsFull() || (emitShare < 1 && Draw({0, 1}) >= emitShare)) return;
    Add(IsLeftBehind() ? position : GetTransform().InverseTransformPoint(position), 0);
}

// Draws all that is random about a particle and dates its birth back by `age`. In world space the
// velocity is turned with the emitter now, as the object's later movement must not affect it;
// otherwise it stays local and `ToWorld` is applied when drawing.
void ParticleSystem::Add(Vector3 origin, double age) {
    const Vector3 velocity = DrawDirection(UnitOrUp(direction), spread) * Draw(speed);
    const Particle particle{.birth = clock - age,
                            .origin = origin,
                            .velocity = IsLeftBehind() ? GetTransform().Rotation() * velocity : velocity,
                            .life = Draw(life),
                            .size = Draw(size),
                            .angle = Draw(angle),
                            .spin = Draw(spin),
                            .luck = Draw({0, 1}),
                            .color = colors.empty() ? Color() : colors[random() % colors.size()]};
    // Prewarming and long frames can ask for particles whose life is already over by the end of
    // the step; these are dropped.
    if (age < particle.life) particles.push_back(particle);
}

float ParticleSystem::Draw(FloatRange range) {
    // The generator yields 31 bits, and the shift leaves 24, which a float holds exactly. The
    // largest share is 16777215 / 16777216, just below 1.
    return range.min + (range.max - range.min) * (static_cast<float>(random() >> 7) / 0x1000000);
}

Vector3 ParticleSystem::DrawDirection(Vector3 axis, float spreadDegrees) {
    if (spreadDegrees <= 0) return axis;
    // On a canvas the direction may only turn within the plane, or particles would seem to slow
    // down as they head into the depth.
    if (isOnCanvas) return AngleAxis(Draw({-spreadDegrees, spreadDegrees}), WorldForward) * axis;
    // Equal slices of a sphere's height have equal area, so an even draw of the height, the cosine
    // of the angle, spreads directions evenly over the cap. A spread of 180 draws from -1 to 1,
    // the whole sphere.
    const float height = Draw({std::cos(glm::radians(std::min(spreadDegrees, 180.0f))), 1});
    // Rounding can take the square of the height past 1, and the root of a negative number would
    // not be a number.
    return axis * height + Around(axis, Draw({0, 1})) * std::sqrt(std::max(1 - height * height, 0.0f));
}

Vector3 ParticleSystem::DrawStart() {
    if (shape == EmitterShape::Box) return box * Vector3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    if (radius.max <= 0) return {};
    // Drawing the square of the distance fills a disc evenly. For radii from 0 to 2 it draws from
    // 0 to 4, and a quarter of the draws fall below 1, just as a quarter of the area lies within
    // distance 1.
    const float distance = std::sqrt(Draw({radius.min * radius.min, radius.max * radius.max}));
    return distance *
           (shape == EmitterShape::Disc ? Around(UnitOrUp(direction), Draw({0, 1})) : DrawDirection(WorldUp, 180));
}

ParticleSystem::Sighting ParticleSystem::Sight(const Particle& particle, const Matrix4& toWorld) const {
    const auto age = static_cast<float>(clock - particle.birth);
    const float share = age / particle.life;

    // The solution of dv/dt = gravity - drag * v: `coasted` is the way of a unit velocity, `fallen` that of a unit
    // pull.
    const bool hasDrag = drag > 1e-3f;
    // With a drag of 2 and an age of 1, `lost` is 0.865, `coasted` 0.432 and `fallen` 0.284,
    // against 1 and 0.5 without drag. A tiny drag takes the plain formulas, since the others would
    // divide by almost nothing.
    const float lost = hasDrag ? -std::expm1(-drag * age) : 0;
    const float coasted = hasDrag ? lost / drag : age;
    const float fallen = hasDrag ? (age - coasted) / drag : age * age / 2;
    Vector3 position = particle.origin + particle.velocity * coasted + gravity * fallen;
    if (flutter != 0) {
        // Luck gives each particle its own pace and phase. The sway grows over the first half
        // second, so that a particle still leaves from its origin.
        const float swing = age * (3 + 3 * particle.luck) + 100 * particle.luck;
        position += Vector3(std::sin(swing), 0, std::cos(0.7f * swing)) * (flutter * std::min(2 * age, 1.0f));
    }
    // The fourth component is 1 for the position and 0 for the velocity, so the matrix shifts only
    // the former. The size follows the scale of the x axis alone.
    return {.position = toWorld * Vector4(position, 1),
            .velocity = toWorld * Vector4(particle.velocity * (1 - lost) + gravity * coasted, 0),
            .size = particle.size * sizeOverLife.At(share).x * length(toWorld[0]),
            .radians = glm::radians(particle.angle + particle.spin * age),
            .luck = particle.luck,
            .color = Tinted(particle.color, colorOverLife.At(share))};
}

std::vector<Vector3> ParticleSystem::ParticlePositions() const {
    std::vector<Vector3> positions;
    for (const Particle& particle : particles) positions.push_back(Sight(particle, ToWorld()).position);
    return positions;
}

std::array<EffectVertex, 4> ParticleSystem::Corners(const Sighting& seen, const View& view, bool isTextured) const {
    const float half = seen.size / 2;
    const float sine = std::sin(seen.radians), cosine = std::cos(seen.radians);
    Vector3 center = seen.position;
    Vector3 across = (view.right * cosine + view.up * sine) * half;
    Vector3 along = (view.up * cosine - view.right * sine) * half;
    Color color = seen.color;
    float edge = 0.5f;

    if (look == ParticleLook::Streak) {
        const Vector3 heading = Normalized(seen.velocity);
        // There is no side when the particle stands still or flies straight along the line of
        // sight; it then keeps the billboard's shape.
        if (const Vector3 side = Normalized(cross(heading, view.position - center)); side != Vector3(0)) {
            const Vector3 halfTail = seen.velocity * (stretch / 2);
            // Moving the centre back by half the tail while lengthening `along` by as much leaves
            // the front end in place. At a speed of 10 and a stretch of 0.05, the streak trails
            // 0.5 behind.
            center -= halfTail;
            across = side * half;
            along = heading * half + halfTail;
        }
    } else if (look == ParticleLook::Confetti) {
        // It turns over about its long side as it spins, and is the darker the more it is seen edge-on.
        const float facing = std::cos(seen.radians * (1 + seen.luck) + 100 * seen.luck);
        along *= 0.6f * facing;
        color = Tinted(color, Vector4(Vector3(0.7f + 0.3f * std::abs(facing)), 1));
        if (!isTextured) edge = 0;
    }
    // An edge of 0 gives all four corners the same texture point, the middle.
    const float low = 0.5f - edge, high = 0.5f + edge;
    return {{{center - across - along, {low, low}, color},
             {center + across - along, {high, low}, color},
             {center + across + along, {high, high}, color},
             {center - across + along, {low, high}, color}}};
}

float ParticleSystem::LuckThatShines() const {
    if (ParticleCount() <= lights.maxCount) return lights.ratio;
    std::vector<float> lucks(particles.size());
    std::ranges::transform(particles, lucks.begin(), &Particle::luck);
    // The value that lands here has `maxCount` lucks before it, and only lucks below it shine. For
    // lucks 0.1, 0.5, 0.3 and 0.9 and a count of 2 the limit is 0.5, so 0.1 and 0.3 shine, if the
    // ratio allows.
    const auto firstDark = lucks.begin() + std::max(lights.maxCount, 0);
    std::ranges::nth_element(lucks, firstDark);
    return std::min(*firstDark, lights.ratio);
}

void ParticleSystem::Submit(const View& view, DrawList& list) {
    if (particles.empty() || isOnCanvas) return;
    const Matrix4 toWorld = ToWorld();
    const EffectLook effectLook = Look();
    const Light* light = lights.isEnabled ? lights.light.Get() : nullptr;
    // Luck is at least 0, so a limit of 0 lets none shine, and the loop does not touch a null
    // `light`.
    const float shiningBelow = light ? LuckThatShines() : 0;

    list.BeginEffect(effectLook, Sight(particles[particles.size() / 2], toWorld).position);
    for (const Particle& particle : particles) {
        const Sighting seen = Sight(particle, toWorld);
        // Lights come before the visibility test, because a particle out of view can still light
        // what is in view.
        if (seen.luck < shiningBelow) {
            const float intensity = light->Intensity() * lights.intensityMultiplier * seen.color.a;
            list.AddLight({seen.position, light->GetColor(), intensity, light->Range()});
        }
        // The full size, not half of it, leaves room for a quad turned by any angle, whose corners
        // lie 0.71 of the size away.
        const Vector3 reach = seen.size + (look == ParticleLook::Streak ? abs(seen.velocity * stretch) : Vector3(0));
        if (seen.color.a <= 0 || !view.Sees({seen.position - reach, seen.position + reach})) continue;
        const auto [a, b, c, d] = Corners(seen, view, effectLook.texture != nullptr);
        list.AddQuad(a, b, c, d);
    }
}

void ParticleSystem::Paint(Overlay& overlay, const Detail::Placement& placed) const {
    if (particles.empty() || !isOnCanvas) return;
    // The canvas axes and origin become a matrix without depth, so `Sight` gives positions,
    // velocities and sizes directly in the overlay's units.
    const Matrix4 toScreen(Vector4(placed.axes[0], 0, 0), Vector4(placed.axes[1], 0, 0), Vector4(0),
                           Vector4(placed.origin, 0, 1));
    // An eye this far away sees every particle straight on, so the sides of a streak stay
    // practically in the plane.
    const View headOn{{0, 0, -1e6f}, WorldRight, WorldUp, WorldForward, {}};
    const EffectLook effectLook = Look();
    overlay.Use(effectLook.texture ? effectLook.texture : canvasDot->texture.Get(), placed.clip);

    for (const Particle& particle : particles) {
        const auto [a, b, c, d] = Corners(Sight(particle, toScreen), headOn, effectLook.texture != nullptr);
        // Premultiplied, a colour without opacity adds its light.
        const float alpha = a.color.a * placed.tint.a;
        const Color color{a.color.r * alpha, a.color.g * alpha, a.color.b * alpha,
                          effectLook.blend == Blend::Additive ? 0 : alpha};
        const auto flat = [color](const EffectVertex& corner) {
            return OverlayVertex{corner.position, corner.uv, color};
        };
        overlay.AddQuad(flat(a), flat(b), flat(c), flat(d));
    }
}

}  // namespace Engine
