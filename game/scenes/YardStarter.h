#pragma once
// The training yard's starter: the yard has no start panel, so its game is under way from
// the first frame. It answers as a level's starter does (the object tagged "GameStarter" with
// `IsGameStarted`), so a finishing blow's slow motion ends at the next attack as in a level,
// and it rings the bell when the fighter goes down. A level's own starter also builds the
// level, waits behind its panel and keeps stored keys, none of which the yard may do.
#include "arena/LevelMessages.h"
#include "engine/core/Component.h"
#include "engine/script/Name.h"

class YardStarter : public engine::Component {
    KE_COMPONENT(YardStarter, engine::Component)

  public:
    static constexpr const char* kTag = "GameStarter";
    static inline const engine::Name& kPlayBellSound = LevelMessages::PlayBellSound;
    static constexpr const char* kBellSound = "Bell";

    static void bindOperations(engine::Operations<YardStarter>& ops);

    // Started at once, at the pace of play: a slow motion left over from before a restart
    // of the yard does not carry over.
    void awake() override;
    void PlayBellSound();

    bool IsGameStarted = false;
};

// Puts the started starter into the yard being built.
YardStarter* addYardStarter(engine::World& world);
