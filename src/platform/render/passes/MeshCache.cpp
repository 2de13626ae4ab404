/*
 * Keeps vertex, index and instance buffers for each mesh and draws many copies in one call. Draw
 * uploads a mesh on first sight and refills its instance buffer each time; EndFrame frees the
 * entries of meshes that no longer exist. Keys are weak pointers, so the cache keeps no mesh
 * alive.
 */
#include "platform/render/passes/MeshCache.h"

#include "platform/render/Screen.h"
#include "platform/render/passes/VertexLayout.h"

namespace {

GLuint NewBuffer(GLenum target, size_t bytes, const void* data) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, bytes, data, GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

MeshCache::Entry MeshCache::Upload(const Mesh& mesh) {
    Entry entry;
    glGenVertexArrays(1, &entry.array);
    glBindVertexArray(entry.array);
    // The vertex array records this binding, so it has to be bound already.
    entry.indices = NewBuffer(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data());

    // The layouts below add up to these sizes: 3 + 3 + 2 + 4 + 3 floats for a vertex, six times 4
    // for an instance.
    static_assert(sizeof(Vertex) == 15 * sizeof(float) && sizeof(MeshInstance) == 24 * sizeof(float));
    entry.vertices = NewBuffer(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data());
    SetVertexLayout(0, {3, 3, 2, 4, 3});
    entry.instances = NewBuffer(GL_ARRAY_BUFFER, 0, nullptr);
    SetVertexLayout(5, {4, 4, 4, 4, 4, 4}, true);
    return entry;
}

void MeshCache::Draw(const MeshRef& mesh, std::span<const MeshInstance> instances) {
    auto found = entries_.find(mesh);
    // The mesh must not be null, as it is read here.
    if (found == entries_.end()) found = entries_.emplace(mesh, Upload(*mesh)).first;

    glBindVertexArray(found->second.array);
    glBindBuffer(GL_ARRAY_BUFFER, found->second.instances);
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indices.size(), GL_UNSIGNED_INT, nullptr, instances.size());
    ++Screen::DrawCalls();
}

void MeshCache::EndFrame() {
    std::erase_if(entries_, [](const auto& item) {
        // Entries are ordered by owner rather than by address, so an expired key keeps its place
        // in the map.
        if (!item.first.expired()) return false;
        const Entry& entry = item.second;
        glDeleteVertexArrays(1, &entry.array);
        for (const GLuint buffer : {entry.vertices, entry.indices, entry.instances}) glDeleteBuffers(1, &buffer);
        return true;
    });
}
