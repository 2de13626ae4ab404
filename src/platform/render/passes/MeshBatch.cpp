/*
 * Groups the shown renderers into batches that can each be drawn with one instanced call, then
 * sorts the copies and the batches. Renderers share a batch when both mesh and material are equal.
 * The copies are sorted first, because a see-through batch is placed by the distance of its first
 * copy.
 */
#include "platform/render/passes/MeshBatch.h"

#include "platform/render/world/MeshRenderer.h"
#include "platform/scene/GameObject.h"

std::vector<MeshBatch> MeshBatch::Gather(Vec3 eye) {
    std::vector<MeshBatch> batches;
    for (const MeshRenderer* renderer : MeshRenderer::Shown()) {
        if (!renderer->visible || !renderer->mesh) continue;
        auto batch = std::ranges::find_if(batches, [renderer](const MeshBatch& other) {
            return other.mesh == renderer->mesh && other.material == renderer->material;
        });
        if (batch == batches.end()) batch = batches.insert(batch, {renderer->mesh, renderer->material, {}});
        batch->instances.push_back({renderer->Object().WorldMatrix(), renderer->tint, renderer->emission});
    }

    // A pixel that is already covered is not shaded again, so the top of a heap goes first.
    for (MeshBatch& batch : batches) {
        std::ranges::sort(batch.instances, std::greater(), [](const MeshInstance& copy) { return copy.matrix[3].y; });
    }
    std::ranges::stable_sort(batches, {}, [eye](const MeshBatch& batch) {
        // Shadow casters get 0, other solid batches 1 and see-through ones 2. The distance is
        // negated, so that 10 away (-10) comes before 3 away (-3).
        if (batch.IsSolid()) return std::pair(batch.material.castsShadow ? 0 : 1, 0.f);
        return std::pair(2, -glm::distance(eye, Vec3(batch.instances.front().matrix[3])));
    });
    return batches;
}
