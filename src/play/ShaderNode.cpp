/*
 * Draws a rectangle of the node's size through a shader program loaded from two files. The file
 * names are kept so that the program can be built again whenever the app returns to the
 * foreground, and draw does nothing while there is no program.
 */
#include "play/ShaderNode.h"

#include <GLES2/gl2.h>

#include "engine/Notifications.h"
#include "engine/Renderer.h"

using namespace engine;

namespace {

constexpr GLuint kPosition = 0;
constexpr GLuint kColor = 1;
constexpr GLuint kTexCoord = 2;

}  // namespace

CShaderNode* CShaderNode::shaderNodeWithVertex(const std::string& vertFile, const std::string& fragFile) {
    auto* node = make<CShaderNode>();
    node->initWithVertex(vertFile, fragFile);
    return node;
}

void CShaderNode::initWithVertex(const std::string& vertFile, const std::string& fragFile) {
    m_sVertFile = vertFile;
    m_sFragFile = fragFile;
    loadShaderVertex();
    notifications().observe(this, kCameToForeground, [this] { listenBackToForeground(); });
}

void CShaderNode::listenBackToForeground() {
    // On Android a trip to the background can destroy the GL context and its programs with it, so
    // the old program is dropped, not reused.
    m_pProgram.reset();
    loadShaderVertex();
}

void CShaderNode::loadShaderVertex() {
    m_pProgram = ShaderProgram::fromFiles(m_sVertFile, m_sFragFile,
                                          {{"a_position", kPosition}, {"a_color", kColor}, {"a_texCoord", kTexCoord}});
}

void CShaderNode::draw(Renderer& renderer, const DrawState& state) {
    if (!m_pProgram) return;
    renderer.drawCustom([&] {
        // The corners follow the order of a triangle strip: a 200 by 100 node gives (0,0),
        // (200,0), (0,100), (200,100). The texture's v runs the other way, 1 at y = 0 and 0 at the
        // full height.
        const GLfloat corners[] = {0, 0, width(), 0, 0, height(), width(), height()};
        constexpr GLfloat kTexCoords[] = {0, 1, 1, 1, 0, 0, 1, 0};

        m_pProgram->use(state.transform);
        glUniform1i(m_pProgram->uniform("tex0"), 0);
        glUniform1f(m_pProgram->uniform("time"), m_fTime);
        glEnableVertexAttribArray(kPosition);
        glEnableVertexAttribArray(kTexCoord);
        // These are pointers into local arrays that GL reads only at glDrawArrays, so the arrays
        // must live until then and no array buffer may be bound.
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, 0, corners);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, 0, kTexCoords);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    });
}
