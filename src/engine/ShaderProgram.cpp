/*
 * Turns shader text into a linked GL program and hands it its matrix. Reading files leads into
 * building from sources, and a successful link yields an object that owns the GL name and deletes
 * it at the end. Building from sources makes GL calls at once, without asking whether the renderer
 * is open.
 */
#include "engine/ShaderProgram.h"

#include <GLES2/gl2.h>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is attached, so GL only marks it here and frees it together with the program.
    glDeleteShader(shader);
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::fromFiles(const std::string& vertexPath, const std::string& fragmentPath,
                                                        Attributes attributes) {
    if (!renderer().isOpen()) return nullptr;
    auto program =
        fromSources(files().read(vertexPath).value_or(""), files().read(fragmentPath).value_or(""), attributes);
    if (!program) noteMissing(fragmentPath);
    return program;
}

std::unique_ptr<ShaderProgram> ShaderProgram::fromSources(const std::string& vertex, const std::string& fragment,
                                                          Attributes attributes) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertex);
    attach(program, GL_FRAGMENT_SHADER, fragment);
    // Bindings take effect at the next link, so they must come before it.
    for (const auto& [name, index] : attributes) glBindAttribLocation(program, index, name);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    // Compile errors are not checked one by one: a shader that failed to compile makes the link
    // fail too.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return std::make_unique<ShaderProgram>(program);
    glDeleteProgram(program);
    return nullptr;
}

// The matrix lookup reads m_name, so m_name must stay declared before m_matrix.
ShaderProgram::ShaderProgram(unsigned name) : m_name(name), m_matrix(uniform("u_mvp")) {}

ShaderProgram::~ShaderProgram() {
    if (renderer().isOpen()) glDeleteProgram(m_name);
}

void ShaderProgram::use(const Affine& toWindow) const {
    const Size window = director().windowSize();
    // Maps the window to GL's -1 to 1 range: in a window 800 wide, x = 0 becomes -1, 400 becomes 0
    // and 800 becomes 1.
    const Affine m = Affine{2 / window.width, 0, 0, 2 / window.height, -1, -1} * toWindow;
    const std::array<float, 16> columns = {m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, 1, 0, m.tx, m.ty, 0, 1};
    // The uniform call writes to the current program, so this has to come first.
    glUseProgram(m_name);
    glUniformMatrix4fv(m_matrix, 1, GL_FALSE, columns.data());
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(m_name, name);
}

int ShaderProgram::attribute(const char* name) const {
    return glGetAttribLocation(m_name, name);
}

}  // namespace engine
