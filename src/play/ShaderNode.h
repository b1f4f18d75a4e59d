#pragma once

#include <string>

#include "engine/Engine.h"

/// One rectangle drawn by a pair of shader files that are fed a running clock: the moving water.
/// The loading screen creates it and `CGlobal` keeps it.
class CShaderNode : public engine::Node {
public:
    static CShaderNode* shaderNodeWithVertex(const std::string& vertFile, const std::string& fragFile);

    void update(float dt) override;

private:
    float m_fTime = 0;
};
