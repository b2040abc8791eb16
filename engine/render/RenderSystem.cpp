/*
 * Forwards drawing and pixel reads to the installed renderer, and counts only the frames it was
 * given.
 */
#include "engine/render/RenderSystem.h"

namespace engine {

void RenderSystem::render() {
    if (!renderer_) return;
    renderer_->render(world_);
    ++framesRendered_;
}

bool RenderSystem::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    return renderer_ && renderer_->readPixels(rgba, width, height);
}

}  // namespace engine
