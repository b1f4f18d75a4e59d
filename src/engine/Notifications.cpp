/*
 * Keeps callbacks by event name and runs the matching ones whose observers are still alive.
 */
#include "engine/Notifications.h"

#include "engine/Everlasting.h"

namespace engine {

Notifications& notifications() {
    return everlasting<Notifications>();
}

void Notifications::observe(Object* observer, std::string_view name, std::function<void()> callback) {
    // Entries of dead observers are cleared here, at each new registration.
    std::erase_if(m_observations, [](const Observation& each) { return !each.observer; });
    m_observations.push_back({observer, std::string(name), std::move(callback)});
}

void Notifications::post(std::string_view name) {
    // Walks a copy, because a callback may register observers and so change the list.
    for (const Observation& each : std::vector(m_observations)) {
        if (each.observer && each.name == name) each.callback();
    }
}

}  // namespace engine
