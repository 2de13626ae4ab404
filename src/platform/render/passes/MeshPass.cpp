/*
 * Draws a frame's mesh batches in stages that the caller runs in order: Begin, DrawSolid,
 * DrawSeeThrough, EndFrame. Begin gathers the batches, uploads the lighting block and fills the
 * shadow map, and the later stages walk the same batches. Each lit batch picks a shader variant by
 * its material's features, compiled on first use and kept.
 */
#include "platform/render/passes/MeshPass.h"

#include "platform/core/Resources.h"
#include "platform/render/Gl.h"

namespace {

constexpr int kShadowMapSize = 512;
// The shadow map has a unit of its own, so it stays bound while the batches change pictures on the
// other two.
enum TextureUnit { kPictureUnit, kSlopesUnit, kShadowUnit };

}  // namespace

MeshPass::MeshPass(TextureCache& textures) : textures_(textures) {
    glGenBuffers(1, &lightingBuffer_);

    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    // Makes the sampler return the outcome of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
}

void MeshPass::Begin(const Lighting& lighting) {
    batches_ = MeshBatch::Gather(lighting.eye);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, lightingBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof lighting, &lighting, GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Has to come before DrawShadows, since glClear leaves the depth alone while depth writes are
    // off.
    glDepthMask(GL_TRUE);
    hasShadows_ = lighting.HasShadows();
    if (hasShadows_) DrawShadows(lighting);
}

void MeshPass::DrawShadows(const Lighting& lighting) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The small viewport stays set as well, so the caller must set its own before the lit stages.
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    shadowShader_.Use();
    glUniformMatrix4fv(shadowShader_.Uniform("toShadowMap"), 1, GL_FALSE, &lighting.toShadowMap[0][0]);
    for (const MeshBatch& batch : batches_) {
        if (batch.material.castsShadow)
            meshes_.Draw(batch.material.shadowMesh ? batch.material.shadowMesh : batch.mesh, batch.instances);
    }
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
}

void MeshPass::DrawSolid() {
    for (const MeshBatch& batch : batches_) {
        if (batch.IsSolid()) Draw(batch);
    }
}

// Sets no blending itself: Begin turned it off, and whatever the caller has set since then
// applies.
void MeshPass::DrawSeeThrough() {
    for (const MeshBatch& batch : batches_) {
        if (!batch.IsSolid()) Draw(batch);
    }
}

void MeshPass::EndFrame() {
    // The batches hold references to their meshes, so they go first; otherwise a mesh without
    // other users would outlast this clean-up.
    batches_.clear();
    meshes_.EndFrame();
}

void MeshPass::Draw(const MeshBatch& batch) {
    using Use = TextureCache::Use;
    const Material& material = batch.material;
    // Both are asked for before either is waited for.
    const bool hasPicture = textures_.Bind(kPictureUnit, material.picture, batch.IsSolid() ? Use::Tiled : Use::Single);
    const bool hasRelief = material.relief && textures_.Bind(kSlopesUnit, material.picture, Use::Slopes);
    // A batch whose picture or slopes could not be bound is left out of this frame. One that wants
    // neither passes, as both sides are false.
    if (hasPicture != static_cast<bool>(material.picture) || hasRelief != material.relief) return;

    // The lines are added in a fixed order, so equal features give equal text and find the same
    // shader.
    std::string defines;
    if (hasPicture) defines += "#define PICTURE\n";
    if (hasRelief) defines += "#define RELIEF\n";
    if (material.shading == Material::Shading::Shiny) defines += "#define SHINY\n";
    if (material.shading == Material::Shading::Unlit) defines += "#define UNLIT\n";
    if (material.blend == Material::Blend::Additive) defines += "#define ADDITIVE\n";
    if (material.receivesShadow && hasShadows_) defines += "#define SHADOWED\n";
    ShaderWith(defines).Use();
    meshes_.Draw(batch.mesh, batch.instances);
}

const Shader& MeshPass::ShaderWith(const std::string& defines) {
    if (const auto found = shaders_.find(defines); found != shaders_.end()) return found->second;

    const std::string block = Resources::ReadText("shaders/lighting.glsl").value_or("");
    // Later additions to the map don't move its elements, so the returned reference stays valid.
    const Shader& shader = shaders_.try_emplace(defines, "mesh", defines + block).first->second;
    shader.Use();
    // Sampler units are stored in the program, so setting them once is enough, but the shader must
    // be in use.
    glUniform1i(shader.Uniform("picture"), kPictureUnit);
    glUniform1i(shader.Uniform("slopes"), kSlopesUnit);
    glUniform1i(shader.Uniform("shadowMap"), kShadowUnit);
    return shader;
}
