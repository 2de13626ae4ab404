#pragma once

#include <map>
#include <string>

#include "platform/render/Shader.h"
#include "platform/render/passes/Lighting.h"
#include "platform/render/passes/MeshBatch.h"
#include "platform/render/passes/TextureCache.h"

// Draws the meshes of a frame: first into the sun's shadow map, then lit.
class MeshPass {
public:
    explicit MeshPass(TextureCache& textures);

    // Gathers the frame's meshes and draws their shadows. Leaves another framebuffer bound.
    void Begin(const Lighting& lighting);
    void DrawSolid();
    void DrawSeeThrough();
    void EndFrame();

private:
    void DrawShadows(const Lighting& lighting);
    void Draw(const MeshBatch& batch);
    // The variant of the mesh shader with these features switched on.
    const Shader& ShaderWith(const std::string& defines);

    TextureCache& textures_;
    MeshCache meshes_;
    std::vector<MeshBatch> batches_;
    std::map<std::string, Shader> shaders_;
    Shader shadowShader_{"shadow"};
    unsigned lightingBuffer_ = 0;
    unsigned shadowMap_ = 0;
    unsigned shadowFramebuffer_ = 0;
    bool hasShadows_ = false;
};
