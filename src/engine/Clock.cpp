/*
 * Tells the time as an offset added to the system's clock, or as the offset alone once control is
 * taken.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>

#include "engine/Everlasting.h"

namespace engine {
namespace {

double systemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock& clock() {
    return everlasting<Clock>();
}

std::int64_t Clock::nowMillis() const {
    return std::llround(1000 * (m_offset + (m_controlled ? 0 : systemSeconds())));
}

std::tm Clock::localTime() const {
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

void Clock::set(std::time_t time) {
    m_offset = static_cast<double>(time) - (m_controlled ? 0 : systemSeconds());
}

void Clock::takeControl() {
    // Read before the switch, which changes what the offset means; setting it again afterwards
    // keeps the time from jumping.
    const std::time_t present = now();
    m_controlled = true;
    set(present);
}

}  // namespace engine
