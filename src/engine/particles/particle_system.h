#pragma once

#include <span>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/model_source.h"

namespace vex {

/// A number drawn evenly from between two. One number alone is a constant.
struct Spread {
    constexpr Spread(float value = 0.0f) : min(value), max(value) {}
    constexpr Spread(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

/// The built-in particle pictures.
enum class ParticleShape { Glow, Disc, Puff, Square, Star, Ring, Note, Flame };

enum class Emitter {
    Cone,   ///< From a disc of `radius`, within `coneAngle` of the forward axis.
    Sphere, ///< From within `radius`, outwards.
    Circle, ///< From a level circle of `radius`, outwards.
    Box,    ///< From within `boxSize`, along the forward axis.
};

struct Particle {
    Vec3 position; ///< In the world, unless the system `isLocal`.
    Vec3 velocity;
    Color color;
    float size;
    float angle; ///< Degrees.
    float spin;
    float startLifetime;
    float remainingLifetime;
};

/// Emits and moves particles on the CPU. Its object's scale scales their places, speeds and sizes.
class ParticleSystem : public ModelSource {
public:
    struct Burst {
        float time = 0.0f; ///< Seconds into each round.
        int count = 1;
    };

    float duration = 1.0f; ///< Seconds of emission in a round.
    bool loops = false;
    bool playsOnEnable = false;
    Spread rate;               ///< Particles a second.
    std::vector<Burst> bursts; ///< On top of the rate.
    int maxParticles = 500;
    float playbackSpeed = 1.0f;

    Emitter emitter = Emitter::Cone;
    float radius = 0.0f;
    float coneAngle = 25.0f; ///< Degrees from the axis.
    Vec3 boxSize{1.0f};
    bool isLocal = false; ///< Live particles move along with the object.

    Spread lifetime = 1.0f;
    Spread speed = 1.0f;
    Spread size = 0.5f;  ///< Width in world units.
    Spread angle;        ///< Degrees.
    Spread spin;         ///< Degrees a second.
    Vec3 acceleration{}; ///< In the world: gravity, buoyancy, wind.
    float drag = 0.0f;   ///< Fraction of the speed lost in a second.

    Color startColor = kWhite;
    std::vector<Color> palette; ///< When not empty, a random one multiplies each start colour.
    Color endTint = kWhite;     ///< What the colour has been multiplied by at death.
    float endSize = 1.0f;       ///< What the size has been multiplied by at death.
    float fadeIn = 0.0f;        ///< Fractions of a life.
    float fadeOut = 0.3f;

    ParticleShape shape = ParticleShape::Disc;
    MeshPtr mesh; ///< When set, each particle is this solid, tumbling, in place of a picture.
    Blend blend = Blend::Alpha;
    bool isLit = true;    ///< Darkens at night. Additive particles never do.
    float stretch = 0.0f; ///< Above 0, a particle is a streak as long as this many seconds of its flight.

    LayerMask collisionMask = 0; ///< Layers to bounce off, unless `isLocal`. A particle costs a ray a frame.
    float bounce = 0.3f;
    /// Where each particle dies, this system emits `deathCount` in its colour: a firework's burst.
    Ref<ParticleSystem> deathEffect;
    int deathCount = 0;

    /// Starts a round, here and in the systems below this object. A loop that is already emitting carries on.
    void Play();
    /// Ends emission, here and below. Live particles see out their lives.
    void Stop();
    /// Removes the live particles, here and below.
    void Clear();
    void Emit(int count);

    bool IsEmitting() const { return state->isEmitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return state->isEmitting || !state->particles.empty(); }
    std::span<const Particle> Particles() const { return state->particles; }

    void OnEnable() override;
    void OnDisable() override;
    void AddModels(const View& view, std::vector<Model>& models) override;

private:
    friend void StepParticles(float seconds);

    struct State {
        std::vector<Particle> particles;
        bool isEmitting = false;
        float time = 0.0f;
        float owed = 0.0f; ///< The fraction of a particle that the rate has earned so far.
        Vec3 lastPosition;
        RosterSeat playingSeat;
        MeshPtr drawn;
        Rng rng{0};
    };

    void StartRound();
    void Step(float seconds);
    void Move(float seconds);
    /// Moves one particle, and gives what it struck.
    Ref<Object> Fly(Particle& particle, float seconds) const;
    int CountBirths(float seconds);
    void Spawn(int count, Vec3 from, Vec3 to, float seconds, Color tint = kWhite);
    Particle NewParticle();

    Transient<State> state;
};

/// Base for a component that hears what the particles of the system on its object strike.
class ParticleListener : public Component {
public:
    virtual void OnParticleCollision(Object& other) = 0;
};

/// Advances every playing system. Once a frame, before the late callbacks.
void StepParticles(float seconds);

} // namespace vex
