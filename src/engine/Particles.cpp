/*
 * Simulates particles on the CPU and draws each as one textured quad. `create` reads the settings
 * and calls `restart`, which schedules `update`. An update throws the particles that are due,
 * moves and ages those in flight, then erases the dead, and `draw` relies on that order because it
 * divides by each particle's life. Once emission has ended and the last particle is gone, `update`
 * unschedules itself until the next `restart`.
 */
#include "engine/Particles.h"

#include "engine/Files.h"
#include "engine/PropertyList.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

// The file's value is clamped to this as a float, before the cast, so a huge number cannot
// overflow the int.
constexpr float kMostParticles = 5000;

// Takes the entry only if it holds exactly four numbers; otherwise the fallback stands whole,
// never half overwritten.
ParticleSettings::Rgba readColor(const PropertyList& entry, ParticleSettings::Rgba fallback) {
    const auto channels = entry.numbers();
    if (channels.size() == fallback.size()) std::ranges::copy(channels, fallback.begin());
    return fallback;
}

ParticleSettings readSettings(const std::string& path) {
    ParticleSettings s;
    const auto file = PropertyList::load(path);
    if (!file) return s;
    const PropertyList& list = *file;
    const auto number = [&](const std::string& key) { return list[key].number(); };
    const auto varied = [&](const std::string& key, float& value, float& variance) {
        value = number(key);
        variance = number(key + "Var");
    };

    s.frame = frames().ofFile(siblingPath(path, list["texture"].text()));
    s.additive = list["additive"].flag();
    s.maxParticles = static_cast<int>(std::clamp(number("maxParticles"), 0.f, kMostParticles));
    // An absent duration means endless, whereas the other absent numbers read as 0.
    s.duration = list["duration"].number(ParticleSettings::kEndless);
    s.emissionRate = number("emissionRate");
    s.gravity = {number("gravityX"), number("gravityY")};
    s.origin = {number("originX"), number("originY")};
    s.spread = {number("spreadX"), number("spreadY")};
    varied("life", s.life, s.lifeVar);
    varied("angle", s.angle, s.angleVar);
    varied("speed", s.speed, s.speedVar);
    varied("radialAccel", s.radialAccel, s.radialAccelVar);
    varied("tangentialAccel", s.tangentialAccel, s.tangentialAccelVar);
    varied("startSize", s.startSize, s.startSizeVar);
    varied("endSize", s.endSize, s.endSizeVar);
    varied("startSpin", s.startSpin, s.startSpinVar);
    varied("endSpin", s.endSpin, s.endSpinVar);
    s.startColor = readColor(list["startColor"], s.startColor);
    s.startColorVar = readColor(list["startColorVar"], {});
    s.endColor = readColor(list["endColor"], s.endColor);
    s.endColorVar = readColor(list["endColorVar"], {});
    return s;
}

}  // namespace

Particles* Particles::create(const std::string& path) {
    static unsigned emitters = 0;
    auto* particles = make<Particles>();
    particles->m_settings = readSettings(path);
    // Counting from 1 gives each emitter its own sequence, the same in every run that creates
    // emitters in the same order. A seed of 0 would repeat that of 1 in this generator.
    particles->m_random.seed(++emitters);
    particles->restart();
    return particles;
}

void Particles::restart() {
    m_particles.clear();
    m_elapsed = 0;
    m_owed = 0;
    m_emitting = true;
    scheduleUpdate();
}

// Uniform to either side: 10 with a variance of 2 gives 8 to 12.
float Particles::vary(float value, float variance) {
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

void Particles::emit(Vec2 birthplace) {
    const ParticleSettings& s = m_settings;
    // Called without arguments, `emplace_back` zeroes the particle, which is what starts `age` at
    // 0.
    Particle& p = m_particles.emplace_back();
    p.birthplace = birthplace;
    p.offset = {vary(s.origin.x, s.spread.x), vary(s.origin.y, s.spread.y)};
    const float heading = toRadians(vary(s.angle, s.angleVar));
    p.velocity = Vec2{std::cos(heading), std::sin(heading)} * vary(s.speed, s.speedVar);
    p.life = vary(s.life, s.lifeVar);
    p.radialAccel = vary(s.radialAccel, s.radialAccelVar);
    p.tangentialAccel = vary(s.tangentialAccel, s.tangentialAccelVar);
    p.startSize = std::max(0.f, vary(s.startSize, s.startSizeVar));
    // The sign of the setting is tested, not the varied value, so a particle that started at 11
    // stays at 11.
    p.endSize = s.endSize < 0 ? p.startSize : std::max(0.f, vary(s.endSize, s.endSizeVar));
    p.startSpin = vary(s.startSpin, s.startSpinVar);
    p.endSpin = vary(s.endSpin, s.endSpinVar);
    for (std::size_t i = 0; i < p.startColor.size(); ++i) {
        p.startColor[i] = std::clamp(vary(s.startColor[i], s.startColorVar[i]), 0.f, 1.f);
        p.endColor[i] = std::clamp(vary(s.endColor[i], s.endColorVar[i]), 0.f, 1.f);
    }
}

void Particles::update(float dt) {
    if (m_emitting) {
        const Vec2 birthplace = toWorld({});
        // Fractions carry over between frames. At 50 a second and 1/60 s a frame, 0.83 is owed
        // after the first frame and 1.67 after the second, which throws one and keeps 0.67.
        m_owed += m_settings.emissionRate * dt;
        for (; m_owed >= 1 && count() < m_settings.maxParticles; --m_owed) emit(birthplace);
        // While the emitter is full the debt must not pile up, or a burst would follow as soon as
        // places came free.
        m_owed = std::min(m_owed, 1.f);
        m_elapsed += dt;
        if (m_settings.duration >= 0 && m_elapsed >= m_settings.duration) stop();
    }
    for (Particle& p : m_particles) {
        const float reach = p.offset.length();
        // A particle right at its birthplace has no outward direction; zero avoids a division by
        // zero.
        const Vec2 outward = reach > 0 ? p.offset / reach : Vec2{};
        const Vec2 sideways{-outward.y, outward.x};
        p.velocity += (m_settings.gravity + outward * p.radialAccel + sideways * p.tangentialAccel) * dt;
        p.offset += p.velocity * dt;
        p.age += dt;
    }
    // Written as a negation so that a NaN goes too. A life varied to 0 or less ends here, in the
    // update that threw it, before `draw` could divide by it.
    std::erase_if(m_particles, [](const Particle& p) { return !(p.age < p.life); });

    if (m_emitting || !m_particles.empty()) return;
    unscheduleUpdate();
    if (m_removeWhenFinished) removeFromParent();
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    if (!m_settings.frame || !m_settings.frame->texture) return;
    const SpriteFrame& frame = *m_settings.frame;
    for (const Particle& p : m_particles) {
        const float share = p.age / p.life;
        const auto channel = [&](int i) {
            return static_cast<std::uint8_t>(255 * std::lerp(p.startColor[i], p.endColor[i], share));
        };
        const float size = std::lerp(p.startSize, p.endSize, share);
        const float turn = toRadians(std::lerp(p.startSpin, p.endSpin, share));
        const float cos = size * std::cos(turn);
        const float sin = size * std::sin(turn);
        // Takes the emitter's present rotation and scale but the particle's own birthplace:
        // turning the emitter turns particles in flight, moving it does not shift them.
        Affine emitter = state.transform;
        emitter.tx = p.birthplace.x;
        emitter.ty = p.birthplace.y;
        // The unit box is centred on the particle and scaled by `size`, so a frame of any
        // proportions is drawn as a square.
        renderer.drawRect(frame.texture.get(), {-0.5f, -0.5f, 1, 1}, frame.rect,
                          {emitter * Affine{cos, -sin, sin, cos, p.offset.x, p.offset.y},
                           {channel(0), channel(1), channel(2), channel(3)}},
                          m_settings.additive ? Blend::kAdditive : Blend::kNormal);
    }
}

}  // namespace engine
