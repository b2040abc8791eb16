/*
 * Fills a RigLook from a data node, starting from the struct's defaults so that a file need name
 * only the colours it changes.
 */
#include "game/rigs/RigLookReader.h"

#include <string_view>

#include "engine/resources/DataNode.h"

namespace {

// A missing colour, or one with any part out of range, leaves `out` as it was: {255, 0, 0} is
// reported at its first part and the default stays. Alpha is always 1.
void colour(const engine::DataNode& n, std::string_view key, glm::vec4& out) {
    glm::vec3 rgb;
    if (!n.read(key, rgb)) return;
    for (int i = 0; i < 3; ++i) {
        if (rgb[i] < 0.0f || rgb[i] > 1.0f) {
            n.report(n.errorAt(key, "colour parts must be between 0 and 1"));
            return;
        }
    }
    out = glm::vec4(rgb, 1.0f);
}

}  // namespace

RigLook readRigLook(const engine::DataNode& n) {
    RigLook l;
    // A field added to RigLook needs its name in this list as well as a read below.
    n.checkKnownFields({"skin", "hair", "top", "bottom", "shoes", "gloves", "belt", "height",
                        "bulk", "boxingGloves", "shortsOnly", "bareTorso", "longHair"});
    colour(n, "skin", l.skin);
    colour(n, "hair", l.hair);
    colour(n, "top", l.top);
    colour(n, "bottom", l.bottom);
    colour(n, "shoes", l.shoes);
    colour(n, "gloves", l.gloves);
    colour(n, "belt", l.belt);
    n.read("height", l.height, 0.8f, 1.25f);
    n.read("bulk", l.bulk, 0.7f, 1.5f);
    n.read("boxingGloves", l.boxingGloves);
    n.read("shortsOnly", l.shortsOnly);
    n.read("bareTorso", l.bareTorso);
    n.read("longHair", l.longHair);
    return l;
}
