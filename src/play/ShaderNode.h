#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ShaderProgram.h"

/// One rectangle of its content size, drawn by a pair of shader files that are fed a running clock: the moving water.
/// The loading screen creates it and `CGlobal` keeps it.
class CShaderNode : public engine::Node {
public:
    static CShaderNode* shaderNodeWithVertex(const std::string& vertFile, const std::string& fragFile);

    void update(float dt) override { m_fTime += dt; }
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;
    void onEnter() override { scheduleUpdate(); }

private:
    void initWithVertex(const std::string& vertFile, const std::string& fragFile);
    void loadShaderVertex();
    /// The GL context was made anew in the background, and the program with it.
    void listenBackToForeground();

    float m_fTime = 0;
    std::string m_sVertFile;
    std::string m_sFragFile;
    std::unique_ptr<engine::ShaderProgram> m_pProgram;
};
