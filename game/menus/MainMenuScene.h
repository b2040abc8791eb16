#pragma once
// The menu scene "main_menu": the rank and coin header, the front page with PLAY, the
// fighters, the store and the training yard, the round buttons (language, rate us or more
// games, share, privacy, exit), and the panels they open. Its labels are bound to the
// language files: place the language manager first.
#include <string>

namespace engine {
class World;
}

inline constexpr const char* kMainMenuSceneName = "main_menu";

// Objects the menus' tests and the built-in player find by name.
inline constexpr const char* kMenuControllerName = "MainMenu";
inline constexpr const char* kMainPanelName = "MainPanel";
inline constexpr const char* kLanguagePanelName = "LanguagePanel";
inline constexpr const char* kSettingsPanelName = "SettingsPanel";
inline constexpr const char* kFighterPanelName = "FighterSelectionPanel";
inline constexpr const char* kLevelPanelName = "LevelSelectionPanel";
inline constexpr const char* kStorePanelName = "StorePanel";
inline constexpr const char* kNecPanelName = "NotEnoughCoinsPanel";
inline constexpr const char* kRatePanelName = "RateUsPanel";
inline constexpr const char* kWantToRateName = "WantToRatePanel";
inline constexpr const char* kSharePanelName = "SharePanel";
inline constexpr const char* kMenuLoadingName = "LoadingPanel";
inline constexpr const char* kMenuPlayButton = "MenuPlayButton";
inline constexpr const char* kTrainingButton = "TrainingButton";
inline constexpr const char* kExitButton = "ExitButton";
inline constexpr const char* kRateUsButton = "RateUsButton";
inline constexpr const char* kSettingsButton = "SettingsButton";
std::string languageButtonName(int language);  // "Language_1" .. "Language_9"

// The scene the training button opens.
inline constexpr const char* kMenuTrainingScene = "training";

// Throws engine::DataError when the links data file is refused.
void buildMainMenuScene(engine::World& world);
