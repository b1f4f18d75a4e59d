#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

/// Posted when the program returns from the background, where a platform may have lost its GL objects.
inline constexpr std::string_view kCameToForeground = "event_come_to_foreground";

/// Named events without a payload. An observation ends with its observer.
class Notifications {
public:
    void observe(Object* observer, std::string_view name, std::function<void()> callback);
    void post(std::string_view name);

private:
    /// One observer's callback for one name.
    struct Observation {
        Weak<Object> observer;
        std::string name;
        std::function<void()> callback;
    };

    std::vector<Observation> m_observations;
};

Notifications& notifications();

}  // namespace engine
