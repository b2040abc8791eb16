#pragma once
// Levels walked area by area (walkedByAreas in data/levels.json): the area-based wave system
// with the level's waves, bound to the scenery's wave areas when the waves are switched on.
// The scenery holds them as a child "WaveAreas" with "WaveArea 1", "WaveArea 2", ... from the
// start down the street; each area gets one enemy already standing at its far end, and the
// rest come from the scenery's spawn point, which the fighter carries as its point for
// enemies. A scenery without areas plays the waves one after another where the fighter stands.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/Waves_Info.h"

namespace engine {
class SceneObject;
}
class EnemyWaveSystem;

inline constexpr const char* kWaveAreasName = "WaveAreas";
inline constexpr const char* kWaveAreaName = "WaveArea ";  // followed by 1, 2, ...

// Puts the area-based system for `level` on `holder`, enemies drawn from `templates` where a
// wave names none.
void addAreaWaves(engine::SceneObject* holder, const Waves_Info& level,
                  std::vector<std::string> templates);

// Binds the area-based wave system on the same object to the scenery's wave areas when the
// waves are switched on (the scenery is built only just before).
// A wave beyond the scenery's last area has no enemy standing in wait: the binder sends one
// from the scenery's spawn point as that wave starts, or the wave would never be finished.
class WaveAreaBinder : public engine::Component {
    KE_COMPONENT(WaveAreaBinder, engine::Component)

  public:
    void awake() override;
    void update() override;

    // How far inside its area, from the far end, a wave's standing enemy waits.
    static constexpr float kStandingInset = 1.5f;

  private:
    const std::string* pickType(const EnemyWave& wave) const;

    engine::Ref<EnemyWaveSystem> waves_;
    int seenWave_ = -1;
};
