/*
 * Draws the main camera's world into a target of its own, then presents that to the framebuffer
 * bound on entry. Solid meshes come first, then the sky and whatever is blended over them. Without
 * a camera it does nothing.
 */
#include "platform/render/WorldRenderer.h"

#include "platform/render/Gl.h"
#include "platform/render/passes/MeshPass.h"
#include "platform/render/passes/ParticlePass.h"
#include "platform/render/passes/WorldTarget.h"
#include "platform/render/world/Camera.h"

namespace WorldRenderer {
namespace {

// All that lives on the graphics card; made when the first world is drawn.
struct Passes {
    // Must stay first, as both passes below are built with a reference to it.
    TextureCache textures;
    MeshPass meshes{textures};
    ParticlePass particles{textures};
    WorldTarget target;
};

}  // namespace

void Draw() {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    static Passes passes;
    const Atmosphere::Look air = Atmosphere::Shown().empty() ? Atmosphere::Look{} : Atmosphere::Shown().front()->look;
    const Lighting lighting = Lighting::Gather(*camera, air);

    glDisable(GL_SCISSOR_TEST);
    passes.meshes.Begin(lighting);
    passes.target.Begin(Screen::Frame());
    passes.meshes.DrawSolid();

    // What is blended leaves no depth behind, so it cannot cut off what is drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    passes.target.DrawSky(air);
    glEnable(GL_BLEND);
    // For colours already multiplied by alpha, which must not be multiplied again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    passes.particles.Draw(ParticlePass::Layer::Scenery, camera->View(), lighting.viewProjection);
    passes.meshes.DrawSeeThrough();
    // Front particles show even where something nearer would hide them.
    glDisable(GL_DEPTH_TEST);
    passes.particles.Draw(ParticlePass::Layer::Front, camera->View(), lighting.viewProjection);

    glDisable(GL_BLEND);
    passes.target.Present(screen, Screen::Frame(), camera->colorFringe);
    glBindVertexArray(0);
    passes.meshes.EndFrame();
    passes.textures.EndFrame();
}

}  // namespace WorldRenderer
