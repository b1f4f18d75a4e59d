#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

/// The one source of time. It follows the system until a script or a test takes control; from then on it moves only
/// with the frames and by command.
class Clock {
public:
    /// Wall clock, in seconds since the epoch.
    std::time_t now() const { return static_cast<std::time_t>(nowMillis() / 1000); }
    std::int64_t nowMillis() const;
    std::tm localTime() const;
    /// The seed given at the start, or else the time.
    long randomSeed() const { return m_seed.value_or(now()); }

    void setRandomSeed(long seed) { m_seed = seed; }
    /// Sets the wall clock, which goes on from there.
    void set(std::time_t time);
    void takeControl();
    bool isControlled() const { return m_controlled; }
    void advance(double seconds) { m_offset += seconds; }

private:
    /// Seconds added to the system's time, or to the epoch under control.
    double m_offset = 0;
    bool m_controlled = false;
    std::optional<long> m_seed;
};

Clock& clock();

}  // namespace engine
