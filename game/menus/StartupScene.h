#pragma once
// The start-up scene, the first one a launch opens: the title over the night street, the
// consent question when none is stored, then the loading bar while the menu loads behind it.
// Its labels are bound to the language files: place the language manager first.
namespace engine {
class World;
}

inline constexpr const char* kStartupSceneName = "startup";
inline constexpr const char* kConsentDialogName = "ConsentDialog";
inline constexpr const char* kConsentAcceptName = "ConsentAccept";
inline constexpr const char* kConsentDeclineName = "ConsentDecline";
inline constexpr const char* kStartupLoadingName = "StartupLoading";

void buildStartupScene(engine::World& world);
