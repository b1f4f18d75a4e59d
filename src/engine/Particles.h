#pragma once

#include <array>
#include <random>
#include <vector>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

/// How an emitter throws its particles. Every `...Var` is the most by which its value varies to either side.
struct ParticleSettings {
    /// Red, green, blue and alpha, from 0 to 1.
    using Rgba = std::array<float, 4>;
    static constexpr float kEndless = -1;

    FramePtr frame;
    bool additive = false;
    int maxParticles = 0;
    /// Seconds of emission.
    float duration = kEndless;
    /// Particles a second.
    float emissionRate = 0;
    float life = 0, lifeVar = 0;
    /// Degrees counter-clockwise from the right.
    float angle = 0, angleVar = 0;
    float speed = 0, speedVar = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    Vec2 origin;
    Vec2 spread;
    float startSize = 0, startSizeVar = 0;
    /// Below 0 the size stays.
    float endSize = 0, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;
    Rgba startColor{1, 1, 1, 1}, startColorVar{};
    Rgba endColor{1, 1, 1, 1}, endColorVar{};
};

/// A particle emitter, running from its creation. Particles stay where they were thrown when the emitter moves,
/// so a moving one leaves a trail. It draws on random numbers of its own.
class Particles : public Node {
public:
    /// From a property list; a missing or damaged one gives an emitter that throws nothing.
    static Particles* create(const std::string& path);

    ParticleSettings& settings() { return m_settings; }
    /// Drops the particles in flight and emits anew.
    void restart();
    /// Ends the emission; particles in flight live on.
    void stop() { m_emitting = false; }
    int count() const { return static_cast<int>(m_particles.size()); }
    void setRemoveWhenFinished(bool remove) { m_removeWhenFinished = remove; }

    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// One living particle and the values between which it changes over its life.
    struct Particle {
        /// Where the emitter stood in the window at the particle's birth.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float age, life;
        float radialAccel, tangentialAccel;
        float startSize, endSize;
        float startSpin, endSpin;
        ParticleSettings::Rgba startColor, endColor;
    };

    void emit(Vec2 birthplace);
    float vary(float value, float variance);

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = true;
    bool m_removeWhenFinished = false;
};

}  // namespace engine
