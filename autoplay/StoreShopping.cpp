#include "autoplay/StoreShopping.h"

#include <string_view>

#include "autoplay/InputDriving.h"
#include "autoplay/MoveTally.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "game/hud/IngameHud.h"
#include "level/store_item_controller.h"
#include "menus/nec_selection.h"
#include "menus/purchase_meta.h"
#include "menus/store_selection.h"
#include "progression/StoredKeys.h"

namespace {

// How one item is sold: its stored count, its tab and the operations of its buttons.
struct Sale {
    std::string_view stored;
    int tab;
    const engine::Name& buy;       // the pack buttons'
    const engine::Name& openPage;  // the page buttons'
    const char* one;               // how the log names it
    const char* many;
};

Sale powerSale() {
    return {StoredKeys::Intant_Power_Kill,
            store_selection::kPowerTab,
            store_selection::Op::buy_power_pack,
            store_selection::Op::open_power,
            "power kill",
            "power kills"};
}

Sale medicSale() {
    return {StoredKeys::Player_Medic,
            store_selection::kMedicTab,
            store_selection::Op::buy_medic_pack,
            store_selection::Op::open_medic,
            "medic kit",
            "medic kits"};
}

// Whether the object is a button that takes taps and runs `operation`.
bool runs(const engine::SceneObject& o, const engine::Name& operation) {
    auto* button = o.getComponent<engine::Button>();
    if (!button || !button->interactable) return false;
    for (const engine::BoundOperation& b : button->onClick.bindings)
        if (b.operation == operation) return true;
    return false;
}

// The shown button under `root` that runs `operation`; the last one found, which is drawn
// over the ones before it.
engine::SceneObject* shownButton(const engine::SceneObject& root, const engine::Name& operation) {
    engine::SceneObject* found = nullptr;
    for (engine::Button* b : root.getComponentsInChildren<engine::Button>())
        if (runs(b->object(), operation)) found = &b->object();
    return found;
}

bool shown(const engine::SceneObject* o) {
    return o && o->activeInHierarchy();
}

int stored(engine::World& world, std::string_view key) {
    return engine::settings(world).getInt(key);
}

}  // namespace

bool StoreShopping::findStore(engine::World& world) {
    if (store_) return true;
    if (noStore_) return false;
    // The level's one store, put away until its button opens it.
    store_ = world.findObjectOfType<store_selection>(true);
    engine::SceneObject* panel = store_ ? &store_->object() : nullptr;
    if (!store_) {
        noStore_ = true;
        engine::Log::info("autoplay: this level has no store to buy from");
        return false;
    }
    panel_ = panel;
    // The prices on the packs, as a player reads them: the cheapest of each item.
    for (purchase_meta* pack : panel->getComponentsInChildren<purchase_meta>(true)) {
        for (Item item : {Power, Medic}) {
            const Sale sale = item == Power ? powerSale() : medicSale();
            int& cheapest = price_[item];
            if (runs(pack->object(), sale.buy) && (cheapest < 0 || pack->price < cheapest))
                cheapest = pack->price;
        }
    }
    return true;
}

bool StoreShopping::look(engine::World& world, const MoveTally& tally, ItemView& view) {
    engine::SceneObject* player = world.findWithTag("Player");
    auto* health = player ? player->getComponent<HealthSystem>() : nullptr;
    auto* fighter = player ? player->getComponent<PlayerCombat>() : nullptr;
    if (!health || health->isDead() || !fighter) return false;
    // Only between moves: a power strike spends its kill as it starts, and lands later.
    const UNITSTATE s = fighter->unitState();
    if (s != UNITSTATE::IDLE && s != UNITSTATE::WALK && s != UNITSTATE::RUN) return false;
    view.coins = stored(world, StoredKeys::total_coins);
    view.powerKills = stored(world, StoredKeys::Intant_Power_Kill);
    view.medicKits = stored(world, StoredKeys::Player_Medic);
    view.powerStrikeShown = tally.count(MoveTally::PowerStrike) > 0;
    view.fighterLow = health->CurrentHp * 100 < health->MaxHp * kMendBelowPercent;
    // The prices are only read (and the store looked for) when something may be bought.
    const bool mayBuy = view.powerKills < 1 || (view.fighterLow && view.medicKits < 1);
    if (mayBuy && findStore(world)) {
        view.powerPrice = refused_[Power] ? -1 : price_[Power];
        view.medicPrice = refused_[Medic] ? -1 : price_[Medic];
    }
    return true;
}

bool StoreShopping::update(engine::World& world, const MoveTally& tally) {
    now_ = world.time().unscaledTime;
    if (step_ != Step::Idle) {
        if (now_ - stepAt_ >= kLook) proceed(world);
        return step_ != Step::Idle;
    }
    if (now_ < nextLook_) return false;
    nextLook_ = now_ + kLook;
    ItemView view;
    if (!look(world, tally, view)) return false;
    switch (chooseItem(view)) {
        case ItemAct::UseMedic:
            mend(world, view.medicKits);
            return false;
        case ItemAct::BuyMedic:
            open(world, Medic);
            break;
        case ItemAct::BuyPower:
            open(world, Power);
            break;
        case ItemAct::None:
            break;
    }
    return step_ != Step::Idle;
}

bool StoreShopping::tap(engine::World& world, engine::SceneObject* widget) {
    stepAt_ = now_;
    return widget && InputDriving::tapWidget(world, *widget);
}

bool StoreShopping::noticeShown() const {
    return store_ && shown(store_->nec_panel.get());
}

void StoreShopping::refuse(const std::string& why) {
    refused_[item_] = true;
    engine::Log::info(std::string("autoplay: no ") +
                      (item_ == Power ? "power kills" : "medic kits") +
                      " bought in this level: " + why);
}

void StoreShopping::open(engine::World& world, Item item) {
    // The HUD puts its button away now and then (a power running): looked for again later.
    engine::SceneObject* button = world.find(kStoreButtonName);
    if (!button) return;
    item_ = item;
    closeTries_ = 0;
    step_ = Step::Opening;
    engine::Log::info(std::string("autoplay: opens the store for ") +
                      (item == Power ? powerSale().many : medicSale().many));
    tap(world, button);
}

void StoreShopping::proceed(engine::World& world) {
    switch (step_) {
        case Step::Opening:
            if (shown(panel_.get())) {
                showTab(world);
            } else if (now_ - stepAt_ > kGiveUpAfter) {
                refuse("the store did not open");
                step_ = Step::Idle;
            }
            break;
        case Step::TabShown:
            showFirstPage(world);
            break;
        case Step::PageShown:
            buyCheapest(world);
            break;
        case Step::Bought:
            checkBought(world);
            break;
        case Step::Closing:
            close(world);
            break;
        case Step::Idle:
            break;
    }
}

// Every opening may show the pages another tab left up: the item's own tab first.
void StoreShopping::showTab(engine::World& world) {
    const Sale sale = item_ == Power ? powerSale() : medicSale();
    const std::size_t tab = static_cast<std::size_t>(sale.tab);
    tap(world, tab < store_->Panels.size() ? store_->Panels[tab].get() : nullptr);
    step_ = Step::TabShown;
}

// A tab shows all its pages, one over the other: its first page's button brings the cheap
// packs up (a tab of one page has none).
void StoreShopping::showFirstPage(engine::World& world) {
    const Sale sale = item_ == Power ? powerSale() : medicSale();
    engine::SceneObject* first = nullptr;
    for (engine::Button* b : panel_->getComponentsInChildren<engine::Button>()) {
        for (const engine::BoundOperation& bound : b->onClick.bindings)
            if (bound.operation == sale.openPage && bound.arg.isInt() && bound.arg.asInt() == 0)
                first = &b->object();
    }
    if (first) tap(world, first);
    step_ = Step::PageShown;
}

void StoreShopping::buyCheapest(engine::World& world) {
    const Sale sale = item_ == Power ? powerSale() : medicSale();
    const int coins = stored(world, StoredKeys::total_coins);
    engine::SceneObject* pick = nullptr;
    int price = 0;
    // The first page is the only one up now: its packs are the ones in front.
    for (engine::Button* b : panel_->getComponentsInChildren<engine::Button>()) {
        auto* meta = b->object().getComponent<purchase_meta>();
        if (!meta || !runs(b->object(), sale.buy) || meta->price > coins) continue;
        if (!pick || meta->price < price) {
            pick = &b->object();
            price = meta->price;
        }
    }
    if (!pick) {
        refuse("no pack the coins pay for");
        step_ = Step::Closing;
        return;
    }
    heldBefore_ = stored(world, sale.stored);
    coinsBefore_ = coins;
    tap(world, pick);
    step_ = Step::Bought;
}

void StoreShopping::checkBought(engine::World& world) {
    const Sale sale = item_ == Power ? powerSale() : medicSale();
    step_ = Step::Closing;
    if (noticeShown()) {
        refuse("the store says the coins do not pay for it");
        return;  // closing taps its OK first
    }
    const int held = stored(world, sale.stored);
    if (held <= heldBefore_) {
        refuse("the pack did not take the tap");
        return;
    }
    const int got = held - heldBefore_;
    const int coins = stored(world, StoredKeys::total_coins);
    engine::Log::info("autoplay: bought " + std::to_string(got) + " " +
                      (got == 1 ? sale.one : sale.many) + " for " +
                      std::to_string(coinsBefore_ - coins) + " coins, " + std::to_string(coins) +
                      " left");
}

void StoreShopping::close(engine::World& world) {
    if (noticeShown()) {
        tap(world, shownButton(*store_->nec_panel, nec_selection::Op::ok_pressed));
        return;
    }
    if (!shown(panel_.get())) {
        step_ = Step::Idle;
        return;
    }
    if (++closeTries_ > 3) {
        engine::Log::info("autoplay: the store does not close");
        step_ = Step::Idle;
        return;
    }
    tap(world, shownButton(*panel_, store_selection::Op::back_pressed));
}

void StoreShopping::mend(engine::World& world, int kits) {
    engine::SceneObject* button = nullptr;
    for (engine::Button* b : world.findObjectsOfType<engine::Button>())
        if (runs(b->object(), store_item_controller::Op::use_medic_kit)) button = &b->object();
    nextLook_ = now_ + 3.0 * kLook;  // the health bar fills before the next look
    if (!button || !InputDriving::tapButton(world, button->name())) return;
    const bool used = stored(world, StoredKeys::Player_Medic) < kits;
    engine::Log::info(used ? "autoplay: mended with a medic kit"
                           : "autoplay: the medic button did not take the tap");
}
