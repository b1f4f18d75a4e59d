#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is reference counted. An object is made by `make` and lives while a `Ref` holds it;
/// `Weak` handles watch it without keeping it alive. Game thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    friend void adopt(Object* object);

    void retain() { ++m_references; }
    void release();
    const std::shared_ptr<bool>& aliveFlag() const;

    int m_references = 0;
    /// Only what `make` made is deleted by its last reference.
    bool m_adopted = false;
    mutable std::shared_ptr<bool> m_alive;
};

/// Keeps an object alive. `T` may be declared forward wherever nothing is assigned to the handle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Source>
    requires(!std::same_as<Source, Ref>) Ref(const Source& source) : m_pointer(source), m_object(m_pointer) {
        if (m_object) m_object->retain();
    }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) {
        if (m_object) m_object->retain();
    }
    Ref(Ref&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)), m_object(std::exchange(other.m_object, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() {
        if (m_object) m_object->release();
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    operator T*() const { return m_pointer; }

private:
    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

/// Reads as a plain pointer, and as null once the object is gone. A removed node is gone when its frame ends.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <std::convertible_to<T*> Source>
    requires(!std::same_as<Source, Weak>) Weak(const Source& source) : m_pointer(source) {
        if (m_pointer) m_alive = static_cast<const Object*>(m_pointer)->aliveFlag();
    }

    T* get() const { return m_alive && *m_alive ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_pointer = nullptr;
    std::shared_ptr<bool> m_alive;
};

/// Hands a new object to the reference counting, with the frame as its first owner.
void adopt(Object* object);
void keepUntilFrameEnds(Ref<Object> object);
/// Lets go of everything that only the frame was keeping. The director calls it.
void endFrame();

/// Makes an object that lives to the end of the frame, and longer when a parent or a `Ref` takes it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    adopt(object);
    return object;
}

/// `make`, then `init(args...)`; null when that fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// A callback that is dropped once `target` is gone.
template <class Function>
auto guard(Object* target, Function function) {
    return [ target = Weak<Object>(target), function = std::move(function) ]<class... Args>(
        Args && ... args) requires std::invocable<const Function&, Args...> {
        if (target) function(std::forward<Args>(args)...);
    };
}

}  // namespace engine
