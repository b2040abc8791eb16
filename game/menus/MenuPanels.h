#pragma once
// The main menu's own prompts and panels, each a card that pops in over a dimmed screen:
// the language list (each language written in its own script), the settings with the audio
// switches and sliders, the "do you enjoy the game?" question, the rate-us and share prompts.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

struct MenuPrompts {
    engine::SceneObject* languages;
    engine::SceneObject* settings;
    engine::SceneObject* wantToRate;
    engine::SceneObject* rateUs;
    engine::SceneObject* share;
};

inline constexpr const char* kMusicToggleName = "MusicToggle";
inline constexpr const char* kSoundToggleName = "SoundToggle";
inline constexpr const char* kMusicSliderName = "MusicSlider";
inline constexpr const char* kSoundSliderName = "SoundSlider";
inline constexpr const char* kWantToRateYes = "LikeYes";
inline constexpr const char* kWantToRateNo = "LikeNo";
inline constexpr const char* kRateNowButton = "RateNow";
inline constexpr const char* kRateCloseButton = "RateClose";

// Under `canvas`, every one off; their buttons reach main_menu_1 on `menu`.
MenuPrompts buildMenuPrompts(engine::World& world, engine::SceneObject* canvas,
                             engine::SceneObject* menu);
