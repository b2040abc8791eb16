#pragma once
// The one door from the game's logic to advertising. The game asks for a banner, for its
// removal and for an interstitial here and nowhere else; the ad layer, when a build has one,
// installs itself as the world's service and decides what really shows (consent, pacing,
// networks). A build without an ad layer has no such service, and every request is skipped.
#include <string>
#include <string_view>

namespace engine {
class World;
}

enum class BannerPosition { Top, Bottom };
enum class BannerType { Banner, SmartBanner };

class AdLayer {
  public:
    virtual ~AdLayer() = default;

    // Starts the networks once the player's consent answer is stored (the start-up calls it
    // before the menu opens, whatever the answer).
    virtual void initialise() {}

    virtual void showBanner(BannerPosition position, BannerType type) = 0;
    virtual void hideBanner() = 0;
    // An interstitial from the named network, or in the layer's own order when `network` is
    // empty. With `checkReleaseDate` the layer first checks that the game's release date has
    // passed.
    virtual void showInterstitial(std::string_view network, bool checkReleaseDate) = 0;
};

// The ad requests of the game: each one reaches the installed ad layer or, without one, is
// dropped. Install a layer with world.addService<AdLayer>(layer).
namespace ads {
AdLayer* layer(engine::World& world);
// False, and nothing is started, in a build without an ad layer.
bool initialise(engine::World& world);
void showBanner(engine::World& world, BannerPosition position = BannerPosition::Bottom,
                BannerType type = BannerType::SmartBanner);
void hideBanner(engine::World& world);
void showInterstitial(engine::World& world, std::string_view network = {},
                      bool checkReleaseDate = false);
}  // namespace ads
