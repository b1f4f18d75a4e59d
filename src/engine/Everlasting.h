#pragma once

namespace engine {

/// The process's one `T`. It is never destroyed, so the destructors of statics and a thread that is still running at
/// exit may use it.
template <class T>
T& everlasting() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
