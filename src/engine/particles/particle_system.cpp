/*
 * Simulates particles on the CPU, from birth to bounce to death. A round sets a system emitting
 * and seats it in the roster `playing`, and StepParticles steps the systems seated there: live
 * particles move first, then the births of the frame are counted and spawned. Spawn seats a system
 * too, so particles emitted without a round, such as a death burst, also get stepped. A system
 * gives up its seat once it neither emits nor has live particles, or when it is disabled.
 */
#include "engine/particles/particle_system.h"

#include "engine/math/random.h"
#include "engine/physics/queries.h"

namespace vex {
namespace {

// Keeps a bounced particle off the surface, so that its next ray does not start on the face it
// just left.
constexpr float kBounceClearance = 0.01f;

Roster<ParticleSystem> playing;

float Pick(Spread spread, Rng& rng)
{
    return rng.Range(spread.min, spread.max);
}

/// Where a particle starts and which way it flies, in the system's own space.
Ray Launch(const ParticleSystem& system, Rng& rng)
{
    switch (system.emitter) {
    case Emitter::Sphere: {
        const Vec3 direction = rng.OnSphere();
        return {direction * system.radius * rng.Value(), direction};
    }
    case Emitter::Circle: {
        const Vec3 direction = Euler(0, rng.Range(0, 360), 0) * kForward;
        return {direction * system.radius, direction};
    }
    case Emitter::Box: return {(Vec3{rng.Value(), rng.Value(), rng.Value()} - 0.5f) * system.boxSize, kForward};
    case Emitter::Cone: break;
    }
    // One point in the unit disc sets both place and tilt: at a `coneAngle` of 25, a point halfway
    // out starts at half the radius and leans 12.5 degrees. The tilt ignores `radius`, so a radius
    // of 0 still gives a cone.
    const Vec2 point = rng.InCircle();
    const float tilt = Radians(system.coneAngle) * Length(point);
    return {{point * system.radius, 0.0f}, {Normalized(point) * std::sin(tilt), std::cos(tilt)}};
}

} // namespace

void ParticleSystem::Play()
{
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>())
        system->StartRound();
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>())
        system->state->isEmitting = false;
}

void ParticleSystem::Clear()
{
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>())
        system->state->particles.clear();
}

void ParticleSystem::Emit(int count)
{
    Spawn(count, Position(), Position(), 0.0f);
}

void ParticleSystem::OnEnable()
{
    ModelSource::OnEnable();
    // A source of its own, so that the number of sparks never changes what happens in the game.
    state->rng = Rng(FrameCount() << 32 | Id().index);
    if (playsOnEnable)
        StartRound();
}

void ParticleSystem::OnDisable()
{
    ModelSource::OnDisable();
    playing.Remove(state->playingSeat);
    state->isEmitting = false;
    state->particles.clear();
}

void ParticleSystem::StartRound()
{
    if (!IsRunning() || (loops && state->isEmitting))
        return;
    playing.Add(*this, state->playingSeat);
    state->isEmitting = true;
    state->time = 0.0f;
    // Otherwise the first births would be strung out from where the last round left off.
    state->lastPosition = Position();
    // At once, so that a shared system played in two places within a frame shows in both.
    for (const Burst& burst : bursts) {
        // CountBirths leaves these out, since its window excludes the moment it starts from.
        if (burst.time <= 0.0f)
            Emit(burst.count);
    }
}

void ParticleSystem::Step(float seconds)
{
    // Must come before the births, because Spawn has already aged the newcomers by their part of
    // this frame.
    Move(seconds);
    if (state->isEmitting) {
        constexpr float kLongestStride = 10.0f; // Farther than this in one frame is a jump, which leaves no trace.
        const Vec3 from = std::exchange(state->lastPosition, Position());
        Spawn(CountBirths(seconds), Distance(from, Position()) < kLongestStride ? from : Position(), Position(),
              seconds);
    }
    if (!IsPlaying())
        playing.Remove(state->playingSeat);
}

void ParticleSystem::Move(float seconds)
{
    const Vec3 gain = (isLocal ? Owner().DirectionToLocal(acceleration) : acceleration) * seconds;
    // Without the floor, strong drag would reverse the flight: 30 over 0.05 s gives -0.5.
    const float keptSpeed = std::max(1.0f - drag * seconds, 0.0f);
    // Both lists are acted on after the loop, because the death effect may be this very system and
    // a listener may emit or clear, which would change the vector being walked.
    std::vector<std::pair<Vec3, Color>> deaths;
    std::vector<Ref<Object>> struck;
    for (Particle& particle : state->particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + gain) * keptSpeed;
        particle.angle += particle.spin * seconds;
        if (const Ref<Object> obstacle = Fly(particle, seconds))
            struck.push_back(obstacle);
        if (particle.remainingLifetime <= 0.0f && deathEffect)
            deaths.emplace_back(isLocal ? Owner().PointToWorld(particle.position) : particle.position, particle.color);
    }
    // Done before the death effects, so that the dead take up no room under `maxParticles` if the
    // effect is this system.
    std::erase_if(state->particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });

    for (const auto& [place, color] : deaths)
        deathEffect->Spawn(deathCount, place, place, 0.0f, color);
    for (const Ref<Object>& obstacle : struck)
        Owner().Notify<ParticleListener>([&](ParticleListener& listener) { listener.OnParticleCollision(*obstacle); });
}

Ref<Object> ParticleSystem::Fly(Particle& particle, float seconds) const
{
    const Vec3 next = particle.position + particle.velocity * seconds;
    const bool collides = collisionMask != 0 && !isLocal;
    const auto hit = collides ? CastLine(particle.position, next, collisionMask, Triggers::Ignore) : std::nullopt;
    if (!hit) {
        particle.position = next;
        return {};
    }
    particle.position = hit->point + hit->normal * kBounceClearance;
    // The whole velocity is scaled, not just the part along the normal: at 0.3, (2, -10, 0) on
    // level ground becomes (0.6, 3, 0).
    particle.velocity = glm::reflect(particle.velocity, hit->normal) * bounce;
    return hit->StruckObject();
}

int ParticleSystem::CountBirths(float seconds)
{
    const float before = state->time;
    state->time += seconds;
    const bool isRoundOver = state->time >= duration;
    // A rate of 50 over 0.016 s earns 0.8, so no birth; the next frame makes it 1.6, which gives
    // one and leaves 0.6. The last frame of a single round earns only for the time left in it.
    state->owed += Pick(rate, state->rng) * (loops ? seconds : std::min(seconds, duration - before));
    int count = static_cast<int>(state->owed);
    state->owed -= static_cast<float>(count);

    for (const Burst& burst : bursts) {
        const auto isDue = [&](float time) { return before < time && time <= state->time; };
        // The time is not wrapped yet: with a duration of 1 and a step from 0.95 to 1.15, a
        // looping burst at 0.1 is due as 1.1.
        if (isDue(burst.time) || (loops && isDue(burst.time + duration)))
            count += burst.count;
    }
    if (isRoundOver) {
        state->isEmitting = loops;
        // Keeps the overshoot, so that 1.15 carries on from 0.15 and loops do not drift.
        state->time = duration > 0.0f ? Repeat(state->time, duration) : 0.0f;
    }
    return count;
}

void ParticleSystem::Spawn(int count, Vec3 from, Vec3 to, float seconds, Color tint)
{
    if (!IsRunning())
        return;
    playing.Add(*this, state->playingSeat);
    // Births over the limit are lost, not put off. The count turns negative if the limit was
    // lowered below the number alive, and then the loop does not run.
    count = std::min(count, maxParticles - static_cast<int>(state->particles.size()));
    for (int i = 0; i < count; ++i) {
        // Births are spread over the frame and along the way travelled, or a fast emitter would leave clumps.
        const float fraction = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // Of two births in 0.02 s, the first is already 0.015 s old and the second 0.005 s.
        const float age = seconds * (1.0f - fraction);
        Particle particle = NewParticle();
        particle.position += particle.velocity * age + (isLocal ? Vec3{} : Lerp(from, to, fraction));
        particle.remainingLifetime -= age;
        particle.color = particle.color * tint;
        state->particles.push_back(particle);
    }
}

Particle ParticleSystem::NewParticle()
{
    Rng& rng = state->rng;
    const Mat4 toWorld = isLocal ? Mat4{} : Owner().WorldMatrix();
    const Ray launch = Launch(*this, rng);
    const float life = Pick(lifetime, rng);
    // Transforming the origin as a direction leaves out the object's place, which Spawn adds.
    return {.position = TransformDirection(toWorld, launch.origin),
            .velocity = TransformDirection(toWorld, launch.direction) * Pick(speed, rng),
            .color = palette.empty() ? startColor : startColor * rng.Pick(palette),
            .size = Pick(size, rng) * Length(Vec3{toWorld[0]}),
            .angle = Pick(angle, rng),
            .spin = Pick(spin, rng),
            .startLifetime = life,
            .remainingLifetime = life};
}

void StepParticles(float seconds)
{
    if (seconds > 0.0f)
        playing.ForEach([&](ParticleSystem& system) { system.Step(seconds * system.playbackSpeed); });
}

} // namespace vex
