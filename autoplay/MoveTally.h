#pragma once
// Counts the fighter's moves that landed, by kind: a move counts once when its hit test
// touched something (a grab combo when its throw lands, a power when it is let loose). Its
// account is one line naming every kind, landed or not:
// "moves: punch 31, kick 12, boxing 4, grab 1, grab combo 2, magic kick 1, ...".
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerCombat;

class MoveTally : public engine::Component {
    KE_COMPONENT(MoveTally, engine::Component)

  public:
    enum Kind {
        Punch,
        Kick,
        Boxing,
        Grab,
        GrabCombo,
        MagicKick,
        RunningPunch,
        RunningKick,
        PowerStrike,
        Fire,
        Meteor,
        kKinds
    };

    void update() override;
    void powerLaunched(Kind power) { ++counts_[power]; }
    int count(Kind kind) const { return counts_[kind]; }
    const std::array<int, kKinds>& counts() const { return counts_; }
    std::string summary() const;

  private:
    bool classify(Kind& kind) const;

    engine::Ref<PlayerCombat> fighter_;
    std::array<int, kKinds> counts_{};
    const void* record_ = nullptr;
    int landedBefore_ = 0;
    double attackStart_ = 0.0;
    bool counted_ = false;
    bool dashed_ = false;
};
