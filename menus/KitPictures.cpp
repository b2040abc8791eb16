#include "menus/KitPictures.h"

#include "engine/core/World.h"
#include "engine/picture/PicturePainter.h"
#include "engine/resources/Resources.h"

namespace KitPictures {
namespace {

constexpr int kSize = 128;  // sharp on the store's big coin on a large phone
constexpr float kUnit = kSize / 64.0f;

glm::vec4 rgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

// A gold coin lit from above: a dark edge, the face, a struck ring and a star in the middle.
engine::RgbaPicture coin() {
    engine::PicturePainter p(kSize, kSize);
    const auto at = [](float x, float y) { return glm::vec2(x, y) * kUnit; };
    p.disc(at(32, 33), 30 * kUnit, rgb(150, 80, 10), rgb(150, 80, 10));
    p.disc(at(32, 31), 29 * kUnit, rgb(255, 230, 120), rgb(230, 150, 30));
    p.ring(at(32, 31), 21 * kUnit, 3 * kUnit, rgb(180, 100, 20, 0.8f));
    p.star(at(32, 31), 13 * kUnit, 6 * kUnit, rgb(255, 248, 200), rgb(240, 170, 40));
    return p.picture();
}

// A steel padlock: the shackle, the body and its keyhole.
engine::RgbaPicture padlock() {
    engine::PicturePainter p(kSize, kSize);
    const auto at = [](float x, float y) { return glm::vec2(x, y) * kUnit; };
    p.ring(at(32, 26), 13 * kUnit, 6 * kUnit, rgb(200, 205, 215));
    p.roundedBox(at(14, 26), at(50, 56), 6 * kUnit, rgb(230, 232, 240), rgb(140, 146, 160));
    p.disc(at(32, 39), 4 * kUnit, rgb(40, 40, 50), rgb(40, 40, 50));
    p.roundedBox(at(30.5f, 40), at(33.5f, 48), 1 * kUnit, rgb(40, 40, 50), rgb(40, 40, 50));
    return p.picture();
}

}  // namespace

void registerAll(engine::World& world) {
    engine::Resources& resources = world.system<engine::Resources>();
    if (resources.picture(kCoin)) return;
    resources.registerPicture(kCoin, coin());
    resources.registerPicture(kLock, padlock());
}

}  // namespace KitPictures
