#pragma once

#include <array>
#include <random>
#include <vector>

#include "engine/effects/effect_renderer.h"
#include "engine/render/light.h"
#include "engine/types/count.h"
#include "engine/world/motion_tracker.h"

namespace Engine {

class Overlay;
namespace Detail {
struct Placement;
}

/// What each particle draws a number from. In a file it is `[min, max]`, or one number for both.
struct FloatRange {
    float min = 0, max = 0;
};
ENGINE_PLAIN_CODEC(FloatRange);

/// Where around the emitter particles start.
enum class EmitterShape {
    Sphere,  ///< At a distance within `radius`: with the default of 0, a point.
    Disc,    ///< The same in the plane across `direction`. A radius that starts above 0 makes a ring.
    Box,     ///< Anywhere in `box`.
};
void Describe(TypeOf<EmitterShape>& type);

enum class ParticleLook {
    Billboard,  ///< A square that faces the camera.
    Streak,     ///< Drawn out behind the particle, along its velocity.
    Confetti,   ///< A slip of paper that tumbles.
};
void Describe(TypeOf<ParticleLook>& type);

struct ParticleBurst {
    static void Describe(TypeOf<ParticleBurst>& type);

    float time = 0;  ///< Seconds into the cycle.
    int count = 0;
};

/// Lets particles shine like a point light, as far as they are opaque.
struct ParticleLights {
    static void Describe(TypeOf<ParticleLights>& type);

    bool isEnabled = false;
    Ref<Light>
        light;  ///< Gives the colour, the intensity and the range. It need not be running; without it none shine.
    int maxCount = 20;
    float ratio = 1;  ///< The share of the particles that shine.
    float intensityMultiplier = 1;
};

/// Emits small short-lived pictures; docs/animation.md lists the fields. A particle's flight follows from its birth and
/// its age alone, so it is the same at every frame rate and costs nothing until it is drawn.
///
/// On a canvas it is drawn as one of its elements: flat, in its units, and always in the space of its own object.
class ParticleSystem final : public EffectRenderer {
public:
    static void Describe(TypeOf<ParticleSystem>& type);

    /// These three act on the running systems of its descendants as well. `Play` starts the cycle from its beginning,
    /// unless it loops and is playing already. `Stop` lets the particles that exist live out their lives.
    void Play();
    void Stop();
    void Clear();

    /// One particle at that point of the world, whether or not it is playing. A system that is full, or is not running,
    /// ignores it.
    void Emit(Vector3 position);

    /// Whether it emits or still has particles.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// In the world, the oldest first.
    std::vector<Vector3> ParticlePositions() const;

    ParticleLights& Lights() { return lights; }

    void Submit(const View& view, DrawList& list) override;
    /// What a canvas calls in place of `Submit`.
    void Paint(Overlay& overlay, const Detail::Placement& placed) const;

private:
    struct Particle {
        double birth;
        Vector3 origin, velocity;
        float life, size, angle, spin;
        float luck;  ///< From 0 to 1: tells particles apart wherever they should differ.
        Color color;
    };

    /// A particle as it is now, in the world.
    struct Sighting {
        Vector3 position, velocity;
        float size, radians, luck;
        Color color;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void Advance(float seconds) override;

    void Start();
    void EachRunning(void (*act)(ParticleSystem&));
    /// Emits what is due in the last `seconds`, during which the emitter has travelled `way`.
    void EmitOver(double seconds, Vector3 way);
    bool IsFull() const { return ParticleCount() >= maxCount; }
    void Add(Vector3 origin, double age);
    float Draw(FloatRange range);
    Vector3 DrawDirection(Vector3 axis, float spreadDegrees);
    Vector3 DrawStart();

    bool IsLeftBehind() const { return isInWorldSpace && !isOnCanvas; }
    /// From the space that the particles are kept in to the world.
    Matrix4 ToWorld() const { return IsLeftBehind() ? Matrix4(1) : GetTransform().LocalToWorld(); }
    /// Particles with less luck than this shine. Picking by luck spreads the lights over the crowd and keeps them
    /// steady.
    float LuckThatShines() const;
    Sighting Sight(const Particle& particle, const Matrix4& toWorld) const;
    std::array<EffectVertex, 4> Corners(const Sighting& seen, const View& view, bool isTextured) const;

    bool playOnActivation = true;
    bool isLooping = true;
    bool isPrewarmed = false;  ///< Starts as if it had been playing for a particle's longest life.
    float duration = 1;        ///< Seconds of one cycle.
    float rate = 0;            ///< Particles a second.
    std::vector<ParticleBurst> bursts;
    Count<100'000> maxCount = 1000;
    float emitShare = 1;  ///< The chance that a call of `Emit` gives a particle: thins out a dense source evenly.
    bool isInWorldSpace = false;  ///< Otherwise the particles move, turn and scale with the object.

    EmitterShape shape = EmitterShape::Sphere;
    FloatRange radius;
    Vector3 box{1};
    Vector3 direction = WorldUp;
    float spread = 0;  ///< Degrees from the direction; 180 is all round.

    FloatRange life{1, 1}, speed{1, 1}, size{1, 1};
    FloatRange angle, spin;  ///< Degrees, and degrees a second.
    std::vector<Color> colors;
    ColorProfile colorOverLife;
    SizeProfile sizeOverLife;
    Vector3 gravity;    ///< In the space that the particles are kept in.
    float drag = 0;     ///< The share of its velocity that a particle loses, per second.
    float flutter = 0;  ///< How far a particle sways to the sides.

    ParticleLook look = ParticleLook::Billboard;
    float stretch = 0.05f;  ///< A streak is as long as the way of this many seconds.
    ParticleLights lights;

    std::vector<Particle> particles;
    std::minstd_rand random{static_cast<std::uint32_t>(Id()) * 2654435761U};
    MotionTracker tracker;
    double clock = 0;
    double playTime = 0;
    bool isEmitting = false;
    bool isOnCanvas = false;  ///< As of its activation.
};

}  // namespace Engine
