/*
 * Turns particles and trails into quads that face the view, sorts them into batches by sprite and
 * draws each batch with one call. Draw rebuilds everything for the layer asked for: it samples the
 * emitters, passes each particle to AddParticle and, in the front layer, each trail to AddTrail.
 * Both end in AddQuad, which finds or opens the batch. Colours are premultiplied, so one blend
 * mode can serve both covering smoke and added light.
 */
#include "platform/render/passes/ParticlePass.h"

#include "platform/render/Screen.h"
#include "platform/render/passes/VertexLayout.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/render/world/Trail.h"

namespace {

Color Premultiplied(Color color, float glow) {
    // Glow takes away cover but not light: colour (1, 0.5, 0) with alpha 0.5 and glow 1 becomes
    // (0.5, 0.25, 0) with alpha 0, which hides nothing behind it.
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - glow)};
}

// The angle at which the top of a picture points along a direction on the screen.
float AngleOf(Vec2 direction) {
    return std::atan2(-direction.x, direction.y);
}

}  // namespace

ParticlePass::ParticlePass(TextureCache& textures) : textures_(textures) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(array_);
    // Must be bound before the layout is set, since the vertex array records the buffer along with
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    SetVertexLayout(0, {3, 2, 4});
}

void ParticlePass::Draw(Layer layer, const Mat4& view, const Mat4& viewProjection) {
    // The transpose of a pure rotation is its inverse, so the columns are the camera's right, up
    // and backward axes in the world.
    cameraAxes_ = glm::transpose(glm::mat3(view));
    batches_.clear();
    std::vector<Particle> particles;
    for (const ParticleSystem* system : ParticleSystem::Shown()) {
        const Vec3 origin = system->Object().WorldPosition();
        // The length of the matrix's y axis stands for the scale in every direction. The object's
        // rotation is not applied to the particles.
        const float scale = glm::length(system->Object().WorldMatrix()[1]);
        for (size_t i = 0; i < system->Emitters().size(); ++i) {
            const Emitter& emitter = system->Emitters()[i];
            // Each emitter belongs to one layer and is skipped in the other.
            if (emitter.scenery != (layer == Layer::Scenery)) continue;
            // Asking early has the picture ready by the time a delayed emitter starts.
            if (!textures_.Bind(0, emitter.sprite, TextureCache::Use::Single)) continue;
            particles.clear();
            system->Sample(i, particles);
            for (Particle& particle : particles) {
                particle.position = origin + particle.position * scale;
                particle.size *= scale;
                AddParticle(emitter, particle);
            }
        }
    }
    if (layer == Layer::Front) {
        for (const Trail* trail : Trail::Shown()) AddTrail(*trail);
    }

    // Smoke first, so that light shines over it.
    std::ranges::stable_partition(batches_, &Batch::covers);
    shader_.Use();
    glUniformMatrix4fv(shader_.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (const Batch& batch : batches_) {
        // Bound again for each batch, because the gathering above left the unit with whichever
        // sprite came last.
        if (!textures_.Bind(0, batch.sprite, TextureCache::Use::Single)) continue;
        glBufferData(GL_ARRAY_BUFFER, batch.corners.size() * sizeof(Corner), batch.corners.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, batch.corners.size());
        ++Screen::DrawCalls();
    }
}

void ParticlePass::AddParticle(const Emitter& emitter, const Particle& particle) {
    Vec3 right = cameraAxes_[0], up = cameraAxes_[1];
    float angle = particle.angle;
    // Lays the quad flat on the ground: with the camera's right at +x, up becomes -z and the quad
    // looks along +y.
    if (emitter.facing == Emitter::Facing::Up) up = glm::cross(Vec3(0, 1, 0), right);
    // Multiplying from the left applies the transpose, which brings the velocity into camera
    // space; its x and y are the direction on the screen.
    if (emitter.facing == Emitter::Facing::Motion) angle += AngleOf(particle.velocity * cameraAxes_);

    const float cos = std::cos(angle) * particle.size / 2, sin = std::sin(angle) * particle.size / 2;
    // Size is the full height and aspect the width over the height: size 2 and aspect 0.5 make a
    // quad 1 wide and 2 high.
    const Vec3 across = (right * cos + up * sin) * emitter.aspect, along = up * cos - right * sin;
    const Vec3 centre = particle.position;
    const Color color = Premultiplied(particle.color, emitter.glow);
    AddQuad(emitter.sprite, emitter.glow < 0.5f,
            {{{centre - across - along, {0, 1}, color},
              {centre + across - along, {1, 1}, color},
              {centre + across + along, {1, 0}, color},
              {centre - across + along, {0, 0}, color}}});
}

void ParticlePass::AddTrail(const Trail& trail) {
    const auto& points = trail.Points();
    if (points.size() < 2) return;
    // At right angles to both the trail and the camera's axis, so the ribbon shows its width. It
    // is zero for a trail without extent or one straight along that axis, and could not be
    // normalised. One direction serves the whole trail.
    const Vec3 sideways = glm::cross(points.back().position - points.front().position, cameraAxes_[2]);
    if (sideways == Vec3(0)) return;

    const auto corner = [&](const Trail::Point& point, float side) {
        // Falls from 1 to 0 over the trail's seconds and narrows and fades it together: a point
        // 0.2 old in a trail of 0.5 keeps 0.6 of its width and alpha.
        const float fresh = std::max(0.f, 1 - static_cast<float>(Time::Now() - point.time) / trail.seconds);
        return Corner{point.position + glm::normalize(sideways) * (side - 0.5f) * trail.width * fresh,
                      {side, 0.5f},
                      Premultiplied(trail.color.WithAlpha(trail.color.a * fresh), 1)};
    };
    for (size_t i = 1; i < points.size(); ++i) {
        AddQuad(trail.sprite, false,
                {corner(points[i - 1], 0), corner(points[i - 1], 1), corner(points[i], 1), corner(points[i], 0)});
    }
}

void ParticlePass::AddQuad(const Sprite& sprite, bool covers, const std::array<Corner, 4>& corners) {
    auto batch = std::ranges::find_if(
        batches_, [&](const Batch& other) { return other.sprite == sprite && other.covers == covers; });
    if (batch == batches_.end()) batch = batches_.insert(batch, {sprite, covers, {}});
    // Two triangles that share the diagonal from corner 0 to 2, so the corners must come in order
    // round the quad.
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch->corners.push_back(corners[corner]);
}
