#pragma once
// The order the renderer draws its opaque mesh copies in: copies of one mesh and picture go
// in one run (one instanced draw), and the runs go nearest first.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct GlMesh;
class GlTexture;

// One copy of a mesh to draw.
struct MeshDraw {
    const GlMesh* mesh = nullptr;
    const GlTexture* texture = nullptr;  // null draws untextured
    std::uint32_t order = 0;             // when it was met, so equal depths keep their order
    float reach = 0.0f;                  // how far from the eye its box reaches
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};
    glm::vec4 emissiveGlow{0.0f};  // emissive colour, and the glow in w
};

class MeshDrawOrder {
  public:
    // `draws` (which it sorts) put into `ordered` run by run. A run goes as far as its
    // farthest copy reaches, and nearer runs go first: what is in front fills its pixels first
    // and spares the pixel work of what it hides, and what encloses the scene (floors, halls,
    // skies) comes last. Surfaces that lie on others lose nothing by it: a floor's markings
    // stand above the floor and win the depth test either way, and markings inside the floor's
    // own mesh keep their order in it. Runs that reach equally far keep the order they were
    // met in. Allocates only while the lists grow.
    void order(std::vector<MeshDraw>& draws, std::vector<MeshDraw>& ordered);

  private:
    struct Run {
        float reach;          // the farthest any of its copies reaches
        std::uint32_t order;  // when its first copy was met
        std::uint32_t start, end;
    };
    std::vector<Run> runs_;
};

}  // namespace platform
