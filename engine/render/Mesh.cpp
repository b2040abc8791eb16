/*
 * Keeps a mesh's derived data in step with its vertex arrays and joins meshes together.
 * markChanged() refreshes the bounds and raises the revision; append() ends with it, but
 * recalculateNormals() does not, so a caller using that must call it afterwards.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::markChanged() {
    if (positions.empty()) {
        // Without vertices the box collapses to the origin.
        bounds_ = {};
    } else {
        bounds_ = {positions.front(), positions.front()};
        for (const glm::vec3& p : positions)
            bounds_.encapsulate(p);
    }
    ++revision_;
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    // Written as i + 2 so that fewer than three indices cannot underflow; one or two left over at
    // the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // The cross product's length is twice the area, which gives the weighting for free.
        glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // Corners shared between triangles add up their normals, which smooths the shading across
        // them.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        float len = glm::length(n);
        // Vertices in no triangle, or whose normals cancel out, point up instead of dividing by
        // zero.
        n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

bool Mesh::isValid() const {
    if (positions.empty() || indices.empty() || indices.size() % 3 != 0) return false;
    if (normals.size() != positions.size()) return false;
    if (!colours.empty() && colours.size() != positions.size()) return false;
    if (!uvs.empty() && uvs.size() != positions.size()) return false;
    // The first test has ruled out empty indices, so max_element has something to point at.
    std::uint32_t highest = *std::max_element(indices.begin(), indices.end());
    return highest < positions.size();
}

void Mesh::append(const Mesh& other, const glm::mat4& m) {
    // Taken before any vertex is added: with 4 vertices here, index 2 of `other` becomes 6.
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scale. The
    // matrix must be invertible, so no axis may be scaled to zero.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    // Both flags must be read before the loop fills `positions`. An empty mesh counts as having
    // colours and uvs, so it takes over those of `other`.
    bool hadColours = !colours.empty() || positions.empty();
    bool hadUvs = !uvs.empty() || positions.empty();
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(m * glm::vec4(other.positions[i], 1.0f)));
        glm::vec3 n =
            i < other.normals.size() ? normalMatrix * other.normals[i] : glm::vec3(0, 1, 0);
        normals.push_back(glm::normalize(n));
    }
    // Colours and uvs stay per vertex only when both halves have them.
    if (hadColours && other.colours.size() == other.positions.size()) {
        colours.insert(colours.end(), other.colours.begin(), other.colours.end());
    } else {
        colours.clear();
    }
    if (hadUvs && other.uvs.size() == other.positions.size()) {
        uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    } else {
        uvs.clear();
    }
    for (std::uint32_t i : other.indices)
        indices.push_back(base + i);
    markChanged();
}

}  // namespace engine
