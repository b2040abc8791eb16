#pragma once
// What the template level's own selection and game-over screens share across scenes.
#include <string>
#include <vector>

struct LevelData {
    int id = 0;
    std::string name;
    std::string sceneName;
};

struct GlobalGameSettings {
    static inline std::string playerPrefab;       // template name of the fighter
    static inline std::vector<LevelData> levels;  // empty until the template level fills it
    static inline int currentLevelId = 0;
};
