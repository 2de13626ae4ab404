#pragma once

#include <array>
#include <vector>

#include "platform/render/Shader.h"
#include "platform/render/passes/TextureCache.h"
#include "platform/render/world/Emitter.h"

class Trail;

// Draws particles and trails, one call for each picture in use.
class ParticlePass {
public:
    enum class Layer { Scenery, Front };

    explicit ParticlePass(TextureCache& textures);

    void Draw(Layer layer, const Mat4& view, const Mat4& viewProjection);

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;  // Multiplied by alpha; light that is only added has an alpha of 0.
    };
    struct Batch {
        Sprite sprite;
        bool covers;
        std::vector<Corner> corners;
    };

    void AddParticle(const Emitter& emitter, const Particle& particle);
    void AddTrail(const Trail& trail);
    void AddQuad(const Sprite& sprite, bool covers, const std::array<Corner, 4>& corners);

    TextureCache& textures_;
    Shader shader_{"particle"};
    unsigned array_ = 0;
    unsigned buffer_ = 0;
    std::vector<Batch> batches_;
    glm::mat3 cameraAxes_{1};  // Right, up and back, in the world.
};
