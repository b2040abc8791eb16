#pragma once
// On the fighter's model: the weapon the player chose appears in the hand for the clips that
// use it (their Show_Weapon and Hide_Weapon events), and a clip may give a voice line.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class AudioSource;
}

class weapon_equip : public engine::Component {
    KE_COMPONENT(weapon_equip, engine::Component)

  public:
    struct Op {
        KE_NAME(Show_Weapon);
        KE_NAME(Hide_Weapon);
        KE_NAME(Player_Voice_WaveEnd);
    };
    static void bindOperations(engine::Operations<weapon_equip>& ops);

    void start() override;
    void Show_Weapon();
    void Hide_Weapon();
    void Player_Voice_WaveEnd();

    int weaponShown() const { return weapon_no_to_equip; }

    // One model per weapon number; entry 0 holds none.
    std::vector<engine::ObjectRef> weapons_obj;
    std::vector<engine::AudioClipPtr> PlayerVoiceNotes;
    engine::Ref<engine::AudioSource> m_audioSource;
    static inline bool Weapon_In_Hand = false;

  private:
    engine::SceneObject* chosen() const;

    int weapon_no_to_equip = 0;
};
