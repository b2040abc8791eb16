#pragma once
// The player's answer to the advertising-consent question, kept where the ad layer reads it:
// "UserConsent" 1 = accepted, 2 = declined. Consent counts as given, either way, once that key
// or "CcpaConsent" (the second consent kind, same coding) exists.
namespace engine {
class World;
}

namespace AdConsent {

inline constexpr int kAccepted = 1;
inline constexpr int kDeclined = 2;

bool isStored(engine::World& world);
void store(engine::World& world, bool accepted);

}  // namespace AdConsent
