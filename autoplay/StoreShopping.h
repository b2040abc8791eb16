#pragma once
// The level autoplay's hands for the consumables: it mends a fighter low on hit points with
// the HUD's medic button, and buys what the item choice asks for through the level's store,
// tap by tap as a player does: the HUD's STORE button, the item's tab, the first page, the
// cheapest pack the coins pay for, then back. Each purchase is checked in the stored counts
// and logged ("autoplay: bought 1 power kill for 20 coins, 35 left"); a purchase the store
// turns down (its not-enough-coins notice) is closed with OK and not tried again in the level.
// The store stops the fight while it is open; the taps are spaced in real time.
#include <array>
#include <string>

#include "autoplay/ItemChoice.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class MoveTally;
class store_selection;

namespace engine {
class World;
}

class StoreShopping {
  public:
    static constexpr double kLook = 0.35;         // real seconds between two taps
    static constexpr double kGiveUpAfter = 2.0;   // real seconds for a screen that does not come
    static constexpr int kMendBelowPercent = 30;  // of the fighter's full hit points

    // Runs one frame; true while it holds the controls (the store is open or opening), when
    // the fight waits.
    bool update(engine::World& world, const MoveTally& tally);
    bool busy() const { return step_ != Step::Idle; }

  private:
    enum class Step { Idle, Opening, TabShown, PageShown, Bought, Closing };
    enum Item { Power, Medic, kItems };

    bool look(engine::World& world, const MoveTally& tally, ItemView& view);
    bool findStore(engine::World& world);
    void mend(engine::World& world, int kits);
    void open(engine::World& world, Item item);
    void proceed(engine::World& world);
    void showTab(engine::World& world);
    void showFirstPage(engine::World& world);
    void buyCheapest(engine::World& world);
    void checkBought(engine::World& world);
    void close(engine::World& world);
    void refuse(const std::string& why);
    bool tap(engine::World& world, engine::SceneObject* widget);
    bool noticeShown() const;

    engine::ObjectRef panel_;
    engine::Ref<store_selection> store_;
    bool noStore_ = false;  // this level has none: looked for once
    std::array<int, kItems> price_{-1, -1};
    std::array<bool, kItems> refused_{};
    Step step_ = Step::Idle;
    Item item_ = Power;
    double now_ = 0.0;
    double stepAt_ = 0.0;
    double nextLook_ = 0.0;
    int heldBefore_ = 0;
    int coinsBefore_ = 0;
    int closeTries_ = 0;
};
