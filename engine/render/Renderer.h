#pragma once
// What draws the world. The platform installs one into the RenderSystem; headless runs have
// none and everything still runs.
#include <cstdint>
#include <vector>

namespace engine {

class World;

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void render(World& world) = 0;
    // The last drawn picture as RGBA rows from the top; false when there is none.
    virtual bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
        (void)rgba;
        (void)width;
        (void)height;
        return false;
    }
};

}  // namespace engine
