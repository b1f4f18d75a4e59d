#include "engine/Object.h"

#include <vector>

#include "engine/Everlasting.h"

namespace engine {
namespace {

struct FramePool {
    std::vector<Ref<Object>> objects;
};

}  // namespace

Object::~Object() {
    if (m_alive) *m_alive = false;
}

void Object::release() {
    if (--m_references > 0 || !m_adopted) return;
    // The destructors must not find the object through a handle, nor delete it again by taking one.
    m_adopted = false;
    if (m_alive) *m_alive = false;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    return m_alive;
}

void adopt(Object* object) {
    object->m_adopted = true;
    keepUntilFrameEnds(object);
}

void keepUntilFrameEnds(Ref<Object> object) {
    everlasting<FramePool>().objects.push_back(std::move(object));
}

void endFrame() {
    // Destructors may remove further nodes, which land in the pool again.
    auto& pool = everlasting<FramePool>().objects;
    while (!pool.empty()) std::exchange(pool, {}).clear();
}

}  // namespace engine
