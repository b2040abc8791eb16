/*
 * Passes the game's ad requests on to the AdLayer that the world holds as a service, looking it up
 * afresh on every call, so no pointer is cached here.
 */
#include "ads/AdLayer.h"

#include "engine/core/World.h"

namespace ads {

AdLayer* layer(engine::World& world) {
    return world.service<AdLayer>();
}

// The result tells only whether a layer was found, not whether its networks started.
bool initialise(engine::World& world) {
    AdLayer* ads = layer(world);
    if (ads) ads->initialise();
    return ads != nullptr;
}

void showBanner(engine::World& world, BannerPosition position, BannerType type) {
    if (AdLayer* ads = layer(world)) ads->showBanner(position, type);
}

void hideBanner(engine::World& world) {
    if (AdLayer* ads = layer(world)) ads->hideBanner();
}

void showInterstitial(engine::World& world, std::string_view network, bool checkReleaseDate) {
    if (AdLayer* ads = layer(world)) ads->showInterstitial(network, checkReleaseDate);
}

}  // namespace ads
