#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/Geometry.h"

namespace engine {

/// A linked GL program. Its vertex shader gets one built-in uniform, `mat4 u_mvp`.
class ShaderProgram {
public:
    /// Attribute names and the indices to bind them to.
    using Attributes = std::initializer_list<std::pair<const char*, unsigned>>;

    /// Null when nothing is drawn in this process; null, and recorded as missing, when the sources do not build.
    static std::unique_ptr<ShaderProgram> fromFiles(const std::string& vertexPath, const std::string& fragmentPath,
                                                    Attributes attributes);
    static std::unique_ptr<ShaderProgram> fromSources(const std::string& vertex, const std::string& fragment,
                                                      Attributes attributes);

    explicit ShaderProgram(unsigned name);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// Makes the program current, with `u_mvp` leading from the space of `toWindow` to the screen.
    void use(const Affine& toWindow) const;
    /// -1 for a name that the program does not use.
    int uniform(const char* name) const;
    int attribute(const char* name) const;

private:
    unsigned m_name;
    int m_matrix;
};

}  // namespace engine
